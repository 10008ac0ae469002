#pragma once

#include <QString>

#include "updates/TransferProgress.h"

namespace korvel::updates {

class UpdateHttpClient;

// What the windows of the version check do at each step; the check itself knows no widgets.
class VersionCheckView {
public:
    virtual ~VersionCheckView() = default;
    // The check begins: the please-wait window appears.
    virtual void checkStarted() = 0;
    // A transfer is under way (window messages may run).
    virtual void transferProgressed() {}
    // A transfer ended: the status panels and progress bars show the new counters.
    virtual void showProgress(const ProgressStatus& status) = 0;
    // Interactive check only: the server has nothing newer.
    virtual void noNewerVersion() = 0;
    // A newer version exists; true when the user wants to download it now.
    virtual bool askToDownload() = 0;
    // The download is about to begin (window messages may run).
    virtual void downloadStarting() = 0;
    // The server could not be reached, did not answer in time or answered nonsense.
    virtual void connectionFailed() = 0;
    // The downloaded installer was refused or could not be started; the text says why.
    virtual void installerRefused(const QString& reason) = 0;
    // The check is over: the please-wait window goes.
    virtual void checkFinished() = 0;
    // Interactive check only: no update source is set, so nothing was asked.
    virtual void noUpdateSource() {}
};

enum class VersionCheckOutcome {
    NoNewerVersion,
    DownloadDeclined,
    ConnectionFailed,
    DownloadTooShort,
    InstallerRefused,
    InstallerStarted,
    // No update source is set: nothing was asked and no window shown; an interactive check
    // said so through noUpdateSource().
    NoUpdateSource,
};

// The question asked when the server has a newer version.
QString NewVersionQuestion();
// The message of an interactive check that finds nothing newer.
QString NoNewerVersionMessage();

// One pass of the new-version check: asks the server for its latest version, and when it is
// newer and the user agrees, reads the file list, downloads the installer into a private
// temporary file beside "Upgrade/Setup.exe", verifies that file's bytes (size against the file
// list, signature against the vendor's key), and only then moves it to "Upgrade/Setup.exe" and
// starts it. A failed verification deletes the download.
// `interactive` is false for the silent check at start-up, which says nothing when the
// version is current.
VersionCheckOutcome RunVersionCheck(bool interactive, UpdateHttpClient& client,
                                    VersionCheckView& view,
                                    TransferCounters& counters = TransferCounters::OfThisRun());

}  // namespace korvel::updates
