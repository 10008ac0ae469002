/*
 * Picks a coefficient period from a calculation date, and gives each period's field suffix and
 * each row's field name and number. ValuationPeriod and EnfiaPeriod share PeriodByLimits and
 * differ only in their three limit dates.
 */
#include "sheets/CoefficientHistory.h"

#include "common/NumberField.h"

namespace korvel::sheets {
namespace {

Period PeriodByLimits(const QString& date, const char* first, const char* second,
                      const char* third) {
    // Dates compare as "YYYY/MM/DD" texts; a date equal to a limit belongs to the earlier period.
    if (date <= QLatin1String(first)) {
        return Period::From2015;
    }
    if (date <= QLatin1String(second)) {
        return Period::From2016;
    }
    if (date <= QLatin1String(third)) {
        return Period::From2018;
    }
    return Period::From2022;
}

}  // namespace

QString PeriodSuffix(Period period) {
    static const std::array<QString, kPeriodCount> suffixes = {
        QStringLiteral("2015"), QStringLiteral("2016"), QStringLiteral("2018"),
        QStringLiteral("2022")};
    // The enum values 0..3 index the array directly, so its order must follow Period.
    return suffixes[static_cast<size_t>(period)];
}

double CoefficientColumn::number(Row row) const {
    // Spaces around the text are trimmed before parsing, and text that FloatFieldValue does not
    // read as a number counts as 0.
    return FloatFieldValue(texts[static_cast<size_t>(row)].trimmed()).value_or(0.0);
}

const std::array<QString, CoefficientColumn::RowCount>& CoefficientColumn::FieldNames() {
    // The entries are in Row order, so FieldNames()[row] is that row's name without the suffix.
    static const std::array<QString, RowCount> names = {
        QStringLiteral("edZoneDescr"), QStringLiteral("edZonePrice"), QStringLiteral("edSE"),
        QStringLiteral("edSAODescr"),  QStringLiteral("edSAOPrice"),  QStringLiteral("edSOPrice"),
        QStringLiteral("edTOprice"),   QStringLiteral("edKPrice")};
    return names;
}

Period ValuationPeriod(const QString& calculationDate) {
    return PeriodByLimits(calculationDate, "2015/05/20", "2018/12/31", "2021/12/31");
}

Period EnfiaPeriod(const QString& calculationDate) {
    return PeriodByLimits(calculationDate, "2015/12/31", "2017/12/31", "2021/12/31");
}

}  // namespace korvel::sheets
