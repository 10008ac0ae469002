#include "data/UserTables.h"

#include "data/SqlConnection.h"
#include "data/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

namespace korvel::data {
namespace {

// Kept in SQLite's user_version, which is 0 in a file that no layout has run on.
constexpr int kSchemaVersion = 1;

int SchemaVersion(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
        return query.value(0).toInt();
    }
    return -1;
}

// Runs the statements that bring a database from version 0 to version 1 in one transaction.
bool ApplyLayout(QSqlDatabase& database, const QStringList& statements, QString* error) {
    // A database at or above the version runs nothing, so the call can be repeated on an existing
    // file.
    if (SchemaVersion(database) >= kSchemaVersion) {
        return true;
    }
    // An early return on a failed statement lets the guard's destructor roll back everything,
    // including tables already created.
    TransactionGuard transaction(database);
    for (const QString& statement : statements) {
        if (!ExecuteStatement(database, statement, error)) {
            return false;
        }
    }
    // The version is stamped before the commit, in the same transaction as the statements.
    if (!ExecuteStatement(database, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion),
                          error)) {
        return false;
    }
    return transaction.commit();
}

bool CreateEmptyTable(const QString& filePath, QString* error,
                      bool (*layout)(QSqlDatabase&, QString*)) {
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    const QString building = filePath + QStringLiteral(".new");
    // A ".new" file left from an earlier attempt is removed, so the build starts from an empty
    // file.
    QFile::remove(building);
    {
        SqlConnection connection(building);
        if (!connection.isOpen()) {
            if (error != nullptr) {
                *error = connection.lastError();
            }
            return false;
        }
        if (!layout(connection.database(), error)) {
            return false;
        }
    }
    // The old target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(filePath);
    if (!QFile::rename(building, filePath)) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία του αρχείου %1").arg(filePath);
        }
        return false;
    }
    return true;
}

bool CopyTemplate(const QString& templateName, const QString& tableName, QString* error) {
    const QString target = WorkingFolder::Resolve(tableName);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The template is also resolved in the working folder; a missing template ends in the "not
    // found" message of CopyFileReplacing.
    return CopyFileReplacing(WorkingFolder::Resolve(templateName), target, error);
}

}  // namespace

bool CreateSheetStoreSchema(QSqlDatabase& database, QString* error) {
    return ApplyLayout(
        database,
        {QStringLiteral("CREATE TABLE EntosAS ("
                        " AA INTEGER PRIMARY KEY AUTOINCREMENT,"
                        " EntType INTEGER NOT NULL,"
                        " EntypoDescr TEXT NOT NULL DEFAULT '',"
                        " IdioktitisAFM TEXT NOT NULL DEFAULT '',"
                        " IdioktitisName TEXT NOT NULL DEFAULT '',"
                        " AntikeimenikiAxia TEXT NOT NULL DEFAULT '',"
                        " ForologiteaAxiaEnfia TEXT NOT NULL DEFAULT '',"
                        " KyriosForosEnfia TEXT NOT NULL DEFAULT '',"
                        " CalcDate TEXT NOT NULL DEFAULT '',"
                        " Details BLOB)"),
         QStringLiteral("CREATE UNIQUE INDEX SheetKey ON EntosAS (EntType, AA)"),
         QStringLiteral("CREATE INDEX DescrIdx ON EntosAS (EntypoDescr)")},
        error);
}

bool CreateOwnerRegisterSchema(QSqlDatabase& database, QString* error) {
    // Five typed columns come first, then the 22 named text columns in order, each TEXT NOT NULL
    // DEFAULT '' (27 columns in all).
    QStringList columns = {QStringLiteral("Code INTEGER PRIMARY KEY"),
                           QStringLiteral("IsActive INTEGER NOT NULL DEFAULT 1"),
                           QStringLiteral("CustType INTEGER NOT NULL DEFAULT 1"),
                           QStringLiteral("AFM TEXT NOT NULL DEFAULT ''"),
                           QStringLiteral("NomikiMorfi INTEGER NOT NULL DEFAULT 0")};
    for (const char* text :
         {"BigName", "Name", "FName", "FBigName", "HNomos", "HDimos", "HDimDiam", "HOdos", "HNum",
          "HZip", "HPhone", "MobilePhone", "Fax", "Email", "Drast", "DOY", "JNomos", "JDimos",
          "JDimDiam", "JOdos", "JNum", "JZip"}) {
        columns.append(QString::fromLatin1(text) + QStringLiteral(" TEXT NOT NULL DEFAULT ''"));
    }
    return ApplyLayout(
        database,
        {QStringLiteral("CREATE TABLE Contacts (%1)").arg(columns.join(QStringLiteral(", "))),
         QStringLiteral("CREATE INDEX AFMIdx ON Contacts (AFM)"),
         QStringLiteral("CREATE INDEX BigNameIdx ON Contacts (BigName)")},
        error);
}

bool CreateScratchBlockSchema(QSqlDatabase& database, QString* error) {
    return ApplyLayout(database,
                       {QStringLiteral("CREATE TABLE TempSqr ("
                                       " AA INTEGER PRIMARY KEY AUTOINCREMENT,"
                                       " Dromos1 TEXT NOT NULL DEFAULT '',"
                                       " Dromos2 TEXT NOT NULL DEFAULT '',"
                                       " Dromos3 TEXT NOT NULL DEFAULT '',"
                                       " Dromos4 TEXT NOT NULL DEFAULT '',"
                                       " Dromos5 TEXT NOT NULL DEFAULT '',"
                                       " Dromos6 TEXT NOT NULL DEFAULT '',"
                                       " Code1 INTEGER NOT NULL DEFAULT 0,"
                                       " Code2 INTEGER NOT NULL DEFAULT 0,"
                                       " DromCode INTEGER NOT NULL DEFAULT 0,"
                                       " ZoneCode INTEGER NOT NULL DEFAULT 0)")},
                       error);
}

bool CreateEmptySheetStore(const QString& filePath, QString* error) {
    return CreateEmptyTable(filePath, error, &CreateSheetStoreSchema);
}

bool CreateEmptyOwnerRegister(const QString& filePath, QString* error) {
    return CreateEmptyTable(filePath, error, &CreateOwnerRegisterSchema);
}

bool CreateEmptyScratchBlockTable(const QString& filePath, QString* error) {
    return CreateEmptyTable(filePath, error, &CreateScratchBlockSchema);
}

// Copies the template over the sheet store itself, replacing any existing file of that name.
bool CreateSheetStoreFromTemplate(QString* error) {
    return CopyTemplate(SheetStoreTemplateName(), SheetStoreName(), error);
}

bool CreateOwnerTableFromTemplate(QString* error) {
    return CopyTemplate(OwnerRegisterTemplateName(), OwnerRegisterName(), error);
}

bool CopyFileReplacing(const QString& source, const QString& target, QString* error) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν βρέθηκε το αρχείο %1").arg(source);
        }
        return false;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1").arg(target);
        }
        return false;
    }
    // Reads 64 KiB at a time. An empty chunk before the end of the file counts as a failure.
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() || output.write(chunk) != chunk.size()) {
            // cancelWriting discards the temporary file, so the target keeps its previous content.
            output.cancelWriting();
            if (error != nullptr) {
                *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1").arg(target);
            }
            return false;
        }
    }
    // commit moves the finished temporary file over the target; only then is the old content
    // replaced.
    if (!output.commit()) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1").arg(target);
        }
        return false;
    }
    return true;
}

}  // namespace korvel::data
