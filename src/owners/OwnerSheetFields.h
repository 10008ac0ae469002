#pragma once

#include "owners/OwnerRecord.h"

#include <QString>

#include <vector>

namespace korvel::owners {

// One owner field of a worksheet window, by its object name, and the text it takes.
struct SheetOwnerField {
    QString objectName;
    QString text;
};

// The owner fields of a worksheet filled from a register row: the code, surname or company
// name, first name, father's name, tax number, the address as street and number, and the city
// as municipality, district and post code, each part joined with one blank.
std::vector<SheetOwnerField> SheetOwnerFieldsFor(const OwnerRecord& owner);

// The address line ("Οδός Αριθμός") and the city line ("Δήμος Δ.Δ. Τ.Κ.") of an owner.
QString OwnerAddressLine(const OwnerRecord& owner);
QString OwnerCityLine(const OwnerRecord& owner);

// Object name of the owner-code field of a worksheet.
inline QString SheetOwnerCodeFieldName() { return QStringLiteral("edCustCode"); }

}  // namespace korvel::owners
