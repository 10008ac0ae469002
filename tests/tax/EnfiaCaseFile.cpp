/*
 * Turns JSON case files into ENFIA input records with expected outputs. ReadEnfiaCases parses the
 * whole file as an array, and each element gives a name, an "input" object passed through
 * EnfiaInputFromJson, and an "expected" object kept as it is for the test to compare.
 */
#include "EnfiaCaseFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace korvel::tax::test {

EnfiaInput EnfiaInputFromJson(const QJsonObject& fields) {
    EnfiaInput input;
    // A missing field gives an empty string, 0 or 0.0 from the JSON value conversions.
    input.calcDate = fields.value(u"calcDate").toString();
    input.sheetNumber = fields.value(u"sheetNumber").toInt();
    const QJsonArray marks = fields.value(u"marks").toArray();
    // Copies at most four marks; extra entries are ignored and missing ones leave the rest as the
    // record's default.
    for (qsizetype i = 0; i < marks.size() && i < 4; ++i) {
        input.marks[static_cast<std::size_t>(i)] = marks.at(i).toString();
    }
    input.frontageCount = fields.value(u"frontageCount").toInt();
    input.group = fields.value(u"group").toInt();
    input.category = fields.value(u"category").toInt();
    input.specialCode = fields.value(u"specialCode").toString();
    input.floorNumber = fields.value(u"floorNumber").toInt();
    input.floorText = fields.value(u"floorText").toString();
    input.area = fields.value(u"area").toDouble();
    input.auxArea = fields.value(u"auxArea").toDouble();
    input.permitYear = fields.value(u"permitYear").toInt();
    input.ownershipCode = fields.value(u"ownershipCode").toInt();
    input.share = fields.value(u"share").toDouble();
    input.birthYear = fields.value(u"birthYear").toString();
    input.plotArea = fields.value(u"plotArea").toDouble();
    input.plotOwnershipCode = fields.value(u"plotOwnershipCode").toInt();
    input.plotShare = fields.value(u"plotShare").toDouble();
    input.plotBirthYear = fields.value(u"plotBirthYear").toString();
    input.totalBuiltArea = fields.value(u"totalBuiltArea").toDouble();
    input.zonePrice = fields.value(u"zonePrice").toInt();
    input.prevZonePrice = fields.value(u"prevZonePrice").toInt();
    // These JSON keys match the member names exactly as written.
    input.SE = fields.value(u"SE").toDouble();
    input.TSAO = fields.value(u"TSAO").toDouble();
    input.SO = fields.value(u"SO").toDouble();
    input.TO = fields.value(u"TO").toDouble();
    input.K = fields.value(u"K").toDouble();
    input.dimos = fields.value(u"dimos").toString();
    return input;
}

std::vector<EnfiaCase> ReadEnfiaCases(const QString& fileName) {
    // The directory macro and "/" join at compile time into one literal prefix.
    QFile file(QStringLiteral(KORVEL_TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error or a top level that is not an array gives no cases and a recorded failure.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        ADD_FAILURE() << fileName.toStdString() << ": " << error.errorString().toStdString();
        return {};
    }
    std::vector<EnfiaCase> cases;
    for (const QJsonValue& row : document.array()) {
        // An element that is not an object becomes an empty object: a case with an empty name, a
        // default input and nothing expected, so it checks nothing.
        const QJsonObject object = row.toObject();
        cases.push_back({object.value(u"name").toString(),
                         EnfiaInputFromJson(object.value(u"input").toObject()),
                         object.value(u"expected").toObject()});
    }
    return cases;
}

}  // namespace korvel::tax::test
