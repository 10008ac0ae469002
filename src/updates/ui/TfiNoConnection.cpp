/*
 * A two-state dialog for the new-version check. It is built as a please-wait window that shows
 * transfer progress. On showConnectionFailure it swaps its wait label for the no-connection
 * notice, check box and continue button, then runs modally. When the box is ticked, the continue
 * button warns the user and switches off the automatic check through the settings helper, reports
 * a failed save, and then accepts. The notice widgets are created hidden, so the same object
 * serves both states without being rebuilt.
 */
#include "updates/ui/TfiNoConnection.h"

#include "common/widgets/Messages.h"
#include "updates/AutomaticCheckSetting.h"
#include "updates/TransferProgress.h"
#include "updates/ui/StatusPanels.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace korvel::updates {

TfiNoConnection::TfiNoConnection(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fiNoConnection"));
    setWindowTitle(QStringLiteral("Ελεγχος νέων εκδόσεων "));

    lbWait_ = new QLabel(QStringLiteral("Παρακαλώ περιμένετε ..."), this);
    lbWait_->setObjectName(QStringLiteral("lbWait"));
    lbWait_->setAlignment(Qt::AlignCenter);

    lbNotCheck_ = new QLabel(
        QStringLiteral("Η σύνδεση με τον server για έλεγχο νέας έκδοσης δεν είναι εφικτή. "
                       "Μπορείτε με την πιο κάτω επιλογή να απενεργοποιήσετε τον αυτόματο "
                       "έλεγχο με την έναρξη της εφαρμογής :"),
        this);
    lbNotCheck_->setObjectName(QStringLiteral("lbNotCheck"));
    lbNotCheck_->setWordWrap(true);

    cbNotCheck_ =
        new QCheckBox(QStringLiteral("Να μην γίνεται έλεγχος νέων εκδόσεων με την έναρξη"), this);
    cbNotCheck_->setObjectName(QStringLiteral("cbNotCheck"));

    btContinue_ = new QPushButton(QStringLiteral("Συνέχεια"), this);
    btContinue_->setObjectName(QStringLiteral("btContinue"));
    connect(btContinue_, &QPushButton::clicked, this, &TfiNoConnection::btContinueClick);

    CreateProgressFooter(this, &pbInfo_, &sbInfo_, &sbInfoPanel1_, &sbInfoPanel2_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btContinue_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbWait_);
    layout->addWidget(lbNotCheck_);
    layout->addWidget(cbNotCheck_);
    layout->addLayout(buttons);
    layout->addWidget(pbInfo_);
    layout->addWidget(sbInfo_);

    // These are hidden only after being added to the layout: the window starts as the please-wait
    // window, and showConnectionFailure reveals them later.
    lbNotCheck_->hide();
    cbNotCheck_->hide();
    btContinue_->hide();
    setMinimumWidth(460);
}

void TfiNoConnection::showProgress(const ProgressStatus& status) {
    ApplyStatus(status, sbInfoPanel1_, sbInfoPanel2_, pbInfo_);
}

int TfiNoConnection::showConnectionFailure() {
    // The window is hidden before exec, so it is shown again under exec's modality rather than
    // staying the modeless window it already was.
    hide();
    lbWait_->hide();
    lbNotCheck_->show();
    cbNotCheck_->show();
    btContinue_->show();
    // As the default button, Συνέχεια is pressed by Enter.
    btContinue_->setDefault(true);
    // Blocks until btContinueClick accepts or the window is closed, and returns the dialog's
    // result code.
    return exec();
}

QString TfiNoConnection::SwitchedOffMessage() {
    return QStringLiteral(
        " ΠΡΟΣΟΧΗ!!! Επιλέξατε να μην γίνεται αυτόματος έλεγχος νέων εκδόσεων κατά την "
        "εκκίνηση της εφαρμογής\r\nΑν επιθυμείτε να αλλάξετε αυτή τη ρύθμιση μπορείτε να το "
        "κάνετε από το κεντρικό μενου και από την επιλογή \r\nΒοηθητικά/Αυτόματος έλεγχος νέων "
        "εκδόσεων.\r\nΛόγω των πολλών αλλαγών στη φορολογία παρακαλούμε να ελέγχετε από μόνοι "
        "σας την ενημέρωση της εφαρμογής με τις νέες \r\nεκδόσεις, από το κεντρικό μενου και "
        "από την επιλογή Βοηθητικά/Έλεγχος Νέας Έκδοσης.");
}

void TfiNoConnection::btContinueClick() {
    if (cbNotCheck_->isChecked()) {
        // The warning comes before the save, so the user reads it whether or not the save
        // succeeds.
        ui::ShowWarning(this, SwitchedOffMessage());
        QString error;
        // NoConnectionMarkerLine is passed here where TfiSettings passes SettingsMarkerLine, so
        // the two ways of switching off record different marker lines.
        if (!SwitchOffAutomaticCheck(NoConnectionMarkerLine(), &error)) {
            ui::ShowError(this, SettingNotSavedMessage(error));
        }
    }
    // The dialog accepts in every case, even after a failed save, so the caller's check can go on.
    accept();
}

}  // namespace korvel::updates
