#pragma once

#include "data/UserStore.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A throw-away PostgreSQL server for tests and benchmarks: a new cluster (initdb) in a temporary
// folder, listening only on a unix socket in that folder, stopped and removed with the object.
// As root the server runs as the unprivileged user "nobody" (the server refuses to run as root).
namespace korvel::test {

class PostgresServer {
public:
    struct Options {
        // Off for tests (nothing to keep after a crash); benchmarks keep the server's default.
        bool durable = false;
    };

    PostgresServer();
    explicit PostgresServer(Options options);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // False when no server could be started; whyNot() says why (for GTEST_SKIP).
    bool running() const { return running_; }
    const QString& whyNot() const { return whyNot_; }

    // Makes a new empty database; its address, or an empty database name with whyNot() set.
    data::ServerAddress createDatabase(const QString& name);
    // The address of a database of this server (the socket folder as the host).
    data::ServerAddress address(const QString& database) const;
    // The address as korvel-calc's --store takes it.
    QString url(const QString& database) const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    Options options_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString binaries_;
    QString dataFolder_;
    int port_ = 0;
    bool asNobody_ = false;
    bool running_ = false;
    QString whyNot_;
};

// The folder holding initdb and pg_ctl: PATH first, then /usr/lib/postgresql/<newest>/bin;
// empty when there is none.
QString PostgresBinaries();

}  // namespace korvel::test
