#include "common/FileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvel {

bool IsFileLocked(const QString& fileName) {
    if (!QFile::exists(fileName)) {
        return false;
    }
    const QByteArray path = QFile::encodeName(fileName);
    const int descriptor = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        return true;
    }
    bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    if (!locked) {
        // A record lock of another process (the way many programs lock a file they write).
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (::fcntl(descriptor, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
            locked = true;
        }
        ::flock(descriptor, LOCK_UN);
    }
    ::close(descriptor);
    return locked;
}

}  // namespace korvel
