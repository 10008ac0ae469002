#pragma once

#include "sheets/SheetModel.h"

// Worksheet 1, residence or apartment: the zone price times the coefficients of frontage, floor,
// area, age, special status, repair, completion, construction, equipment and co-ownership.
namespace korvel::sheets {

class ResidenceSheet : public SheetModel {
public:
    ResidenceSheet();

    QString caption() const override;
    int stepCount() const override { return 5; }
    void replayCoefficients() override;
    double computeSheetValue() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Frontage (edSynt1) and the narrow road (edSynt2).
    void deriveFrontage();
    void deriveNarrowRoad();
    // Γ. Floor (edSynt3) by the ΣΕ band.
    void deriveFloor();
    // Δ. Area used (edSynt4) and thick walls (edSynt5).
    void deriveArea();
    void deriveThickWalls();
    // Ε. Area coefficient (edSynt6), after a functional-unit area smaller than the area used is
    // cleared.
    void deriveFunctionalUnitArea();
    void deriveAreaCoefficient();
    // ΣΤ. Age (edSynt7) from the permit date.
    void deriveAge();
    // Ζ. Special status (edSynt8) and repair (edSynt9).
    void deriveSpecialStatus();
    void deriveRepair();
    // Η. Completion (edSynt10).
    void deriveCompletion();
    // Θ. Construction (edSynt11) and roof (edSynt12).
    void deriveConstruction();
    void deriveRoof();
    // Ι. No central heating (edSynt13), above the second floor without lift (edSynt14).
    void deriveHeating();
    void deriveLift();
    // ΙΑ. Co-ownership (edSynt15).
    void deriveCoOwnership();

    // The area used: the entered area, × 0,9 when it includes common spaces.
    double areaUsed() const;

    bool rgProsopsi1 = false;
    bool rgProsopsi2 = false;
    bool rgProsopsi3 = false;
    bool cbProsopsi4 = false;
    bool cbMiktiEpifaneia = false;
    bool cbBigWalls = false;
    bool rgKataskevi1 = false;
    bool rgKataskevi2 = false;
    bool rgKataskevi3 = false;
    bool cbLamarina = false;
    bool cbExoplismos1 = false;
    bool cbExoplismos2 = false;
    bool cbSinidioktisia = false;
    bool cbMonokatoikia = false;
    QString edOrofos;
    NumberField edEpifaneia{3};
    NumberField edEpifMezoneta{3};
    QString edAdeiaDate;  // "YYYY/MM/DD"
    NumberField edPalaiotita{0, NumberField::Kind::Whole};
    int cbEidikes = 0;
    NumberField edDapani{3};
    int cbApoperatosi = 0;
    NumberField edEpifBX{3};
    NumberField edEpifOiko{3};
    NumberField edEpifTotalKtismata{3};

protected:
    QStringList flagLayout() const override;
    QStringList valueLayout() const override;
};

// Γ. The floor coefficient of a residence: floor 99 is the basement; 0 when the floor or ΣΕ has
// none.
double ResidenceFloorCoefficient(double se, int floor);

// Ε. The area coefficient of a residence for an area in m².
double ResidenceAreaCoefficient(double area);

}  // namespace korvel::sheets
