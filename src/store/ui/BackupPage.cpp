/*
 * Lets the user write the owners and sheets to a chosen file, or read such a file back, from one
 * settings page. Each button opens a file dialog and passes the chosen path to exportTo or
 * importFrom. Those call ExportUserData or ImportUserData with showProgress as the progress
 * callback, and showProgress turns done/total into the bar's percent. Every outcome, good or bad,
 * ends up both in the status label and in a message box. Export writes through QSaveFile, so the
 * chosen file changes only when the whole copy commits.
 */
#include "store/ui/BackupPage.h"

#include "common/widgets/Messages.h"
#include "store/UserDataExchange.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace korvel::store {
namespace {

// Shared by both dialogs: the first entry shows only .jsonl files, and the second shows all files.
const QString kFileFilter = QStringLiteral("Αντίγραφα ασφαλείας (*.jsonl);;Όλα τα αρχεία (*)");

// The busy cursor while a copy is written or read back, on every path.
class BusyCursor {
public:
    // The constructor sets the override cursor and the destructor restores it; copying is deleted
    // so each set is matched by exactly one restore.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Used in both success messages, with the counts the outcome reports.
QString CountsText(qint64 owners, qint64 sheets) {
    return QStringLiteral("%1 ιδιοκτήτες και %2 έντυπα").arg(owners).arg(sheets);
}

}  // namespace

BackupPage::BackupPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tbSettingsBackup"));
    auto* explanation = new QLabel(
        QStringLiteral("Το αντίγραφο ασφαλείας περιέχει όλους τους ιδιοκτήτες και όλα τα "
                       "αποθηκευμένα έντυπα υπολογισμού. Η επαναφορά αντικαθιστά τα στοιχεία "
                       "που υπάρχουν με αυτά του αντιγράφου."),
        this);
    explanation->setWordWrap(true);
    btBackupExport_ = new QPushButton(QStringLiteral("Δημιουργία αντιγράφου ..."), this);
    btBackupExport_->setObjectName(QStringLiteral("btBackupExport"));
    btBackupImport_ = new QPushButton(QStringLiteral("Επαναφορά αντιγράφου ..."), this);
    btBackupImport_->setObjectName(QStringLiteral("btBackupImport"));
    for (QPushButton* button : {btBackupExport_, btBackupImport_}) {
        // With auto-default off, a focused button does not become the dialog's default, so
        // pressing Enter elsewhere cannot start a backup or restore.
        button->setAutoDefault(false);
    }
    pbBackup_ = new QProgressBar(this);
    pbBackup_->setObjectName(QStringLiteral("pbBackup"));
    // The bar works in percent: showProgress writes 0..100, not row counts.
    pbBackup_->setRange(0, 100);
    pbBackup_->setValue(0);
    lbBackupStatus_ = new QLabel(this);
    lbBackupStatus_->setObjectName(QStringLiteral("lbBackupStatus"));
    lbBackupStatus_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(btBackupExport_);
    layout->addWidget(btBackupImport_);
    layout->addWidget(pbBackup_);
    layout->addWidget(lbBackupStatus_);
    layout->addStretch();

    connect(btBackupExport_, &QPushButton::clicked, this, &BackupPage::btBackupExportClick);
    connect(btBackupImport_, &QPushButton::clicked, this, &BackupPage::btBackupImportClick);
}

