/*
 * Checks the plot worksheet, type 3, by reopening it through Reopened with location coefficients
 * and entries, then reading the numbered coefficients, the value and the ΕΝΦΙΑ input that replay
 * and recalculation produce. Each case builds a fresh sheet, so no state passes between cases.
 */
#include "SheetTestSupport.h"

#include "sheets/PlotSheet.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

using test::Reopened;

// Location coefficients shared by most tests: ΤΟ 250, ΣΕ 1.2, Τ.Σ.Α.Ο. 1.6, Κ 0.9 and ΣΟ 1.
const test::Entries kWorkedLocation = {
    {"edTO", 250.0}, {"edSE", 1.2}, {"edTSAO", 1.6}, {"edK", 0.9}, {"edSO", 1.0}};

TEST(PlotSheetTest, WorkedExample) {
    const auto sheet = Reopened(3, "2020/01/01", kWorkedLocation,
                                {{"rgProsopsi2", true},
                                 {"edEpifaneia", 500.0},
                                 {"edMikosPros", 12.0},
                                 {"rgYpoloipo1", true},
                                 {"edPososto1", "50"}});
    EXPECT_DOUBLE_EQ(sheet->coefficient(2).value(), 278.125);
    // Coefficient 5 is the effective area: 500 m² with 12 m of frontage becomes 466, the same case
    // as in StartingPriceAndEffectiveArea.
    EXPECT_DOUBLE_EQ(sheet->coefficient(5).value(), 466.00);
    EXPECT_EQ(sheet->axia.text(), QStringLiteral("139.974,75"));
    // The 50 percent share halves 139.974,75 to 69.987,375, shown rounded as 69.987,38 €.
    EXPECT_EQ(sheet->lbAntikeimenikiAxia, QStringLiteral("69.987,38 €"));
}

TEST(PlotSheetTest, ShareOfThePlotValue) {
    const struct {
        const char* name;
        test::Entries entries;
        double share;
        bool shown;
    } cases[] = {
        {"measured building",
         {{"edEpifaneia", 400.0},
          {"rgYpoloipo2", true},
          {"edH1EpifIso", 80.0},
          {"edH1EpifOrof", 100.0},
          {"edH2EpifIso", 80.0},
          {"edH2EpifYpo", 40.0}},
         0.2899,
         true},
        {"measured building, no totals",
         {{"edEpifaneia", 400.0}, {"rgYpoloipo2", true}},
         0.0,
         false},
        {"unbuilt remainder, no buildings",
         {{"edEpifaneia", 400.0}, {"rgYpoloipo3", true}},
         1.0,
         true},
        {"no buildings", {{"rgYpoloipo1", true}}, 1.0, true},
    };
    for (const auto& c : cases) {
        const auto sheet = Reopened(3, "2020/01/01", kWorkedLocation, c.entries);
        // Coefficient 7 is the share: a measured building with no totals gives 0 and hides it, and
        // with no buildings the whole plot counts.
        EXPECT_DOUBLE_EQ(sheet->coefficient(7).value(), c.share) << c.name;
        EXPECT_EQ(sheet->coefficient(7).shown, c.shown) << c.name;
    }
}

TEST(PlotSheetTest, StartingPriceAndEffectiveArea) {
    const struct {
        double se;
        double tsao;
        double so;
        double startingPrice;
        double plotCoefficient;
    } cases[] = {{1.0, 1.6, 0.875, 250, 0.88}, {0.999, 1.6, 1, 0, 1}, {1.2, 0, 1, 0, 1}};
    for (const auto& c : cases) {
        const auto sheet = Reopened(
            3, "2020/01/01",
            {{"edTO", 250.0}, {"edSE", c.se}, {"edTSAO", c.tsao}, {"edK", 0.9}, {"edSO", c.so}},
            {});
        EXPECT_DOUBLE_EQ(sheet->coefficient(2).value(), c.startingPrice) << c.se;
        EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), c.plotCoefficient) << c.se;
    }
    const struct {
        double area;
        double length;
        double effective;
    } areas[] = {{500, 12, 466}, {432, 12, 432}, {500, 0, 500}, {0, 12, 0}};
    for (const auto& a : areas) {
        const auto sheet = Reopened(3, "2020/01/01", kWorkedLocation,
                                    {{"edEpifaneia", a.area}, {"edMikosPros", a.length}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(5).value(), a.effective) << a.area;
    }
}

TEST(PlotSheetTest, SpecialCharacterisationVerticalPropertyAndAir) {
    // Indexed by list item: items 2 and 3 share a coefficient but not a code, items 4 and 5 share
    // a code but not a coefficient, and item 0 gives neither.
    const double coefficient[] = {0, 0.60, 0.80, 0.80, 0.90, 0.70};
    const char* codes[] = {"", "5", "6", "2", "4", "4"};
    for (int item = 0; item <= 5; ++item) {
        const auto sheet = Reopened(3, "2020/01/01", kWorkedLocation,
                                    {{"cbEidikes", item},
                                     {"edEpifaneia", 400.0},
                                     {"edEpifKath", 100.0},
                                     {"edAeras", "250"}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(6).value(), coefficient[item]);
        EXPECT_EQ(sheet->enfiaInput.specialCode, QString::fromLatin1(codes[item]));
        // Coefficients 9 to 11 stay the same for every item.
        EXPECT_DOUBLE_EQ(sheet->coefficient(9).value(), 0.25);
        EXPECT_DOUBLE_EQ(sheet->coefficient(10).value(), 0.25);
        EXPECT_DOUBLE_EQ(sheet->coefficient(11).value(), 0.15);
    }
}

TEST(PlotSheetTest, NothingEnteredIsWorthNothing) {
    const auto sheet = Reopened(3, "2020/01/01", {}, {});
    EXPECT_DOUBLE_EQ(sheet->axia.value(), 0.0);
    EXPECT_EQ(sheet->lbAntikeimenikiAxia, QStringLiteral("0,00 €"));
    EXPECT_TRUE(sheet->shownPanels().isEmpty());
}

TEST(PlotSheetTest, EnfiaInputOfAPlot) {
    auto sheet = CreateSheetModel(3, QStringLiteral("2015/10/01"));
    sheet->history[0].texts[CoefficientColumn::ZonePrice] = QStringLiteral("1500,5");
    // Row 1's 1700 is not used by the input.
    sheet->history[1].texts[CoefficientColumn::ZonePrice] = QStringLiteral("1700");
    test::Enter(*sheet, {{"edEpifaneia", 400.0},
                         {"cbKyriotita1", 1},
                         {"edPososto1", "1/3"},
                         {"edEpikDate1", "1950/06/01"}});
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    const tax::EnfiaInput& input = sheet->enfiaInput;
    EXPECT_EQ(input.category, 4);
    EXPECT_EQ(input.zonePrice, 1500);  // the 2015 column, halves to even
    EXPECT_DOUBLE_EQ(input.plotArea, 400);
    // List position 1 in cbKyriotita1 is stored as ownership code 2, and the share 1/3 becomes a
    // percent of 33.33….
    EXPECT_EQ(input.plotOwnershipCode, 2);
    EXPECT_NEAR(input.plotShare, 100.0 / 3.0, 1e-9);
    // Only the year of the YYYY/MM/DD birth date goes into the input.
    EXPECT_EQ(input.plotBirthYear, QStringLiteral("1950"));
    // Building ownership and area stay 0, since only plot entries were made.
    EXPECT_EQ(input.ownershipCode, 0);
    EXPECT_DOUBLE_EQ(input.area, 0);
}

}  // namespace
}  // namespace korvel::sheets
