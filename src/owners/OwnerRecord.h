#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace korvel::owners {

// Person types of the register column CustType.
inline constexpr int kNaturalPerson = 1;
inline constexpr int kLegalPerson = 2;

// One row of the owner register (Contacts): a natural person with a home address, or a legal
// person with the address of its seat in the same H… columns.
struct OwnerRecord {
    int code = 0;
    int isActive = 1;
    int custType = kNaturalPerson;
    QString afm;
    int nomikiMorfi = 0;
    QString bigName;
    QString name;
    QString fName;
    QString fBigName;
    QString hNomos;
    QString hDimos;
    QString hDimDiam;
    QString hOdos;
    QString hNum;
    QString hZip;
    QString hPhone;
    QString mobilePhone;
    QString fax;
    QString email;
    QString drast;
    QString doy;

    bool isLegalPerson() const { return custType == kLegalPerson; }
};

// The text columns of the register that an OwnerRecord carries, with the member that holds each.
struct OwnerTextColumn {
    const char* column;
    QString OwnerRecord::*member;
};
const std::vector<OwnerTextColumn>& OwnerTextColumns();

// Every column an OwnerRecord is read from, in the order ReadOwnerRecord expects.
QStringList OwnerColumnNames();

}  // namespace korvel::owners
