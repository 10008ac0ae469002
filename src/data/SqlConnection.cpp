#include "data/SqlConnection.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace korvel::data {
namespace {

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

SqlConnection::~SqlConnection() {
    if (database_.isOpen()) {
        database_.close();
    }
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

TransactionGuard::TransactionGuard(QSqlDatabase& database) : database_(database) {
    started_ = database_.transaction();
}

TransactionGuard::~TransactionGuard() {
    if (started_ && !finished_) {
        database_.rollback();
    }
}

bool TransactionGuard::commit() {
    if (!started_ || finished_) {
        return false;
    }
    finished_ = database_.commit();
    return finished_;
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
