/*
 * Checks the residence sheet, type 1. It covers the final value axia and its label, single
 * coefficients at their band edges, and completion against stage and edTSAO. It also checks how a
 * frontage change clears a dependent entry and hides its panel, and the fields gathered into
 * enfiaInput. Most tests go through Reopened. The rest build a model with CreateSheetModel, set
 * fields or history columns directly, and call replayCoefficients or recalculateSheet themselves.
 */
#include "SheetTestSupport.h"

#include "sheets/ResidenceSheet.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

using test::Reopened;

// With zone price 1000 and area 100 on floor 1 the value is 100000. Mixed area, or a repair cost
// of 10000, each bring it to 90000. A repair cost beyond the value gives 0 rather than a negative
// value, and no entries at all gives 1000.
TEST(ResidenceSheetTest, WorkedValues) {
    const struct {
        const char* name;
        test::Entries entries;
        double value;
    } cases[] = {
        {"plain apartment",
         {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}},
         100000.0},
        {"mixed area",
         {{"rgProsopsi1", true},
          {"edOrofos", "1"},
          {"edEpifaneia", 100.0},
          {"cbMiktiEpifaneia", true}},
         90000.0},
        {"repair cost",
         {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}, {"edDapani", 10000.0}},
         90000.0},
        {"repair cost beyond the value",
         {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}, {"edDapani", 200000.0}},
         0.0},
        {"nothing entered", {}, 1000.0},
    };
    for (const auto& c : cases) {
        const auto sheet = Reopened(1, "2010/08/15", {{"edTZ", 1000}, {"edSE", 1.2}}, c.entries);
        EXPECT_DOUBLE_EQ(sheet->axia.value(), c.value) << c.name;
    }
    // The repair-cost case is built again to look inside it. Coefficient 9 becomes 0.90, and the
    // label uses dot thousands, comma decimals and the euro sign.
    const auto repaired = Reopened(
        1, "2010/08/15", {{"edTZ", 1000}, {"edSE", 1.2}},
        {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}, {"edDapani", 10000.0}});
    EXPECT_DOUBLE_EQ(repaired->coefficient(9).value(), 0.90);
    EXPECT_EQ(repaired->lbAntikeimenikiAxia, QStringLiteral("90.000,00 €"));
}

// Floor 99 gives 0.60 at every se value tried. The ground floor expects 0.90, 1.20 and 1.30 as se
// goes 1.0, 1.5, 5.0. An empty floor, zero se, the letter floor "Α" and floor "-2" all give 0.0.
TEST(ResidenceSheetTest, FloorCoefficientByCommercialityBand) {
    const struct {
        double se;
        const char* floor;
        double coefficient;
    } cases[] = {{1.2, "99", 0.60}, {2.0, "99", 0.60}, {6.0, "99", 0.60}, {1.2, "7", 1.25},
                 {1.5, "0", 1.20},  {5.0, "0", 1.30},  {1.0, "0", 0.90},  {4.9, "1", 1.15},
                 {1.2, "", 0.0},    {0.0, "1", 0.0},   {1.2, "Α", 0.0},   {1.2, "-2", 0.0}};
    for (const auto& c : cases) {
        const auto sheet = Reopened(1, "2020/01/01", {{"edTZ", 1000}, {"edSE", c.se}},
                                    {{"edOrofos", QString::fromUtf8(c.floor)}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(3).value(), c.coefficient) << c.se << " " << c.floor;
        // Checked on every case: shown is true exactly when the expected coefficient is above
        // zero.
        EXPECT_EQ(sheet->coefficient(3).shown, c.coefficient > 0.0);
    }
}

// Edges of the area bands: 24 and 25 give 1.05, 25.001 drops to 1.00 and 100 stays 1.00. Then
// 100.5 gives 1.05, 500 gives 1.20 and 501 gives 1.30. With area 80, a functional unit of 150
// gives 1.05, while one of 50 leaves 1.00.
TEST(ResidenceSheetTest, AreaCoefficientBoundaries) {
    const struct {
        double area;
        double functionalUnit;
        double coefficient;
    } cases[] = {{24, 0, 1.05},    {25, 0, 1.05},  {25.001, 0, 1.00}, {100, 0, 1.00},
                 {100.5, 0, 1.05}, {500, 0, 1.20}, {501, 0, 1.30},    {80, 150, 1.05},
                 {80, 50, 1.00}};  // a functional unit smaller than the area is cleared
    for (const auto& c : cases) {
        const auto sheet =
            Reopened(1, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.2}},
                     {{"edEpifaneia", c.area}, {"edEpifMezoneta", c.functionalUnit}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(6).value(), c.coefficient) << c.area;
    }
}

