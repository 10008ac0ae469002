/*
 * Tests how the user tables Tables/EntosAS.db and Tables/Contacts.DB are opened through TfiFiles.
 * Opening for reading finds nothing until the first save, and opening for writing copies the
 * ClrData template into place when the table is missing or an empty file; later saves keep what is
 * there. The same tests run for both tables through member-function pointers, and
 * TransactionGuard, CopyFileReplacing and CreateOwnerTableFromTemplate are checked on their own.
 */
#include "data/DataModules.h"
#include "data/Installation.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel::data {
namespace {

// Gives -1 on failure, so a missing table never counts as empty; the name is spliced in with arg,
// so only fixed table names are passed.
int RowCount(SqlConnection& connection, const QString& table) {
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

// True only if the statement ran; a read-only connection gives false.
bool Insert(SqlConnection& connection, const QString& statement) {
    QSqlQuery query(connection.database());
    return query.exec(statement);
}

// An installed working folder with no shipped files beyond the templates it makes itself.
class UserTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped_.isValid());
        previousDataDir_ = qgetenv("KORVEL_DATA_DIR");
        qputenv("KORVEL_DATA_DIR", shipped_.path().toUtf8());
        // No files are shipped, so the ClrData templates the installation makes are the only
        // source of the user tables.
        ASSERT_EQ(InstallWorkingFolder(), QStringList());
    }
    void TearDown() override { qputenv("KORVEL_DATA_DIR", previousDataDir_); }

    test::TemporaryWorkingFolder folder_;
    TfiFiles files_;

private:
    QTemporaryDir shipped_;
    QByteArray previousDataDir_;
};

struct UserTable {
    const char* name;
    const char* fileName;
    const char* table;
    const char* insert;
    // Pointers to the const TfiFiles members, so one parameterized test drives both tables; each
    // takes an error text out-parameter.
    std::unique_ptr<SqlConnection> (TfiFiles::*openForWriting)(QString*) const;
    std::unique_ptr<SqlConnection> (TfiFiles::*openForReading)(QString*) const;
};

class SavingIntoAMissingTableTest : public UserTablesTest,
                                    public ::testing::WithParamInterface<UserTable> {};

TEST_P(SavingIntoAMissingTableTest, CreatesItFromItsTemplateAndKeepsCommittedRowsOnly) {
    const UserTable& table = GetParam();
    const QString path = folder_.file(QStringLiteral("Tables/") + table.fileName);
    ASSERT_FALSE(QFileInfo::exists(path));

    QString error = QStringLiteral("not cleared");
    // A table not yet saved reads as no connection with the error cleared, so absence is not an
    // error.
    EXPECT_EQ((files_.*table.openForReading)(&error), nullptr);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    {
        const std::unique_ptr<SqlConnection> store = (files_.*table.openForWriting)(&error);
        ASSERT_NE(store, nullptr) << error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(RowCount(*store, QString::fromLatin1(table.table)), 0);

        TransactionGuard saved(store->database());
        ASSERT_TRUE(saved.started());
        ASSERT_TRUE(Insert(*store, QString::fromLatin1(table.insert)));
        EXPECT_TRUE(saved.commit());
        // A guard commits once; the second call reports false.
        EXPECT_FALSE(saved.commit());

        {
            // Destroyed without a commit, this guard rolls back its insert, so the later count
            // stays at 1.
            TransactionGuard abandoned(store->database());
            ASSERT_TRUE(abandoned.started());
            ASSERT_TRUE(Insert(*store, QString::fromLatin1(table.insert)));
        }
    }

    const std::unique_ptr<SqlConnection> reading = (files_.*table.openForReading)(&error);
    ASSERT_NE(reading, nullptr) << error.toStdString();
    EXPECT_EQ(RowCount(*reading, QString::fromLatin1(table.table)), 1);
    // The reading connection is read-only.
    EXPECT_FALSE(Insert(*reading, QString::fromLatin1(table.insert)));

    // A second save finds the table and does not replace it.
    const std::unique_ptr<SqlConnection> again = (files_.*table.openForWriting)(&error);
    ASSERT_NE(again, nullptr) << error.toStdString();
    EXPECT_EQ(RowCount(*again, QString::fromLatin1(table.table)), 1);
}

