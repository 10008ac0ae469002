/*
 * Looks up, stores and clears the server password through libsecret's synchronous password calls.
 * Items are keyed by a schema of four attributes: the host, port, database and user of a
 * ServerAddress. Each call builds the schema and the UTF-8 attribute texts afresh and passes them
 * as a null-terminated name/value list, so the same address always finds the same item. When the
 * session bus address is unset, every call returns before reaching libsecret.
 */
#include "data/SecretStore.h"

#include <libsecret/secret.h>

namespace korvel::data {
namespace {

// Built on each use, so that no static object outlives the library it describes.
SecretSchema ServerPasswordSchema() {
    SecretSchema schema{};
    schema.name = "gr.korvel.ServerPassword";
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0] = {"host", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema.attributes[1] = {"port", SECRET_SCHEMA_ATTRIBUTE_INTEGER};
    schema.attributes[2] = {"database", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema.attributes[3] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

// The attribute texts, kept alive for the length of one call.
struct Attributes {
    explicit Attributes(const ServerAddress& server)
        : host(server.host.toUtf8()),
          database(server.database.toUtf8()),
          user(server.user.toUtf8()),
          port(server.port) {}
    QByteArray host;
    QByteArray database;
    QByteArray user;
    // Kept as an int because the schema declares port an integer attribute, which the variadic
    // calls read as int.
    int port;
};

// Returns the message of a GError and frees it; a null error gives an empty text.
QString TakeError(GError* failure) {
    QString text = QString::fromUtf8(failure != nullptr ? failure->message : "");
    if (failure != nullptr) {
        g_error_free(failure);
    }
    return text;
}

}  // namespace

// Only the environment variable is tested; whether a secret service actually answers is not probed
// here.
bool SecretServiceAvailable() { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }

std::optional<QString> LookupServerPassword(const ServerAddress& server) {
    if (!SecretServiceAvailable()) {
        return std::nullopt;
    }
    const SecretSchema schema = ServerPasswordSchema();
    const Attributes values(server);
    GError* failure = nullptr;
    // The name/value list ends with a null pointer cast to char*, because the variadic API needs a
    // typed terminator.
    gchar* password = secret_password_lookup_sync(
        &schema, nullptr, &failure, "host", values.host.constData(), "port", values.port,
        "database", values.database.constData(), "user", values.user.constData(),
        static_cast<char*>(nullptr));
    // A failed lookup is treated like no password kept: the message is dropped and nothing is
    // returned.
    if (failure != nullptr) {
        TakeError(failure);
        return std::nullopt;
    }
    if (password == nullptr) {
        return std::nullopt;
    }
    QString text = QString::fromUtf8(password);
    // The text libsecret returns is copied into a QString and then freed with libsecret's own
    // function.
    secret_password_free(password);
    return text;
}

bool StoreServerPassword(const ServerAddress& server, const QString& password, QString* error) {
    if (!SecretServiceAvailable()) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν βρέθηκε κλειδοθήκη της επιφάνειας εργασίας. Ο κωδικός "
                                    "πρόσβασης μπορεί να φυλαχθεί στο ~/.pgpass.");
        }
        return false;
    }
    const SecretSchema schema = ServerPasswordSchema();
    const Attributes values(server);
    GError* failure = nullptr;
    gboolean done = FALSE;
    // An empty password clears the item instead of storing an empty secret. Clearing counts as
    // done whenever no error is set, even when no item was kept.
    if (password.isEmpty()) {
        secret_password_clear_sync(&schema, nullptr, &failure, "host", values.host.constData(),
                                   "port", values.port, "database", values.database.constData(),
                                   "user", values.user.constData(), static_cast<char*>(nullptr));
        done = failure == nullptr;
    } else {
        const QByteArray label =
            QStringLiteral("Korvel: %1").arg(ServerAddressText(server)).toUtf8();
        const QByteArray secret = password.toUtf8();
        done = secret_password_store_sync(
            &schema, SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr,
            &failure, "host", values.host.constData(), "port", values.port, "database",
            values.database.constData(), "user", values.user.constData(),
            static_cast<char*>(nullptr));
    }
    if (!done) {
        const QString reason = TakeError(failure);
        if (error != nullptr) {
            *error = QStringLiteral("Η κλειδοθήκη δεν δέχτηκε τον κωδικό πρόσβασης: %1")
                         .arg(reason);
        }
        return false;
    }
    return true;
}

}  // namespace korvel::data
