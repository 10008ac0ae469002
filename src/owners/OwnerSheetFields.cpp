/*
 * Builds the texts that a worksheet's owner fields take from one register row, each paired with
 * the object name of its field.
 */
#include "owners/OwnerSheetFields.h"

namespace korvel::owners {

// The parts are joined with one blank even when a part is empty, so an owner with no street number
// gives the street followed by a trailing blank.
QString OwnerAddressLine(const OwnerRecord& owner) { return owner.hOdos + u' ' + owner.hNum; }

QString OwnerCityLine(const OwnerRecord& owner) {
    return owner.hDimos + u' ' + owner.hDimDiam + u' ' + owner.hZip;
}

std::vector<SheetOwnerField> SheetOwnerFieldsFor(const OwnerRecord& owner) {
    return {
        {SheetOwnerCodeFieldName(), QString::number(owner.code)},
        {QStringLiteral("edBigName1"), owner.bigName},
        {QStringLiteral("edName1"), owner.name},
        {QStringLiteral("edFName1"), owner.fName},
        {QStringLiteral("edAFM1"), owner.afm},
        {QStringLiteral("edAddress1"), OwnerAddressLine(owner)},
        {QStringLiteral("edZipCity1"), OwnerCityLine(owner)},
    };
}

}  // namespace korvel::owners