TEST_P(SavingIntoAMissingTableTest, TheNewTableIsACopyOfItsTemplate) {
    const UserTable& table = GetParam();
    {
        SqlConnection templateTable(folder_.file(QStringLiteral("ClrData/") + table.fileName));
        // A marker table added to the template shows below that the new table is a file copy of
        // it; the scope closes the connection before the copy.
        ASSERT_TRUE(ExecuteStatement(templateTable.database(),
                                     QStringLiteral("CREATE TABLE FromTemplate (Marker INTEGER)")));
    }
    QString error;
    const std::unique_ptr<SqlConnection> store = (files_.*table.openForWriting)(&error);
    ASSERT_NE(store, nullptr) << error.toStdString();
    EXPECT_EQ(RowCount(*store, QStringLiteral("FromTemplate")), 0);
}

// A fresh installation may carry empty table files; the first save gives them their layout.
TEST_P(SavingIntoAMissingTableTest, AnEmptyTableFileGetsItsLayoutOnSaving) {
    const UserTable& table = GetParam();
    // A zero-byte file stands where the table goes.
    folder_.touch(QStringLiteral("Tables/") + table.fileName);
    QString error;
    const std::unique_ptr<SqlConnection> store = (files_.*table.openForWriting)(&error);
    ASSERT_NE(store, nullptr) << error.toStdString();
    ASSERT_TRUE(Insert(*store, QString::fromLatin1(table.insert)));
    EXPECT_EQ(RowCount(*store, QString::fromLatin1(table.table)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SavingIntoAMissingTableTest,
    ::testing::Values(
        UserTable{"SheetStore", "EntosAS.db", "EntosAS",
                  "INSERT INTO EntosAS (EntType, EntypoDescr, CalcDate)"
                  " VALUES (1, 'Διαμέρισμα Αθήνα', '2021/02/01')",
                  &TfiFiles::openSheetStoreForWriting, &TfiFiles::openSheetStoreForReading},
        UserTable{"OwnerRegister", "Contacts.DB", "Contacts",
                  "INSERT INTO Contacts (AFM, BigName, Name) VALUES ('090000045', 'ΠΑΠΑΔΟΠΟΥΛΟΣ',"
                  " 'ΓΙΩΡΓΟΣ')",
                  &TfiFiles::openOwnerRegisterForWriting, &TfiFiles::openOwnerRegisterForReading}),
    [](const ::testing::TestParamInfo<UserTable>& tested) { return tested.param.name; });

TEST(SavingWithoutTemplateTest, FailsWithAMessageNamingTheMissingTemplate) {
    test::TemporaryWorkingFolder folder;
    QString error;
    // Without an installation there is no template: no connection, an error naming EntosAS.db and
    // no file left behind.
    EXPECT_EQ(TfiFiles().openSheetStoreForWriting(&error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("EntosAS.db"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tables/EntosAS.db"))));
}

TEST_F(UserTablesTest, CreatingFromTheTemplateReplacesAnExistingFile) {
    folder_.touch(QStringLiteral("Tables/Contacts.DB"), "not a table");
    // Unlike a save, this replaces the file that is there with the template.
    ASSERT_TRUE(CreateOwnerTableFromTemplate());
    QFile created(folder_.file(QStringLiteral("Tables/Contacts.DB")));
    ASSERT_TRUE(created.open(QIODevice::ReadOnly));
    EXPECT_TRUE(created.readAll().startsWith("SQLite format 3"));
}

TEST(CopyFileReplacingTest, ReplacesTheTargetWholeOrLeavesItAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("source"));
    const QString target = folder.filePath(QStringLiteral("target"));
    auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray large(200000, 'x');
    write(source, large);
    write(target, "a much older and different content");
    // Whole replacement: the target ends up exactly the source's 200000 bytes.
    EXPECT_TRUE(CopyFileReplacing(source, target));
    EXPECT_EQ(read(target), large);

    QString error;
    // A missing source fails with a message and leaves the target as it was.
    EXPECT_FALSE(CopyFileReplacing(folder.filePath(QStringLiteral("missing")), target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(target), large);

    // A target folder that does not exist fails too.
    EXPECT_FALSE(CopyFileReplacing(source, folder.filePath(QStringLiteral("no/such/folder/x")),
                                   &error));
}

TEST(TransactionGuardTest, NothingStartsOnAClosedDatabase) {
    QSqlDatabase closed;
    // A default QSqlDatabase is not open, so no transaction starts and commit reports false.
    TransactionGuard guard(closed);
    EXPECT_FALSE(guard.started());
    EXPECT_FALSE(guard.commit());
}

}  // namespace
}  // namespace korvel::data
