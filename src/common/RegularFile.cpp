/*
 * Reads a whole file into memory only when it is a regular file no larger than a size limit, and
 * reports each failure as a Greek message through an optional error pointer. On Unix, all checks
 * and the reading work on one descriptor, which Descriptor closes on every return. Elsewhere,
 * QFileInfo checks the path first and QFile reads at most one byte past the limit.
 */
#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace korvel {
namespace {

// A null error pointer means the caller wants no message.
void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

QString NotRegularText(const QString& path) {
    return QStringLiteral("Το «%1» δεν είναι κανονικό αρχείο (είναι φάκελος, σωλήνωση ή "
                          "συσκευή) και δεν διαβάζεται.")
        .arg(path);
}

QString TooLargeText(const QString& path, qint64 size, qint64 limit) {
    return QStringLiteral("Το αρχείο «%1» έχει μέγεθος %2 bytes, ενώ διαβάζονται το πολύ %3.")
        .arg(path)
        .arg(size)
        .arg(limit);
}

QString CannotOpenText(const QString& path, const QString& reason) {
    return QStringLiteral("Δεν ήταν δυνατό το άνοιγμα του αρχείου «%1»: %2.").arg(path, reason);
}

#ifdef Q_OS_UNIX
// Closes the descriptor on every path.
class Descriptor {
public:
    // Owns the descriptor. A negative one, from a failed open, is not closed, and copying is
    // deleted so the descriptor is closed only once.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
#endif

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 sizeLimit, QString* error) {
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a named pipe for reading returns at once instead of waiting for a
    // writer; the type is then checked on the open descriptor, so no swap in between matters.
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        SetError(error, CannotOpenText(path, QString::fromLocal8Bit(std::strerror(errno))));
        return std::nullopt;
    }
    struct stat status {};
    // fstat inspects the object actually opened, so directories, pipes and devices are refused
    // before any read; a failed fstat is reported the same way.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        SetError(error, NotRegularText(path));
        return std::nullopt;
    }
    // The reported size is checked before any memory is allocated for it.
    if (status.st_size > sizeLimit) {
        SetError(error, TooLargeText(path, status.st_size, sizeLimit));
        return std::nullopt;
    }
    QByteArray content;
    content.resize(static_cast<qsizetype>(status.st_size));
    qsizetype filled = 0;
    // Reads to the end, but never past the limit, should the file grow meanwhile.
    for (;;) {
        // When the buffer is full it doubles, or grows to 1 when empty, so even a file reported as
        // 0 bytes is read until read returns 0. With limit 10 and 10 bytes read, the size 10 is
        // not over the limit, so the buffer grows to 20 to see the end.
        if (filled == content.size()) {
            if (content.size() > sizeLimit) {
                SetError(error, TooLargeText(path, content.size(), sizeLimit));
                return std::nullopt;
            }
            content.resize(std::max<qsizetype>(content.size() + 1, content.size() * 2));
        }
        const ssize_t got =
            ::read(file.get(), content.data() + filled, static_cast<size_t>(content.size() - filled));
        if (got < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) {
                continue;
            }
            SetError(error, CannotOpenText(path, QString::fromLocal8Bit(std::strerror(errno))));
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    // A file that grew while it was being read is refused once more than the limit has been read.
    if (filled > sizeLimit) {
        SetError(error, TooLargeText(path, filled, sizeLimit));
        return std::nullopt;
    }
    content.truncate(filled);
    return content;
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        SetError(error, CannotOpenText(path, QStringLiteral("το αρχείο δεν υπάρχει")));
        return std::nullopt;
    }
    if (!info.isFile()) {
        SetError(error, NotRegularText(path));
        return std::nullopt;
    }
    if (info.size() > sizeLimit) {
        SetError(error, TooLargeText(path, info.size(), sizeLimit));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, CannotOpenText(path, file.errorString()));
        return std::nullopt;
    }
    // One byte past the limit is asked for, so a file that grew after the size check still shows
    // as too large.
    QByteArray content = file.read(sizeLimit + 1);
    if (content.size() > sizeLimit) {
        SetError(error, TooLargeText(path, content.size(), sizeLimit));
        return std::nullopt;
    }
    return content;
#endif
}

}  // namespace korvel
