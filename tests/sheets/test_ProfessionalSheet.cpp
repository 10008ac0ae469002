/*
 * Checks the coefficients and ENFIA input that a professional sheet, type 2, computes from its
 * entries. Each test builds sheets through Reopened from a date, working values and entries, then
 * reads numbered coefficients or enfiaInput. The table-driven tests stream the case name or inputs
 * into each expectation, so a failure shows which case broke.
 */
#include "SheetTestSupport.h"

#include "sheets/ProfessionalSheet.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

using test::Reopened;

// Depth 5 and area 80 stay fixed while the floor and mezzanine vary. The ground floor expects 65
// and the same floor with a mezzanine of 20 expects 71. On the first floor the same depth entry
// leaves the full 80.
TEST(ProfessionalSheetTest, AreaUsedWithDepthCriterionAndMezzanine) {
    const struct {
        const char* name;
        const char* floor;
        double mezzanine;
        double areaUsed;
    } cases[] = {{"ground floor", "0", 0, 65},
                 {"ground floor with mezzanine", "0", 20, 71},
                 {"first floor", "1", 0, 80}};
    for (const auto& c : cases) {
        const auto sheet = Reopened(2, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.2}},
                                    {{"edOrofos", c.floor},
                                     {"edMikosPros", 5.0},
                                     {"edEpifaneia", 80.0},
                                     {"edPatari", c.mezzanine}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(5).value(), c.areaUsed) << c.name;
    }
}

// Coefficient 3 depends on both the se value and the floor text. Floor "99" needs one of the two
// ceiling choices: 0.80 with the ceiling below ground, 1.20 above it, and 0.0 with neither. An
// empty floor also gives 0.0.
TEST(ProfessionalSheetTest, FloorAndEntrance) {
    const struct {
        double se;
        const char* floor;
        bool ceilingBelowGround;
        bool ceilingAboveGround;
        double floorCoefficient;
    } cases[] = {{2.5, "0", false, false, 2.50}, {2.0, "99", true, false, 0.80},
                 {2.0, "99", false, true, 1.20}, {2.0, "99", false, false, 0.0},
                 {1.2, "1", false, false, 1.20}, {5.0, "9", false, false, 1.35},
                 {3.0, "2", false, false, 1.35}, {2.0, "", false, false, 0.0}};
    for (const auto& c : cases) {
        const auto sheet = Reopened(2, "2020/01/01", {{"edTZ", 1000}, {"edSE", c.se}},
                                    {{"edOrofos", c.floor},
                                     {"rgOrofiKato", c.ceilingBelowGround},
                                     {"rgOrofiPano", c.ceilingAboveGround},
                                     {"cbEisodos", true}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(3).value(), c.floorCoefficient)
            << c.se << " " << c.floor;
        // cbEisodos is ticked in every case, yet entrance coefficient 4 is expected at 0.80 only
        // for floors "0" and "99". Every other floor gives 0.0.
        const bool entranceOffered = QByteArray(c.floor) == "0" || QByteArray(c.floor) == "99";
        EXPECT_DOUBLE_EQ(sheet->coefficient(4).value(), entranceOffered ? 0.80 : 0.0) << c.floor;
    }
}

// With date 2011/08/15 and permit date 2000/01/15, coefficient 8 expects 0.90 on the ground floor
// and 0.80 on floors 2 and 99. The non-numeric floor "Α" gives 0.0.
TEST(ProfessionalSheetTest, AgeDependsOnTheFloor) {
    const struct {
        const char* floor;
        double coefficient;
    } cases[] = {{"0", 0.90}, {"2", 0.80}, {"99", 0.80}, {"Α", 0.0}};
    for (const auto& c : cases) {
        const auto sheet =
            Reopened(2, "2011/08/15", {{"edTZ", 1000}, {"edSE", 1.2}},
                     {{"edOrofos", QString::fromUtf8(c.floor)}, {"edAdeiaDate", "2000/01/15"}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(8).value(), c.coefficient) << c.floor;
    }
}

// Each radio rgProsopsi1 to rgProsopsi6 is tried in turn with the same boxes ticked. frontage[]
// holds the expected coefficient 1 for choice n at index n-1. Narrow-road coefficient 2 is
// expected at 0.80 only for choices 1 and 2.
TEST(ProfessionalSheetTest, FrontageNarrowRoadAndEquipment) {
    const double frontage[] = {1.00, 1.08, 0.80, 0.70, 0.50, 0.70};
    for (int choice = 1; choice <= 6; ++choice) {
        const QByteArray radio = "rgProsopsi" + QByteArray::number(choice);
        const auto sheet = Reopened(2, "2020/01/01", {{"edTZ", 1000}},
                                    {{radio.constData(), true},
                                     {"cbProsopsi7", true},
                                     {"cbExoplismos3", true},
                                     {"cbSinidioktisia", true}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), frontage[choice - 1]) << choice;
        EXPECT_DOUBLE_EQ(sheet->coefficient(2).value(), choice <= 2 ? 0.80 : 0.0) << choice;
        // Coefficients 16 and 17 are expected at 1.10 and 0.90 whichever frontage radio is chosen.
        EXPECT_DOUBLE_EQ(sheet->coefficient(16).value(), 1.10);
        EXPECT_DOUBLE_EQ(sheet->coefficient(17).value(), 0.90);
    }
}

// The entries match the mezzanine case of the first test: ground floor, depth 5, area 80,
// mezzanine 20. Here enfiaInput is expected to hold area 72, auxiliary area 25, category 3 and
// floor text "0".
TEST(ProfessionalSheetTest, EnfiaAreaLeavesOutDepthAndMezzanine) {
    const auto sheet = Reopened(2, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.2}},
                                {{"edOrofos", "0"},
                                 {"edMikosPros", 5.0},
                                 {"edEpifaneia", 80.0},
                                 {"cbMiktiEpifaneia", true},
                                 {"edPatari", 20.0},
                                 {"edEpifBX", 5.0}});
    EXPECT_EQ(sheet->enfiaInput.category, 3);
    EXPECT_DOUBLE_EQ(sheet->enfiaInput.area, 72);
    EXPECT_DOUBLE_EQ(sheet->enfiaInput.auxArea, 25);
    EXPECT_EQ(sheet->enfiaInput.floorText, QStringLiteral("0"));
}

}  // namespace
}  // namespace korvel::sheets
