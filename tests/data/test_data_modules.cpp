#include "data/DataModules.h"
#include "data/Installation.h"
#include "data/WorkingFolder.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvel::data {
namespace {

int BlockRows(const std::unique_ptr<SqlConnection>& table) {
    QSqlQuery query(table->database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM TempSqr")) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

void AddBlock(const std::unique_ptr<SqlConnection>& table, const QString& street) {
    QSqlQuery query(table->database());
    query.prepare(QStringLiteral("INSERT INTO TempSqr (Dromos1, Code1) VALUES (?, 7)"));
    query.addBindValue(street);
    ASSERT_TRUE(query.exec());
}

// An installed working folder, and the system's temporary folder pointed at a throw-away one
// (TMPDIR), so that the KVTemp folder of a test is its own.
class TfiDBFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        previousTemporary_ = qgetenv("TMPDIR");
        previousDataDir_ = qgetenv("KORVEL_DATA_DIR");
        qputenv("KORVEL_DATA_DIR", scratch_.filePath(QStringLiteral("shipped")).toUtf8());
        systemTemporary_ = scratch_.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(systemTemporary_));
        qputenv("TMPDIR", systemTemporary_.toUtf8());
        folder_ = std::make_unique<test::TemporaryWorkingFolder>();
        ASSERT_EQ(InstallWorkingFolder(), QStringList());
    }
    void TearDown() override {
        folder_.reset();
        qputenv("TMPDIR", previousTemporary_);
        qputenv("KORVEL_DATA_DIR", previousDataDir_);
    }

    QString kvTemp() const { return QDir(systemTemporary_).canonicalPath() + "/KVTemp"; }
    QString shippedBlockTable() const { return folder_->file(QStringLiteral("DBCnst16/TempSqr.db")); }

    QTemporaryDir scratch_;
    QString systemTemporary_;
    std::unique_ptr<test::TemporaryWorkingFolder> folder_;

private:
    QByteArray previousTemporary_;
    QByteArray previousDataDir_;
};

TEST_F(TfiDBFilesTest, FirstStartCopiesTheBlockTableAndASecondStartReusesIt) {
    ASSERT_FALSE(QFileInfo::exists(kvTemp()));
    {
        const TfiDBFiles first;
        EXPECT_EQ(first.temporaryFolder(), kvTemp());
        EXPECT_EQ(first.scratchBlockTablePath(), kvTemp() + QStringLiteral("/TempSqr.db"));
        const std::unique_ptr<SqlConnection> blocks = first.openScratchBlockTable();
        ASSERT_NE(blocks, nullptr);
        EXPECT_EQ(BlockRows(blocks), 0);
        AddBlock(blocks, QStringLiteral("ΕΡΜΟΥ"));
    }

    const TfiDBFiles second;
    EXPECT_EQ(second.scratchBlockTablePath(), kvTemp() + QStringLiteral("/TempSqr.db"));
    const std::unique_ptr<SqlConnection> blocks = second.openScratchBlockTable();
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(BlockRows(blocks), 1);

    // The shipped table itself was never written.
    const auto shipped = std::make_unique<SqlConnection>(shippedBlockTable());
    EXPECT_EQ(BlockRows(shipped), 0);
}

TEST_F(TfiDBFilesTest, AnEmptyTemporaryFolderGetsTheTableCopiedIn) {
    ASSERT_TRUE(QDir().mkpath(kvTemp()));
    const TfiDBFiles files;
    EXPECT_EQ(files.temporaryFolder(), kvTemp());
    const QString copy = kvTemp() + QStringLiteral("/TempSqr.db");
    EXPECT_EQ(files.scratchBlockTablePath(), copy);
    EXPECT_EQ(QFileInfo(copy).size(), QFileInfo(shippedBlockTable()).size());
    const std::unique_ptr<SqlConnection> blocks = files.openScratchBlockTable();
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(BlockRows(blocks), 0);
}

TEST_F(TfiDBFilesTest, WithoutATemporaryFolderTheShippedTableIsUsedInPlace) {
    // A file where the temporary folder should be made.
    {
        QFile blocker(kvTemp());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const TfiDBFiles files;
    EXPECT_TRUE(files.temporaryFolder().isEmpty());
    EXPECT_EQ(files.scratchBlockTablePath(), shippedBlockTable());
}

TEST_F(TfiDBFilesTest, AMissingSystemTemporaryFolderMeansNoTemporaryFolder) {
    const QString missing = scratch_.filePath(QStringLiteral("gone"));
    qputenv("TMPDIR", missing.toUtf8());
    const TfiDBFiles files;
    EXPECT_TRUE(files.temporaryFolder().isEmpty()) << files.temporaryFolder().toStdString();
    EXPECT_EQ(files.scratchBlockTablePath(), shippedBlockTable());
}

TEST_F(TfiDBFilesTest, ReferenceTablesOpenReadOnlyAndOnlyWhenPresent) {
    QString error = QStringLiteral("not cleared");
    EXPECT_EQ(TfiDBFiles::openReferenceTable(QStringLiteral("DBCnst16\\ZONES.DB"), &error), nullptr);
    EXPECT_TRUE(error.isEmpty());

    const std::unique_ptr<SqlConnection> blocks =
        TfiDBFiles::openReferenceTable(QStringLiteral("DBCnst16\\TempSqr.db"), &error);
    ASSERT_NE(blocks, nullptr) << error.toStdString();
    QSqlQuery write(blocks->database());
    EXPECT_FALSE(write.exec(QStringLiteral("INSERT INTO TempSqr (Dromos1) VALUES ('x')")));
}

}  // namespace
}  // namespace korvel::data
