/*
 * Maps a building's age, its completion stage with Τ.ΣΑΟ, and its construction choice to
 * coefficients from fixed tables. The three age functions share AgeBand, which turns years into a
 * five-year band index and clamps it to the table's last row, so each table passes only its own
 * row count.
 */
#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {
namespace {

// The band of an age in years by upper limits of five years: 1–5, 6–10, 11–15, ...
int AgeBand(int years, int bandCount) {
    // Integer division of years − 1 puts 1–5 in band 0 and 6–10 in band 1. For example, 12 years
    // gives 11 / 5 = 2, which the residence table reads as 0,75.
    const int band = (years - 1) / 5;
    // Ages beyond the last band stay in it: 40 years gives band 7, which is clamped to 5 of 6, so
    // a residence gets 0,60.
    return band < bandCount - 1 ? band : bandCount - 1;
}

}  // namespace

double ResidenceAgeCoefficient(int years) {
    static constexpr double kTable[] = {0.90, 0.80, 0.75, 0.70, 0.65, 0.60};
    return kTable[AgeBand(years, 6)];
}

double GroundFloorPremisesAgeCoefficient(int years) {
    static constexpr double kTable[] = {0.95, 0.90, 0.85, 0.80};
    return kTable[AgeBand(years, 4)];
}

double AuxiliarySpaceAgeCoefficient(int years) {
    static constexpr double kTable[] = {0.95, 0.90, 0.85, 0.80, 0.75, 0.70};
    return kTable[AgeBand(years, 6)];
}

double UnfinishedBuildingCoefficient(CompletionTable table, int stage, double tsao) {
    // Rows: foundations and columns, frame, brick walls, plastering, floors. Columns: Τ.ΣΑΟ up
    // to 0,4, up to 1, above 1.
    static constexpr double kResidence[5][3] = {{0.65, 0.40, 0.30},
                                                {0.70, 0.50, 0.40},
                                                {0.75, 0.55, 0.45},
                                                {0.80, 0.65, 0.55},
                                                {0.85, 0.75, 0.70}};
    static constexpr double kPremises[5][3] = {{0.65, 0.45, 0.35},
                                               {0.75, 0.60, 0.50},
                                               {0.80, 0.70, 0.60},
                                               {0.85, 0.75, 0.70},
                                               {0.90, 0.85, 0.80}};
    // The negated comparison also rejects a Τ.ΣΑΟ that is NaN, and 0 tells the caller that the
    // table has no value.
    if (stage < 1 || stage > 5 || !(tsao > 0.0)) {
        return 0.0;
    }
    // The limits are inclusive: 0,4 reads column 0 and 1,0 reads column 1. For example, premises
    // at stage 3 with Τ.ΣΑΟ 0,7 gives kPremises[2][1] = 0,70.
    const int column = tsao <= 0.4 ? 0 : (tsao <= 1.0 ? 1 : 2);
    return table == CompletionTable::Residence ? kResidence[stage - 1][column]
                                               : kPremises[stage - 1][column];
}

double ConstructionCoefficient(int choice) {
    switch (choice) {
        case 1:
            return 1.00;
        case 2:
            return 0.95;
        case 3:
            return 0.70;
        default:
            return 0.0;
    }
}

}  // namespace korvel::sheets
