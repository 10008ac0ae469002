#pragma once

#include <QString>

// The owner's right in a property: the share as typed, the ownership kinds, the usufructuary's
// age and the part of full ownership that bare ownership or usufruct is worth.
namespace korvel::sheets {

// Positions in the ownership-kind list of a worksheet.
enum class OwnershipKind {
    Full = 0,                      // "Πλήρης Κυριότητα"
    BareOwnership = 1,             // "Ψιλή Κυριότητα"
    Usufruct = 2,                  // "Επικαρπία"
    BareOwnershipLegalPerson = 3,  // "Ψιλή Κυριότητα  με επκ/τή Ν.Π."
    UsufructLegalPerson = 4,       // "Επικαρπία  με επκ/τή Ν.Π."
};

// The ownership-kind list as the worksheet shows it, in list order.
const QStringList& OwnershipKindTexts();

// The share as a fraction: "1/3" is 1 over 3, "50" is 50 over 100. A denominator of 0 gives
// 0 over 1 and an empty share text.
struct OwnershipFraction {
    double numerator = 0.0;
    double denominator = 100.0;
    QString text;  // the share text as the field keeps it afterwards

    double fraction() const { return denominator == 0.0 ? 0.0 : numerator / denominator; }
    // The share in percent, as the property tax takes it.
    double percent() const { return fraction() * 100.0; }
};

OwnershipFraction OwnershipShare(const QString& text);

// The usufructuary's age in the year of life in progress; both dates DD/MM/YYYY. 0 when either
// is empty, the birth date holds a blank, or the birth lies after the calculation year.
int UsufructAge(const QString& calculationDate, const QString& birthDate);

// The part of full ownership that the right of `kind` is worth at `age`.
double UsufructFraction(int kind, int age);

// The short mark of an ownership kind given as its position text: "(Π.Κ.)", "(Ψ.Κ.)",
// "(Επικαρπία)", or empty.
QString OwnershipLabel(const QString& code);

// The value of the owner's right: value × share, and for any kind but full ownership × the
// fraction of the usufructuary's age.
double ShareValue(double value, const QString& shareText, int kind, int age);

}  // namespace korvel::sheets
