#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Where the update server lies and how it is asked.
namespace korvel::updates {

// The request paths on the update server.
inline QString LatestVersionPath() { return QStringLiteral("/versions/VELTARIS/getveltarisver.php"); }
inline QString FileListPath() {
    return QStringLiteral("/versions/VELTARIS/httpfilelist.php?cp=*.txt");
}
inline QString DownloadPath() { return QStringLiteral("/versions/VELTARIS/httpdnld.php"); }
inline QString EditorialPath() { return QStringLiteral("/versions/VELTARIS/editorial.html"); }
// The detached signature of a file on the server lies beside it with ".sig" appended.
inline QString SignaturePath(const QString& path) { return path + QStringLiteral(".sig"); }

// The download goes here, relative to the working folder.
inline QString InstallerName() { return QStringLiteral("Upgrade/Setup.exe"); }

// Connect and read time-out of every request, in milliseconds.
inline constexpr int kDefaultTimeoutMs = 5000;

// The server's address: $KORVEL_UPDATE_URL when set, else the one saved on the settings page
// (UpdateSource.h); empty while no source is set.
QUrl UpdateServerAddress();

// A GET request for a path (with query) on the update server, with the headers the server
// expects and the given time-out.
QNetworkRequest UpdateRequest(const QString& pathAndQuery, int timeoutMs = kDefaultTimeoutMs);

}  // namespace korvel::updates
