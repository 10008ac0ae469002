#pragma once

#include "sheets/SheetRecord.h"

#include <QString>

// What the saved-sheet lists show of one saved worksheet: the sheet's title and the lines of the
// "Ακίνητο" panel, read from the worksheet's Details image.
namespace korvel::lists {

// The title of a sheet type: "Κατοικία - Διαμέρισμα" for 1 ... "Θέση στάθμευσης" for 5; empty
// for any other type.
QString SheetTitle(int entType);

// The lines of the detail panel, by the labels that show them.
struct SheetDetailTexts {
    QString lbYpoxreos1;  // owner: surname or company name, a blank, first name
    QString lb1;          // region
    QString lb2;          // regional unit
    QString lb3;          // municipality
    QString lb4;          // municipal unit
    QString lb5;          // settlement
    QString lb6;          // main street, a blank, street number
    QString lb7;          // area
    QString lb8;          // floor
    QString lb9;          // special conditions
    QString lb10;         // objective value of the property
    QString lbPososto1;   // ownership share followed by "%", empty without a share
    QString lbAxiaMer1;   // value of the owner's share
};

SheetDetailTexts DetailTexts(const sheets::SheetRecord& record);

// The floor line: sheets 1 and 2 from the typed floor ("99" the basement, "0" the ground floor,
// n the n-th floor), sheets 4 and 5 from the position the worksheet ticked; none for a plot.
QString FloorText(const sheets::SheetRecord& record);

// The special-conditions line: listed or to be expropriated for buildings, storage and parking;
// the five characterisations of a plot.
QString SpecialConditionsText(const sheets::SheetRecord& record);

// The area line: the main area the worksheet's type records.
QString AreaText(const sheets::SheetRecord& record);

}  // namespace korvel::lists
