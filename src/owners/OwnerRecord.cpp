/*
 * Maps each register text column name to the OwnerRecord member that holds it, in one table used
 * to read and write those columns by name. OwnerColumnNames puts the four integer columns first
 * and then the text columns in table order, giving 21 names. The register code selects those names
 * and reads the values back by position, so the order here and the order of reading must change
 * together.
 */
#include "owners/OwnerRecord.h"

namespace korvel::owners {

const std::vector<OwnerTextColumn>& OwnerTextColumns() {
    // Built once, on the first call, and shared by every caller after that.
    static const std::vector<OwnerTextColumn> columns = {
        {"AFM", &OwnerRecord::afm},
        {"BigName", &OwnerRecord::bigName},
        {"Name", &OwnerRecord::name},
        {"FName", &OwnerRecord::fName},
        {"FBigName", &OwnerRecord::fBigName},
        {"HNomos", &OwnerRecord::hNomos},
        {"HDimos", &OwnerRecord::hDimos},
        {"HDimDiam", &OwnerRecord::hDimDiam},
        {"HOdos", &OwnerRecord::hOdos},
        {"HNum", &OwnerRecord::hNum},
        {"HZip", &OwnerRecord::hZip},
        {"HPhone", &OwnerRecord::hPhone},
        {"MobilePhone", &OwnerRecord::mobilePhone},
        {"Fax", &OwnerRecord::fax},
        {"Email", &OwnerRecord::email},
        {"Drast", &OwnerRecord::drast},
        {"DOY", &OwnerRecord::doy},
    };
    return columns;
}

QStringList OwnerColumnNames() {
    QStringList names = {QStringLiteral("Code"), QStringLiteral("IsActive"),
                         QStringLiteral("CustType"), QStringLiteral("NomikiMorfi")};
    for (const OwnerTextColumn& column : OwnerTextColumns()) {
        names.append(QString::fromLatin1(column.column));
    }
    return names;
}

}  // namespace korvel::owners
