/*
 * Tests ComputeEnfia against whole-record cases from a data file and against two built fixtures, a
 * residence with its plot and a bare plot. Each incompleteness row removes one needed value from a
 * fixture and expects every output to be zero. Other tests check that the totals are exact sums of
 * their parts, that a missing plot area leaves the building part alone, and that a result does not
 * depend on earlier calls.
 */
#include "EnfiaCaseFile.h"
#include "tax/Enfia.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace korvel::tax {
namespace {

// An absolute tolerance, used only for the data file's expected values.
constexpr double kTolerance = 1e-9;

void ExpectAllZero(const EnfiaResult& result) {
    EXPECT_EQ(result.buildingTax, 0);
    EXPECT_EQ(result.plotTax, 0);
    EXPECT_EQ(result.mainTax, 0);
    EXPECT_EQ(result.taxableBuilding, 0);
    EXPECT_EQ(result.taxablePlot, 0);
    EXPECT_EQ(result.taxableValue, 0);
}

TEST(ComputeEnfia, WholeRecordCasesOfTheDataFile) {
    const std::vector<test::EnfiaCase> cases =
        test::ReadEnfiaCases(QStringLiteral("enfia_cases.json"));
    ASSERT_FALSE(cases.empty());
    for (const test::EnfiaCase& enfiaCase : cases) {
        SCOPED_TRACE(enfiaCase.name.toStdString());
        const EnfiaResult result = ComputeEnfia(enfiaCase.input);
        // Pairs each output with its key in the expected object, so a case lists only the outputs
        // it checks.
        const std::pair<const char16_t*, double> outputs[] = {
            {u"buildingTax", result.buildingTax}, {u"plotTax", result.plotTax},
            {u"mainTax", result.mainTax},         {u"taxableBuilding", result.taxableBuilding},
            {u"taxablePlot", result.taxablePlot}, {u"taxableValue", result.taxableValue},
        };
        for (const auto& [name, value] : outputs) {
            if (enfiaCase.expected.contains(QStringView(name))) {
                EXPECT_NEAR(value, enfiaCase.expected.value(QStringView(name)).toDouble(),
                            kTolerance)
                    << QString::fromUtf16(name).toStdString();
            }
        }
    }
}

TEST(ComputeEnfia, MainTaxAndTaxableValueAreTheSumsOfTheirParts) {
    for (const test::EnfiaCase& enfiaCase :
         test::ReadEnfiaCases(QStringLiteral("enfia_cases.json"))) {
        SCOPED_TRACE(enfiaCase.name.toStdString());
        const EnfiaResult result = ComputeEnfia(enfiaCase.input);
        // Exact equality: the totals must be the plain sums, with no separate rounding.
        EXPECT_EQ(result.mainTax, result.buildingTax + result.plotTax);
        EXPECT_EQ(result.taxableValue, result.taxableBuilding + result.taxablePlot);
    }
}

// A residence with its plot that yields every output; each row takes away one thing it needs.
EnfiaInput CompleteResidenceWithPlot() {
    // A complete record: taking away any one value from it is what makes a row of the
    // incompleteness test fail.
    EnfiaInput input;
    input.calcDate = QStringLiteral("2021/05/01");
    input.sheetNumber = 1;
    input.group = 1;
    input.category = 1;
    input.floorNumber = 1;
    input.floorText = QStringLiteral("1");
    input.area = 100;
    input.auxArea = 10;
    input.permitYear = 1990;
    input.ownershipCode = 1;
    input.share = 100;
    input.plotArea = 300;
    input.plotOwnershipCode = 1;
    input.plotShare = 100;
    input.zonePrice = 900;
    input.SE = 1.0;
    input.TSAO = 0.8;
    input.SO = 1.0;
    input.TO = 40;
    input.K = 0.5;
    return input;
}

EnfiaInput CompletePlot() {
    // Keeps the plot fields of the residence and zeroes the building's area, permit year,
    // ownership and share for a plot sheet, number 3, category 4.
    EnfiaInput input = CompleteResidenceWithPlot();
    input.sheetNumber = 3;
    input.category = 4;
    input.area = 0;
    input.auxArea = 0;
    input.permitYear = 0;
    input.ownershipCode = 0;
    input.share = 0;
    return input;
}

TEST(ComputeEnfia, CompleteFixturesYieldEveryOutput) {
    const EnfiaResult building = ComputeEnfia(CompleteResidenceWithPlot());
    EXPECT_GT(building.buildingTax, 0);
    EXPECT_GT(building.plotTax, 0);
    EXPECT_GT(building.taxableBuilding, 0);
    EXPECT_GT(building.taxablePlot, 0);
    const EnfiaResult plot = ComputeEnfia(CompletePlot());
    // A plot sheet has no building part, but it still yields a plot tax.
    EXPECT_EQ(plot.buildingTax, 0);
    EXPECT_GT(plot.plotTax, 0);
    EXPECT_GT(plot.taxablePlot, 0);
}

TEST(ComputeEnfia, IncompleteInputGivesNoResultAtAll) {
    struct Row {
        const char* name;
        // A pointer to the base fixture, so rows can start from either the residence or the plot.
        EnfiaInput (*fixture)();
        std::function<void(EnfiaInput&)> takeAway;
    };
    const Row rows[] = {
        {"no permit year", CompleteResidenceWithPlot, [](EnfiaInput& in) { in.permitYear = 0; }},
        {"neither area nor auxiliary area", CompleteResidenceWithPlot,
         [](EnfiaInput& in) {
             in.area = 0;
             in.auxArea = 0;
         }},
        {"no ownership code", CompleteResidenceWithPlot,
         [](EnfiaInput& in) { in.ownershipCode = 0; }},
        {"no share", CompleteResidenceWithPlot, [](EnfiaInput& in) { in.share = 0; }},
        {"negative share", CompleteResidenceWithPlot, [](EnfiaInput& in) { in.share = -50; }},
        {"plot without its ownership code", CompleteResidenceWithPlot,
         [](EnfiaInput& in) { in.plotOwnershipCode = 0; }},
        {"plot without its share", CompleteResidenceWithPlot,
         [](EnfiaInput& in) { in.plotShare = 0; }},
        {"no category", CompleteResidenceWithPlot, [](EnfiaInput& in) { in.category = 0; }},
        {"a category no worksheet sets", CompleteResidenceWithPlot,
         [](EnfiaInput& in) { in.category = 7; }},
        {"plot sheet without plot area", CompletePlot, [](EnfiaInput& in) { in.plotArea = 0; }},
        {"plot sheet without ownership code", CompletePlot,
         [](EnfiaInput& in) { in.plotOwnershipCode = 0; }},
        {"plot sheet without share", CompletePlot, [](EnfiaInput& in) { in.plotShare = 0; }},
        {"plot sheet with a negative share", CompletePlot,
         [](EnfiaInput& in) { in.plotShare = -1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnfiaInput input = row.fixture();
        row.takeAway(input);
        // Every output must be zero, not just the part whose input is missing; for example, a
        // missing plot ownership code also zeroes the building tax.
        ExpectAllZero(ComputeEnfia(input));
    }
}

// With no plot area, the missing plot ownership code and share no longer cancel the whole result:
// the building part is still computed and the plot part is zero.
TEST(ComputeEnfia, PlotPartNeedsOnlyItsOwnRightWhenNoPlotAreaIsGiven) {
    EnfiaInput input = CompleteResidenceWithPlot();
    input.plotArea = 0;
    input.plotOwnershipCode = 0;
    input.plotShare = 0;
    const EnfiaResult result = ComputeEnfia(input);
    EXPECT_GT(result.buildingTax, 0);
    EXPECT_EQ(result.plotTax, 0);
    EXPECT_EQ(result.taxablePlot, 0);
}

TEST(ComputeEnfia, IsAPureFunctionOfTheRecord) {
    const EnfiaInput input = CompleteResidenceWithPlot();
    const EnfiaResult first = ComputeEnfia(input);
    // A different record is computed between the two calls with the same input, so equal results
    // show no state carried from one call to the next.
    ComputeEnfia(CompletePlot());
    const EnfiaResult again = ComputeEnfia(input);
    EXPECT_EQ(first.mainTax, again.mainTax);
    EXPECT_EQ(first.taxableValue, again.taxableValue);
}

}  // namespace
}  // namespace korvel::tax
