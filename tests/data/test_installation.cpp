/*
 * Checks InstallWorkingFolder and WorkingFolder against a throw-away working folder and a
 * throw-away shipped-files folder named by KORVEL_DATA_DIR. Files placed under its workfolder
 * subfolder are copied into the working folder, and templates are made where nothing was shipped.
 * Files already present are kept, and a folder that cannot be made comes back as a problem text.
 */
#include "data/Installation.h"
#include "data/WorkingFolder.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel::data {
namespace {

QByteArray Content(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& content) {
    // Makes the parent folders first; a failed open is ignored, and the expectations on the
    // content then catch it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
}

// The shipped files of the application in a throw-away folder of their own.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped_.isValid());
        previousDataDir_ = qgetenv("KORVEL_DATA_DIR");
        qputenv("KORVEL_DATA_DIR", shipped_.path().toUtf8());
    }
    void TearDown() override { qputenv("KORVEL_DATA_DIR", previousDataDir_); }

    void ship(const QString& relativeName, const QByteArray& content) {
        // Mirrors the working folder's layout under workfolder/ in the shipped folder.
        Write(shipped_.path() + QStringLiteral("/workfolder/") + relativeName, content);
    }

    test::TemporaryWorkingFolder folder_;

private:
    QTemporaryDir shipped_;
    QByteArray previousDataDir_;
};

TEST_F(InstallationTest, CreatesTheFoldersTheTemplatesAndTheShippedFiles) {
    ship(QStringLiteral("DBCnst16/ZONES.DB"), "zones");
    ship(QStringLiteral("DBCnst16/TOK.txt"), "coefficients");

    EXPECT_EQ(InstallWorkingFolder(), QStringList());

    for (const QString& name : WorkingFolderLayout()) {
        EXPECT_TRUE(QFileInfo(folder_.file(name)).isDir()) << name.toStdString();
    }
    for (const char* name : {"ClrData/EntosAS.db", "ClrData/Contacts.DB", "DBCnst16/TempSqr.db"}) {
        // Every SQLite file begins with the header text SQLite format 3, so these templates were
        // made as real databases without being shipped.
        EXPECT_TRUE(Content(folder_.file(QString::fromLatin1(name))).startsWith("SQLite format 3"))
            << name;
    }
    EXPECT_EQ(Content(folder_.file(QStringLiteral("DBCnst16/ZONES.DB"))), "zones");
    EXPECT_EQ(Content(folder_.file(QStringLiteral("DBCnst16/TOK.txt"))), "coefficients");
    // The user's own tables are made by the first save, not by the installation.
    EXPECT_FALSE(QFileInfo::exists(folder_.file(QStringLiteral("Tables/EntosAS.db"))));
    EXPECT_FALSE(QFileInfo::exists(folder_.file(QStringLiteral("Tables/Contacts.DB"))));
}

TEST_F(InstallationTest, NeverOverwritesAFileThatIsThere) {
    ship(QStringLiteral("DBCnst16/ZONES.DB"), "shipped zones");
    ship(QStringLiteral("DBCnst22/ZONES.DB"), "shipped zones 22");
    ship(QStringLiteral("ClrData/EntosAS.db"), "shipped template");
    folder_.touch(QStringLiteral("DBCnst16/ZONES.DB"), "official zones");
    folder_.touch(QStringLiteral("ClrData/EntosAS.db"), "own template");
    folder_.touch(QStringLiteral("ClrData/Contacts.DB"), "own owner template");
    folder_.touch(QStringLiteral("Tables/EntosAS.db"), "the user's sheets");

    EXPECT_EQ(InstallWorkingFolder(), QStringList());
    // Run twice: a second installation must change nothing either.
    EXPECT_EQ(InstallWorkingFolder(), QStringList());

    EXPECT_EQ(Content(folder_.file(QStringLiteral("DBCnst16/ZONES.DB"))), "official zones");
    // DBCnst22 had no file in the working folder, so the shipped one is copied.
    EXPECT_EQ(Content(folder_.file(QStringLiteral("DBCnst22/ZONES.DB"))), "shipped zones 22");
    EXPECT_EQ(Content(folder_.file(QStringLiteral("ClrData/EntosAS.db"))), "own template");
    EXPECT_EQ(Content(folder_.file(QStringLiteral("ClrData/Contacts.DB"))), "own owner template");
    EXPECT_EQ(Content(folder_.file(QStringLiteral("Tables/EntosAS.db"))), "the user's sheets");
}

TEST_F(InstallationTest, ReportsAFolderThatCannotBeMade) {
    // A file where the working folder wants its Tables folder.
    folder_.touch(QStringLiteral("Tables"), "in the way");
    const QStringList problems = InstallWorkingFolder();
    // Exactly one problem, the blocked Tables folder, named in its text.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("Tables")));
}

TEST(WorkingFolderTest, ResolvesTheSystemsRelativeNames) {
    test::TemporaryWorkingFolder folder;
    // Backslashes in the relative name become folder separators under the working folder.
    EXPECT_EQ(WorkingFolder::Resolve(QStringLiteral("Tables\\EntosAS.db")),
              folder.file(QStringLiteral("Tables/EntosAS.db")));
    // False before the folder is made; once a file is touched inside, a backslash name within it
    // exists.
    EXPECT_FALSE(WorkingFolder::Exists(QStringLiteral("PDFS")));
    folder.touch(QStringLiteral("PDFS/sheet.pdf"));
    EXPECT_TRUE(WorkingFolder::Exists(QStringLiteral("PDFS\\sheet.pdf")));
}

}  // namespace
}  // namespace korvel::data
