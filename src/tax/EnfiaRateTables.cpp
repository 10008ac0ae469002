/*
 * Picks the ENFIA band table in force for a tax year and looks up a value's rate in it, for the
 * building base tax by zone price and the plot rate by unit value. Each table is a constexpr array
 * of bands with ascending upper bounds. The period lists tie the tables to the year they start.
 * TableInForce chooses a table from a period list, RateInBands reads the rate from it, and
 * BaseTaxPerSquareMetre adds the post-2022 reliefs on top.
 */
#include "tax/EnfiaRateTables.h"

#include <array>
#include <limits>

namespace korvel::tax {
namespace {

// Upper bound of each last band, so every finite value finds a band.
constexpr double kAbove = std::numeric_limits<double>::infinity();

// A table of bands in force from the tax year `firstYear` on (empty: from the earliest year).
struct PeriodTable {
    QStringView firstYear;
    // Points into the static constexpr arrays, so the spans handed out stay valid for the whole
    // run.
    std::span<const RateBand> bands;
};

constexpr std::array<RateBand, 12> kBaseTaxUntil2017{{
    {500, 2.00},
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
    {kAbove, 13.00},
}};

// From 2018 the first band ends at 550 and the third at 1.050.
constexpr std::array<RateBand, 12> kBaseTaxFrom2018{{
    {550, 2.00},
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
    {kAbove, 13.00},
}};

constexpr std::array<RateBand, 9> kBaseTaxFrom2022{{
    {750, 2.00},
    {1500, 2.80},
    {2500, 3.70},
    {3000, 4.50},
    {3500, 7.60},
    {4000, 9.20},
    {4500, 11.10},
    {5000, 13.40},
    {kAbove, 16.20},
}};

constexpr std::array<RateBand, 25> kPlotRateUntil2015{{
    {2, 0.003}, {4, 0.006},  {6, 0.01},   {10, 0.015}, {14, 0.023}, {20, 0.03},  {50, 0.06},
    {75, 0.12}, {100, 0.15}, {150, 0.2},  {200, 0.3},  {300, 0.45}, {400, 0.6},  {500, 0.8},
    {600, 1},   {700, 1.3},  {800, 1.5},  {900, 1.7},  {1000, 1.9}, {1500, 2.5}, {2000, 3},
    {3000, 4},  {4000, 6},   {5000, 7.5}, {kAbove, 9},
}};

constexpr std::array<RateBand, 25> kPlotRateFrom2016{{
    {2, 0.0037},  {4, 0.0075},  {6, 0.0125},  {10, 0.0185}, {14, 0.0285},
    {20, 0.0375}, {50, 0.075},  {75, 0.149},  {100, 0.185}, {150, 0.247},
    {200, 0.37},  {300, 0.555}, {400, 0.74},  {500, 0.99},  {600, 1.25},
    {700, 1.6},   {800, 1.85},  {900, 2.095}, {1000, 2.35}, {1500, 3.1},
    {2000, 3.7},  {3000, 4.95}, {4000, 7.4},  {5000, 9.25}, {kAbove, 11.25},
}};

constexpr std::array<RateBand, 19> kPlotRateFrom2022{{
    {6, 0.0037},  {20, 0.0075}, {50, 0.0125}, {75, 0.0185},   {100, 0.0375},
    {150, 0.075}, {200, 0.185}, {300, 0.247}, {400, 0.37},    {600, 0.555},
    {800, 0.74},  {900, 0.99},  {1000, 1.25}, {1500, 1.6},    {2000, 2.35},
    {3000, 3.7},  {4000, 4.95}, {5000, 7.4},  {kAbove, 9.25},
}};

// Periods must stay in ascending year order: TableInForce keeps the last one that matches.
constexpr std::array<PeriodTable, 3> kBaseTaxPeriods{{
    {u"", kBaseTaxUntil2017},
    {u"2018", kBaseTaxFrom2018},
    {u"2022", kBaseTaxFrom2022},
}};

constexpr std::array<PeriodTable, 3> kPlotRatePeriods{{
    {u"", kPlotRateUntil2015},
    {u"2016", kPlotRateFrom2016},
    {u"2022", kPlotRateFrom2022},
}};

// The table of the latest period that has begun by the tax year; years compare as text.
std::span<const RateBand> TableInForce(std::span<const PeriodTable> periods, QStringView yearText) {
    // Starting from the front table means a year before every listed start still gets the earliest
    // bands.
    std::span<const RateBand> inForce = periods.front().bands;
    for (const PeriodTable& period : periods) {
        // Years are compared as text, which orders four-digit years correctly. For example, "2019"
        // passes "2018" but not "2022", so it gets kBaseTaxFrom2018.
        if (period.firstYear <= yearText) {
            inForce = period.bands;
        }
    }
    return inForce;
}

// Compared to `dimos` by exact, case-sensitive equality.
const QString kAncientOlympia = QStringLiteral("ΑΡΧΑΙΑΣ ΟΛΥΜΠΙΑΣ");

}  // namespace

double RateInBands(std::span<const RateBand> bands, double value) {
    for (const RateBand& band : bands) {
        // Bounds are inclusive. In kBaseTaxFrom2022, 750 pays 2.00 and 751 pays 2.80.
        if (value <= band.upTo) {
            return band.rate;
        }
    }
    // Reached only when no bound compares true, as with a NaN value.
    return bands.back().rate;
}

std::span<const RateBand> BaseTaxBands(QStringView yearText) {
    return TableInForce(kBaseTaxPeriods, yearText);
}

std::span<const RateBand> PlotRateBands(QStringView yearText) {
    return TableInForce(kPlotRatePeriods, yearText);
}

double BaseTaxPerSquareMetre(QStringView yearText, int zonePrice, int prevZonePrice,
                             const QString& dimos) {
    const double rate = RateInBands(BaseTaxBands(yearText), zonePrice);
    // Before 2022 the band rate stands with no relief.
    if (yearText < u"2022") {
        return rate;
    }
    // Reliefs from 2022: zones that were cheap in the 2018 column keep the lower rate of the band
    // below, and so does the whole municipality of Ancient Olympia in the 750-1.500 band.
    const bool lowBefore = prevZonePrice > 0;
    // Example: zone 780 with a 2018 price of 500 would pay 2.80, but falls to 2.00. A 2018 price
    // of 0 or below counts as none, so only the municipality can grant this relief.
    if (zonePrice > 750 && zonePrice <= 1500) {
        if ((lowBefore && prevZonePrice <= 550 && zonePrice <= 800) || dimos == kAncientOlympia) {
            return 2.00;
        }
    } else if (zonePrice > 1500 && zonePrice <= 2500) {
        // Example: zone 1520 with a 2018 price of 1000 pays 2.80 instead of 3.70.
        if (lowBefore && prevZonePrice <= 1050 && zonePrice <= 1550) {
            return 2.80;
        }
    }
    return rate;
}

}  // namespace korvel::tax
