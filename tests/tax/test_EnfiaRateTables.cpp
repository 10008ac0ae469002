/*
 * Pins the Enfia rate tables through ComputeEnfia: the building base tax per m² and the plot rate
 * per m², each over three periods of tax years. It also covers the low-zone reliefs from 2022 and
 * how a plot's unit value follows from the location coefficients and frontages. Two builders make
 * records whose other coefficients are all 1, so the building or plot tax equals the table rate.
 * ExpectEveryBandEdge feeds each band's upper bound, and a value one step above it, through a
 * builder and a reader lambda.
 */
#include "tax/Enfia.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace korvel::tax {
namespace {

constexpr double kTolerance = 1e-12;

// A residence of 1 m², 50 years old, on the first floor, without frontages, in full ownership:
// every coefficient is 1, so its building tax is the base tax per m² itself.
EnfiaInput ResidencePayingTheBaseTax(const QString& year, int zonePrice) {
    EnfiaInput input;
    input.calcDate = year + QStringLiteral("/06/15");
    input.sheetNumber = 1;
    input.group = 1;
    input.category = 1;
    input.floorNumber = 1;
    input.floorText = QStringLiteral("1");
    input.area = 1;
    input.permitYear = year.toInt() - 50;
    input.ownershipCode = 1;
    input.share = 100;
    input.zonePrice = zonePrice;
    return input;
}

// A plot of 1 m² in full ownership with one frontage, ΣΕ 1 and ΣΟ 1: its unit value is ΤΟ and its
// plot tax the rate per m² itself.
EnfiaInput PlotPayingTheRate(const QString& year, double unitValue) {
    EnfiaInput input;
    input.calcDate = year + QStringLiteral("/06/15");
    input.sheetNumber = 3;
    input.group = 1;
    input.category = 4;
    input.marks[0] = QStringLiteral("X");
    input.plotArea = 1;
    input.plotOwnershipCode = 1;
    input.plotShare = 100;
    input.SE = 1;
    input.TSAO = 1;
    input.SO = 1;
    input.TO = unitValue;
    return input;
}

// One row of a rate table; its rate covers values up to and including upTo.
struct Band {
    double upTo;
    double rate;
};

struct PeriodBands {
    std::vector<QString> years;  // tax years that must use these bands
    std::vector<Band> bands;     // the last band is open above
};

// Checks each bound and the value just above it, in every year of the period.
template <typename MakeInput, typename Read>
void ExpectEveryBandEdge(const PeriodBands& period, double step, MakeInput makeInput, Read read) {
    // Each period lists only its first and last tax year, and only the listed years are checked.
    for (const QString& year : period.years) {
        // The condition i + 1 < size stops before the last band, so its upTo (written 0) is never
        // read. The open top band is reached only as bound + step of the band before it.
        for (std::size_t i = 0; i + 1 < period.bands.size(); ++i) {
            const double bound = period.bands[i].upTo;
            SCOPED_TRACE(year.toStdString() + " at " + std::to_string(bound));
            // Bounds are inclusive: in 2015 a zone price of 500 still pays 2.00 and 501 already
            // pays 2.80.
            EXPECT_NEAR(read(ComputeEnfia(makeInput(year, bound))), period.bands[i].rate,
                        kTolerance);
            EXPECT_NEAR(read(ComputeEnfia(makeInput(year, bound + step))), period.bands[i + 1].rate,
                        kTolerance);
        }
    }
}

TEST(BaseTax, EveryBandEdgeOfEachPeriod) {
    const PeriodBands periods[] = {
        {{"2015", "2017"},
         {{500, 2.00},
          {750, 2.80},
          {1000, 2.90},
          {1500, 3.70},
          {2000, 4.50},
          {2500, 6.00},
          {3000, 7.60},
          {3500, 9.20},
          {4000, 9.50},
          {4500, 11.10},
          {5000, 11.30},
          {0, 13.00}}},
        {{"2018", "2021"},
         {{550, 2.00},
          {750, 2.80},
          {1050, 2.90},
          {1500, 3.70},
          {2000, 4.50},
          {2500, 6.00},
          {3000, 7.60},
          {3500, 9.20},
          {4000, 9.50},
          {4500, 11.10},
          {5000, 11.30},
          {0, 13.00}}},
        {{"2022", "2025"},
         {{750, 2.00},
          {1500, 2.80},
          {2500, 3.70},
          {3000, 4.50},
          {3500, 7.60},
          {4000, 9.20},
          {4500, 11.10},
          {5000, 13.40},
          {0, 16.20}}},
    };
    for (const PeriodBands& period : periods) {
        // A step of 1 fits the base tax because the builder truncates the zone price to int.
        ExpectEveryBandEdge(
            period, 1,
            [](const QString& year, double zone) {
                return ResidencePayingTheBaseTax(year, static_cast<int>(zone));
            },
            [](const EnfiaResult& result) { return result.buildingTax; });
    }
}

TEST(BaseTax, LowZoneReliefsFrom2022) {
    struct Row {
        const char* name;
        const char* year;
        int zonePrice;
        int prevZonePrice;
        const char* dimos;
        double expected;
    };
    // From 2022, a zone price up to 800 whose previous price was up to 550 pays 2.00 instead of
    // 2.80. A price up to 1.550 whose previous price was up to 1.050 pays 2.80 instead of 3.70. A
    // previous price of 0 earns neither relief. ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ pays 2.00 up to 1.500, and only
    // when written without the trailing space. In 2021 neither relief applies, so 800 falls in the
    // band up to 1.050 at 2.90.
    const Row rows[] = {
        {"800 after a 2018 price of 550", "2022", 800, 550, "", 2.00},
        {"800 without a 2018 price", "2022", 800, 0, "", 2.80},
        {"801 after 550", "2022", 801, 550, "", 2.80},
        {"800 after 551", "2022", 800, 551, "", 2.80},
        {"751 after 300", "2024", 751, 300, "", 2.00},
        {"Ancient Olympia at 1.500", "2022", 1500, 0, "ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ", 2.00},
        {"Ancient Olympia at 751", "2023", 751, 900, "ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ", 2.00},
        {"Ancient Olympia above 1.500", "2022", 1501, 0, "ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ", 3.70},
        {"another municipality name", "2022", 1000, 0, "ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ ", 2.80},
        {"1.550 after 1.050", "2022", 1550, 1050, "", 2.80},
        {"1.501 after 700", "2022", 1501, 700, "", 2.80},
        {"1.551 after 1.050", "2022", 1551, 1050, "", 3.70},
        {"1.550 after 1.051", "2022", 1550, 1051, "", 3.70},
        {"1.550 without a 2018 price", "2022", 1550, 0, "", 3.70},
        {"no relief before 2022", "2021", 800, 550, "", 2.90},
        {"no Olympia relief before 2022", "2021", 1000, 0, "ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ", 2.90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnfiaInput input = ResidencePayingTheBaseTax(QString::fromUtf8(row.year), row.zonePrice);
        input.prevZonePrice = row.prevZonePrice;
        input.dimos = QString::fromUtf8(row.dimos);
        EXPECT_NEAR(ComputeEnfia(input).buildingTax, row.expected, kTolerance);
    }
}

TEST(PlotRate, EveryBandEdgeOfEachPeriod) {
    const PeriodBands periods[] = {
        {{"2014", "2015"},
         {{2, 0.003}, {4, 0.006},  {6, 0.01},   {10, 0.015}, {14, 0.023}, {20, 0.03},  {50, 0.06},
          {75, 0.12}, {100, 0.15}, {150, 0.2},  {200, 0.3},  {300, 0.45}, {400, 0.6},  {500, 0.8},
          {600, 1},   {700, 1.3},  {800, 1.5},  {900, 1.7},  {1000, 1.9}, {1500, 2.5}, {2000, 3},
          {3000, 4},  {4000, 6},   {5000, 7.5}, {0, 9}}},
        {{"2016", "2021"}, {{2, 0.0037},  {4, 0.0075},  {6, 0.0125},  {10, 0.0185}, {14, 0.0285},
                            {20, 0.0375}, {50, 0.075},  {75, 0.149},  {100, 0.185}, {150, 0.247},
                            {200, 0.37},  {300, 0.555}, {400, 0.74},  {500, 0.99},  {600, 1.25},
                            {700, 1.6},   {800, 1.85},  {900, 2.095}, {1000, 2.35}, {1500, 3.1},
                            {2000, 3.7},  {3000, 4.95}, {4000, 7.4},  {5000, 9.25}, {0, 11.25}}},
        {{"2022", "2026"},
         {{6, 0.0037},
          {20, 0.0075},
          {50, 0.0125},
          {75, 0.0185},
          {100, 0.0375},
          {150, 0.075},
          {200, 0.185},
          {300, 0.247},
          {400, 0.37},
          {600, 0.555},
          {800, 0.74},
          {900, 0.99},
          {1000, 1.25},
          {1500, 1.6},
          {2000, 2.35},
          {3000, 3.7},
          {4000, 4.95},
          {5000, 7.4},
          {0, 9.25}}},
    };
    for (const PeriodBands& period : periods) {
        // The step is 0.001 because ΤΟ is a double fed straight in as the unit value. In 2022, a
        // ΤΟ of 6 pays 0.0037 and 6.001 pays 0.0075.
        ExpectEveryBandEdge(period, 0.001, PlotPayingTheRate,
                            [](const EnfiaResult& result) { return result.plotTax; });
    }
}

TEST(PlotRate, NoRateWithoutTheLocationCoefficients) {
    struct Row {
        const char* name;
        double SE;
        double TSAO;
        double SO;
    };
    // Any one of ΣΕ, Τ.ΣΑΟ or ΣΟ at 0 must leave the plot tax at 0, even with ΤΟ at 100.
    const Row rows[] = {
        {"no ΣΕ", 0, 1, 1},
        {"no Τ.ΣΑΟ", 1, 0, 1},
        {"no ΣΟ", 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnfiaInput input = PlotPayingTheRate(QStringLiteral("2020"), 100);
        input.SE = row.SE;
        input.TSAO = row.TSAO;
        input.SO = row.SO;
        EXPECT_EQ(ComputeEnfia(input).plotTax, 0);
    }
}

TEST(PlotRate, UnitValueFromTheLocationCoefficientsAndFrontages) {
    struct Row {
        const char* name;
        double SE;
        int markCount;
        double expectedRate;  // 2020 bands
    };
    // ΤΟ 40, Τ.ΣΑΟ 0,8, Κ 0,5, ΣΟ 1: U = 40 when ΣΕ ≤ 1, else 40 + 50 × 0,5 × (ΣΕ − 1).
    const Row rows[] = {
        {"ΣΕ 1, one frontage: u 40", 1.0, 1, 0.075},
        {"ΣΕ 1, no frontage: u 32", 1.0, 0, 0.075},
        {"ΣΕ 3, one frontage: u 90", 3.0, 1, 0.185},
        {"ΣΕ 3, two frontages: u 97,2", 3.0, 2, 0.185},
        {"ΣΕ 3, no frontage: u 72", 3.0, 0, 0.149},
        {"ΣΕ 1,4, one frontage: u 50", 1.4, 1, 0.075},
        {"ΣΕ 1,4, two frontages: u 54", 1.4, 2, 0.149},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnfiaInput input = PlotPayingTheRate(QStringLiteral("2020"), 40);
        input.SE = row.SE;
        input.TSAO = 0.8;
        input.K = 0.5;
        // Clearing marks first leaves exactly markCount entries set. The frontage factor then
        // multiplies U: none gives 0.80 (40 → 32, 90 → 72) and two give 1.08 (90 → 97,2, 50 → 54).
        // The ΣΕ 1,4 pair crosses a band: 50 sits on the 2020 bound and pays 0.075, while 54 pays
        // 0.149.
        input.marks = {};
        for (int i = 0; i < row.markCount; ++i) {
            input.marks[static_cast<std::size_t>(i)] = QStringLiteral("X");
        }
        EXPECT_NEAR(ComputeEnfia(input).plotTax, row.expectedRate, kTolerance);
    }
}

}  // namespace
}  // namespace korvel::tax
