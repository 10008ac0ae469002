/*
 * Tests the saved-sheet list model against the six sheets that populate() stores: the sort order,
 * filtering by type, quick search, reading and deleting rows, and a store that is missing. Each
 * test opens its own SavedSheetListModel, sometimes with a type filter, and then checks rows
 * through descriptionAt, entTypeAt and aaAt. The free functions LoadStoredSheet and
 * DeleteStoredSheet are checked against the same store by type and number.
 */
#include "ListsFixture.h"

#include "lists/SavedSheetListModel.h"
#include "lists/SheetDetailTexts.h"

#include <gtest/gtest.h>

namespace korvel::lists::test {
namespace {

class SavedSheetListTest : public ListsFixture {
protected:
    // Collects the descriptions in row order, so comparing the result checks the sort order as
    // well as which sheets are listed.
    static QStringList Descriptions(const SavedSheetListModel& model) {
        QStringList descriptions;
        for (int row = 0; row < model.rowCount(); ++row) {
            descriptions << model.descriptionAt(row);
        }
        return descriptions;
    }
};

TEST_F(SavedSheetListTest, ListsEveryTypeByDescriptionWithoutRegardToCaseOrAccents) {
    populate();
    SavedSheetListModel model;
    QString error;
    // Type 0 applies no filter, so all six stored sheets are listed.
    ASSERT_TRUE(model.open(0, &error)) << error.toStdString();
    // Accents and case are ignored when sorting, so "άλλο" sorts as "αλλο" and comes before
    // "Αποθήκη" (λ before π).
    EXPECT_EQ(Descriptions(model),
              QStringList({QStringLiteral("άλλο διαμέρισμα"), QStringLiteral("Αποθήκη Κηφισιάς"),
                           QStringLiteral("Διαμέρισμα Κηφισιάς"),
                           QStringLiteral("Θέση στάθμευσης Κηφισιάς"),
                           QStringLiteral("Κατάστημα Ερμού"), QStringLiteral("Οικόπεδο Μαραθώνα")}));
    EXPECT_EQ(model.headerData(SavedSheetListModel::ColumnEntypoDescr, Qt::Horizontal),
              QStringLiteral("Περιγραφή"));
}

TEST_F(SavedSheetListTest, FilterByTypeListsThatTypeOnly) {
    populate();
    // Indexed by type, so slot 0 is unused. Residences (type 1) have two sheets and each other
    // type has one, six in all.
    const int expectedRows[6] = {0, 2, 1, 1, 1, 1};
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        SavedSheetListModel model;
        ASSERT_TRUE(model.open(type));
        EXPECT_EQ(model.rowCount(), expectedRows[type]);
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_EQ(model.entTypeAt(row), type);
        }
    }
}

TEST_F(SavedSheetListTest, QuickSearchGoesToTheFirstDescriptionAtOrAfterTheLetters) {
    populate();
    SavedSheetListModel model;
    ASSERT_TRUE(model.open());
    // "Ζ" lands on "Θέση" because Θ follows Ζ. "Κατάστημα Ερμούς" sorts just past "Κατάστημα
    // Ερμού", so it reaches the next row. "Ω" is past every description, yet it still gives the
    // last row rather than -1.
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"δια", "Διαμέρισμα Κηφισιάς"},
        {"ΔΙΆ", "Διαμέρισμα Κηφισιάς"},
        {"αλ", "άλλο διαμέρισμα"},
        {"Απ", "Αποθήκη Κηφισιάς"},
        {"Ζ", "Θέση στάθμευσης Κηφισιάς"},          // nothing begins with Ζ: the next after it
        {"Κατάστημα Ερμού", "Κατάστημα Ερμού"},
        {"Κατάστημα Ερμούς", "Οικόπεδο Μαραθώνα"},
        {"Ω", "Οικόπεδο Μαραθώνα"},                 // after every description: the last row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = model.nearestRow(QString::fromUtf8(c.typed));
        ASSERT_GE(row, 0);
        EXPECT_EQ(model.descriptionAt(row), QString::fromUtf8(c.found));
    }

    SavedSheetListModel empty;
    // Type 4 has a single sheet, so deleting row 0 leaves the model empty, and only then does
    // nearestRow return -1.
    ASSERT_TRUE(empty.open(4));
    ASSERT_TRUE(empty.deleteRow(0));
    EXPECT_EQ(empty.nearestRow(QStringLiteral("Α")), -1);
}

