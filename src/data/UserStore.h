#pragma once

#include <QString>

#include <optional>

// Where the user's own tables (the owner register and the sheet store) live: the SQLite files of
// the working folder, which need nothing, or one PostgreSQL database shared by every seat of an
// office. The choice is kept in the working folder's "userstore.ini" (server, port, database and
// user only: the password is never written there), and a batch run may choose for itself.
namespace korvel::data {

enum class StoreEngine { SQLite, PostgreSQL };

// A database server: the host (a name, an address or a folder holding the server's socket),
// the port, the database and the user to connect as.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;

    bool operator==(const ServerAddress&) const = default;
};

struct UserStoreConfig {
    StoreEngine engine = StoreEngine::SQLite;
    ServerAddress server;  // only for PostgreSQL

    bool operator==(const UserStoreConfig&) const = default;
};

// Reads "postgresql://user@host:port/database" (also "postgres://"; host, port and user may be
// left out: the local socket, 5432 and the login name). A host that is a socket folder is
// written percent-encoded ("%2Frun%2Fpostgresql"). A password in the address is refused: it
// would be visible to every user of the machine. Nothing with `error` on a malformed address.
std::optional<ServerAddress> ParseServerAddress(const QString& text, QString* error = nullptr);

// The address in the form ParseServerAddress reads.
QString ServerAddressText(const ServerAddress& server);

// The file of the working folder that keeps the choice.
inline QString UserStoreSettingName() { return QStringLiteral("userstore.ini"); }

// The choice kept in the working folder; SQLite when nothing (or nothing usable) is kept.
UserStoreConfig ReadUserStoreSetting();
// Keeps the choice in the working folder. False with `error` when the file cannot be written.
bool WriteUserStoreSetting(const UserStoreConfig& config, QString* error = nullptr);

// Chooses the store for the rest of the run, over the working folder's setting (the batch
// calculator's --store, tests); nothing returns to the setting.
void UseUserStore(const std::optional<UserStoreConfig>& config);

// The store every owner-register and sheet-store user goes through now.
UserStoreConfig CurrentUserStore();

}  // namespace korvel::data
