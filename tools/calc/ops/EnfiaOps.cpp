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
    record.area = NumberOr(input, "area");
    record.auxArea = NumberOr(input, "auxArea");
    record.permitYear = WholeNumberOr(input, "permitYear");
    record.ownershipCode = WholeNumberOr(input, "ownershipCode");
    record.share = NumberOr(input, "share");
    record.birthYear = StringOr(input, "birthYear");
    record.plotArea = NumberOr(input, "plotArea");
    record.plotOwnershipCode = WholeNumberOr(input, "plotOwnershipCode");
    record.plotShare = NumberOr(input, "plotShare");
    record.plotBirthYear = StringOr(input, "plotBirthYear");
    record.totalBuiltArea = NumberOr(input, "totalBuiltArea");
    record.zonePrice = WholeNumberOr(input, "zonePrice");
    record.prevZonePrice = WholeNumberOr(input, "prevZonePrice");
    record.SE = NumberOr(input, "SE");
    record.TSAO = NumberOr(input, "TSAO");
    record.SO = NumberOr(input, "SO");
    record.TO = NumberOr(input, "TO");
    record.K = NumberOr(input, "K");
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
