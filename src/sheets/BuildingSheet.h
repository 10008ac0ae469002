#pragma once

#include "sheets/SheetModel.h"

// What the building worksheets (residence, professional premises, storage room, parking space)
// have in common: the questions of thick walls, age, special status, repair, completion,
// construction, roof and co-ownership, each on the sheet's own coefficient number, and the value
// as the zone price times the coefficients with the repair cost applied last.
namespace korvel::sheets {

// How a building worksheet reads the completion stage (cbApoperatosi).
enum class CompletionRule {
    // Stage 0 is a finished building (1,00); an unfinished one reads the table of its building
    // with the Τ.ΣΑΟ. Without a Τ.ΣΑΟ, or with a stage outside the table, the coefficient keeps
    // its previous value.
    ResidenceTable,
    PremisesTable,
    // Stages 0..3 give 1,00, 0,80, 0,85 and 0,90; the panel is always shown.
    AuxiliarySpace,
};

// The coefficient number (edSyntN) of each shared question on a building worksheet.
struct BuildingCoefficientNumbers {
    int thickWalls = 0;
    int age = 0;
    int specialStatus = 0;
    int repair = 0;
    int completion = 0;
    int construction = 0;
    int roof = 0;
    int coOwnership = 0;
};

class BuildingSheet : public SheetModel {
public:
    // The zone price times every coefficient above 0 but the repair one, then the repair cost.
    double computeSheetValue() override;

    // Age from the permit date, by the sheet's own table.
    virtual void deriveAge() = 0;
    // Thick walls: 0,90.
    void deriveThickWalls();
    // Special status: listed 0,80, expropriation 0,75.
    void deriveSpecialStatus();
    // Repair: shown with a repair cost above 0, its value set by the sheet value.
    void deriveRepair();
    // Completion, by the sheet's completion rule.
    void deriveCompletion();
    // Construction by frame, walls or makeshift; with none chosen the coefficient keeps its value.
    void deriveConstruction();
    // Sheet-metal roof: 0,80.
    void deriveRoof();
    // Co-ownership: 0,90.
    void deriveCoOwnership();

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
    BuildingSheet(int entType, int coefficientCount, const BuildingCoefficientNumbers& numbers,
                  CompletionRule completion);

    // Enters the building's age in whole years from the permit date into edPalaiotita and
    // returns it; below one year the age coefficient drops out.
    int enterPermitAge();

private:
    BuildingCoefficientNumbers numbers_;
    CompletionRule completion_;
};

}  // namespace korvel::sheets