TEST_F(SavedSheetListTest, ReadingARowGivesTheWholeSheetForTheDetails) {
    populate();
    SavedSheetListModel model;
    ASSERT_TRUE(model.open());
    // "Κατάστημα" is a prefix of the professional premises sheet, so the row found is the one with
    // type 2.
    const int row = model.nearestRow(QStringLiteral("Κατάστημα"));
    sheets::SheetRecord record;
    ASSERT_TRUE(model.readRow(row, record));
    EXPECT_EQ(record.entType, 2);
    EXPECT_EQ(record.aa, model.aaAt(row));
    EXPECT_EQ(record.entypoDescr, QStringLiteral("Κατάστημα Ερμού"));
    // DetailTexts turns the record into panel strings. The area 120 comes out as "120,00", with
    // two decimals and a decimal comma.
    const SheetDetailTexts texts = DetailTexts(record);
    EXPECT_EQ(texts.lbYpoxreos1, QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"));
    EXPECT_EQ(texts.lb8, QStringLiteral("3ος"));
    EXPECT_EQ(texts.lb9, QStringLiteral("Απαλλοτριωτέο"));
    EXPECT_EQ(texts.lb7, QStringLiteral("120,00"));
}

TEST_F(SavedSheetListTest, DeletingTheLastSheetLeavesAnEmptyList) {
    populate();
    ASSERT_EQ(storedRows(), 6);
    {
        SavedSheetListModel plots;
        ASSERT_TRUE(plots.open(3));
        ASSERT_EQ(plots.rowCount(), 1);
        QString error;
        ASSERT_TRUE(plots.deleteRow(0, &error)) << error.toStdString();
        EXPECT_EQ(plots.rowCount(), 0);
    }
    EXPECT_EQ(storedRows(), 5);
    SavedSheetListModel reopened;
    ASSERT_TRUE(reopened.open(3));
    EXPECT_EQ(reopened.rowCount(), 0);
    SavedSheetListModel all;
    ASSERT_TRUE(all.open());
    EXPECT_EQ(all.rowCount(), 5);
}

TEST_F(SavedSheetListTest, StoreOperationsByTypeAndNumber) {
    populate();
    SavedSheetListModel model;
    ASSERT_TRUE(model.open(2));
    const int aa = model.aaAt(0);
    sheets::SheetRecord record;
    // The number alone is not enough: the type must match as well.
    EXPECT_FALSE(LoadStoredSheet(1, aa, record));
    EXPECT_FALSE(DeleteStoredSheet(1, aa));
    ASSERT_TRUE(LoadStoredSheet(2, aa, record));
    EXPECT_EQ(record.entypoDescr, QStringLiteral("Κατάστημα Ερμού"));
    EXPECT_TRUE(DeleteStoredSheet(2, aa));
    EXPECT_FALSE(LoadStoredSheet(2, aa, record));
    EXPECT_FALSE(DeleteStoredSheet(2, aa));
}

TEST_F(SavedSheetListTest, AMissingStoreListsNothingWithoutError) {
    SavedSheetListModel model;
    QString error;
    // With no store, open still returns true and leaves the error empty. The model stays closed,
    // so rowCount is 0 and readRow fails.
    EXPECT_TRUE(model.open(0, &error));
    EXPECT_FALSE(model.isOpen());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
    sheets::SheetRecord record;
    EXPECT_FALSE(model.readRow(0, record));
    EXPECT_FALSE(DeleteStoredSheet(1, 1));
}

}  // namespace
}  // namespace korvel::lists::test
