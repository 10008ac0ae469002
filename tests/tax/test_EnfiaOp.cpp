/*
 * Drives the enfia operation of ServeLine with single JSON lines and checks its replies. One full
 * residence must give all six tax and taxable-value outputs, an empty record must give zeros
 * without an error, and each wrongly typed field must give an error.
 */
#include "CalcProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace korvel::calc {
namespace {

// A reply that does not parse as a JSON object comes back as an empty object, so the value checks
// fail.
QJsonObject Serve(const QByteArray& line) {
    return QJsonDocument::fromJson(ServeLine(line)).object();
}

TEST(EnfiaOp, AnswersTheSixOutputs) {
    const QJsonObject answer = Serve(
        R"({"op":"enfia","calcDate":"2015/06/01","sheetNumber":1,"group":1,"category":1,)"
        R"("marks":["","","",""],"floorNumber":1,"floorText":"1","area":100,"permitYear":2013,)"
        R"("ownershipCode":3,"share":100,"birthYear":"1955","zonePrice":1000,"SE":1.2})");
    EXPECT_DOUBLE_EQ(answer.value(u"buildingTax").toDouble(), 145.0);
    // The default of -1 makes a missing key fail, so the expected 0 also proves that plotTax is
    // present.
    EXPECT_DOUBLE_EQ(answer.value(u"plotTax").toDouble(-1), 0.0);
    EXPECT_DOUBLE_EQ(answer.value(u"mainTax").toDouble(), 145.0);
    EXPECT_DOUBLE_EQ(answer.value(u"taxableBuilding").toDouble(), 32000.0);
    EXPECT_DOUBLE_EQ(answer.value(u"taxablePlot").toDouble(-1), 0.0);
    EXPECT_DOUBLE_EQ(answer.value(u"taxableValue").toDouble(), 32000.0);
}

TEST(EnfiaOp, AbsentFieldsAreZeroAndGiveNoTax) {
    const QJsonObject answer = Serve(R"({"op":"enfia"})");
    EXPECT_FALSE(answer.contains(u"error"));
    EXPECT_EQ(answer.value(u"mainTax").toDouble(-1), 0.0);
    EXPECT_EQ(answer.value(u"taxableValue").toDouble(-1), 0.0);
}

TEST(EnfiaOp, MistypedFieldsAreRefused) {
    // Each line is refused: marks as a string, five marks, a mark that is not a string, a
    // fractional year, area as text, and birthYear as a number.
    const char* lines[] = {
        R"({"op":"enfia","marks":"X"})",     R"({"op":"enfia","marks":["X","","","",""]})",
        R"({"op":"enfia","marks":["X",1]})", R"({"op":"enfia","permitYear":2013.5})",
        R"({"op":"enfia","area":"100"})",    R"({"op":"enfia","birthYear":1955})",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Serve(line).contains(u"error"));
    }
}

}  // namespace
}  // namespace korvel::calc
