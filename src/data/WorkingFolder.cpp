#include "data/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvel::data {
namespace {

QString& ChosenPath() {
    static QString chosen;
    return chosen;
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
    // QDir::tempPath() is empty when the system's temporary folder does not exist; the working
    // copies then have no folder rather than one at the root of the file system.
    const QString systemTemporary = QDir::tempPath();
    if (systemTemporary.isEmpty()) {
        return QString();
    }
    return QDir::cleanPath(systemTemporary + QStringLiteral("/KVTemp"));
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