// One sheet gets many entries at once. Against date 2010/08/15 and permit 2000/01/15 the age
// edPalaiotita comes out as 9. expected[] lists coefficients 1 to 15 at index n-1, with 0 for
// those this set of entries is not expected to fill.
TEST(ResidenceSheetTest, AgeCompletionAndConstruction) {
    const auto sheet = Reopened(1, "2010/08/15", {{"edTZ", 1000}, {"edSE", 1.2}, {"edTSAO", 0.4}},
                                {{"edAdeiaDate", "2000/01/15"},
                                 {"cbApoperatosi", 3},
                                 {"rgKataskevi2", true},
                                 {"cbLamarina", true},
                                 {"cbExoplismos1", true},
                                 {"cbExoplismos2", true},
                                 {"cbSinidioktisia", true},
                                 {"cbEidikes", 2}});
    // edPalaiotita is a member of ResidenceSheet rather than of the shared sheet type, so the
    // sheet is cast to reach it.
    auto& residence = static_cast<ResidenceSheet&>(*sheet);
    EXPECT_DOUBLE_EQ(residence.edPalaiotita.value(), 9);
    const double expected[] = {0, 0, 0, 0, 0, 0, 0.80, 0.75, 0, 0.75, 0.95, 0.80, 0.95, 0.90, 0.90};
    for (int n = 1; n <= 15; ++n) {
        EXPECT_DOUBLE_EQ(sheet->coefficient(n).value(), expected[n - 1]) << "edSynt" << n;
    }
}

// Stage 0 gives 1.00 whatever edTSAO is. At stage 3, edTSAO 0.4 gives 0.75 and 1.0 gives 0.55.
// Just past it, 1.01 gives 0.45, so 1.0 still belongs to the lower band.
TEST(ResidenceSheetTest, CompletionByStageAndTsao) {
    const struct {
        int stage;
        double tsao;
        double coefficient;
    } cases[] = {{0, 0, 1.00},    {3, 0.4, 0.75}, {3, 1.0, 0.55},
                 {3, 1.01, 0.45}, {1, 0.2, 0.65}, {5, 2.0, 0.70}};
    for (const auto& c : cases) {
        const auto sheet = Reopened(1, "2020/01/01", {{"edTZ", 1000}, {"edTSAO", c.tsao}},
                                    {{"cbApoperatosi", c.stage}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(10).value(), c.coefficient) << c.stage << " " << c.tsao;
    }
    // Without a Τ.ΣΑΟ an unfinished stage keeps what the worksheet showed.
    auto sheet = CreateSheetModel(1, QStringLiteral("2020/01/01"));
    // The coefficient is given 0.5 before the stage is chosen. After replay its value can then
    // only stay or change.
    sheet->coefficient(10).field.set(0.5);
    *sheet->choiceField(QStringLiteral("cbApoperatosi")) = 2;
    sheet->replayCoefficients();
    EXPECT_DOUBLE_EQ(sheet->coefficient(10).value(), 0.5);
}

// Frontage 2 with the narrow-road box gives coefficients 1.05 and 0.80 and shows panel
// pnProsopsi4. Switching to frontage 3 lowers coefficient 1 to 0.80 and drops coefficient 2 to
// 0.0. It also clears cbProsopsi4 and hides its panel.
TEST(ResidenceSheetTest, NarrowRoadOnlyWithRoadFrontage) {
    auto sheet =
        Reopened(1, "2020/01/01", {{"edTZ", 1000}}, {{"rgProsopsi2", true}, {"cbProsopsi4", true}});
    EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), 1.05);
    EXPECT_DOUBLE_EQ(sheet->coefficient(2).value(), 0.80);
    EXPECT_TRUE(sheet->isShown(QStringLiteral("pnProsopsi4")));
    sheet->setFlag(QStringLiteral("rgProsopsi3"), true);
    // entryChanged must report a change for the recalculated values checked after it; ASSERT stops
    // the test if it does not.
    ASSERT_TRUE(sheet->entryChanged(QStringLiteral("rgProsopsi3")));
    EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), 0.80);
    EXPECT_DOUBLE_EQ(sheet->coefficient(2).value(), 0.0);
    EXPECT_FALSE(*sheet->flagField(QStringLiteral("cbProsopsi4")));
    EXPECT_FALSE(sheet->isShown(QStringLiteral("pnProsopsi4")));
}

