#pragma once

#include "sheets/BuildingSheet.h"

// Worksheet 2, professional premises (shops, offices): the zone price times the coefficients of
// frontage, floor and entrance, area with the depth criterion and the mezzanine, age by floor,
// special conditions, repair, completion, construction, equipment and co-ownership.
namespace korvel::sheets {

class ProfessionalSheet : public BuildingSheet {
public:
    ProfessionalSheet();

    QString caption() const override;
    int stepCount() const override { return 5; }
    void replayCoefficients() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. Frontage (edSynt1) and the narrow road (edSynt2).
    void deriveFrontage();
    void deriveNarrowRoad();
    // Γ. Floor (edSynt3) and entrance only from inside the building (edSynt4); the area follows.
    void deriveFloor();
    void deriveEntrance();
    // Δ./Ε. Area used after the depth criterion and the mezzanine (edSynt5); thick walls
    // (edSynt6, deriveThickWalls).
    void deriveArea();
    // ΣΤ. Area coefficient (edSynt7).
    void deriveFunctionalUnitArea();
    void deriveAreaCoefficient();
    // Ζ. Age (edSynt8) by floor.
    void deriveAge() override;
    // Η. Special conditions (edSynt9, deriveSpecialStatus) and repair (edSynt10, deriveRepair).
    // Θ. Completion (edSynt11, deriveCompletion) by the premises table.
    // Ι. Construction (edSynt12, deriveConstruction), roof (edSynt13, deriveRoof).
    // ΙΑ. No central heating (edSynt14), no lift (edSynt15), escalators (edSynt16).
    void deriveHeating();
    void deriveLift();
    void deriveEscalators();
    // ΙΒ. Co-ownership (edSynt17, deriveCoOwnership).

    // The area used before the area coefficient: the entered area (× 0,9 with common spaces),
    // beyond the depth limit at half on the ground floor, plus 0,3 of the mezzanine.
    double areaUsed() const;
    // The entered area, × 0,9 with common spaces.
    double grossArea() const;

    bool rgProsopsi1 = false;
    bool rgProsopsi2 = false;
    bool rgProsopsi3 = false;
    bool rgProsopsi4 = false;
    bool rgProsopsi5 = false;
    bool rgProsopsi6 = false;
    bool cbProsopsi7 = false;
    bool rgOrofiKato = false;
    bool rgOrofiPano = false;
    bool cbEisodos = false;
    bool cbMiktiEpifaneia = false;
    bool cbExoplismos1 = false;
    bool cbExoplismos2 = false;
    bool cbExoplismos3 = false;
    QString edOrofos;
    NumberField edMikosPros{3};
    NumberField edPatari{3};
    NumberField edEpifMezoneta{3};
    NumberField edEpifBX{3};
    NumberField edEpifOiko{3};
    NumberField edEpifTotalKtismata{3};

protected:
    QStringList flagLayout() const override;
    QStringList valueLayout() const override;

private:
    int frontageChoice() const;
};

// Γ. The floor coefficient of professional premises on floor 1 and above; 0 when ΣΕ has none.
double PremisesUpperFloorCoefficient(double se, int floor);

// ΣΤ. The area coefficient of professional premises for an area in m².
double PremisesAreaCoefficient(double area);

}  // namespace korvel::sheets
