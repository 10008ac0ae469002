#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace korvel::updates {

struct ProgressStatus;

// The please-wait window of the new-version check. When the server cannot be reached it turns
// into the no-connection notice, where the user may switch off the check at start-up.
class TfiNoConnection : public QDialog {
    Q_OBJECT

public:
    explicit TfiNoConnection(QWidget* parent = nullptr);

    // Shows the counters of the transfers in the status bar and the progress bar.
    void showProgress(const ProgressStatus& status);

    // Hides the please-wait window, shows the no-connection notice with cbNotCheck and
    // "Συνέχεια" instead, and waits modally until the user continues.
    int showConnectionFailure();

    // The warning shown when the user switches off the check here.
    static QString SwitchedOffMessage();

private:
    void btContinueClick();

    QLabel* lbWait_;
    QLabel* lbNotCheck_;
    QCheckBox* cbNotCheck_;
    QPushButton* btContinue_;
    QProgressBar* pbInfo_;
    QStatusBar* sbInfo_;
    QLabel* sbInfoPanel1_;
    QLabel* sbInfoPanel2_;
};

}  // namespace korvel::updates
