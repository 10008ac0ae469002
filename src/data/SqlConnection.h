#pragma once

#include <QSqlDatabase>
#include <QString>

// One open SQLite table file, for as long as the object lives. Each use of a table opens it,
// works on it and lets the connection go, so no file stays open between uses.
namespace korvel::data {

class SqlConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens the file; isOpen() tells whether that worked and lastError() why not. A read-write
    // connection creates the file when it is missing.
    explicit SqlConnection(const QString& filePath, Mode mode = Mode::ReadWrite);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    bool isOpen() const { return database_.isOpen(); }
    QString lastError() const { return error_; }
    QSqlDatabase& database() { return database_; }
    const QString& filePath() const { return filePath_; }

private:
    QString connectionName_;
    QString filePath_;
    QSqlDatabase database_;
    QString error_;
};

// A write that happens whole or not at all: the transaction is rolled back unless commit() was
// called and succeeded, so a failure part-way never leaves a half-written row.
class TransactionGuard {
public:
    explicit TransactionGuard(QSqlDatabase& database);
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

// Runs one statement without outside values (schema work); false and the error text on failure.
bool ExecuteStatement(QSqlDatabase& database, const QString& statement, QString* error = nullptr);

}  // namespace korvel::data
