#include "StoreFixture.h"

#include "common/widgets/Messages.h"
#include "store/ui/BackupPage.h"
#include "updates/ui/TfiSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace korvel::store::test {
namespace {

using BackupPageTest = StoreTest;

// The page writes a copy and reads it back through the same functions as korvel-calc; reading
// it over data that exists asks first, and a No changes nothing.
TEST_F(BackupPageTest, WritesACopyAndRestoresItAfterAskingToReplace) {
    ASSERT_TRUE(Serve(StoreInput(1, QStringLiteral("Α"))).contains(QStringLiteral("AA")));
    ASSERT_TRUE(Serve(StoreInput(3, QStringLiteral("Β"))).contains(QStringLiteral("AA")));
    const QList<QVariantList> rows = SheetRows();

    ui::RecordingMessageSink messages;
    BackupPage page;
    QTemporaryDir out;
    const QString copy = out.filePath(QStringLiteral("copy.jsonl"));
    ASSERT_TRUE(page.exportTo(copy));
    EXPECT_TRUE(messages.last().contains(QStringLiteral("0 ιδιοκτήτες και 2 έντυπα")))
        << messages.last().toStdString();
    EXPECT_EQ(page.findChild<QProgressBar*>(QStringLiteral("pbBackup"))->value(), 100);

    ASSERT_TRUE(Serve({{QStringLiteral("op"), QStringLiteral("deleteSheet")},
                       {QStringLiteral("EntType"), 1},
                       {QStringLiteral("AA"), 1}})
                    .value("deleted")
                    .toBool());
    messages.answerNext(false);
    EXPECT_FALSE(page.importFrom(copy));
    EXPECT_EQ(SheetRows().size(), 1);

    messages.answerNext(true);
    ASSERT_TRUE(page.importFrom(copy)) << messages.last().toStdString();
    EXPECT_EQ(SheetRows(), rows);
    EXPECT_EQ(messages.last(), QStringLiteral("Η επαναφορά ολοκληρώθηκε: 0 ιδιοκτήτες και 2 έντυπα."));
}

TEST_F(BackupPageTest, DamagedCopyIsReportedWithItsLine) {
    QTemporaryDir out;
    const QString copy = out.filePath(QStringLiteral("copy.jsonl"));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\":\"korvel-userdata\",\"version\":1,\"owners\":0,\"sheets\":1}\n{\"sheet\":");
    file.close();

    ui::RecordingMessageSink messages;
    BackupPage page;
    EXPECT_FALSE(page.importFrom(copy));
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Η γραμμή 2 του αντιγράφου")))
        << messages.last().toStdString();
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lbBackupStatus"))->text(), messages.last());
    EXPECT_FALSE(page.importFrom(out.filePath(QStringLiteral("missing.jsonl"))));
    EXPECT_TRUE(SheetRows().isEmpty());
}

// The settings window offers the page as a category of its own; a picture of it is written
// when KORVEL_GRAB_FOLDER names a folder.
TEST_F(BackupPageTest, SettingsWindowShowsTheBackupCategory) {
    updates::TfiSettings settings;
    auto* categories = settings.findChild<QListWidget*>(QStringLiteral("lvCategories"));
    ASSERT_NE(categories, nullptr);
    categories->setCurrentRow(1);
    auto* page = settings.findChild<BackupPage*>(QStringLiteral("tbSettingsBackup"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisibleTo(&settings));
    EXPECT_NE(page->findChild<QPushButton*>(QStringLiteral("btBackupExport")), nullptr);
    EXPECT_NE(page->findChild<QPushButton*>(QStringLiteral("btBackupImport")), nullptr);

    const QByteArray grabFolder = qgetenv("KORVEL_GRAB_FOLDER");
    if (!grabFolder.isEmpty()) {
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
        settings.grab().save(QDir(QString::fromLocal8Bit(grabFolder))
                                 .filePath(QStringLiteral("TfiSettings_backup.png")));
    }
}

}  // namespace
}  // namespace korvel::store::test
