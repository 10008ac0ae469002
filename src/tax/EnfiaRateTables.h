#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The ENFIA band tables of the tax years: the base tax per m² of a building by zone price, and the
// tax rate per m² of plot by unit value. Each table is data, one row per band; the table in force
// is the one of the latest period whose first year is not after the tax year.
namespace korvel::tax {

// One band of a rate table: values up to and including `upTo` pay `rate`.
struct RateBand {
    double upTo;
    double rate;
};

// The rate of `value` in `bands`; the last band takes every value above the previous bound.
double RateInBands(std::span<const RateBand> bands, double value);

// Base tax per m² (Β.Φ.) bands in force in the tax year `yearText` (four characters).
std::span<const RateBand> BaseTaxBands(QStringView yearText);

// Plot tax rate per m² (Σ.Φορ.) bands in force in the tax year `yearText`.
std::span<const RateBand> PlotRateBands(QStringView yearText);

// The base tax per m² of a building with zone price `zonePrice`, with the reliefs that apply from
// 2022 on for zones whose 2018 price (`prevZonePrice`) was low, and for the municipality of
// Ancient Olympia (`dimos`).
double BaseTaxPerSquareMetre(QStringView yearText, int zonePrice, int prevZonePrice,
                             const QString& dimos);

}  // namespace korvel::tax
