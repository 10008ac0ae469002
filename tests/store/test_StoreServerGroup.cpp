// The settings group that puts the owners and worksheets on the office's server: it connects
// with what is typed, keeps the choice in the working folder without the password, and says
// so when the desktop has no secret store to keep the password in.
#include "StoreFixture.h"

#include "common/widgets/Messages.h"
#include "data/UserStore.h"
#include "store/ui/StoreServerGroup.h"
#include "support/PostgresServer.h"
#include "updates/ui/TfiSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace korvel::store::test {
namespace {

using StoreServerGroupTest = StoreTest;

template <typename Child>
Child* Find(const QWidget* parent, const char* name) {
    Child* child = parent->findChild<Child*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Fill(const StoreServerGroup& group, const data::ServerAddress& server) {
    Find<QLineEdit>(&group, "edStoreHost")->setText(server.host);
    Find<QSpinBox>(&group, "edStorePort")->setValue(server.port);
    Find<QLineEdit>(&group, "edStoreDatabase")->setText(server.database);
    Find<QLineEdit>(&group, "edStoreUser")->setText(server.user);
}

TEST_F(StoreServerGroupTest, ConnectsKeepsTheChoiceAndNeverThePassword) {
    // This test's desktop has no secret store.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    ui::RecordingMessageSink messages;
    korvel::test::PostgresServer server;
    if (!server.running()) {
        GTEST_SKIP() << "No PostgreSQL server could be started: " << server.whyNot().toStdString();
    }
    const data::ServerAddress office = server.createDatabase(QStringLiteral("office"));
    ASSERT_FALSE(office.database.isEmpty()) << server.whyNot().toStdString();

    StoreServerGroup group;
    EXPECT_FALSE(Find<QCheckBox>(&group, "cbStoreServer")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(&group, "edStoreHost")->isEnabled());
    Find<QCheckBox>(&group, "cbStoreServer")->click();
    EXPECT_TRUE(Find<QLineEdit>(&group, "edStoreHost")->isEnabled());

    data::ServerAddress wrong = office;
    wrong.database = QStringLiteral("missing");
    Fill(group, wrong);
    QTest::mouseClick(Find<QPushButton>(&group, "btStoreTest"), Qt::LeftButton);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Δεν ήταν δυνατή η σύνδεση")))
        << messages.last().toStdString();
    Fill(group, office);
    QTest::mouseClick(Find<QPushButton>(&group, "btStoreTest"), Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("Η σύνδεση με τον διακομιστή πέτυχε."));

    // A typed password cannot be kept without a secret store: the user is told, the file
    // never holds it, the choice itself is kept.
    Find<QLineEdit>(&group, "edStorePassword")->setText(QStringLiteral("μυστικό-kwdikos-grafeiou"));
    QTest::mouseClick(Find<QPushButton>(&group, "btStoreSave"), Qt::LeftButton);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("κλειδοθήκη"))) << messages.last().toStdString();
    EXPECT_TRUE(Find<QLineEdit>(&group, "edStorePassword")->text().isEmpty());
    QFile kept(folder.file(data::UserStoreSettingName()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray keptText = kept.readAll();
    EXPECT_FALSE(keptText.contains("kwdikos-grafeiou"));
    EXPECT_FALSE(keptText.contains(QStringLiteral("μυστικό").toUtf8()));
    const data::UserStoreConfig chosen = data::CurrentUserStore();
    EXPECT_EQ(chosen.engine, data::StoreEngine::PostgreSQL);
    EXPECT_EQ(chosen.server, office);

    // The stores go to the server from now on, and the settings window shows the choice.
    EXPECT_EQ(Serve(StoreInput(1, QStringLiteral("Στον διακομιστή"))).value("AA").toInt(), 1);
    EXPECT_EQ(SheetRows().size(), 0);
    updates::TfiSettings settings;
    EXPECT_TRUE(Find<QCheckBox>(&settings, "cbStoreServer")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(&settings, "edStoreDatabase")->text(), QStringLiteral("office"));
    // A picture of the page for looking at its layout, when KORVEL_GRAB_FOLDER names a folder.
    const QByteArray pictures = qgetenv("KORVEL_GRAB_FOLDER");
    if (!pictures.isEmpty()) {
        settings.show();
        QApplication::processEvents();
        settings.grab().save(QDir(QString::fromLocal8Bit(pictures)).filePath(
            QStringLiteral("TfiSettings_server.png")));
    }

    // Back to the files.
    Find<QCheckBox>(&group, "cbStoreServer")->click();
    QTest::mouseClick(Find<QPushButton>(&group, "btStoreSave"), Qt::LeftButton);
    EXPECT_EQ(data::CurrentUserStore().engine, data::StoreEngine::SQLite);
}

}  // namespace
}  // namespace korvel::store::test
