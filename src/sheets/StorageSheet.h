#pragma once

#include "sheets/BuildingSheet.h"

// Worksheet 4, storage room: the zone price times the coefficients of position, area, thick
// walls, age, special status, completion, construction, roof and co-ownership, with the repair
// coefficient applied last.
namespace korvel::sheets {

class StorageSheet : public BuildingSheet {
public:
    StorageSheet();

    QString caption() const override;
    int stepCount() const override { return 4; }
    void replayCoefficients() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Position (edSynt1), only with ΣΕ above 0; with no position it keeps its value.
    virtual void derivePosition();
    // Γ. Area (edSynt2) and thick walls (edSynt3, deriveThickWalls).
    void deriveArea();
    // Δ. Age (edSynt4).
    void deriveAge() override;
    // Ε. Special status (edSynt5, deriveSpecialStatus) and repair (edSynt6, deriveRepair).
    // ΣΤ. Completion (edSynt7, deriveCompletion), always shown.
    // Ζ. Construction (edSynt8, deriveConstruction) and roof (edSynt9, deriveRoof).
    // Η. Co-ownership (edSynt10, deriveCoOwnership).

    // The checked position 1..5, 0 for none.
    int position() const;

    bool rgThesi1 = false;
    bool rgThesi2 = false;
    bool rgThesi3 = false;
    bool rgThesi4 = false;
    bool rgThesi5 = false;

protected:
    explicit StorageSheet(int entType);
    QStringList flagLayout() const override;
    QStringList valueLayout() const override;
    // ENFIA fields shared with the parking space; category and floor are the sheet's own.
    tax::EnfiaInput enfiaOfSpace(int category) const;
};

}  // namespace korvel::sheets
