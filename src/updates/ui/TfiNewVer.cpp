/*
 * Runs one version check from the new-version window. CheckForNewVersion builds a CheckWindows on
 * its own stack frame and hands it, with the window's HTTP client, to RunVersionCheck, which calls
 * back into it as the check proceeds. CheckWindows creates the please-wait window on checkStarted
 * and destroys it on checkFinished, so that window lives only within one call. Progress goes both
 * to the please-wait window and to this window's own footer. Questions, errors and the
 * no-newer-version notice are parented to the please-wait window.
 */
#include "updates/ui/TfiNewVer.h"

#include "common/widgets/Messages.h"
#include "updates/UpdateSource.h"
#include "updates/ui/StatusPanels.h"
#include "updates/ui/TfiNoConnection.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <memory>

namespace korvel::updates {

// The windows one check shows: the please-wait (later no-connection) window, which lives for
// the check only, and the new-version window's own status bar and progress bar.
class TfiNewVer::CheckWindows final : public VersionCheckView {
public:
    // Only a reference to the owner is kept; this holds up because CheckForNewVersion makes each
    // CheckWindows a local that ends before the window does.
    explicit CheckWindows(TfiNewVer& owner) : owner_(owner) {}

    void checkStarted() override {
        // When the new-version window is hidden, as in the silent start-up check, the please-wait
        // window is parented to the owner's parent, so it does not hang under a hidden window.
        QWidget* parent = owner_.isVisible() ? &owner_ : owner_.parentWidget();
        noConnection_ = std::make_unique<TfiNoConnection>(parent);
        // Pending events run before the show, because the check that follows holds the caller
        // until RunVersionCheck returns.
        QCoreApplication::processEvents();
        noConnection_->show();
    }

    void showProgress(const ProgressStatus& status) override {
        // Progress is mirrored in two places: this window's footer panels and bar, and the
        // please-wait window's own. Both showProgress and connectionFailed use the please-wait
        // window, so they expect checkStarted to have run first in the same check.
        ApplyStatus(status, owner_.sbInfoPanel1_, owner_.sbInfoPanel2_, owner_.pbInfo_);
        noConnection_->showProgress(status);
    }

    void noNewerVersion() override {
        // The box is parented to the please-wait window, so it appears over that window rather
        // than over the possibly hidden owner.
        ui::ShowInformation(messageParent(), NoNewerVersionMessage());
    }

    // The yes/no answer goes back to RunVersionCheck unchanged.
    bool askToDownload() override { return ui::AskYesNo(messageParent(), NewVersionQuestion()); }

    void downloadStarting() override { QCoreApplication::processEvents(); }

    // This turns the please-wait window into the no-connection notice and blocks in its modal loop
    // until the user continues. The int result is dropped.
    void connectionFailed() override { noConnection_->showConnectionFailure(); }

    void installerRefused(const QString& reason) override {
        ui::ShowError(messageParent(), reason);
    }

    // Destroying the please-wait window ends this check's windows; the next check builds a new one
    // in checkStarted.
    void checkFinished() override { noConnection_.reset(); }

    // This message is parented to the owner, not the please-wait window, so it does not depend on
    // checkStarted having run.
    void noUpdateSource() override { ui::ShowInformation(&owner_, NoUpdateSourceMessage()); }

private:
    // This is null whenever no check is under way, between checkFinished and the next
    // checkStarted.
    QWidget* messageParent() const { return noConnection_.get(); }

    TfiNewVer& owner_;
    std::unique_ptr<TfiNoConnection> noConnection_;
};

TfiNewVer::TfiNewVer(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("fiNewVer"));
    setWindowTitle(QStringLiteral("Έλεγχος για νέα έκδοση της εφαρμογής"));
    http_.setObjectName(QStringLiteral("HTTP"));

    lbInfo_ = new QLabel(
        QStringLiteral("Για να μπορέσετε να ενημερωθείτε με τη νέα έκδοση της εφαρμογής πρέπει "
                       "απαραιτήτως να συνδεθείτε στο internet"),
        this);
    lbInfo_->setObjectName(QStringLiteral("lbInfo"));
    lbInfo_->setWordWrap(true);

    // While no update source is set the window says so at once, and where to set it.
    lbNoUpdateSource_ = new QLabel(NoUpdateSourceMessage(), this);
    lbNoUpdateSource_->setObjectName(QStringLiteral("lbNoUpdateSource"));
    lbNoUpdateSource_->setWordWrap(true);
    lbNoUpdateSource_->setStyleSheet(QStringLiteral("color: #a00000;"));
    // Read once, at construction: the label shows only when UpdateSourceConfigured is false at
    // that moment.
    lbNoUpdateSource_->setVisible(!UpdateSourceConfigured());

    btUpdate_ = new QPushButton(QStringLiteral("Ενημέρωση"), this);
    btUpdate_->setObjectName(QStringLiteral("btUpdate"));
    connect(btUpdate_, &QPushButton::clicked, this, &TfiNewVer::btUpdateClick);

    btExit_ = new QPushButton(QStringLiteral("Έξοδος"), this);
    btExit_->setObjectName(QStringLiteral("btExit"));
    connect(btExit_, &QPushButton::clicked, this, &QDialog::close);

    // CreateProgressFooter fills the four out-pointers, and they must be set before the layout
    // below adds pbInfo_ and sbInfo_.
    CreateProgressFooter(this, &pbInfo_, &sbInfo_, &sbInfoPanel1_, &sbInfoPanel2_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btUpdate_);
    buttons->addWidget(btExit_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbInfo_);
    layout->addWidget(lbNoUpdateSource_);
    layout->addLayout(buttons);
    layout->addWidget(pbInfo_);
    layout->addWidget(sbInfo_);
    setMinimumWidth(460);
}

TfiNewVer::~TfiNewVer() = default;

VersionCheckOutcome TfiNewVer::CheckForNewVersion(bool interactive) {
    // CheckWindows lives on this stack frame, so every callback must arrive before RunVersionCheck
    // returns.
    CheckWindows windows(*this);
    return RunVersionCheck(interactive, http_, windows);
}

void TfiNewVer::btUpdateClick() {
    // The button is disabled for the whole check, so a click cannot start a second check while the
    // first one's modal boxes run their event loops.
    btUpdate_->setEnabled(false);
    CheckForNewVersion(true);
    btUpdate_->setEnabled(true);
}

}  // namespace korvel::updates
