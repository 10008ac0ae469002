/*
 * Tests the owner list model. The fixture saves five owners in neither AFM nor BigName order,
 * deactivates one and loads the model. The tests check that only active owners are listed, in the
 * chosen index's order. They also check that nearestRow reaches the first owner whose key is at or
 * after the typed text. The nearest-row cases run as a parameterised suite named after each case.
 * A last test loads from a folder with no register.
 */
#include "OwnerFixture.h"

#include "owners/OwnerListModel.h"
#include "owners/OwnerRegister.h"

namespace korvel::owners::test {
namespace {

// Five owners stored in an order that neither index follows, one of them deleted afterwards.
class OwnerListOrder : public OwnerFixture {
protected:
    void SetUp() override {
        store(naturalPerson(QStringLiteral("300000003"), QStringLiteral("ΓΕΩΡΓΙΟΥ")));
        store(naturalPerson(QStringLiteral("100000001"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")));
        store(legalPerson(QStringLiteral("500000005"), QStringLiteral("ΑΛΦΑ Α.Ε.")));
        store(naturalPerson(QStringLiteral("200000002"), QStringLiteral("Ζαχαρίου")));
        // ΔΗΜΟΥ falls between ΓΕΩΡΓΙΟΥ and Ζαχαρίου by name, so searching its prefix shows whether
        // inactive rows are skipped.
        deleted_ = store(naturalPerson(QStringLiteral("400000004"), QStringLiteral("ΔΗΜΟΥ")));
        ASSERT_TRUE(DeactivateOwner(deleted_));
        ASSERT_TRUE(model_.load());
    }

    // Reads one column as display text, top to bottom in the model's current order.
    QStringList column(int column) const {
        QStringList values;
        for (int row = 0; row < model_.rowCount(); ++row) {
            values.append(model_.index(row, column).data().toString());
        }
        return values;
    }

    OwnerListModel model_;
    int deleted_ = 0;
};

TEST_F(OwnerListOrder, ListsActiveOwnersInTheOrderOfTheChosenIndex) {
    EXPECT_EQ(column(OwnerListModel::ColumnAFM),
              QStringList({"100000001", "200000002", "300000003", "500000005"}));
    // The small-letter Ζαχαρίου sorts between the capital Γ and Π surnames, so the BigName order
    // does not separate capitals from small letters.
    model_.setIndex(OwnerListIndex::ByBigName);
    EXPECT_EQ(column(OwnerListModel::ColumnBigName),
              QStringList({"ΑΛΦΑ Α.Ε.", "ΓΕΩΡΓΙΟΥ", "Ζαχαρίου", "ΠΑΠΑΔΟΠΟΥΛΟΣ"}));
    EXPECT_EQ(model_.rowOfCode(deleted_), -1);
}

struct NearestCase {
    const char* name;
    OwnerListIndex index;
    const char* typed;
    const char* expectedKey;  // the AFM or BigName of the row reached
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class NearestSearch : public OwnerListOrder, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestSearch, MovesToTheFirstOwnerAtOrAfterTheText) {
    const NearestCase& search = GetParam();
    model_.setIndex(search.index);
    const int row = model_.nearestRow(QString::fromUtf8(search.typed));
    // Stops before ownerAt is called with -1 when nothing is found.
    ASSERT_GE(row, 0);
    const OwnerRecord& owner = model_.ownerAt(row);
    EXPECT_EQ(search.index == OwnerListIndex::ByAFM ? owner.afm : owner.bigName,
              QString::fromUtf8(search.expectedKey));
}

// "31" comes after 300000003 because its second digit 1 is above 0; the deactivated 400000004 is
// skipped, so 500000005 is reached. "9" is past every key, yet the last row is still returned
// rather than -1.
INSTANTIATE_TEST_SUITE_P(
    Owners, NearestSearch,
    ::testing::Values(
        NearestCase{"WholeTaxNumber", OwnerListIndex::ByAFM, "300000003", "300000003"},
        NearestCase{"TaxNumberPrefix", OwnerListIndex::ByAFM, "2", "200000002"},
        NearestCase{"BetweenTaxNumbers", OwnerListIndex::ByAFM, "31", "500000005"},
        NearestCase{"BeyondTheLastGoesToTheLast", OwnerListIndex::ByAFM, "9", "500000005"},
        NearestCase{"BeforeTheFirst", OwnerListIndex::ByAFM, " ", "100000001"},
        NearestCase{"SurnamePrefix", OwnerListIndex::ByBigName, "ΠΑΠ", "ΠΑΠΑΔΟΠΟΥΛΟΣ"},
        NearestCase{"SmallLettersFindCapitals", OwnerListIndex::ByBigName, "γεω", "ΓΕΩΡΓΙΟΥ"},
        NearestCase{"CapitalsFindAccentedSmall", OwnerListIndex::ByBigName, "ΖΑΧΑΡΙ",
                    "Ζαχαρίου"},
        NearestCase{"DeletedOwnerIsSkipped", OwnerListIndex::ByBigName, "ΔΗΜ", "Ζαχαρίου"}),
    [](const ::testing::TestParamInfo<NearestCase>& row) { return row.param.name; });

TEST(OwnerListModelEmpty, SearchInAnEmptyOrMissingRegisterFindsNoRow) {
    // The fresh folder holds no register, yet load still succeeds, with zero rows and nearestRow
    // giving -1.
    korvel::test::TemporaryWorkingFolder folder;
    OwnerListModel model;
    EXPECT_TRUE(model.load());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.nearestRow(QStringLiteral("1")), -1);
}

}  // namespace
}  // namespace korvel::owners::test
