#include "data/DataModules.h"

#include "data/PrivateFolder.h"
#include "data/SecretStore.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlQuery>

namespace korvel::data {
namespace {

std::unique_ptr<SqlConnection> Open(const QString& path, SqlConnection::Mode mode,
                                    QString* error) {
    auto connection = std::make_unique<SqlConnection>(path, mode);
    if (!connection->isOpen()) {
        if (error != nullptr) {
            *error = connection->lastError();
        }
        return nullptr;
    }
    return connection;
}

// A save that was cut short (the process killed, the machine off) leaves its rollback journal
// beside the table file. A read-only connection cannot roll it back and refuses to read; one
// read through a writing connection rolls the file back to its last whole save first.
void RollBackCutSave(const QString& path) {
    if (!QFileInfo::exists(path + QStringLiteral("-journal"))) {
        return;
    }
    SqlConnection recovery(path, SqlConnection::Mode::ReadWrite);
    if (recovery.isOpen()) {
        QSqlQuery query(recovery.database());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    }
}

std::unique_ptr<SqlConnection> OpenExisting(const QString& path, SqlConnection::Mode mode,
                                            QString* error) {
    if (!QFileInfo::exists(path)) {
        if (error != nullptr) {
            error->clear();
        }
        return nullptr;
    }
    if (mode == SqlConnection::Mode::ReadOnly) {
        RollBackCutSave(path);
    }
    return Open(path, mode, error);
}

// The server databases whose layout this run has already checked, so that each connection after
// the first costs no schema look-up.
struct CheckedServers {
    QMutex mutex;
    QSet<QString> addresses;
};

CheckedServers& Checked() {
    static CheckedServers checked;
    return checked;
}

// A session on the office's server, its tables made on first use.
std::unique_ptr<SqlConnection> OpenServer(const ServerAddress& server, QString* error,
                                          const QString& typedPassword = QString()) {
    const QString password = typedPassword.isEmpty()
                                 ? LookupServerPassword(server).value_or(QString())
                                 : typedPassword;
    auto connection = std::make_unique<SqlConnection>(server, password);
    if (!connection->isOpen()) {
        if (error != nullptr) {
            *error = connection->lastError();
        }
        return nullptr;
    }
    const QString address = ServerAddressText(server);
    CheckedServers& checked = Checked();
    {
        const QMutexLocker lock(&checked.mutex);
        if (checked.addresses.contains(address)) {
            return connection;
        }
    }
    if (!CreateServerSchema(connection->database(), error)) {
        return nullptr;
    }
    const QMutexLocker lock(&checked.mutex);
    checked.addresses.insert(address);
    return connection;
}

}  // namespace

bool CheckServerConnection(const ServerAddress& server, const QString& password, QString* error) {
    return OpenServer(server, error, password) != nullptr;
}

QString TfiFiles::SheetStorePath() { return WorkingFolder::Resolve(SheetStoreName()); }
QString TfiFiles::OwnerRegisterPath() { return WorkingFolder::Resolve(OwnerRegisterName()); }
bool TfiFiles::UsesServer() { return CurrentUserStore().engine == StoreEngine::PostgreSQL; }
// The server's tables are there for every seat: they are made on first use.
bool TfiFiles::SheetStoreExists() { return UsesServer() || QFileInfo::exists(SheetStorePath()); }
bool TfiFiles::OwnerRegisterExists() {
    return UsesServer() || QFileInfo::exists(OwnerRegisterPath());
}

std::unique_ptr<SqlConnection> TfiFiles::openUserTables(QString* error) {
    const UserStoreConfig config = CurrentUserStore();
    if (config.engine == StoreEngine::PostgreSQL) {
        return OpenServer(config.server, error);
    }
    if (error != nullptr) {
        *error = QStringLiteral("Οι πίνακες του χρήστη δεν βρίσκονται σε διακομιστή.");
    }
    return nullptr;
}

std::unique_ptr<SqlConnection> TfiFiles::openSheetStoreForReading(QString* error) const {
    if (UsesServer()) {
        return openUserTables(error);
    }
    return OpenExisting(SheetStorePath(), SqlConnection::Mode::ReadOnly, error);
}

std::unique_ptr<SqlConnection> TfiFiles::openSheetStoreForWriting(QString* error) const {
    if (UsesServer()) {
        return openUserTables(error);
    }
    if (!SheetStoreExists() && !CreateSheetStoreFromTemplate(error)) {
        return nullptr;
    }
    auto connection = Open(SheetStorePath(), SqlConnection::Mode::ReadWrite, error);
    if (connection && !CreateSheetStoreSchema(connection->database(), error)) {
        return nullptr;
    }
    return connection;
}

std::unique_ptr<SqlConnection> TfiFiles::openOwnerRegisterForReading(QString* error) const {
    if (UsesServer()) {
        return openUserTables(error);
    }
    return OpenExisting(OwnerRegisterPath(), SqlConnection::Mode::ReadOnly, error);
}

std::unique_ptr<SqlConnection> TfiFiles::openOwnerRegisterForWriting(QString* error) const {
    if (UsesServer()) {
        return openUserTables(error);
    }
    if (!OwnerRegisterExists() && !CreateOwnerTableFromTemplate(error)) {
        return nullptr;
    }
    auto connection = Open(OwnerRegisterPath(), SqlConnection::Mode::ReadWrite, error);
    if (connection && !CreateOwnerRegisterSchema(connection->database(), error)) {
        return nullptr;
    }
    return connection;
}

TfiDBFiles::TfiDBFiles() {
    // The folder is used only when it is private to the user: created 0700, owned by the user,
    // no link anywhere below the user's own runtime or cache folder. Otherwise there is no
    // temporary folder and the table is used in place, in the user's working folder.
    const QString folder = TemporaryFolderPath();
    if (!folder.isEmpty()) {
        const QString base = QFileInfo(QFileInfo(folder).absolutePath()).absolutePath();
        if (QDir().mkpath(base) && PreparePrivateFolder(base, folder)) {
            temporaryFolder_ = folder;
        }
    }
    const QString shipped = WorkingFolder::Resolve(ScratchBlockTableName());
    if (!temporaryFolder_.isEmpty()) {
        const QString workingCopy = temporaryFolder_ + u'/' + ScratchBlockFileName();
        // A working copy that is not a regular file of the user's (a link above all) is never
        // opened: the table is used in place instead.
        const bool present = QFileInfo(workingCopy).exists() || QFileInfo(workingCopy).isSymLink();
        if (present ? IsOwnRegularFile(workingCopy) : CopyFileReplacing(shipped, workingCopy)) {
            scratchBlockTablePath_ = workingCopy;
            return;
        }
    }
    scratchBlockTablePath_ = shipped;
}

std::unique_ptr<SqlConnection> TfiDBFiles::openScratchBlockTable(QString* error) const {
    auto connection = Open(scratchBlockTablePath_, SqlConnection::Mode::ReadWrite, error);
    if (connection && !CreateScratchBlockSchema(connection->database(), error)) {
        return nullptr;
    }
    return connection;
}

std::unique_ptr<SqlConnection> TfiDBFiles::openReferenceTable(const QString& relativeName,
                                                              QString* error) {
    return OpenExisting(WorkingFolder::Resolve(relativeName), SqlConnection::Mode::ReadOnly,
                        error);
}

}  // namespace korvel::data