// History columns 0 to 3 hold zone prices 1500, 1600, 1800 and 2200. Dates up to 2015/12/31 take
// 1500, 2016/01/01 to 2017/12/31 take 1600, and 2018/06/30 takes 1800. 2022/01/01 takes 2200, and
// it is the only case expecting a previous price, 1800.
TEST(ResidenceSheetTest, EnfiaInputTakesTheEnfiaPeriodColumn) {
    // Valuation and ENFIA columns part at different dates.
    const struct {
        const char* date;
        int zonePrice;
        int previousZonePrice;
    } cases[] = {{"2015/10/01", 1500, 0}, {"2018/06/30", 1800, 0}, {"2022/01/01", 2200, 1800},
                 {"2015/12/31", 1500, 0}, {"2016/01/01", 1600, 0}, {"2017/12/31", 1600, 0}};
    for (const auto& c : cases) {
        auto sheet = CreateSheetModel(1, QString::fromLatin1(c.date));
        sheet->history[0].texts[CoefficientColumn::ZonePrice] = QStringLiteral("1500");
        sheet->history[1].texts[CoefficientColumn::ZonePrice] = QStringLiteral("1600");
        sheet->history[2].texts[CoefficientColumn::ZonePrice] = QStringLiteral("1800");
        sheet->history[3].texts[CoefficientColumn::ZonePrice] = QStringLiteral("2200");
        sheet->history[2].texts[CoefficientColumn::SE] = QStringLiteral("1,25");
        sheet->recalculateSheet();
        EXPECT_EQ(sheet->enfiaInput.zonePrice, c.zonePrice) << c.date;
        EXPECT_EQ(sheet->enfiaInput.prevZonePrice, c.previousZonePrice) << c.date;
    }
}

// Floor 99 comes out as special code "99", floor number -1 and floor text "Υ". Ticking sides D1,
// D3, D5, D6 and O2 gives marks 0, 2 and 3 set, mark 1 empty, and frontageCount 4. cbKyriotita1 at
// index 2 becomes ownership code 3, and the birth year is the year part of edEpikDate1.
TEST(ResidenceSheetTest, EnfiaInputOfAResidence) {
    auto sheet = CreateSheetModel(1, QStringLiteral("2024/03/01"));
    test::Enter(*sheet, {{"edOrofos", "99"},
                         {"edEpifaneia", 80.0},
                         {"edEpifBX", 10.0},
                         {"edAdeiaDate", "1990/05/01"},
                         {"cbMonokatoikia", true},
                         {"cbEidikes", 1},
                         {"cbApoperatosi", 2},
                         {"edEpifOiko", 300.0},
                         {"cbKyriotita1", 2},
                         {"edEpikDate1", "1960/01/01"},
                         {"edPososto1", "50"}});
    for (const char* side : {"D1", "D3", "D5", "D6", "O2"}) {
        sheet->frontage.tick(QString::fromLatin1(side));
    }
    // The entries went in through Enter and frontage.tick, so coefficients are replayed and then
    // the sheet recalculated, in that order, before enfiaInput is read.
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    const tax::EnfiaInput& input = sheet->enfiaInput;
    EXPECT_EQ(input.category, 2);
    EXPECT_EQ(input.specialCode, QStringLiteral("99"));
    EXPECT_EQ(input.floorNumber, -1);
    EXPECT_EQ(input.floorText, QStringLiteral("Υ"));
    EXPECT_EQ(input.marks[0], QStringLiteral("X"));
    EXPECT_EQ(input.marks[1], QString());
    EXPECT_EQ(input.marks[2], QStringLiteral("X"));
    EXPECT_EQ(input.marks[3], QStringLiteral("X"));
    EXPECT_EQ(input.frontageCount, 4);
    EXPECT_DOUBLE_EQ(input.area, 80);
    EXPECT_DOUBLE_EQ(input.auxArea, 10);
    EXPECT_EQ(input.permitYear, 1990);
    EXPECT_EQ(input.ownershipCode, 3);
    EXPECT_DOUBLE_EQ(input.share, 50);
    EXPECT_EQ(input.birthYear, QStringLiteral("1960"));
    EXPECT_DOUBLE_EQ(input.plotArea, 300);
    EXPECT_EQ(input.plotOwnershipCode, 3);
    EXPECT_DOUBLE_EQ(input.totalBuiltArea, 80);
}

}  // namespace
}  // namespace korvel::sheets
