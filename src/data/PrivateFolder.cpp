/*
 * Checks folder and file privacy and builds private folders. On Unix this uses lstat, so a link at
 * a name is judged as a link and never by what it points to. On other platforms only QFileInfo's
 * folder, file and link tests apply.
 */
#include "data/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvel::data {

bool IsPrivateFolder(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    // All group and other permission bits must be clear; the owner's own bits are not checked.
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
#else
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
#endif
}

bool IsOwnRegularFile(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
#else
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
#endif
}

bool PreparePrivateFolder(const QString& trustedParent, const QString& path) {
    const QString parent = QDir::cleanPath(trustedParent);
    const QString target = QDir::cleanPath(path);
    // The target must lie strictly below the parent. For parent /tmp/a, the path /tmp/a/b/c gives
    // the steps b and c. Both /tmp/ab and /tmp/a itself are refused.
    if (!QFileInfo(parent).isDir() || !target.startsWith(parent + u'/')) {
        return false;
    }
    const QStringList steps = target.mid(parent.size() + 1).split(u'/', Qt::SkipEmptyParts);
    QString current = parent;
    for (const QString& step : steps) {
        current += u'/' + step;
#ifdef Q_OS_UNIX
        // mkdir never follows a link that already stands at the name; lstat then tells what
        // is there, whoever made it.
        if (::mkdir(QFile::encodeName(current).constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
#else
        if (!QFileInfo::exists(current) && !QDir().mkdir(current)) {
            return false;
        }
#endif
        // Every level is checked, including levels that already existed, so a foreign folder or a
        // link part-way down fails the whole call.
        if (!IsPrivateFolder(current)) {
            return false;
        }
    }
    return true;
}

}  // namespace korvel::data
