#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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

    // Saves the update source as typed when it differs from the saved one. When the address or
    // the key cannot serve nothing is saved, the reason shows under the fields (and in a message
    // when `tellUser`), and the answer is false.
    bool saveUpdateSource(bool tellUser);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lvCategoriesCurrentRowChanged(int row);
    void cbAutoCheckUpdateClick(bool checked);
    // The group "Πηγή ενημερώσεων" of the general page: the update server's address and the
    // signing key beside it (UpdateSource.h), each saved as it is left.
    QGroupBox* createUpdateSourceGroup(QWidget* page);
    std::optional<QString> updateSourceProblem() const;
    void btSigningKeyClick();

    QListWidget* lvCategories_;
    QStackedWidget* pcSettings_;
    QCheckBox* cbAutoCheckUpdate_;
    QPushButton* btClose_;

    // The update source group.
    QLineEdit* edUpdateAddress_;
    QLineEdit* edSigningKey_;
    QPushButton* btSigningKey_;
    QLabel* lbUpdateSourceProblem_;
    // True while a save is in progress: its message box takes the focus from the field, which
    // must not start a second save.
    bool savingSource_ = false;
};

// The main window's settings tool: opens the settings window with the check box checked
// exactly when "autocheck.ini" does not exist, modally.
void ShowSettings(QWidget* parent);

}  // namespace korvel::updates