void BackupPage::showProgress(qint64 done, qint64 total) {
    // The multiplication is done in qint64 before dividing, e.g. done 37 of total 200 gives 3700 /
    // 200 = 18. A total of 0 counts as finished (100) and avoids dividing by zero.
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    // The bar repaints only when the percent changes, so a long copy runs the event loop at most
    // about a hundred times.
    if (percent != pbBackup_->value()) {
        pbBackup_->setValue(percent);
        // One thread: let the bar repaint, but take no input while the copy runs.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool BackupPage::exportTo(const QString& filePath) {
    pbBackup_->setValue(0);
    ExportOutcome outcome;
    {
        // The block scope restores the cursor before any message box below appears.
        const BusyCursor busy;
        // QSaveFile writes to a temporary file; the existing file at filePath is replaced only by
        // a successful commit, and an uncommitted file is discarded when it goes out of scope.
        QSaveFile file(filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            outcome.error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία του αρχείου %1")
                                .arg(QDir::toNativeSeparators(filePath));
        } else {
            outcome = ExportUserData(
                file, [this](qint64 done, qint64 total) { showProgress(done, total); });
            // Commit is tried only after a good export, so a failed export leaves any earlier file
            // at the path as it was.
            if (outcome.ok && !file.commit()) {
                outcome.ok = false;
                outcome.error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1")
                                    .arg(QDir::toNativeSeparators(filePath));
            }
        }
    }
    if (!outcome.ok) {
        lbBackupStatus_->setText(outcome.error);
        ui::ShowError(this, outcome.error);
        return false;
    }
    pbBackup_->setValue(100);
    const QString done = QStringLiteral("Το αντίγραφο ασφαλείας γράφτηκε στο %1: %2.")
                             .arg(QDir::toNativeSeparators(filePath),
                                  CountsText(outcome.owners, outcome.sheets));
    lbBackupStatus_->setText(done);
    ui::ShowInformation(this, done);
    return true;
}

bool BackupPage::importFrom(const QString& filePath) {
    pbBackup_->setValue(0);
    QFile file(filePath);
    // The file is opened before the question below, so an unreadable file never leads to asking
    // about replacing data.
    if (!file.open(QIODevice::ReadOnly)) {
        const QString error = QStringLiteral("Δεν ήταν δυνατό το άνοιγμα του αρχείου %1")
                                  .arg(QDir::toNativeSeparators(filePath));
        lbBackupStatus_->setText(error);
        ui::ShowError(this, error);
        return false;
    }
    ImportMode mode = ImportMode::IntoEmpty;
    // If any row is held, the user must agree first and the mode becomes Replace. Otherwise
    // IntoEmpty is used, which the import refuses if rows are present by then.
    if (WorkingFolderHoldsUserData()) {
        if (!ui::AskYesNo(this, QStringLiteral("Οι ιδιοκτήτες και τα έντυπα που υπάρχουν θα "
                                               "αντικατασταθούν από αυτά του αντιγράφου. Να γίνει "
                                               "η επαναφορά;"))) {
            // Declining leaves the bar at 0 and the status label as it was.
            return false;
        }
        mode = ImportMode::Replace;
    }
    ImportOutcome outcome;
    {
        const BusyCursor busy;
        outcome = ImportUserData(file, mode,
                                 [this](qint64 done, qint64 total) { showProgress(done, total); });
    }
    if (!outcome.ok) {
        // A refused import writes nothing, so the bar goes back to 0 rather than showing partial
        // progress.
        pbBackup_->setValue(0);
        lbBackupStatus_->setText(outcome.error);
        ui::ShowError(this, outcome.error);
        return false;
    }
    pbBackup_->setValue(100);
    const QString done = QStringLiteral("Η επαναφορά ολοκληρώθηκε: %1.")
                             .arg(CountsText(outcome.owners, outcome.sheets));
    lbBackupStatus_->setText(done);
    ui::ShowInformation(this, done);
    return true;
}

void BackupPage::btBackupExportClick() {
    // The suggested name sits in the home folder and is "korvel-" followed by today's date as
    // eight digits.
    const QString suggested =
        QDir::home().filePath(QStringLiteral("korvel-%1.jsonl")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    const QString filePath = QFileDialog::getSaveFileName(
        this, QStringLiteral("Δημιουργία αντιγράφου ασφαλείας"), suggested, kFileFilter);
    // Cancelling a dialog returns an empty path, and then nothing is done.
    if (!filePath.isEmpty()) {
        exportTo(filePath);
    }
}

void BackupPage::btBackupImportClick() {
    const QString filePath = QFileDialog::getOpenFileName(
        this, QStringLiteral("Επαναφορά αντιγράφου ασφαλείας"), QDir::homePath(), kFileFilter);
    if (!filePath.isEmpty()) {
        importFrom(filePath);
    }
}

}  // namespace korvel::store
