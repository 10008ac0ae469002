/*
 * Parses the update server's file list into entries and a byte total. It cuts "<br/>"-terminated
 * tokens off the front of the text: first the count, then a name and a size per file. Any
 * malformed count or size, or a missing token, rejects the whole list.
 */
#include "updates/FileList.h"

#include <QStringList>

namespace korvel::updates {
namespace {

// Surrounding spaces are trimmed. Negative or non-numeric text gives nullopt.
std::optional<qint64> ReadWholeNumber(const QString& token) {
    bool ok = false;
    const qint64 value = token.trimmed().toLongLong(&ok);
    if (!ok || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<FileList> ParseFileList(const QByteArray& body) {
    const QString separator = QStringLiteral("<br/>");
    QString rest = QString::fromUtf8(body);

    // Takes the text before the next "<br/>" and drops it with its "<br/>".
    const auto nextToken = [&rest, &separator]() -> std::optional<QString> {
        const qsizetype end = rest.indexOf(separator);
        if (end < 0) {
            return std::nullopt;
        }
        QString token = rest.left(end);
        // Drops the token with its separator, so the next call starts at the following token.
        rest.remove(0, end + separator.size());
        return token;
    };

    const std::optional<QString> countToken = nextToken();
    if (!countToken) {
        return std::nullopt;
    }
    const std::optional<qint64> count = ReadWholeNumber(*countToken);
    if (!count) {
        return std::nullopt;
    }

    FileList list;
    // Example: "2<br/>a.exe<br/>100<br/>b.dat<br/>50<br/>" gives two entries and a totalSize of
    // 150. Text after the last needed token is ignored.
    for (qint64 index = 0; index < *count; ++index) {
        const std::optional<QString> name = nextToken();
        // A missing name skips the size read, so both cases fail at the same check.
        const std::optional<QString> sizeToken = name ? nextToken() : std::nullopt;
        if (!sizeToken) {
            return std::nullopt;
        }
        const std::optional<qint64> size = ReadWholeNumber(*sizeToken);
        if (!size) {
            return std::nullopt;
        }
        list.files.append({name->trimmed(), *size});
        list.totalSize += *size;
    }
    return list;
}

}  // namespace korvel::updates
