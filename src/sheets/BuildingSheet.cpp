/*
 * Implements the questions that every building worksheet shares, each writing to the coefficient
 * number that the concrete sheet passes in its BuildingCoefficientNumbers. The constructor binds
 * the form fields to the public members and ties each field, or the three construction radios as
 * one group, to its derive method. The age derivation is left to the concrete sheet, which can use
 * enterPermitAge. Each derive method applies a value to its coefficient, drops it out, or leaves
 * it as it was, and computeSheetValue multiplies the zone price by what is set, with the repair
 * cost applied last.
 */
#include "sheets/BuildingSheet.h"

#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {

BuildingSheet::BuildingSheet(int entType, int coefficientCount,
                             const BuildingCoefficientNumbers& numbers, CompletionRule completion)
    : SheetModel(entType, coefficientCount), numbers_(numbers), completion_(completion) {
    // The bool fields are bound by one loop; the number, text and choice fields follow one by one
    // because their members differ in type.
    const std::pair<const char*, bool*> flags[] = {
        {"cbBigWalls", &cbBigWalls},     {"rgKataskevi1", &rgKataskevi1},
        {"rgKataskevi2", &rgKataskevi2}, {"rgKataskevi3", &rgKataskevi3},
        {"cbLamarina", &cbLamarina},     {"cbSinidioktisia", &cbSinidioktisia}};
    for (const auto& [name, flag] : flags) {
        bind(QString::fromLatin1(name), flag);
    }
    bind(QStringLiteral("edEpifaneia"), &edEpifaneia);
    bind(QStringLiteral("edAdeiaDate"), &edAdeiaDate);
    bind(QStringLiteral("edPalaiotita"), &edPalaiotita);
    bind(QStringLiteral("cbEidikes"), &cbEidikes);
    bind(QStringLiteral("edDapani"), &edDapani);
    bind(QStringLiteral("cbApoperatosi"), &cbApoperatosi);
    bindRadioGroup({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
                    QStringLiteral("rgKataskevi3")});

    on({QStringLiteral("cbBigWalls")}, [this] { deriveThickWalls(); });
    on({QStringLiteral("edAdeiaDate")}, [this] { deriveAge(); });
    on({QStringLiteral("cbEidikes")}, [this] { deriveSpecialStatus(); });
    on({QStringLiteral("edDapani")}, [this] { deriveRepair(); });
    on({QStringLiteral("cbApoperatosi")}, [this] { deriveCompletion(); });
    on({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
        QStringLiteral("rgKataskevi3")},
       [this] { deriveConstruction(); });
    on({QStringLiteral("cbLamarina")}, [this] { deriveRoof(); });
    on({QStringLiteral("cbSinidioktisia")}, [this] { deriveCoOwnership(); });
}

int BuildingSheet::enterPermitAge() {
    const int years = permitAge(edAdeiaDate);
    edPalaiotita.set(years);
    // A permit less than one year old gives no age coefficient, but the years are still written
    // and returned.
    if (years < 1) {
        coefficient(numbers_.age).dropOut();
    }
    return years;
}

void BuildingSheet::deriveThickWalls() {
    coefficient(numbers_.thickWalls).applyIf(cbBigWalls, 0.90);
}

void BuildingSheet::deriveSpecialStatus() {
    Coefficient& special = coefficient(numbers_.specialStatus);
    // Any value other than 1 or 2, including 0 for no choice, drops the coefficient out.
    if (cbEidikes == 1) {
        special.apply(0.80);
    } else if (cbEidikes == 2) {
        special.apply(0.75);
    } else {
        special.dropOut();
    }
}

void BuildingSheet::deriveRepair() {
    if (edDapani.value() > 0.0) {
        coefficient(numbers_.repair).shown = true;
        // The returned value is not used here; the call runs ApplyRepairCost against the repair
        // coefficient that is now shown.
        computeSheetValue();
    } else {
        coefficient(numbers_.repair).dropOut();
    }
}

void BuildingSheet::deriveCompletion() {
    Coefficient& completion = coefficient(numbers_.completion);
    if (completion_ == CompletionRule::AuxiliarySpace) {
        static constexpr double kStages[] = {1.00, 0.80, 0.85, 0.90};
        // A stage outside 0..3 leaves the applied value as it was, while the panel is still shown.
        if (cbApoperatosi >= 0 && cbApoperatosi <= 3) {
            completion.apply(kStages[cbApoperatosi]);
        }
        completion.shown = true;
        return;
    }
    if (cbApoperatosi == 0) {
        completion.apply(1.00);
        return;
    }
    // AuxiliarySpace has already returned above, so any rule other than ResidenceTable here is
    // PremisesTable. For example, a residence at stage 2 with Τ.ΣΑΟ 1,2 gives 0,40.
    const CompletionTable table = completion_ == CompletionRule::ResidenceTable
                                      ? CompletionTable::Residence
                                      : CompletionTable::Premises;
    const double unfinished =
        UnfinishedBuildingCoefficient(table, cbApoperatosi, working.tsao.value());
    // Without a Τ.ΣΑΟ the coefficient keeps its previous value.
    if (unfinished > 0.0) {
        completion.apply(unfinished);
    }
}

void BuildingSheet::deriveConstruction() {
    // When several flags are set, the lowest-numbered one wins; with none set, choice is 0 and the
    // coefficient is left unchanged.
    const int choice = rgKataskevi1 ? 1 : (rgKataskevi2 ? 2 : (rgKataskevi3 ? 3 : 0));
    if (choice > 0) {
        coefficient(numbers_.construction).apply(ConstructionCoefficient(choice));
    }
}

void BuildingSheet::deriveRoof() {
    coefficient(numbers_.roof).applyIf(cbLamarina, 0.80);
}

void BuildingSheet::deriveCoOwnership() {
    coefficient(numbers_.coOwnership).applyIf(cbSinidioktisia, 0.90);
}

double BuildingSheet::computeSheetValue() {
    double value = working.zonePrice.value();
    for (int n = 1; n <= coefficientCount(); ++n) {
        // Coefficients at 0 are skipped rather than zeroing the value, and the repair coefficient
        // is left for ApplyRepairCost below. For example, a zone price of 1000 with 0,90 and 0,80
        // set gives 720 before repair.
        if (n != numbers_.repair && hasCoefficient(n) && coefficient(n).value() > 0.0) {
            value *= coefficient(n).value();
        }
    }
    value = ApplyRepairCost(value, edDapani.value(), coefficient(numbers_.repair));
    // A result of 1 or less is reported as 0.
    return value > 1.0 ? value : 0.0;
}

}  // namespace korvel::sheets
