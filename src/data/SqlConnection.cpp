/*
 * Wraps Qt's named connection registry. Each SqlConnection registers its own QSqlDatabase under a
 * unique name, opens either a SQLite file or a PostgreSQL session, and removes the registration
 * when destroyed. TransactionGuard, LockForWriting and ExecuteStatement work on the handle a
 * connection gives out, and pick SQLite or server behaviour from its driver name. Open failures
 * are not thrown; their text is kept for lastError().
 */
#include "data/SqlConnection.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace korvel::data {
namespace {

// Names run korvel-0, korvel-1 and so on. The atomic counter keeps them unique across threads,
// since Qt keys connections by name and adding an existing name replaces that connection.
QString NewConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("korvel-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

SqlConnection::SqlConnection(const QString& filePath, Mode mode)
    : connectionName_(NewConnectionName()), filePath_(filePath) {
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database_.setDatabaseName(filePath);
    if (mode == Mode::ReadOnly) {
        database_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    if (!database_.open()) {
        error_ = database_.lastError().text();
        return;
    }
    // Foreign keys are unused; a busy file waits a little instead of failing at once.
    QSqlQuery pragma(database_);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = 2000"));
}

SqlConnection::SqlConnection(const ServerAddress& server, const QString& password)
    : connectionName_(NewConnectionName()), engine_(StoreEngine::PostgreSQL) {
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    // addDatabase gives an invalid handle when the QPSQL plugin is absent, so that case gets its
    // own message and no connection is attempted.
    if (!database_.isValid()) {
        error_ = QStringLiteral("Λείπει ο οδηγός σύνδεσης με διακομιστή PostgreSQL (QPSQL) από "
                                "αυτή την εγκατάσταση.");
        return;
    }
    database_.setHostName(server.host);
    database_.setPort(server.port);
    database_.setDatabaseName(server.database);
    database_.setUserName(server.user);
    if (!password.isEmpty()) {
        database_.setPassword(password);
    }
    database_.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=korvel"));
    if (!database_.open()) {
        error_ = QStringLiteral("Δεν ήταν δυνατή η σύνδεση με τον διακομιστή %1: %2")
                     .arg(ServerAddressText(server), database_.lastError().text());
        return;
    }
    // Locks and statements wait a while for another seat, then give up with a message instead
    // of hanging the window.
    QSqlQuery setting(database_);
    setting.exec(QStringLiteral("SET lock_timeout = '20s'"));
    setting.exec(QStringLiteral("SET client_min_messages = warning"));
}

SqlConnection::~SqlConnection() {
    if (database_.isOpen()) {
        database_.close();
    }
    // The member handle is dropped before removeDatabase, because Qt warns that the connection is
    // still in use while any QSqlDatabase copy of that name lives.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool IsServerDatabase(const QSqlDatabase& database) {
    return database.driverName() == QLatin1String("QPSQL");
}

TransactionGuard::TransactionGuard(QSqlDatabase& database, Kind kind) : database_(database) {
    // On SQLite, a writing transaction starts with BEGIN IMMEDIATE and takes the write lock at
    // once. Plain transactions, and every transaction on the server, go through transaction(),
    // which on SQLite begins deferred.
    if (kind == Kind::Writing && !IsServerDatabase(database_)) {
        // The driver's commit and rollback are plain COMMIT and ROLLBACK, which end this
        // transaction as they end its own.
        QSqlQuery begin(database_);
        started_ = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    started_ = database_.transaction();
}

TransactionGuard::~TransactionGuard() {
    // Rolls back whenever the transaction started and was not committed successfully, including
    // when commit() was tried and failed.
    if (started_ && !finished_) {
        database_.rollback();
    }
}

bool TransactionGuard::commit() {
    if (!started_ || finished_) {
        return false;
    }
    // A failed commit leaves finished_ false, so the destructor still rolls back. Calling commit
    // again after a success returns false.
    finished_ = database_.commit();
    return finished_;
}

bool LockForWriting(QSqlDatabase& database, const QString& table, QString* error) {
    if (!IsServerDatabase(database)) {
        // SQLite needs no table lock, so nothing runs and the call succeeds.
        return true;
    }
    // The table name is one of the system's own, never an outside value.
    return ExecuteStatement(database,
                            QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table), error);
}

bool IsConcurrencyFailure(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    // These are PostgreSQL SQLSTATE codes, in order: unique violation, serialization failure and
    // deadlock detected.
    return state == QLatin1String("23505") || state == QLatin1String("40001") ||
           state == QLatin1String("40P01");
}

bool ExecuteStatement(QSqlDatabase& database, const QString& statement, QString* error) {
    QSqlQuery query(database);
    if (query.exec(statement)) {
        return true;
    }
    if (error != nullptr) {
        *error = query.lastError().text();
    }
    return false;
}

}  // namespace korvel::data
