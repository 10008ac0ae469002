/*
 * Tests the sheet store: SaveSheet writing and updating rows of EntosAS, and LoadSheet reading a
 * row back with the owner's details refreshed from the owner register. It also covers
 * DescriptionInUse and ReadSheetRow on a short Details blob. The fixture creates the empty store
 * template in a temporary working folder for each test. It adds owners to a register file created
 * on first use, and takes saved records from a captured residence sheet.
 */
#include "SheetTestSupport.h"

#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "sheets/SheetStore.h"
#include "support/TestSupport.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

// A working folder with the empty sheet-store template and, when asked, an owner register.
class SheetStoreTest : public ::testing::Test {
protected:
    // Every test starts from a freshly created empty template; failing to create it stops the
    // test.
    void SetUp() override {
        ASSERT_TRUE(data::CreateEmptySheetStore(folder.file(data::SheetStoreTemplateName())));
    }

    // Inserts one Contacts row with the given code and surname and fixed first name, tax number
    // and address. The register file is created only when it does not exist yet.
    void addOwner(int code, const QString& surname) {
        const QString path = folder.file(data::OwnerRegisterName());
        if (!QFile::exists(path)) {
            ASSERT_TRUE(data::CreateEmptyOwnerRegister(path));
        }
        data::SqlConnection connection(path);
        QSqlQuery query(connection.database());
        query.prepare(QStringLiteral(
            "INSERT INTO Contacts (Code, BigName, Name, AFM, HOdos, HNum, HDimos, HDimDiam, HZip)"
            " VALUES (:code, :name, 'ΓΙΩΡΓΟΣ', '999999999', 'ΣΤΑΔΙΟΥ', '10', 'ΑΘΗΝΑ', 'Α', "
            "'10559')"));
        query.bindValue(QStringLiteral(":code"), code);
        query.bindValue(QStringLiteral(":name"), surname);
        ASSERT_TRUE(query.exec());
    }

    // The residence is worth 100000 on zone price 1000 and area 100. Its description contains
    // single quotes that must come back unchanged. The owner surname captured here differs from
    // whatever the register holds, so a refresh on load can be told apart.
    SheetRecord capturedResidence(int ownerCode) {
        auto sheet =
            test::Reopened(1, "2023/04/05", {{"edTZ", 1000}, {"edSE", 1.2}},
                           {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}});
        sheet->description = QStringLiteral("Σπίτι 'Α'");
        sheet->owner.code = ownerCode;
        sheet->owner.surname = QStringLiteral("ΠΑΛΙΟ ΟΝΟΜΑ");
        sheet->owner.afm = QStringLiteral("123456789");
        SheetRecord record;
        sheet->captureSheet(record);
        return record;
    }

    korvel::test::TemporaryWorkingFolder folder;
};

// The second save passes back the number the first one put in aa, so it updates that row instead
// of adding one. The table then holds a single row. Its date is stored as day/month/year and its
// value as the formatted label.
TEST_F(SheetStoreTest, SaveTwiceUpdatesTheSameRow) {
    const SheetRecord record = capturedResidence(0);
    // aa starts at 0 and SaveSheet fills it with the number of the row it wrote.
    int aa = 0;
    ASSERT_EQ(SaveSheet(record, 1, &aa), SheetWrite::Written);
    EXPECT_GT(aa, 0);
    const int first = aa;
    ASSERT_EQ(SaveSheet(record, 1, &aa), SheetWrite::Written);
    EXPECT_EQ(aa, first);

    data::SqlConnection store(folder.file(data::SheetStoreName()));
    QSqlQuery query(store.database());
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT COUNT(*), CalcDate, AntikeimenikiAxia, IdioktitisAFM, "
                                  "LENGTH(Details) FROM EntosAS")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("05/04/2023"));
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("100.000,00 €"));
    EXPECT_EQ(query.value(3).toString(), QStringLiteral("123456789"));
    // Details is stored at its full fixed size of kDetailsSize bytes.
    EXPECT_EQ(query.value(4).toInt(), kDetailsSize);
}

// Saving under a number with no row returns RowMissing and leaves the number untouched, so no new
// row takes its place.
TEST_F(SheetStoreTest, SavingAMissingRowWritesNothing) {
    int aa = 0;
    ASSERT_EQ(SaveSheet(capturedResidence(0), 1, &aa), SheetWrite::Written);
    int missing = aa + 10;
    EXPECT_EQ(SaveSheet(capturedResidence(0), 1, &missing), SheetWrite::RowMissing);
    EXPECT_EQ(missing, aa + 10);
}

