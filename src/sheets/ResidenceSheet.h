#pragma once

#include "sheets/BuildingSheet.h"

// Worksheet 1, residence or apartment: the zone price times the coefficients of frontage, floor,
// area, age, special status, repair, completion, construction, equipment and co-ownership.
namespace korvel::sheets {

class ResidenceSheet : public BuildingSheet {
public:
    ResidenceSheet();

    QString caption() const override;
    int stepCount() const override { return 5; }
    void replayCoefficients() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Frontage (edSynt1) and the narrow road (edSynt2).
    void deriveFrontage();
    void deriveNarrowRoad();
    // Γ. Floor (edSynt3) by the ΣΕ band.
    void deriveFloor();
    // Δ. Area used (edSynt4) and thick walls (edSynt5, deriveThickWalls).
    void deriveArea();
    // Ε. Area coefficient (edSynt6), after a functional-unit area smaller than the area used is
    // cleared.
    void deriveFunctionalUnitArea();
    void deriveAreaCoefficient();
    // ΣΤ. Age (edSynt7) from the permit date.
    void deriveAge() override;
    // Ζ. Special status (edSynt8, deriveSpecialStatus) and repair (edSynt9, deriveRepair).
    // Η. Completion (edSynt10, deriveCompletion) by the residence table.
    // Θ. Construction (edSynt11, deriveConstruction) and roof (edSynt12, deriveRoof).
    // Ι. No central heating (edSynt13), above the second floor without lift (edSynt14).
    void deriveHeating();
    void deriveLift();
    // ΙΑ. Co-ownership (edSynt15, deriveCoOwnership).

    // The area used: the entered area, × 0,9 when it includes common spaces.
    double areaUsed() const;

    bool rgProsopsi1 = false;
    bool rgProsopsi2 = false;
    bool rgProsopsi3 = false;
    bool cbProsopsi4 = false;
    bool cbMiktiEpifaneia = false;
    bool cbExoplismos1 = false;
    bool cbExoplismos2 = false;
    bool cbMonokatoikia = false;
    QString edOrofos;
    NumberField edEpifMezoneta{3};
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
