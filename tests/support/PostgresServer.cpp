/*
 * Starts a private PostgreSQL server for one object's lifetime. The constructor finds the server
 * programs, makes a temporary folder (handed to "nobody" when run as root), creates a cluster
 * there and starts it. Each step goes through run(), which sets whyNot_ on failure, and the
 * constructor stops at the first failing step with running_ false. The destructor stops the server
 * only if it was started. address, url and createDatabase then name databases reached through the
 * socket in that folder.
 */
#include "support/PostgresServer.h"

#include "data/SqlConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlQuery>
#include <QVersionNumber>

#include <unistd.h>

namespace korvel::test {
namespace {

constexpr const char* kServerUser = "korvel";

}  // namespace

// The folder found through PATH is taken only if pg_ctl sits beside initdb. Otherwise versions are
// compared by number, so "16" beats "9.6"; a directory name that is not a version gives an empty
// number, which never exceeds the starting empty one and is skipped.
QString PostgresBinaries() {
    const QString inPath = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    if (!inPath.isEmpty() &&
        QFileInfo::exists(QFileInfo(inPath).absolutePath() + QStringLiteral("/pg_ctl"))) {
        return QFileInfo(inPath).absolutePath();
    }
    QString best;
    QVersionNumber newest;
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& version : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString bin = versions.filePath(version) + QStringLiteral("/bin");
        const QVersionNumber number = QVersionNumber::fromString(version);
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) &&
            QFileInfo::exists(bin + QStringLiteral("/pg_ctl")) && number > newest) {
            newest = number;
            best = bin;
        }
    }
    return best;
}

PostgresServer::PostgresServer() : PostgresServer(Options{}) {}

PostgresServer::PostgresServer(Options options) : options_(options) {
    binaries_ = PostgresBinaries();
    if (binaries_.isEmpty()) {
        whyNot_ = QStringLiteral("no PostgreSQL server programs (initdb, pg_ctl) are installed");
        return;
    }
    // An effective user id of 0 means root; every later program except chown is then run as
    // nobody.
    asNobody_ = ::geteuid() == 0;
    // As root the folder lies directly under /tmp, so that "nobody" can reach it.
    folder_ = std::make_unique<QTemporaryDir>(
        asNobody_ ? QStringLiteral("/tmp/korvel-pg-XXXXXX")
                  : QDir::tempPath() + QStringLiteral("/korvel-pg-XXXXXX"));
    if (!folder_->isValid()) {
        whyNot_ = QStringLiteral("no temporary folder for the server");
        return;
    }
    // chown itself runs as root (run leaves it out of the setpriv wrapping) and hands the folder
    // to nobody, so the server can write its data there.
    if (asNobody_ && !run(QStringLiteral("/bin/chown"),
                          {QStringLiteral("nobody:nogroup"), folder_->path()})) {
        return;
    }
    dataFolder_ = folder_->path() + QStringLiteral("/data");
    // Only the socket in the private folder is listened on, so the port names the socket and
    // cannot clash with another server of the machine.
    port_ = 20000 + static_cast<int>(QCoreApplication::applicationPid() % 20000);
    // Creates the cluster with the fixed user, no password checks, UTF8, no locale, and no flush
    // to disk at the end.
    if (!run(binaries_ + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), dataFolder_, QStringLiteral("-U"),
              QString::fromLatin1(kServerUser), QStringLiteral("-A"), QStringLiteral("trust"),
              QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"),
              QStringLiteral("--no-sync")})) {
        return;
    }
    // An empty listen_addresses turns off TCP, and -k puts the socket in the private folder.
    QString settings = QStringLiteral("-k %1 -p %2 -c listen_addresses=''")
                           .arg(folder_->path())
                           .arg(port_);
    // Without durability, commits are not flushed to disk, which speeds up tests.
    if (!options_.durable) {
        settings += QStringLiteral(" -c fsync=off -c synchronous_commit=off");
    }
    // -w waits up to 60 seconds for the server to accept connections; on failure the server log is
    // added after the message run already set.
    if (!run(binaries_ + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), dataFolder_, QStringLiteral("-o"), settings,
              QStringLiteral("-l"), folder_->path() + QStringLiteral("/server.log"),
              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
              QStringLiteral("start")})) {
        QFile log(folder_->path() + QStringLiteral("/server.log"));
        if (log.open(QIODevice::ReadOnly)) {
            whyNot_ += QStringLiteral("\n") + QString::fromUtf8(log.readAll());
        }
        return;
    }
    // Set only after every step succeeded; the destructor and createDatabase depend on it.
    running_ = true;
}

PostgresServer::~PostgresServer() {
    if (running_) {
        // Immediate mode stops without waiting for open connections; the folder is removed
        // afterwards when folder_ is destroyed.
        run(binaries_ + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), dataFolder_, QStringLiteral("-m"), QStringLiteral("immediate"),
             QStringLiteral("-w"), QStringLiteral("stop")});
    }
}

// Output and errors are merged into one text. When running as nobody, the program runs under
// setpriv with nobody's user and group and starts in the folder owned by nobody.
bool PostgresServer::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (asNobody_ && program != QLatin1String("/bin/chown")) {
        process.setWorkingDirectory(folder_->path());
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"), program} +
                          arguments);
    } else {
        process.start(program, arguments);
    }
    // Allows 30 seconds to start and 120 to finish; on a timeout the process is killed and waited
    // for so nothing outlives the call.
    if (!process.waitForStarted(30000) || !process.waitForFinished(120000)) {
        whyNot_ = QStringLiteral("%1 did not run: %2").arg(program, process.errorString());
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QString text = QString::fromUtf8(process.readAll());
    if (output != nullptr) {
        *output = text;
    }
    // A crash or a nonzero exit code counts as failure, reported with the program's file name and
    // its output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        whyNot_ = QStringLiteral("%1 failed: %2").arg(QFileInfo(program).fileName(), text);
        return false;
    }
    return true;
}

data::ServerAddress PostgresServer::address(const QString& database) const {
    data::ServerAddress server;
    // The socket folder serves as the host; it is empty when no folder was made.
    server.host = folder_ ? folder_->path() : QString();
    server.port = port_;
    server.database = database;
    server.user = QString::fromLatin1(kServerUser);
    return server;
}

QString PostgresServer::url(const QString& database) const {
    return data::ServerAddressText(address(database));
}

// Connects to the postgres database that initdb creates and makes the new one there; an empty
// address comes back when the server is not running or a step fails.
data::ServerAddress PostgresServer::createDatabase(const QString& name) {
    if (!running_) {
        return {};
    }
    data::SqlConnection connection(address(QStringLiteral("postgres")), QString());
    if (!connection.isOpen()) {
        whyNot_ = connection.lastError();
        return {};
    }
    // The name is the test's own, never an outside value.
    QSqlQuery query(connection.database());
    // The name is wrapped in double quotes as an identifier, so its case is kept as given.
    if (!query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name))) {
        whyNot_ = query.lastError().text();
        return {};
    }
    return address(name);
}

}  // namespace korvel::test
