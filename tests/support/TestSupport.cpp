/*
 * Keeps a temporary folder as the process-wide working folder for the object's lifetime and builds
 * paths inside it or inside the test sources.
 */
#include "support/TestSupport.h"

#include "data/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvel::test {

TemporaryWorkingFolder::TemporaryWorkingFolder() { data::WorkingFolder::Use(folder_.path()); }

// Clears the working folder instead of restoring whatever was in use before.
TemporaryWorkingFolder::~TemporaryWorkingFolder() { data::WorkingFolder::Use(QString()); }

QString TemporaryWorkingFolder::file(const QString& relativeName) const {
    return folder_.path() + u'/' + relativeName;
}

void TemporaryWorkingFolder::touch(const QString& relativeName, const QByteArray& content) const {
    const QString target = file(relativeName);
    // Creates any missing parent folders first; if the file cannot be opened, nothing is written
    // and no error is raised.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile output(target);
    if (output.open(QIODevice::WriteOnly)) {
        output.write(content);
    }
}

QString TestDataPath(const QString& relativeName) {
    // KORVEL_TEST_SOURCE_DIR is a macro that must be defined when building.
    return QStringLiteral(KORVEL_TEST_SOURCE_DIR) + u'/' + relativeName;
}

}  // namespace korvel::test
