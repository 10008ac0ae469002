#pragma once

#include "data/UserStore.h"

#include <QString>

#include <optional>

// The password of the database server's user, kept in the desktop's secret store (the Secret
// Service of the session bus) and nowhere else. Without a secret service the connection falls
// back to the server library's own conventions: $PGPASSWORD or the user's ~/.pgpass.
namespace korvel::data {

// True when a session bus is there for a secret service to answer on.
bool SecretServiceAvailable();

// The password kept for this server, database and user; nothing when none is kept or there is
// no secret service.
std::optional<QString> LookupServerPassword(const ServerAddress& server);

// Keeps the password for this server, database and user (an empty password removes it). False
// with `error` when there is no secret service or it refused.
bool StoreServerPassword(const ServerAddress& server, const QString& password,
                         QString* error = nullptr);

}  // namespace korvel::data
