/*
 * Tests the owner and sheet lists against the fixture's temporary register and store. They check
 * owner order including inactive owners, the result when no owners are present, an owner's sheets
 * in type order, tax numbers with quotes bound as query values, and the alignment reported by the
 * sheets model.
 */
#include "ListsFixture.h"

#include "lists/OwnerProperties.h"

#include <gtest/gtest.h>

namespace korvel::lists::test {
namespace {

class OwnerPropertiesTest : public ListsFixture {};

// The expected order 12, 11, 13, 10 treats Αλεξίου and ΑΛΕΞΙΟΥ as one surname, so the first names
// decide: Άννα (12) before ΜΑΡΙΑ (11). Owner 13 is inactive but still listed, ahead of
// ΠΑΠΑΔΟΠΟΥΛΟΣ (10).
TEST_F(OwnerPropertiesTest, OwnersBySurnameThenNameDeletedOnesIncluded) {
    addOwner({10, QStringLiteral("111111111"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"),
              QStringLiteral("ΓΙΩΡΓΟΣ")});
    addOwner({11, QStringLiteral("222222222"), QStringLiteral("ΑΛΕΞΙΟΥ"), QStringLiteral("ΜΑΡΙΑ")});
    addOwner({12, QStringLiteral("333333333"), QStringLiteral("Αλεξίου"), QStringLiteral("Άννα")});
    addOwner({13, QStringLiteral("444444444"), QStringLiteral("ΒΑΣΙΛΕΙΟΥ"), QStringLiteral("ΝΙΚΟΣ")}, 0);
    std::vector<PropertyOwner> owners;
    QString error;
    ASSERT_TRUE(ReadPropertyOwners(&owners, &error)) << error.toStdString();
    std::vector<int> codes;
    for (const PropertyOwner& owner : owners) {
        codes.push_back(owner.code);
    }
    EXPECT_EQ(codes, (std::vector<int>{12, 11, 13, 10}));

    PropertyOwnersModel model;
    // The model must show the same order: its row 0 is owner 12.
    ASSERT_TRUE(model.load());
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(0, PropertyOwnersModel::ColumnAFM)),
              QStringLiteral("333333333"));
    EXPECT_EQ(model.data(model.index(0, PropertyOwnersModel::ColumnName)), QStringLiteral("Άννα"));
}

TEST_F(OwnerPropertiesTest, AMissingRegisterListsNoOwners) {
    // Starts with one element, so the checks below show that the call empties the vector and still
    // reports success.
    std::vector<PropertyOwner> owners{PropertyOwner{}};
    EXPECT_TRUE(ReadPropertyOwners(&owners));
    EXPECT_TRUE(owners.empty());
    PropertyOwner found;
    EXPECT_FALSE(FindOwnerByAfm(QStringLiteral("123456789"), &found));
}

TEST_F(OwnerPropertiesTest, SheetsOfAnOwnerInTypeOrder) {
    populate();
    std::vector<OwnerSheet> sheets;
    // populate saved types 1 to 5 for owner1 in order, so index 1 is the type-2 sheet.
    ASSERT_TRUE(ReadOwnerSheets(owner1.afm, &sheets));
    ASSERT_EQ(sheets.size(), 5u);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(sheets[static_cast<size_t>(n)].entType, n + 1);
    }
    EXPECT_EQ(sheets[1].entypoDescr, QStringLiteral("Κατάστημα Ερμού"));
    EXPECT_TRUE(sheets[1].antikeimenikiAxia.endsWith(QStringLiteral(" €")));

    // The same vector is reused; owner2 has no sheets, so it must come back empty.
    ASSERT_TRUE(ReadOwnerSheets(owner2.afm, &sheets));
    EXPECT_TRUE(sheets.empty());
}

// A tax number is a value of the query, never part of its text: one that holds quotes finds its
// own sheets and nothing else.
TEST_F(OwnerPropertiesTest, ATaxNumberWithQuotesFindsOnlyItsOwnSheets) {
    populate();
    std::vector<OwnerSheet> sheets;
    QString error;
    ASSERT_TRUE(ReadOwnerSheets(owner3.afm, &sheets, &error)) << error.toStdString();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].entypoDescr, QStringLiteral("άλλο διαμέρισμα"));
    // A lone quote as the tax number succeeds and matches nothing, rather than failing.
    ASSERT_TRUE(ReadOwnerSheets(QStringLiteral("'"), &sheets, &error)) << error.toStdString();
    EXPECT_TRUE(sheets.empty());

    OwnerSheetsModel model;
    ASSERT_TRUE(model.load(owner3.afm));
    EXPECT_EQ(model.rowCount(), 1);
    PropertyOwner found;
    ASSERT_TRUE(FindOwnerByAfm(owner3.afm, &found));
    EXPECT_EQ(found.code, 3);
    EXPECT_EQ(found.bigName, QStringLiteral("ΒΑΣΙΛΕΙΟΥ"));
}

TEST_F(OwnerPropertiesTest, AmountsAreRightAligned) {
    populate();
    OwnerSheetsModel model;
    ASSERT_TRUE(model.load(owner1.afm));
    const auto alignment = [&model](int column) {
        // The horizontal mask drops any vertical flags the model adds, so only left or right is
        // compared.
        return model.data(model.index(0, column), Qt::TextAlignmentRole).toInt() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(OwnerSheetsModel::ColumnEntypoDescr), Qt::AlignLeft);
    // Every column from the objective value up to the last column is expected to be right-aligned.
    for (int column = OwnerSheetsModel::ColumnAntikeimenikiAxia;
         column < OwnerSheetsModel::ColumnCount; ++column) {
        EXPECT_EQ(alignment(column), Qt::AlignRight);
    }
}

}  // namespace
}  // namespace korvel::lists::test
