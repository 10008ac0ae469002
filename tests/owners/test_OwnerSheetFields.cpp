/*
 * Tests how an owner record becomes the worksheet's owner fields. SheetOwnerFieldsFor gives
 * object-name and text pairs, gathered here into a map so their order does not matter.
 * OwnerAddressLine joins the street with the number. OwnerCityLine joins the municipality,
 * district and postcode with single blanks.
 */
#include "owners/OwnerSheetFields.h"

#include <gtest/gtest.h>

#include <map>

namespace korvel::owners {
namespace {

std::map<QString, QString> AsMap(const std::vector<SheetOwnerField>& fields) {
    std::map<QString, QString> byName;
    for (const SheetOwnerField& field : fields) {
        // A later pair with the same name overwrites an earlier one.
        byName[field.objectName] = field.text;
    }
    return byName;
}

TEST(SheetOwnerFields, AddressAndCityPartsAreJoinedWithSingleBlanks) {
    OwnerRecord owner;
    owner.code = 7;
    owner.afm = QStringLiteral("094014201");
    owner.bigName = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ");
    owner.name = QStringLiteral("ΓΙΑΝΝΗΣ");
    owner.fName = QStringLiteral("ΚΩΣΤΑΣ");
    owner.hOdos = QStringLiteral("ΕΡΜΟΥ");
    owner.hNum = QStringLiteral("25");
    owner.hDimos = QStringLiteral("ΑΘΗΝΑΙΩΝ");
    owner.hDimDiam = QStringLiteral("ΠΛΑΚΑ");
    owner.hZip = QStringLiteral("10556");

    // Map equality also fails if any field beyond these seven is produced.
    const std::map<QString, QString> expected = {
        {QStringLiteral("edCustCode"), QStringLiteral("7")},
        {QStringLiteral("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")},
        {QStringLiteral("edName1"), QStringLiteral("ΓΙΑΝΝΗΣ")},
        {QStringLiteral("edFName1"), QStringLiteral("ΚΩΣΤΑΣ")},
        {QStringLiteral("edAFM1"), QStringLiteral("094014201")},
        {QStringLiteral("edAddress1"), QStringLiteral("ΕΡΜΟΥ 25")},
        {QStringLiteral("edZipCity1"), QStringLiteral("ΑΘΗΝΑΙΩΝ ΠΛΑΚΑ 10556")},
    };
    EXPECT_EQ(AsMap(SheetOwnerFieldsFor(owner)), expected);
}

// Empty parts keep their separator. ΕΡΜΟΥ with no number gives a trailing blank. With no district,
// two blanks stand between ΑΘΗΝΑΙΩΝ and 10556.
TEST(SheetOwnerFields, MissingPartsKeepTheirBlank) {
    OwnerRecord owner;
    owner.hOdos = QStringLiteral("ΕΡΜΟΥ");
    owner.hDimos = QStringLiteral("ΑΘΗΝΑΙΩΝ");
    owner.hZip = QStringLiteral("10556");
    EXPECT_EQ(OwnerAddressLine(owner), QStringLiteral("ΕΡΜΟΥ "));
    EXPECT_EQ(OwnerCityLine(owner), QStringLiteral("ΑΘΗΝΑΙΩΝ  10556"));
}

}  // namespace
}  // namespace korvel::owners
