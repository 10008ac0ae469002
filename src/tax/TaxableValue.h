#pragma once

#include "tax/Enfia.h"

#include <QStringView>

#include <optional>

// The taxable value (Φορολογητέα Αξία) of ENFIA: the property's value recomputed with the
// coefficients of the ENFIA period and reduced to the owner's right, in a building part and a plot
// part.
namespace korvel::tax {

// Building part for categories 1, 2 (residence, detached house), 3 (professional premises),
// 5 (storage room, storage sheet only) and 6 (parking space); 0 for any other.
double TaxableBuildingPart(const EnfiaInput& input, int taxYear);

// Plot part; `totalBuiltArea` is the built area the plot tax uses.
double TaxablePlotPart(const EnfiaInput& input, int taxYear, double totalBuiltArea);

// The floor coefficients below are empty when their table names none (an empty or unknown floor
// text, or no ΣΕ for the residence table); such a coefficient does not apply and is left out of
// the value.

// Floor coefficient of a residence from ΣΕ and the floor text, by the residence floor table.
std::optional<double> ResidenceFloorCoefficient(double SE, QStringView floorText);

// Floor coefficient of professional premises from ΣΕ, the floor text and the frontage marks.
std::optional<double> PremisesFloorCoefficient(double SE, QStringView floorText,
                                               int markedFrontages);

// Floor coefficient of a storage room from ΣΕ and the floor text.
std::optional<double> StorageFloorCoefficient(double SE, QStringView floorText);

// Floor coefficient of a parking space from ΣΕ and the floor text.
double ParkingFloorCoefficient(double SE, QStringView floorText);

}  // namespace korvel::tax
