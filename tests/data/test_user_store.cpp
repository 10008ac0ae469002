// Where the user tables live: the server address as korvel-calc and the settings take it, and
// the choice kept in the working folder without a password.
#include "data/UserStore.h"
#include "data/WorkingFolder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace korvel::data {
namespace {

TEST(ServerAddressTest, ReadsTheUsualFormsAndRefusesAPassword) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
        const char* database;
        const char* user;
    };
    // As the cases show, the port defaults to 5432, and percent-escapes are decoded in host and
    // user (%2F gives a socket folder path, %40 gives @). Brackets around an IPv6 host are
    // dropped, the host may be empty and the scheme is matched in any case. A password, port 0 or
    // above 65535, a non-numeric port, any query part, another scheme and empty text are refused.
    const Case cases[] = {
        {"postgresql://korvel@db.office.lan:5433/office", true, "db.office.lan", 5433, "office",
         "korvel"},
        {"postgres://db/office", true, "db", 5432, "office", ""},
        {"postgresql://korvel@%2Frun%2Fpostgresql/office", true, "/run/postgresql", 5432,
         "office", "korvel"},
        {"postgresql:///office", true, "", 5432, "office", ""},
        {"POSTGRESQL://user%40x@[::1]:6000/d", true, "::1", 6000, "d", "user@x"},
        {"postgresql://korvel:secret@db/office", false, "", 0, "", ""},
        {"postgresql://db:0/office", false, "", 0, "", ""},
        {"postgresql://db:70000/office", false, "", 0, "", ""},
        {"postgresql://db:x/office", false, "", 0, "", ""},
        {"postgresql://db/office?sslmode=disable", false, "", 0, "", ""},
        {"mysql://db/office", false, "", 0, "", ""},
        {"", false, "", 0, "", ""},
    };
    // SCOPED_TRACE names the address in every failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        const std::optional<ServerAddress> server =
            ParseServerAddress(QString::fromUtf8(c.text), &error);
        // A wrong verdict prints the parser's error text.
        ASSERT_EQ(server.has_value(), c.ok) << error.toStdString();
        if (!c.ok) {
            // Every refusal must come with a message.
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(server->host, QString::fromUtf8(c.host));
        EXPECT_EQ(server->port, c.port);
        EXPECT_EQ(server->database, QString::fromUtf8(c.database));
        EXPECT_EQ(server->user, QString::fromUtf8(c.user));
        // Written out and read again, the address is the same.
        EXPECT_EQ(ParseServerAddress(ServerAddressText(*server)), server);
    }
}

TEST(UserStoreSettingTest, KeepsTheServerButNeverAPasswordAndDefaultsToTheFiles) {
    korvel::test::TemporaryWorkingFolder folder;
    // A fresh working folder has no setting, so the files (SQLite) are the default.
    EXPECT_EQ(CurrentUserStore().engine, StoreEngine::SQLite);

    UserStoreConfig config;
    config.engine = StoreEngine::PostgreSQL;
    config.server = {QStringLiteral("db.office.lan"), 5433, QStringLiteral("office"),
                     QStringLiteral("korvel")};
    ASSERT_TRUE(WriteUserStoreSetting(config));
    EXPECT_EQ(ReadUserStoreSetting(), config);
    // With no choice made for this run, CurrentUserStore follows the saved setting.
    EXPECT_EQ(CurrentUserStore(), config);
    QFile kept(folder.file(UserStoreSettingName()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Searched in lower case over the whole file, so no spelling of password may be kept.
    EXPECT_FALSE(kept.readAll().toLower().contains("password"));

    // A run's own choice goes over the setting, and back.
    UseUserStore(UserStoreConfig{});
    EXPECT_EQ(CurrentUserStore().engine, StoreEngine::SQLite);
    // nullopt takes the run's own choice back, and the saved setting applies again.
    UseUserStore(std::nullopt);
    EXPECT_EQ(CurrentUserStore(), config);

    // Writing the default config back also switches to the files.
    ASSERT_TRUE(WriteUserStoreSetting(UserStoreConfig{}));
    EXPECT_EQ(CurrentUserStore().engine, StoreEngine::SQLite);
    // A damaged setting falls back to the files.
    folder.touch(UserStoreSettingName(), "[store]\nengine=oracle\n");
    EXPECT_EQ(CurrentUserStore().engine, StoreEngine::SQLite);
}

}  // namespace
}  // namespace korvel::data
