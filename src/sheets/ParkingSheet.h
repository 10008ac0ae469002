#pragma once

#include "sheets/StorageSheet.h"

// Worksheet 5, parking space: built like the storage room, with its own position table, no
// thick-walls coefficient (no coefficient 3) and its own ENFIA floor and category.
namespace korvel::sheets {

class ParkingSheet : public StorageSheet {
public:
    ParkingSheet();

    QString caption() const override;
    void replayCoefficients() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Position (edSynt1) from the table by ΣΕ band; not multiplied by ΣΕ.
    void derivePosition() override;

protected:
    QStringList flagLayout() const override;
};

// The parking position coefficient of position 1..5 (closed basement, ground floor, upper
// floor, open space or uncovered roof, pilotis) for ΣΕ above 0.
double ParkingPositionCoefficient(int position, double se);

}  // namespace korvel::sheets
