#pragma once

// Coefficient tables that several building worksheets share: the age of the building, the
// completion stage, and the way of construction.
namespace korvel::sheets {

// Age of a residence (and of professional premises off the ground floor) for years 1 and
// above: 0,90 up to 5 years, 0,80 up to 10, 0,75 up to 15, 0,70 up to 20, 0,65 up to 25, then
// 0,60.
double ResidenceAgeCoefficient(int years);

// Age of professional premises on the ground floor: 0,95 up to 5 years, 0,90 up to 10, 0,85 up
// to 15, then 0,80.
double GroundFloorPremisesAgeCoefficient(int years);

// Age of a storage room or parking space: 0,95 up to 5 years, 0,90 up to 10, 0,85 up to 15,
// 0,80 up to 20, 0,75 up to 25, then 0,70.
double AuxiliarySpaceAgeCoefficient(int years);

// The building on which the completion coefficient depends.
enum class CompletionTable { Residence, Premises };

// The completion coefficient of an unfinished building at `stage` (1..5) with Τ.ΣΑΟ `tsao`
// above 0; 0 when the stage or Τ.ΣΑΟ is outside the table.
double UnfinishedBuildingCoefficient(CompletionTable table, int stage, double tsao);

// Construction: frame 1,00, walls without frame 0,95, makeshift 0,70 (choice 1..3); 0 for no
// choice.
double ConstructionCoefficient(int choice);

}  // namespace korvel::sheets
