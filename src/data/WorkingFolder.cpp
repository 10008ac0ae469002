#include "data/WorkingFolder.h"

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
    if (QCoreApplication::instance() != nullptr) {
        const QString besideExecutable =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvel");
        if (QFileInfo::exists(besideExecutable + QStringLiteral("/workfolder"))) {
            return QDir::cleanPath(besideExecutable);
        }
    }
    return QStringLiteral(KORVEL_BUILD_SHARE_DIR);
}

}  // namespace korvel::data
