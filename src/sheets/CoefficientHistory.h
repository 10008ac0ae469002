#pragma once

#include <QString>

#include <array>

// The location coefficients of a worksheet by period ("Ιστορικότητα Συντελεστών Α.Π.Α.Α."): one
// column of eight texts for each of the periods beginning 2015, 2016, 2018 and 2022, and the
// rules that pick a column by calculation date for the valuation and for the property tax.
namespace korvel::sheets {

enum class Period { From2015 = 0, From2016 = 1, From2018 = 2, From2022 = 3 };

inline constexpr int kPeriodCount = 4;

// The field-name suffix of a period's column: "2015", "2016", "2018", "2022".
QString PeriodSuffix(Period period);

// One column, as texts the location step wrote: zone, zone price, ΣΕ, ΣΑΟ code, Τ.ΣΑΟ, ΣΟ, ΤΟ, Κ.
struct CoefficientColumn {
    enum Row { Zone, ZonePrice, SE, SaoCode, Tsao, SO, TO, K, RowCount };

    std::array<QString, RowCount> texts;

    // The number a row shows; 0 when it shows none.
    double number(Row row) const;
    // Field names of the rows without the period suffix: "edZoneDescr", "edZonePrice", "edSE",
    // "edSAODescr", "edSAOPrice", "edSOPrice", "edTOprice", "edKPrice".
    static const std::array<QString, RowCount>& FieldNames();
};

using CoefficientHistory = std::array<CoefficientColumn, kPeriodCount>;

// The column whose coefficients value a property on `calculationDate` ("YYYY/MM/DD"): up to
// 2015/05/20 the 2015 column, up to 2018/12/31 the 2016 column, up to 2021/12/31 the 2018
// column, after it the 2022 column.
Period ValuationPeriod(const QString& calculationDate);

// The column whose coefficients the property tax of `calculationDate` takes: up to 2015/12/31
// the 2015 column, up to 2017/12/31 the 2016 column, up to 2021/12/31 the 2018 column, after it
// the 2022 column.
Period EnfiaPeriod(const QString& calculationDate);

}  // namespace korvel::sheets
