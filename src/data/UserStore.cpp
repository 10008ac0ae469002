/*
 * Parses and prints server addresses, reads and writes the store choice as an INI file in the
 * working folder, and keeps an in-process override of that choice. CurrentUserStore returns the
 * override when UseUserStore set one. Otherwise it rereads the INI file on each call, so a setting
 * written meanwhile is seen. The override is a function-local static guarded by a mutex, so
 * threads always read a whole value.
 */
#include "data/UserStore.h"

#include "data/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QUrl>

namespace korvel::data {
namespace {

struct ChosenStore {
    QMutex mutex;
    std::optional<UserStoreConfig> config;
};

ChosenStore& Chosen() {
    static ChosenStore chosen;
    return chosen;
}

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

QString Decoded(const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

// Only unreserved characters stay plain when printing, and parsing decodes them back. For example,
// the host /run/postgresql prints as %2Frun%2Fpostgresql and reads back unchanged.
QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("-._~")));
}

}  // namespace

std::optional<ServerAddress> ParseServerAddress(const QString& text, QString* error) {
    QString rest;
    // The scheme match ignores case. When neither prefix matches, rest stays a null QString, which
    // tells a missing scheme apart from an empty remainder.
    for (const QLatin1String scheme : {QLatin1String("postgresql://"), QLatin1String("postgres://")}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive)) {
            rest = text.mid(scheme.size());
            break;
        }
    }
    if (rest.isNull()) {
        SetError(error, QStringLiteral("Η διεύθυνση του διακομιστή πρέπει να έχει τη μορφή "
                                       "postgresql://χρήστης@διακομιστής:θύρα/βάση"));
        return std::nullopt;
    }
    ServerAddress server;
    const qsizetype slash = rest.indexOf(u'/');
    QString authority = slash < 0 ? rest : rest.left(slash);
    // Without a slash there is no database part, and the database stays empty.
    QString database = slash < 0 ? QString() : rest.mid(slash + 1);
    if (database.contains(u'?') || database.contains(u'/')) {
        SetError(error, QStringLiteral("Η διεύθυνση του διακομιστή δεν δέχεται παραμέτρους μετά "
                                       "το όνομα της βάσης"));
        return std::nullopt;
    }
    // The split is at the last @, so any earlier @ stays part of the user name.
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        if (userInfo.contains(u':')) {
            SetError(error, QStringLiteral("Ο κωδικός πρόσβασης δεν δίνεται στη διεύθυνση του "
                                           "διακομιστή: φυλάσσεται στην κλειδοθήκη της "
                                           "επιφάνειας εργασίας ή στο ~/.pgpass"));
            return std::nullopt;
        }
        server.user = Decoded(userInfo);
        authority = authority.mid(at + 1);
    }
    const qsizetype colon = authority.lastIndexOf(u':');
    // A text ending in ] is a bracketed IPv6 host with no port, so its colons are not taken as a
    // separator. For example, [::1]:5433 gives port 5433 and host [::1], while [::1] alone keeps
    // the whole text as host.
    if (colon >= 0 && !authority.endsWith(u']')) {
        bool ok = false;
        const int port = authority.mid(colon + 1).toInt(&ok);
        // An empty text after the colon fails toInt, like any non-number; 0 and values above 65535
        // are refused as well.
        if (!ok || port <= 0 || port > 65535) {
            SetError(error, QStringLiteral("Η θύρα του διακομιστή πρέπει να είναι αριθμός από 1 "
                                           "έως 65535"));
            return std::nullopt;
        }
        server.port = port;
        authority = authority.left(colon);
    }
    server.host = Decoded(authority);
    // An IPv6 address is written in brackets; the server library takes it without.
    if (server.host.startsWith(u'[') && server.host.endsWith(u']')) {
        server.host = server.host.mid(1, server.host.size() - 2);
    }
    server.database = Decoded(database);
    return server;
}

QString ServerAddressText(const ServerAddress& server) {
    QString text = QStringLiteral("postgresql://");
    if (!server.user.isEmpty()) {
        text += Encoded(server.user) + u'@';
    }
    text += Encoded(server.host);
    text += QStringLiteral(":%1/").arg(server.port);
    text += Encoded(server.database);
    return text;
}

UserStoreConfig ReadUserStoreSetting() {
    UserStoreConfig config;
    const QString path = WorkingFolder::Resolve(UserStoreSettingName());
    if (!QFileInfo(path).isFile()) {
        return config;
    }
    QSettings settings(path, QSettings::IniFormat);
    // Any other engine value, or a missing key, leaves the SQLite default.
    if (settings.value(QStringLiteral("store/engine")).toString() != QLatin1String("postgresql")) {
        return config;
    }
    config.engine = StoreEngine::PostgreSQL;
    config.server.host = settings.value(QStringLiteral("store/host")).toString();
    config.server.port = settings.value(QStringLiteral("store/port"), 5432).toInt();
    config.server.database = settings.value(QStringLiteral("store/database")).toString();
    config.server.user = settings.value(QStringLiteral("store/user")).toString();
    // A non-numeric port reads as 0, so it falls back to 5432 like any other out-of-range value.
    if (config.server.port <= 0 || config.server.port > 65535) {
        config.server.port = 5432;
    }
    return config;
}

bool WriteUserStoreSetting(const UserStoreConfig& config, QString* error) {
    const QString path = WorkingFolder::Resolve(UserStoreSettingName());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    // The file is cleared first so that the other engine's keys do not linger; a SQLite choice
    // keeps only store/engine.
    settings.clear();
    if (config.engine == StoreEngine::PostgreSQL) {
        settings.setValue(QStringLiteral("store/engine"), QStringLiteral("postgresql"));
        settings.setValue(QStringLiteral("store/host"), config.server.host);
        settings.setValue(QStringLiteral("store/port"), config.server.port);
        settings.setValue(QStringLiteral("store/database"), config.server.database);
        settings.setValue(QStringLiteral("store/user"), config.server.user);
    } else {
        settings.setValue(QStringLiteral("store/engine"), QStringLiteral("sqlite"));
    }
    // sync writes now, so that the file's status can be checked and reported before returning.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        SetError(error, QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1").arg(path));
        return false;
    }
    return true;
}

void UseUserStore(const std::optional<UserStoreConfig>& config) {
    ChosenStore& chosen = Chosen();
    const QMutexLocker lock(&chosen.mutex);
    chosen.config = config;
}

UserStoreConfig CurrentUserStore() {
    {
        ChosenStore& chosen = Chosen();
        const QMutexLocker lock(&chosen.mutex);
        if (chosen.config) {
            return *chosen.config;
        }
    }
    // The file is read after the lock is released, since reading it touches no shared state.
    return ReadUserStoreSetting();
}

}  // namespace korvel::data
