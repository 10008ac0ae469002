#pragma once

#include "data/UserStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// One open SQLite table file, or one session on the office's database server, for as long as
// the object lives. Each use of a table opens it, works on it and lets the connection go, so no
// file stays open between uses.
namespace korvel::data {

class SqlConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens the file; isOpen() tells whether that worked and lastError() why not. A read-write
    // connection creates the file when it is missing.
    explicit SqlConnection(const QString& filePath, Mode mode = Mode::ReadWrite);
    // Connects to the database server as its user, with the password given (empty: the server
    // library's own conventions, $PGPASSWORD or ~/.pgpass, apply).
    SqlConnection(const ServerAddress& server, const QString& password);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    bool isOpen() const { return database_.isOpen(); }
    QString lastError() const { return error_; }
    QSqlDatabase& database() { return database_; }
    const QString& filePath() const { return filePath_; }
    StoreEngine engine() const { return engine_; }

private:
    QString connectionName_;
    QString filePath_;
    QSqlDatabase database_;
    QString error_;
    StoreEngine engine_ = StoreEngine::SQLite;
};

// True when the connection is to the database server rather than to a SQLite file.
bool IsServerDatabase(const QSqlDatabase& database);

// A write that happens whole or not at all: the transaction is rolled back unless commit() was
// called and succeeded, so a failure part-way never leaves a half-written row.
class TransactionGuard {
public:
    enum class Kind {
        Plain,    // reads first and writes later, if at all
        Writing,  // takes the file's write lock at once (SQLite), so that two seats' saves
                  // queue up instead of one failing half-way
    };
    explicit TransactionGuard(QSqlDatabase& database, Kind kind = Kind::Plain);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool started() const { return started_; }
    bool commit();

private:
    QSqlDatabase& database_;
    bool started_ = false;
    bool finished_ = false;
};

// Inside a transaction: holds every other writer of the table off until the transaction ends,
// readers go on. On the server this is what makes "look up, then write" safe between seats; a
// SQLite file has one writer at a time anyway (see TransactionGuard::Kind::Writing).
bool LockForWriting(QSqlDatabase& database, const QString& table, QString* error = nullptr);

// True when the last statement failed because another seat's transaction got in the way
// (a unique key taken meanwhile, a serialization failure or a deadlock): worth one more try.
bool IsConcurrencyFailure(const QSqlError& error);

// Runs one statement without outside values (schema work); false and the error text on failure.
bool ExecuteStatement(QSqlDatabase& database, const QString& statement, QString* error = nullptr);

}  // namespace korvel::data
