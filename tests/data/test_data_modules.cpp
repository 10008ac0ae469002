/*
 * Exercises TfiDBFiles, which picks a private KVTemp folder for scratch tables and copies the
 * installed TempSqr.db block table there. Each test starts from an installed working folder, with
 * XDG_RUNTIME_DIR and XDG_CACHE_HOME pointed into one QTemporaryDir. It then builds a TfiDBFiles
 * and checks which folder was chosen, where the scratch table lives and that the shipped table
 * stays untouched. A runtime folder that is not private gives way to the cache folder; when no
 * folder can be made, or links or foreign folders are in the way, the scratch path is the shipped
 * table itself.
 */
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

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace korvel::data {
namespace {

// Gives -1 when the query fails or returns no row, so a broken or missing table can never pass as
// an empty one.
int BlockRows(const std::unique_ptr<SqlConnection>& table) {
    QSqlQuery query(table->database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM TempSqr")) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

// Code1 is fixed at 7 and only the street varies. The ASSERT leaves just this helper, so a failed
// insert is reported but the calling test runs on.
void AddBlock(const std::unique_ptr<SqlConnection>& table, const QString& street) {
    QSqlQuery query(table->database());
    query.prepare(QStringLiteral("INSERT INTO TempSqr (Dromos1, Code1) VALUES (?, 7)"));
    query.addBindValue(street);
    ASSERT_TRUE(query.exec());
}

// An installed working folder, and the user's runtime folder pointed at a throw-away private
// one (XDG_RUNTIME_DIR), so that the KVTemp folder of a test is its own.
class TfiDBFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        // SetUp overwrites all three variables, so their earlier values are kept for TearDown.
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        previousCache_ = qgetenv("XDG_CACHE_HOME");
        previousDataDir_ = qgetenv("KORVEL_DATA_DIR");
        qputenv("KORVEL_DATA_DIR", scratch_.filePath(QStringLiteral("shipped")).toUtf8());
        // The canonical form keeps links out of the expected paths; the tests below show that
        // links on the way to KVTemp are refused.
        runtime_ = QDir(scratch_.path()).canonicalPath() + QStringLiteral("/run");
        ASSERT_TRUE(QDir().mkpath(runtime_));
        // Owner-only access (0700); a runtime folder others may enter is passed over for the cache
        // folder, as the fallback test shows.
        ASSERT_TRUE(QFile::setPermissions(runtime_, QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
        cache_ = QDir(scratch_.path()).canonicalPath() + QStringLiteral("/cache");
        qputenv("XDG_CACHE_HOME", cache_.toUtf8());
        // Made after KORVEL_DATA_DIR is set, then installed, so DBCnst16/TempSqr.db exists in the
        // working folder; an empty list from InstallWorkingFolder means no problems.
        folder_ = std::make_unique<test::TemporaryWorkingFolder>();
        ASSERT_EQ(InstallWorkingFolder(), QStringList());
    }
    void TearDown() override {
        folder_.reset();
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
        qputenv("XDG_CACHE_HOME", previousCache_);
        qputenv("KORVEL_DATA_DIR", previousDataDir_);
    }

    QString kvTemp() const { return runtime_ + "/korvel/KVTemp"; }
    QString shippedBlockTable() const { return folder_->file(QStringLiteral("DBCnst16/TempSqr.db")); }

    // Creates a folder the way the application would: private to the user.
    static void MakePrivateFolder(const QString& path) {
        ASSERT_TRUE(QDir().mkpath(path));
        // Walks up from path, setting 0700 on each folder while its path still holds /korvel: for
        // <run>/korvel/KVTemp that is KVTemp, then korvel, and the loop stops at <run>.
        for (QString step = path; step.contains(QStringLiteral("/korvel"));
             step = QFileInfo(step).absolutePath()) {
            ASSERT_TRUE(QFile::setPermissions(
                step, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
    }

    QTemporaryDir scratch_;
    QString runtime_;
    QString cache_;
    std::unique_ptr<test::TemporaryWorkingFolder> folder_;

private:
    QByteArray previousRuntime_;
    QByteArray previousCache_;
    QByteArray previousDataDir_;
};

TEST_F(TfiDBFilesTest, FirstStartCopiesTheBlockTableAndASecondStartReusesIt) {
    ASSERT_FALSE(QFileInfo::exists(kvTemp()));
    {
        // The scope closes the first object and its connection before the second start.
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
    // The row added through the first object is still there, so the second start reused the copy
    // instead of copying again.
    EXPECT_EQ(BlockRows(blocks), 1);

    // The shipped table itself was never written.
    const auto shipped = std::make_unique<SqlConnection>(shippedBlockTable());
    EXPECT_EQ(BlockRows(shipped), 0);
}

TEST_F(TfiDBFilesTest, AnEmptyTemporaryFolderGetsTheTableCopiedIn) {
    MakePrivateFolder(kvTemp());
    const TfiDBFiles files;
    EXPECT_EQ(files.temporaryFolder(), kvTemp());
    const QString copy = kvTemp() + QStringLiteral("/TempSqr.db");
    EXPECT_EQ(files.scratchBlockTablePath(), copy);
    // Same size as the shipped file: a fresh copy was put into the folder that was already there.
    EXPECT_EQ(QFileInfo(copy).size(), QFileInfo(shippedBlockTable()).size());
    const std::unique_ptr<SqlConnection> blocks = files.openScratchBlockTable();
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(BlockRows(blocks), 0);
}

TEST_F(TfiDBFilesTest, TheTemporaryFolderIsMadePrivateToTheUser) {
    const TfiDBFiles files;
    ASSERT_EQ(files.temporaryFolder(), kvTemp());
    for (const QString& folder : {kvTemp(), runtime_ + QStringLiteral("/korvel")}) {
        struct stat status {};
        // lstat does not follow links, so a link standing in for either folder fails S_ISDIR;
        // KVTemp and the korvel folder above it must both be owner-only and owned by the effective
        // user.
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << folder.toStdString();
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder.toStdString();
        EXPECT_EQ(status.st_uid, ::geteuid());
    }
}

TEST_F(TfiDBFilesTest, WithoutAPrivateRuntimeFolderTheUsersCacheFolderIsUsed) {
    // A runtime folder that others may enter is no place for the user's scratch tables.
    ASSERT_TRUE(QFile::setPermissions(runtime_, QFile::permissions(runtime_) |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                    QFileDevice::WriteOther));
    const TfiDBFiles files;
    // Falls back to <cache>/korvel/KVTemp, and nothing is made under the shared runtime folder.
    EXPECT_EQ(files.temporaryFolder(), cache_ + QStringLiteral("/korvel/KVTemp"));
    EXPECT_FALSE(QFileInfo::exists(kvTemp()));
}

// Whatever another user (or a stale leftover) placed where the scratch table would go: the
// table is then used in place, and nothing is written through the link.
TEST_F(TfiDBFilesTest, LinksAndForeignFoldersInThePathAreRefused) {
    const QString victim = scratch_.filePath(QStringLiteral("victim"));
    ASSERT_TRUE(QDir().mkpath(victim));
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*arrange)(const QString& kvTemp, const QString& victim);
    } cases[] = {
        {"the folder is a link",
         [](const QString& kvTemp, const QString& victim) {
             QDir().mkpath(QFileInfo(kvTemp).absolutePath());
             QFile::setPermissions(QFileInfo(kvTemp).absolutePath(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
             QFile::link(victim, kvTemp);
         }},
        {"the folder above is a link",
         [](const QString& kvTemp, const QString& victim) {
             // korvel itself becomes a link to the victim folder; the runtime folder already
             // exists from SetUp.
             QFile::link(victim, QFileInfo(kvTemp).absolutePath());
         }},
        {"the folder is open to everyone",
         [](const QString& kvTemp, const QString&) {
             QDir().mkpath(kvTemp);
             QFile::setPermissions(QFileInfo(kvTemp).absolutePath(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
             QFile::setPermissions(kvTemp, QFile::permissions(kvTemp) | QFileDevice::WriteOther);
         }},
        {"the table is a link",
         [](const QString& kvTemp, const QString& victim) {
             MakePrivateFolder(kvTemp);
             // Copying the table here would overwrite their.db through the link.
             QFile::link(victim + QStringLiteral("/their.db"), kvTemp + QStringLiteral("/TempSqr.db"));
         }},
        {"the table is a link that leads nowhere yet",
         [](const QString& kvTemp, const QString& victim) {
             MakePrivateFolder(kvTemp);
             // A dangling link: writing through it would create not-yet.db in the victim folder,
             // which the file list check below catches.
             QFile::link(victim + QStringLiteral("/not-yet.db"),
                         kvTemp + QStringLiteral("/TempSqr.db"));
         }},
    };
    for (const auto& c : cases) {
        QFile::remove(runtime_ + QStringLiteral("/korvel"));  // a link, when one was left
        // Each case starts from no korvel folder and a fresh victim folder holding only their.db.
        QDir(runtime_ + QStringLiteral("/korvel")).removeRecursively();
        QDir(victim).removeRecursively();
        QDir().mkpath(victim);
        {
            QFile theirs(victim + QStringLiteral("/their.db"));
            ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
            theirs.write("their own data");
        }
        c.arrange(kvTemp(), victim);

        const TfiDBFiles files;
        // In every case the scratch table path is the shipped table itself.
        EXPECT_EQ(files.scratchBlockTablePath(), shippedBlockTable()) << c.name;
        const std::unique_ptr<SqlConnection> blocks = files.openScratchBlockTable();
        ASSERT_NE(blocks, nullptr) << c.name;
        // Hidden files are listed too, so any file written through a link would show up here.
        EXPECT_EQ(QDir(victim).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("their.db")})
            << c.name;
        QFile theirs(victim + QStringLiteral("/their.db"));
        ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
        EXPECT_EQ(theirs.readAll(), QByteArray("their own data")) << c.name;
    }
}

TEST_F(TfiDBFilesTest, WithoutATemporaryFolderTheShippedTableIsUsedInPlace) {
    // A file where the temporary folder should be made.
    MakePrivateFolder(QFileInfo(kvTemp()).absolutePath());
    {
        // A plain file at the KVTemp path, inside a private folder, so only this file keeps the
        // folder from being made.
        QFile blocker(kvTemp());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const TfiDBFiles files;
    EXPECT_TRUE(files.temporaryFolder().isEmpty());
    EXPECT_EQ(files.scratchBlockTablePath(), shippedBlockTable());
}

TEST_F(TfiDBFilesTest, WithNeitherRuntimeNorCacheFolderThereIsNoTemporaryFolder) {
    // A runtime folder that does not exist, and a file where the cache folder would be, leave no
    // place at all.
    qputenv("XDG_RUNTIME_DIR", scratch_.filePath(QStringLiteral("gone")).toUtf8());
    // The cache folder's name taken by a file.
    {
        QFile blocker(cache_);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const TfiDBFiles files;
    EXPECT_TRUE(files.temporaryFolder().isEmpty()) << files.temporaryFolder().toStdString();
    EXPECT_EQ(files.scratchBlockTablePath(), shippedBlockTable());
}

TEST_F(TfiDBFilesTest, ReferenceTablesOpenReadOnlyAndOnlyWhenPresent) {
    QString error = QStringLiteral("not cleared");
    // A missing reference table gives no connection and clears the error, so absence is not an
    // error; the relative name uses backslashes.
    EXPECT_EQ(TfiDBFiles::openReferenceTable(QStringLiteral("DBCnst16\\ZONES.DB"), &error), nullptr);
    EXPECT_TRUE(error.isEmpty());

    const std::unique_ptr<SqlConnection> blocks =
        TfiDBFiles::openReferenceTable(QStringLiteral("DBCnst16\\TempSqr.db"), &error);
    ASSERT_NE(blocks, nullptr) << error.toStdString();
    QSqlQuery write(blocks->database());
    // Opened read-only, so the insert is refused.
    EXPECT_FALSE(write.exec(QStringLiteral("INSERT INTO TempSqr (Dromos1) VALUES ('x')")));
}

}  // namespace
}  // namespace korvel::data
