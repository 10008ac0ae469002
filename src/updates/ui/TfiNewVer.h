#pragma once

#include <QDialog>

#include "updates/UpdateHttpClient.h"
#include "updates/VersionCheck.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace korvel::updates {

// The new-version window: checks the update server for a newer version on "Ενημέρωση" and,
// when the user agrees, downloads, verifies and starts the new installer. The silent check at
// start-up runs the same check without showing this window.
class TfiNewVer : public QDialog {
    Q_OBJECT

public:
    explicit TfiNewVer(QWidget* parent = nullptr);
    ~TfiNewVer() override;

    // One pass of the check; `interactive` also reports that the version is current.
    VersionCheckOutcome CheckForNewVersion(bool interactive);

    // The window's HTTP client (its time-out can be shortened in tests).
    UpdateHttpClient& HTTP() { return http_; }

private:
    class CheckWindows;

    void btUpdateClick();

    UpdateHttpClient http_;
    QLabel* lbInfo_;
    QLabel* lbNoUpdateSource_;
    QPushButton* btUpdate_;
    QPushButton* btExit_;
    QProgressBar* pbInfo_;
    QStatusBar* sbInfo_;
    QLabel* sbInfoPanel1_;
    QLabel* sbInfoPanel2_;
};

}  // namespace korvel::updates