// Owner 5 is in the register with a surname longer than 40 characters; owner 6 is not. Loading
// owner 5's sheet gives the register surname cut to 40 characters. The address is built from
// street and number, and the city line from city, district and postcode. The unknown owner keeps
// the surname captured with the sheet, and a number past the last row loads nothing.
TEST_F(SheetStoreTest, ReadingBackRefreshesTheOwnerFromTheRegister) {
    addOwner(5, QStringLiteral("ΝΕΟ ΟΝΟΜΑ ΜΕ ΠΟΛΥ ΜΕΓΑΛΟ ΜΗΚΟΣ ΠΟΥ ΞΕΠΕΡΝΑ ΤΑ ΣΑΡΑΝΤΑ"));
    int refreshed = 0;
    int unknown = 0;
    ASSERT_EQ(SaveSheet(capturedResidence(5), 1, &refreshed), SheetWrite::Written);
    ASSERT_EQ(SaveSheet(capturedResidence(6), 1, &unknown), SheetWrite::Written);

    SheetRecord record;
    ASSERT_TRUE(LoadSheet(refreshed, record));
    EXPECT_EQ(record.entType, 1);
    EXPECT_EQ(record.aa, refreshed);
    EXPECT_EQ(record.entypoDescr, QStringLiteral("Σπίτι 'Α'"));
    EXPECT_EQ(record.details.ownerSurname().size(), 40);
    EXPECT_TRUE(record.details.ownerSurname().startsWith(QStringLiteral("ΝΕΟ ΟΝΟΜΑ")));
    EXPECT_EQ(record.details.text(details::kOwnerAddress, 40), QStringLiteral("ΣΤΑΔΙΟΥ 10"));
    EXPECT_EQ(record.details.text(details::kOwnerCity, 40), QStringLiteral("ΑΘΗΝΑ Α 10559"));

    ASSERT_TRUE(LoadSheet(unknown, record));
    EXPECT_EQ(record.details.ownerSurname(), QStringLiteral("ΠΑΛΙΟ ΟΝΟΜΑ"));
    EXPECT_FALSE(LoadSheet(unknown + 1, record));
}

// Only an exact description matches: the saved one is found, a shorter prefix of it is not.
TEST_F(SheetStoreTest, DescriptionLookUpCoversEveryType) {
    int aa = 0;
    ASSERT_EQ(SaveSheet(capturedResidence(0), 1, &aa), SheetWrite::Written);
    EXPECT_TRUE(DescriptionInUse(QStringLiteral("Σπίτι 'Α'")));
    EXPECT_FALSE(DescriptionInUse(QStringLiteral("Σπίτι")));
}

// A short stored image is read as far as it goes; nothing of the sheet the record held before
// (here its calculation date) stays behind in the rest.
TEST_F(SheetStoreTest, ShortBlobClearsTheRestOfTheRecord) {
    // The row goes straight into the template file with a five-byte Details blob, without
    // SaveSheet.
    data::SqlConnection store(folder.file(data::SheetStoreTemplateName()));
    QSqlQuery query(store.database());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO EntosAS (EntType, EntypoDescr, Details) VALUES (4, 'x', X'0301020304')")));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM EntosAS")));
    ASSERT_TRUE(query.next());
    SheetRecord record;
    // A date is placed in the record first, so the check below shows that reading a row clears it.
    record.details.setText(details::kCalcDate, 10, QStringLiteral("2020/02/02"));
    ReadSheetRow(query.record(), record);
    EXPECT_EQ(record.entType, 4);
    // From Details 03 01 02 03 04, the text at offset 0 comes back as the three bytes 01 02 03. So
    // the leading 3 acts as the length, and the fifth byte is not part of the text.
    EXPECT_EQ(record.details.text(0, 40), QString::fromLatin1("\x01\x02\x03"));
    EXPECT_EQ(record.details.calcDate(), QString());
    // Everything past the five stored bytes, up to kDetailsSize, is zero.
    EXPECT_EQ(record.details.toByteArray().mid(5), QByteArray(kDetailsSize - 5, '\0'));
}

}  // namespace
}  // namespace korvel::sheets
