#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace korvel::updates {

// The update server's list of the files of the new version: each token is followed by "<br/>";
// first the number of files, then one name and one size in bytes per file. The sizes add up to
// the expected size of the download.
struct FileList {
    struct Entry {
        QString name;
        qint64 size = 0;
    };
    QList<Entry> files;
    qint64 totalSize = 0;
};

// Reads the file list; nullopt when the count or a size is not a whole number of zero or more,
// or when fewer tokens follow than the count announces.
std::optional<FileList> ParseFileList(const QByteArray& body);

}  // namespace korvel::updates
