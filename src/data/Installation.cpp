/*
 * Builds the working folder in three stages. First it creates the fixed folder list under
 * WorkingFolder::Path(). Then it copies shipped files from the "workfolder" tree of the shipped
 * data to the same relative paths, but only where no file exists yet. Last, it creates each empty
 * table template that is absent. Every failure is added as a message to one list and the run goes
 * on, so one unwritable file does not stop the rest from being installed.
 */
#include "data/Installation.h"

#include "data/UserTables.h"
#include "data/WorkingFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace korvel::data {
namespace {

// Walks every file below sourceRoot, subfolders included, and copies each one to the same relative
// path under targetRoot when nothing stands there. For example, workfolder/DBCnst16/Zones.DB goes
// to root/DBCnst16/Zones.DB. A missing source folder adds no problem.
void CopyMissingFiles(const QString& sourceRoot, const QString& targetRoot, QStringList& problems) {
    if (!QFileInfo(sourceRoot).isDir()) {
        return;
    }
    const QDir source(sourceRoot);
    QDirIterator files(sourceRoot, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = targetRoot + u'/' + source.relativeFilePath(file);
        if (QFileInfo::exists(target)) {
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        QString error;
        if (!CopyFileReplacing(file, target, &error)) {
            problems.append(error);
        }
    }
}

// Calls the builder only when the name is absent from the working folder, so an existing template
// is never rebuilt.
void EnsureTemplate(const QString& relativeName,
                    bool (*create)(const QString&, QString*), QStringList& problems) {
    if (WorkingFolder::Exists(relativeName)) {
        return;
    }
    QString error;
    if (!create(WorkingFolder::Resolve(relativeName), &error)) {
        problems.append(error);
    }
}

}  // namespace

QStringList WorkingFolderLayout() {
    return {QStringLiteral("Tables"),   QStringLiteral("ClrData"),  QStringLiteral("DBCnst11"),
            QStringLiteral("DBCnst16"), QStringLiteral("DBCnst22"), QStringLiteral("PDFS"),
            QStringLiteral("Upgrade")};
}

QStringList InstallWorkingFolder() {
    QStringList problems;
    const QString root = WorkingFolder::Path();
    for (const QString& folder : WorkingFolderLayout()) {
        if (!QDir().mkpath(root + u'/' + folder)) {
            problems.append(QStringLiteral("Δεν ήταν δυνατή η δημιουργία του φακέλου %1/%2")
                                .arg(root, folder));
        }
    }
    CopyMissingFiles(ShippedDataPath() + QStringLiteral("/workfolder"), root, problems);
    EnsureTemplate(SheetStoreTemplateName(), &CreateEmptySheetStore, problems);
    EnsureTemplate(OwnerRegisterTemplateName(), &CreateEmptyOwnerRegister, problems);
    EnsureTemplate(ScratchBlockTableName(), &CreateEmptyScratchBlockTable, problems);
    return problems;
}

}  // namespace korvel::data
