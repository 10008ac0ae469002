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

QString TemporaryFolderPath() { return QDir::cleanPath(QDir::tempPath() + QStringLiteral("/KVTemp")); }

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
