/*
 * Runs one new-version check against the update server and reports each step to a
 * VersionCheckView. RunVersionCheck frames RunSteps between checkStarted and checkFinished.
 * RunSteps fetches the latest version, the file list, the installer and its signature in that
 * order, all through Fetch, so the shared TransferCounters and the panels follow every transfer.
 * The installer is written to a temporary file, read back and checked for size and signature, and
 * it is moved to its final name only after passing.
 */
#include "updates/VersionCheck.h"

#include "common/NumberFormat.h"
#include "data/WorkingFolder.h"
#include "updates/FileList.h"
#include "updates/InstallerSignature.h"
#include "updates/InstallerStarter.h"
#include "updates/UpdateHttpClient.h"
#include "updates/UpdateServer.h"
#include "updates/UpdateSource.h"
#include "updates/Version.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace korvel::updates {
namespace {

// A download body of this size or less is not an installer and is dropped.
constexpr qint64 kShortestInstaller = 1000;

// Appended to each refusal except the start failure, because in those cases the download is
// deleted.
QString RefusalEnding() {
    return QStringLiteral(
        "\r\nΤο αρχείο διαγράφηκε και η ενημέρωση δεν εκτελέστηκε. Παρακαλούμε δοκιμάστε "
        "ξανά αργότερα ή επικοινωνήστε με την υποστήριξη της εφαρμογής.");
}

QString WrongSizeMessage(qint64 received, qint64 expected) {
    return QStringLiteral("Το αρχείο ενημέρωσης που παραλήφθηκε έχει μέγεθος ") +
           FormatNumber(static_cast<double>(received), 0) +
           QStringLiteral(" Bytes αντί για ") + FormatNumber(static_cast<double>(expected), 0) +
           QStringLiteral(" Bytes.") + RefusalEnding();
}

QString MissingSignatureMessage() {
    return QStringLiteral(
               "Δεν ήταν δυνατή η λήψη της ψηφιακής υπογραφής του αρχείου ενημέρωσης, οπότε "
               "η γνησιότητά του δεν μπορεί να επιβεβαιωθεί.") +
           RefusalEnding();
}

QString MissingKeyMessage() {
    return QStringLiteral(
               "Το κλειδί επαλήθευσης των ενημερώσεων δεν βρέθηκε στην εγκατάσταση της "
               "εφαρμογής, οπότε η γνησιότητα του αρχείου ενημέρωσης δεν μπορεί να "
               "επιβεβαιωθεί.") +
           RefusalEnding();
}

QString BadSignatureMessage() {
    return QStringLiteral(
               "Η ψηφιακή υπογραφή του αρχείου ενημέρωσης δεν είναι έγκυρη: το αρχείο "
               "ενδέχεται να έχει αλλοιωθεί ή να μην προέρχεται από τον εκδότη της εφαρμογής.") +
           RefusalEnding();
}

QString StartFailedMessage() {
    return QStringLiteral(
        "Το πρόγραμμα ενημέρωσης κατέβηκε και επαληθεύτηκε, αλλά η εκκίνησή του απέτυχε.\r\n"
        "Μπορείτε να το εκτελέσετε μόνοι σας από τον φάκελο Upgrade της εφαρμογής.");
}

// One request with the counters kept up to date, as every transfer of the check does.
std::optional<QByteArray> Fetch(const QString& path, UpdateHttpClient& client,
                                 VersionCheckView& view, TransferCounters& counters) {
    counters.latestTransfer = 0;
    const HttpResult result = client.get(path, [&view, &counters](qint64 bytes) {
        counters.transferProgressed(bytes);
        view.transferProgressed();
    });
    // A failed request ends no transfer: the received total and the panels stay as they were.
    if (!result.ok) {
        return std::nullopt;
    }
    // The final size replaces the last progress report, so the received total grows by exactly the
    // body, e.g. 4096 bytes even when the last signal said 4000.
    counters.transferProgressed(result.body.size());
    counters.transferEnded();
    view.showProgress(StatusFor(counters));
    return result.body;
}

// Writes the download into a private temporary file (mode 0600) in the installer's folder, so
// that the file later moved into place is the very file whose bytes were checked; null when it
// cannot be written.
std::unique_ptr<QTemporaryFile> WriteDownload(const QByteArray& body) {
    const QString installer = data::WorkingFolder::Resolve(InstallerName());
    auto file = std::make_unique<QTemporaryFile>(QFileInfo(installer).absolutePath() +
                                                 QStringLiteral("/.download-XXXXXX"));
    // A short write or a failed flush counts as failure; the file, owned by the unique_ptr, is
    // then removed when it is destroyed.
    if (!file->open() || file->write(body) != body.size() || !file->flush()) {
        return nullptr;
    }
    return file;
}

// The bytes of the downloaded file as they lie on disk now.
std::optional<QByteArray> ReadBack(QTemporaryFile& file) {
    // The write left the position at the end, so without rewinding readAll would return nothing.
    if (!file.seek(0)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Moves the verified file to the installer's name; it is then no longer temporary.
bool MoveIntoPlace(QTemporaryFile& file, const QString& installer) {
    // An earlier installer is removed first, because rename does not overwrite an existing file.
    if (QFileInfo::exists(installer) && !QFile::remove(installer)) {
        return false;
    }
    if (!file.rename(installer)) {
        return false;
    }
    // Otherwise the QTemporaryFile destructor would delete the installer just moved into place.
    file.setAutoRemove(false);
    return true;
}

// The safe form of starting the download: a refusal text, or empty when the installer passes.
QString VerifyInstaller(const QByteArray& body, qint64 expectedSize,
                        const std::optional<QByteArray>& signature) {
    // The size is checked first, so a wrong size is reported even when the signature is also
    // missing.
    if (body.size() != expectedSize) {
        return WrongSizeMessage(body.size(), expectedSize);
    }
    if (!signature) {
        return MissingSignatureMessage();
    }
    const QByteArray key = ReadSigningKey();
    if (key.isEmpty()) {
        return MissingKeyMessage();
    }
    if (!VerifyDetachedSignature(body, *signature, key)) {
        return BadSignatureMessage();
    }
    return QString();
}

VersionCheckOutcome RunSteps(bool interactive, UpdateHttpClient& client, VersionCheckView& view,
                             TransferCounters& counters) {
    // The first body is the server's version text, e.g. "ver 2.01", which is compared with
    // BuildVersion().
    const std::optional<QByteArray> latest = Fetch(LatestVersionPath(), client, view, counters);
    if (!latest) {
        return VersionCheckOutcome::ConnectionFailed;
    }
    if (!IsNewerVersion(QString::fromUtf8(*latest))) {
        if (interactive) {
            view.noNewerVersion();
        }
        return VersionCheckOutcome::NoNewerVersion;
    }
    // Asked in both modes: a newer version interrupts even the silent start-up check.
    if (!view.askToDownload()) {
        return VersionCheckOutcome::DownloadDeclined;
    }

    const std::optional<QByteArray> listBody = Fetch(FileListPath(), client, view, counters);
    // A failed request and an unparsable list both end as ConnectionFailed.
    const std::optional<FileList> list = listBody ? ParseFileList(*listBody) : std::nullopt;
    if (!list) {
        return VersionCheckOutcome::ConnectionFailed;
    }
    // From here on, the percentage is measured against the list's total, which is also the size
    // the installer must have.
    counters.expectedTotal = list->totalSize;

    view.downloadStarting();
    const std::optional<QByteArray> body = Fetch(DownloadPath(), client, view, counters);
    if (!body) {
        return VersionCheckOutcome::ConnectionFailed;
    }
    // Example: a 1000-byte body is dropped as too short and a 1001-byte one goes on; nothing is
    // written and no window explains the drop.
    if (body->size() <= kShortestInstaller) {
        return VersionCheckOutcome::DownloadTooShort;
    }
    const std::unique_ptr<QTemporaryFile> download = WriteDownload(*body);
    if (!download) {
        return VersionCheckOutcome::ConnectionFailed;
    }

    // A missing signature is not an error yet: VerifyInstaller turns its absence into a refusal,
    // after the size check.
    const std::optional<QByteArray> signature =
        Fetch(SignaturePath(DownloadPath()), client, view, counters);
    // The bytes checked are those of the file on disk, read back after the signature arrived.
    const std::optional<QByteArray> written = ReadBack(*download);
    // A file that cannot be read back is refused with the bad-signature text.
    const QString refusal = written ? VerifyInstaller(*written, list->totalSize, signature)
                                    : BadSignatureMessage();
    const QString installer = data::WorkingFolder::Resolve(InstallerName());
    if (!refusal.isEmpty()) {
        QFile::remove(installer);  // no earlier installer stays to be started by mistake
        view.installerRefused(refusal);
        // The temporary download is removed as `download` goes out of scope on return.
        return VersionCheckOutcome::InstallerRefused;
    }
    if (!MoveIntoPlace(*download, installer)) {
        return VersionCheckOutcome::ConnectionFailed;
    }
    // On a failed start, the verified installer stays at its final name and the user is told to
    // run it by hand.
    if (!CurrentInstallerStarter().startAndExit(installer)) {
        view.installerRefused(StartFailedMessage());
        return VersionCheckOutcome::InstallerRefused;
    }
    return VersionCheckOutcome::InstallerStarted;
}

}  // namespace

QString NewVersionQuestion() {
    return QStringLiteral(
        "Υπάρχει νέα έκδοση της εφαρμογής.\r\n Η διαδικασία ενημέρωσης θα διαρκέσει πολύ λίγο "
        "χρόνο. Θέλετε να την κατεβάσετε τώρα;");
}

QString NoNewerVersionMessage() { return QStringLiteral("Δεν υπάρχει νεώτερη έκδοση της εφαρμογής"); }

VersionCheckOutcome RunVersionCheck(bool interactive, UpdateHttpClient& client,
                                    VersionCheckView& view, TransferCounters& counters) {
    // Checked before any window appears, so a silent check without a source shows nothing at all.
    if (!UpdateSourceConfigured()) {
        if (interactive) {
            view.noUpdateSource();
        }
        return VersionCheckOutcome::NoUpdateSource;
    }
    view.checkStarted();
    const VersionCheckOutcome outcome = RunSteps(interactive, client, view, counters);
    // Only connection failures get a generic message here; refusals were already shown inside
    // RunSteps.
    if (outcome == VersionCheckOutcome::ConnectionFailed) {
        view.connectionFailed();
    }
    // Reached on every path after checkStarted, so the please-wait window always closes.
    view.checkFinished();
    return outcome;
}

}  // namespace korvel::updates
