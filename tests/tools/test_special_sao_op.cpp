// The batch calculator's special Σ.Α.Ο. operation over the catalogue that ships with the
// application.

#include "CalcProtocol.h"

#include "refdata/ReferenceBuilder.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace korvel::calc {
namespace {

QJsonObject Serve(const char* line) {
    return QJsonDocument::fromJson(ServeLine(QByteArray(line))).object();
}

TEST(SpecialSaoOpTest, CaseFamilyValueAndTextAsTheDialogShowsThem) {
    const korvel::test::TemporaryWorkingFolder working;
    const refdata::BuildResult built = refdata::BuildReferenceSets(
        QStringLiteral(KORVEL_TEST_DATA_DIR "/../../data/refdata"), working.path());
    ASSERT_TRUE(built.ok) << built.error.toStdString();

    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {R"({"op":"specialSao","ASCode":10116,"designation":"D7","surface":200,"choice":2})",
         R"({"case":true,"family":9,"text":"0,50","value":0.5})"},
        {R"({"op":"specialSao","ASCode":10116,"designation":"D8","choice":3})",
         R"({"case":true,"family":9,"text":"0,03","value":0.03})"},
        {R"({"op":"specialSao","ASCode":10314,"designation":"D5","surface":999.99,"choice":0})",
         R"({"case":true,"family":2,"text":"0,60","value":0.6})"},
        {R"({"op":"specialSao","ASCode":10314,"designation":"D2","surface":2000,"artiotita":300})",
         R"({"case":true,"family":2,"text":"1,20","value":1.2})"},
        {R"({"op":"specialSao","ASCode":10314,"designation":"D2"})",
         R"({"case":true,"family":2,"text":"0,00","value":0})"},
        {R"({"op":"specialSao","ASCode":10116,"designation":"D7","surface":0,"choice":2})",
         R"({"case":true,"family":9,"message":"Πρέπει να δώσετε την επιφάνεια του οικοπέδου","text":"0,00","value":0})"},
        {R"({"op":"specialSao","ASCode":16200,"designation":"XXXV","surface":100,"choice":7})",
         R"({"case":false,"family":0,"text":"","value":0})"},
        {R"({"op":"specialSao","ASCode":5,"designation":"DX"})",
         R"({"case":false,"family":0,"text":"","value":0})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Serve(c.input), QJsonDocument::fromJson(QByteArray(c.expected)).object())
            << c.input;
    }
    EXPECT_TRUE(Serve(R"({"op":"specialSao","ASCode":10116,"designation":"D7","choice":12})")
                    .contains(QStringLiteral("error")));
    EXPECT_TRUE(Serve(R"({"op":"specialSao","designation":"D7"})").contains(QStringLiteral("error")));
}

TEST(SpecialSaoOpTest, AMissingCatalogueIsAnError) {
    const korvel::test::TemporaryWorkingFolder working;
    const QJsonObject answer = Serve(R"({"op":"specialSao","ASCode":10116,"designation":"D7"})");
    EXPECT_TRUE(answer.value(QStringLiteral("error")).toString().contains(QStringLiteral("SpecialSAO")));
}

}  // namespace
}  // namespace korvel::calc
