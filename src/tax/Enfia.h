#pragma once

#include <QString>

#include <array>

// The annual unified property tax (ΕΝΦΙΑ) of one owner's right in one property, and the taxable
// value (Φορολογητέα Αξία) on which it rests. A worksheet fills an EnfiaInput after each
// recalculation and calls ComputeEnfia, a pure function of the record.
namespace korvel::tax {

// The inputs of one ENFIA computation, filled by a worksheet. Numbers left unset are 0 and texts
// are empty.
struct EnfiaInput {
    QString calcDate;              // calculation date "YYYY/MM/DD"; first four characters: tax year
    int sheetNumber = 0;           // EntType of the worksheet, 1..5
    std::array<QString, 4> marks;  // building frontage marks "X" or empty: D1, D2, D3, D4/D5/D6
    int frontageCount = 0;         // number of ticked frontages D1..D6; 0 lets the marks decide
    int group = 0;                 // property group, always 1
    int category = 0;             // 1 residence, 2 detached house, 3 professional premises, 4 plot,
                                  // 5 storage room, 6 parking space
    QString specialCode;          // special-status code of the worksheet ("3", "1", "99", ...)
    int floorNumber = 0;          // floor number, -1 for a basement
    QString floorText;            // floor as text: "Υ" (or "Y") for a basement, else its digits
    double area = 0.0;            // main area, m²
    double auxArea = 0.0;         // area of the auxiliary spaces belonging to the property, m²
    int permitYear = 0;           // year of the building permit, 0 when no permit date is given
    int ownershipCode = 0;        // ownership kind + 1: 1 full, 2 bare ownership, 3 usufruct,
                                  // 4 bare ownership with a legal-person usufructuary,
                                  // 5 usufruct of a legal person
    double share = 0.0;           // the owner's share, percent
    QString birthYear;            // usufructuary's year of birth, four digits, or "ΝΠ"/"Ν.Π."
    double plotArea = 0.0;        // plot area, m²; 0 when the property has no plot part
    int plotOwnershipCode = 0;    // ownership code of the plot part, as ownershipCode
    double plotShare = 0.0;       // the owner's share of the plot, percent
    QString plotBirthYear;        // usufructuary's year of birth for the plot part
    double totalBuiltArea = 0.0;  // area of all buildings on the plot, m²
    int zonePrice = 0;            // zone price (Τ.Ζ.) of the ENFIA period, €/m²
    int prevZonePrice = 0;        // zone price of the 2018 column, only in the 2022 period, €/m²
    double SE = 0.0;              // ΣΕ, building coefficient of the ENFIA period
    double TSAO = 0.0;            // Τ.ΣΑΟ, plot-utilisation coefficient of the ENFIA period
    double SO = 0.0;              // ΣΟ, plot coefficient of the ENFIA period
    double TO = 0.0;              // ΤΟ, plot unit price of the ENFIA period, €/m²
    double K = 0.0;               // Κ, coefficient of the ENFIA period
    QString dimos;                // municipality name as shown in the location step
};

// The results of one ENFIA computation, all in euros; every value is 0 when the input is
// incomplete.
struct EnfiaResult {
    double buildingTax = 0.0;  // tax of the building, owner's right
    double plotTax = 0.0;      // tax of the plot, owner's right
    double mainTax = 0.0;  // main tax (Κύριος Φόρος ΕΝΦΙΑ) = building tax + plot tax
    double taxableBuilding = 0.0;  // taxable value, building part, owner's right
    double taxablePlot = 0.0;      // taxable value, plot part, owner's right
    double taxableValue = 0.0;  // taxable value (Φορολογητέα Αξία) = building part + plot part
};

// Computes the main tax and the taxable value from the record; keeps no state and touches no file.
EnfiaResult ComputeEnfia(const EnfiaInput& input);

}  // namespace korvel::tax
