#include "data/WorkingFolder.h"

#include "data/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvel::data {
namespace {

// The folder chosen for this run. Its storage is never destroyed: objects that live until the
// process ends (a test program's shared working folder, say) may still choose the folder while
// they go, and must never find a destroyed string.
QString& ChosenPath() {
    static QString* const chosen = new QString;
    return *chosen;
}

}  // namespace

QString WorkingFolder::Path() {
    if (!ChosenPath().isEmpty()) {
        return ChosenPath();
    }
    const QString fromEnvironment = qEnvironmentVariable("KORVEL_HOME");
    if (!fromEnvironment.isEmpty()) {
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    }
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(dataHome + QStringLiteral("/korvel"));
}

void WorkingFolder::Use(const QString& path) {
    ChosenPath() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

QString WorkingFolder::Resolve(const QString& relativeName) {
    QString relative = relativeName;
    relative.replace(u'\\', u'/');
    return QDir::cleanPath(Path() + u'/' + relative);
}

bool WorkingFolder::Exists(const QString& relativeName) {
    return QFileInfo::exists(Resolve(relativeName));
}

QString TemporaryFolderPath() {
    // Never a folder that the users of the machine share: the user's runtime folder when it is
    // private to the user, else the user's cache folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime)) {
        return QDir::cleanPath(runtime + QStringLiteral("/korvel/KVTemp"));
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        return QString();
    }
    return QDir::cleanPath(cache + QStringLiteral("/korvel/KVTemp"));
}

QString ShippedDataPath() {
    const QString fromEnvironment = qEnvironmentVariable("KORVEL_DATA_DIR");
    if (!fromEnvironment.isEmpty()) {
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    }
    if (QCoreApplication::instance() == nullptr) {
        return QStringLiteral(KORVEL_BUILD_SHARE_DIR);
    }
    // An installed program reads only the data of its own install prefix; the build tree's copy
    // serves the programs that run from inside the build tree (the tests, a developer's run).
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString besideExecutable =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/korvel"));
    const QString buildTree = QDir::cleanPath(QStringLiteral(KORVEL_BUILD_DIR));
    const bool insideBuildTree = executableFolder == buildTree ||
                                 executableFolder.startsWith(buildTree + u'/');
    if (insideBuildTree && !QFileInfo::exists(besideExecutable + QStringLiteral("/workfolder"))) {
        return QStringLiteral(KORVEL_BUILD_SHARE_DIR);
    }
    return besideExecutable;
}

}  // namespace korvel::data
