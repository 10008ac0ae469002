#pragma once

#include "sheets/SheetModel.h"

// Worksheet 4, storage room: the zone price times the coefficients of position, area, thick
// walls, age, special status, completion, construction, roof and co-ownership, with the repair
// coefficient applied last.
namespace korvel::sheets {

class StorageSheet : public SheetModel {
public:
    StorageSheet();

    QString caption() const override;
    int stepCount() const override { return 4; }
    void replayCoefficients() override;
    double computeSheetValue() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Position (edSynt1), only with ΣΕ above 0; with no position it keeps its value.
    virtual void derivePosition();
    // Γ. Area (edSynt2) and thick walls (edSynt3).
    void deriveArea();
    void deriveThickWalls();
    // Δ. Age (edSynt4).
    void deriveAge();
    // Ε. Special status (edSynt5) and repair (edSynt6).
    void deriveSpecialStatus();
    void deriveRepair();
    // ΣΤ. Completion (edSynt7), always shown.
    void deriveCompletion();
    // Ζ. Construction (edSynt8) and roof (edSynt9).
    void deriveConstruction();
    void deriveRoof();
    // Η. Co-ownership (edSynt10).
    void deriveCoOwnership();

    // The checked position 1..5, 0 for none.
    int position() const;

    bool rgThesi1 = false;
    bool rgThesi2 = false;
    bool rgThesi3 = false;
    bool rgThesi4 = false;
    bool rgThesi5 = false;
    bool cbBigWalls = false;
    bool rgKataskevi1 = false;
    bool rgKataskevi2 = false;
    bool rgKataskevi3 = false;
    bool cbLamarina = false;
    bool cbSinidioktisia = false;
    NumberField edEpifaneia{3};
    QString edAdeiaDate;  // "YYYY/MM/DD"
    NumberField edPalaiotita{0, NumberField::Kind::Whole};
    int cbEidikes = 0;
    NumberField edDapani{3};
    int cbApoperatosi = 0;

protected:
    explicit StorageSheet(int entType);
    QStringList flagLayout() const override;
    QStringList valueLayout() const override;
    // ENFIA fields shared with the parking space; category and floor are the sheet's own.
    tax::EnfiaInput enfiaOfSpace(int category) const;
};

}  // namespace korvel::sheets
