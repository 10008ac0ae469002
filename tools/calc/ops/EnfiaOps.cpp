// The ENFIA computation of one property: main tax and taxable value from one input record.

#include "CalcProtocol.h"

#include "tax/Enfia.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace korvel::calc {
namespace {

// A whole number that may be absent (0).
int WholeNumberOr(const QJsonObject& input, const char* key) {
    const double value = NumberOr(input, key);
    if (value != std::floor(value) || std::fabs(value) > 2147483647.0) {
        throw CalcError(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
    }
    return static_cast<int>(value);
}

// A number that may be absent (0) and must lie between `minimum` and `maximum`: an area, a
// share or a coefficient outside its range has no meaning and would only give a meaningless
// (or infinite) tax.
double NumberIn(const QJsonObject& input, const char* key, double minimum, double maximum) {
    const double value = NumberOr(input, key);
    if (!(value >= minimum && value <= maximum)) {
        throw CalcError(QStringLiteral("\"%1\" must lie between %2 and %3")
                            .arg(QLatin1String(key))
                            .arg(minimum, 0, 'f', 0)
                            .arg(maximum, 0, 'f', 0));
    }
    return value;
}

// A whole number that may be absent (0) and must lie between `minimum` and `maximum`; the range
// is checked first, so a number far outside it is told as such.
int WholeNumberIn(const QJsonObject& input, const char* key, int minimum, int maximum) {
    const double value = NumberIn(input, key, minimum, maximum);
    if (value != std::floor(value)) {
        throw CalcError(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
    }
    return static_cast<int>(value);
}

// The ranges of the record's numbers.
constexpr double kLargestArea = 1e9;           // m²
constexpr double kLargestCoefficient = 1e6;    // ΣΕ, Τ.Σ.Α.Ο., ΣΟ, ΤΟ, Κ
constexpr int kLargestZonePrice = 1000000;     // €/m², as the reference data allows

std::array<QString, 4> FrontageMarks(const QJsonObject& input) {
    std::array<QString, 4> marks;
    const QJsonValue value = input.value(QStringLiteral("marks"));
    if (value.isUndefined() || value.isNull()) {
        return marks;
    }
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() > 4) {
        throw CalcError(QStringLiteral("\"marks\" must be an array of at most 4 texts"));
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString()) {
            throw CalcError(QStringLiteral("\"marks\" must be an array of at most 4 texts"));
        }
        marks[static_cast<std::size_t>(i)] = array.at(i).toString();
    }
    return marks;
}

OpRegistration enfiaOp("enfia", [](const QJsonObject& input) {
    tax::EnfiaInput record;
    record.calcDate = StringOr(input, "calcDate");
    record.sheetNumber = WholeNumberOr(input, "sheetNumber");
    record.marks = FrontageMarks(input);
    record.frontageCount = WholeNumberOr(input, "frontageCount");
    record.group = WholeNumberOr(input, "group");
    record.category = WholeNumberOr(input, "category");
    record.specialCode = StringOr(input, "specialCode");
    record.floorNumber = WholeNumberOr(input, "floorNumber");
    record.floorText = StringOr(input, "floorText");
    record.area = NumberIn(input, "area", 0, kLargestArea);
    record.auxArea = NumberIn(input, "auxArea", 0, kLargestArea);
    record.permitYear = WholeNumberIn(input, "permitYear", 0, 9999);
    record.ownershipCode = WholeNumberOr(input, "ownershipCode");
    record.share = NumberIn(input, "share", 0, 100);
    record.birthYear = StringOr(input, "birthYear");
    record.plotArea = NumberIn(input, "plotArea", 0, kLargestArea);
    record.plotOwnershipCode = WholeNumberOr(input, "plotOwnershipCode");
    record.plotShare = NumberIn(input, "plotShare", 0, 100);
    record.plotBirthYear = StringOr(input, "plotBirthYear");
    record.totalBuiltArea = NumberIn(input, "totalBuiltArea", 0, kLargestArea);
    record.zonePrice = WholeNumberIn(input, "zonePrice", 0, kLargestZonePrice);
    record.prevZonePrice = WholeNumberIn(input, "prevZonePrice", 0, kLargestZonePrice);
    record.SE = NumberIn(input, "SE", 0, kLargestCoefficient);
    record.TSAO = NumberIn(input, "TSAO", 0, kLargestCoefficient);
    record.SO = NumberIn(input, "SO", 0, kLargestCoefficient);
    record.TO = NumberIn(input, "TO", 0, kLargestCoefficient);
    record.K = NumberIn(input, "K", 0, kLargestCoefficient);
    record.dimos = StringOr(input, "dimos");

    const tax::EnfiaResult result = tax::ComputeEnfia(record);
    return QJsonObject{
        {QStringLiteral("buildingTax"), result.buildingTax},
        {QStringLiteral("plotTax"), result.plotTax},
        {QStringLiteral("mainTax"), result.mainTax},
        {QStringLiteral("taxableBuilding"), result.taxableBuilding},
        {QStringLiteral("taxablePlot"), result.taxablePlot},
        {QStringLiteral("taxableValue"), result.taxableValue},
    };
});

}  // namespace
}  // namespace korvel::calc
