#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace korvel::updates {

// The settings window: a list of categories on the left and the page of the chosen category on
// the right. Its one setting is the automatic new-version check at start-up, kept as the
// marker file "autocheck.ini" (present: switched off).
class TfiSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfiSettings(QWidget* parent = nullptr);

    // Sets cbAutoCheckUpdate without touching the marker file (the opener shows the state).
    void setAutoCheckUpdate(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lvCategoriesCurrentRowChanged(int row);
    void cbAutoCheckUpdateClick(bool checked);

    QListWidget* lvCategories_;
    QStackedWidget* pcSettings_;
    QCheckBox* cbAutoCheckUpdate_;
    QPushButton* btClose_;
};

// The main window's settings tool: opens the settings window with the check box checked
// exactly when "autocheck.ini" does not exist, modally.
void ShowSettings(QWidget* parent);

}  // namespace korvel::updates
