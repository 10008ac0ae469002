/*
 * Holds the residence worksheet: handlers bound to the fields run derive steps that set or drop
 * the numbered coefficients, with the floor and area tables kept as free functions. The area step
 * stores the area used in coefficient 4 and then drives the area coefficient, which may instead
 * use a larger functional-unit area. replayCoefficients reruns all steps, and prepareEnfiaInput
 * reads the area back from coefficient 4.
 */
#include "sheets/ResidenceSheet.h"

#include "common/NumberFormat.h"
#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {
namespace {

// Columns: basement (99), ground floor, floors 1 to 5, 6 and above; rows: ΣΕ below 1,5, below 3,
// below 5, from 5.
constexpr double kFloorTable[4][8] = {{0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25},
                                      {0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25},
                                      {0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25},
                                      {0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25}};

// Maps ΣΕ to a table row: 1,4 gives 0, 3,0 gives 2 (3,0 is not below 3), and 7 gives 3.
int SeBand(double se) {
    return se < 1.5 ? 0 : (se < 3.0 ? 1 : (se < 5.0 ? 2 : 3));
}

}  // namespace

double ResidenceFloorCoefficient(double se, int floor) {
    // The negated comparison also rejects a NaN ΣΕ.
    if (!(se > 0.0) || floor < 0) {
        return 0.0;
    }
    // Floor 99 takes column 0, floors 0 to 5 take floor + 1, and 6 and above (100 included) take
    // column 7. For example, ΣΕ 4 on the ground floor gives row 2, column 1, so 1,25.
    const int column = floor == 99 ? 0 : (floor >= 6 ? 7 : floor + 1);
    return kFloorTable[SeBand(se)][column];
}

// Not monotonic: 20 m² gives 1,05, 80 m² gives 1,00, 150 m² gives 1,05 again, and 600 m² gives
// 1,30.
double ResidenceAreaCoefficient(double area) {
    if (area <= 25.0) {
        return 1.05;
    }
    if (area <= 100.0) {
        return 1.00;
    }
    if (area <= 200.0) {
        return 1.05;
    }
    if (area <= 300.0) {
        return 1.10;
    }
    if (area <= 500.0) {
        return 1.20;
    }
    return 1.30;
}

ResidenceSheet::ResidenceSheet()
    : BuildingSheet(1, 15,
                    {.thickWalls = 5,
                     .age = 7,
                     .specialStatus = 8,
                     .repair = 9,
                     .completion = 10,
                     .construction = 11,
                     .roof = 12,
                     .coOwnership = 15},
                    CompletionRule::ResidenceTable) {
    bind(QStringLiteral("rgProsopsi1"), &rgProsopsi1);
    bind(QStringLiteral("rgProsopsi2"), &rgProsopsi2);
    bind(QStringLiteral("rgProsopsi3"), &rgProsopsi3);
    bind(QStringLiteral("cbProsopsi4"), &cbProsopsi4);
    bind(QStringLiteral("cbMiktiEpifaneia"), &cbMiktiEpifaneia);
    bind(QStringLiteral("cbExoplismos1"), &cbExoplismos1);
    bind(QStringLiteral("cbExoplismos2"), &cbExoplismos2);
    bind(QStringLiteral("cbMonokatoikia"), &cbMonokatoikia);
    bind(QStringLiteral("edOrofos"), &edOrofos);
    bind(QStringLiteral("edEpifMezoneta"), &edEpifMezoneta);
    bind(QStringLiteral("edEpifBX"), &edEpifBX);
    bind(QStringLiteral("edEpifOiko"), &edEpifOiko);
    bind(QStringLiteral("edEpifTotalKtismata"), &edEpifTotalKtismata);
    // Only one frontage radio can be set at a time, which deriveFrontage relies on.
    bindRadioGroup({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
                    QStringLiteral("rgProsopsi3")});

    on({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
        QStringLiteral("rgProsopsi3")},
       [this] { deriveFrontage(); });
    on({QStringLiteral("cbProsopsi4")}, [this] { deriveNarrowRoad(); });
    on({QStringLiteral("edOrofos")}, [this] { deriveFloor(); });
    on({QStringLiteral("edEpifaneia"), QStringLiteral("cbMiktiEpifaneia")},
       [this] { deriveArea(); });
    on({QStringLiteral("edEpifMezoneta")}, [this] { deriveFunctionalUnitArea(); });
    on({QStringLiteral("cbExoplismos1")}, [this] { deriveHeating(); });
    on({QStringLiteral("cbExoplismos2")}, [this] { deriveLift(); });
    // The ENFIA-only fields change nothing but the tax.
    on({QStringLiteral("edEpifBX"), QStringLiteral("edEpifOiko"),
        QStringLiteral("edEpifTotalKtismata"), QStringLiteral("cbMonokatoikia")},
       [] {});
}

QString ResidenceSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Κατοικίας - Διαμερίσματος");
}

// Choices 1 and 2 give 1,00 and 1,05 and show the narrow-road panel, then re-derive the narrow
// road from its kept tick.
void ResidenceSheet::deriveFrontage() {
    if (rgProsopsi1 || rgProsopsi2) {
        coefficient(1).apply(rgProsopsi1 ? 1.00 : 1.05);
        setShown(QStringLiteral("pnProsopsi4"), true);
        deriveNarrowRoad();
        return;
    }
    // Choice 3 gives 0,80; with no choice the coefficient drops out. The narrow-road tick is
    // cleared in both cases so it cannot stay in the product.
    coefficient(1).applyIf(rgProsopsi3, 0.80);
    setShown(QStringLiteral("pnProsopsi4"), false);
    cbProsopsi4 = false;
    coefficient(2).dropOut();
}

void ResidenceSheet::deriveNarrowRoad() {
    coefficient(2).applyIf(cbProsopsi4, 0.80);
}

void ResidenceSheet::deriveFloor() {
    const QString text = edOrofos.trimmed();
    const std::optional<int> floor = ParseInteger(text);
    // Empty or unreadable floor text gives 0, as does any floor or ΣΕ the table has no entry for,
    // so the coefficient drops out.
    const double coefficientValue =
        text.isEmpty() || !floor ? 0.0 : ResidenceFloorCoefficient(working.se.value(), *floor);
    coefficient(3).applyIf(coefficientValue > 0.0, coefficientValue);
}

double ResidenceSheet::areaUsed() const {
    return cbMiktiEpifaneia ? edEpifaneia.value() * 0.9 : edEpifaneia.value();
}

void ResidenceSheet::deriveArea() {
    // Coefficient 4 holds the area used in m², not a ratio: 100 m² with common spaces stores 90.
    coefficient(4).applyIf(edEpifaneia.value() > 0.0, areaUsed());
    deriveAreaCoefficient();
}

void ResidenceSheet::deriveFunctionalUnitArea() {
    // A functional-unit area smaller than the area used is cleared; a larger one is kept, so 120
    // m² against 90 m² gives the area coefficient 1,05.
    if (edEpifMezoneta.value() > 0.0 && edEpifMezoneta.value() < coefficient(4).value()) {
        edEpifMezoneta.clear();
    }
    deriveAreaCoefficient();
}

void ResidenceSheet::deriveAreaCoefficient() {
    // The area coefficient drops out whenever no area is entered.
    if (!(edEpifaneia.value() > 0.0)) {
        coefficient(6).dropOut();
        return;
    }
    const double area = edEpifMezoneta.value() > 0.0 ? edEpifMezoneta.value() : areaUsed();
    coefficient(6).apply(ResidenceAreaCoefficient(area));
}

void ResidenceSheet::deriveAge() {
    const int years = enterPermitAge();
    // When the permit age is under one year, coefficient 7 keeps its value.
    if (years >= 1) {
        coefficient(7).apply(ResidenceAgeCoefficient(years));
    }
}

void ResidenceSheet::deriveHeating() {
    coefficient(13).applyIf(cbExoplismos1, 0.95);
}

void ResidenceSheet::deriveLift() {
    coefficient(14).applyIf(cbExoplismos2, 0.90);
}

// Reruns every step so each coefficient matches the current fields; frontage runs first because it
// may clear the narrow-road tick.
void ResidenceSheet::replayCoefficients() {
    deriveFrontage();
    deriveNarrowRoad();
    deriveFloor();
    deriveThickWalls();
    deriveArea();
    deriveArea();
    deriveFunctionalUnitArea();
    deriveAge();
    deriveSpecialStatus();
    deriveRepair();
    deriveCompletion();
    deriveConstruction();
    deriveRoof();
    deriveHeating();
    deriveLift();
    deriveCoOwnership();
    deriveUsufruct();
}

tax::EnfiaInput ResidenceSheet::prepareEnfiaInput() const {
    // cbMonokatoikia changes the base code passed to enfiaBase from 1 to 2.
    tax::EnfiaInput input = enfiaBase(cbMonokatoikia ? 2 : 1);
    input.specialCode = BuildingSpecialCode(cbEidikes, cbApoperatosi);
    SetEnfiaFloor(input, edOrofos);
    // The area is read back from coefficient 4, so it is the area used, ×0,9 with common spaces,
    // and 0 when no area is entered.
    input.area = coefficient(4).value();
    input.auxArea = edEpifBX.value();
    input.permitYear = YearOf(edAdeiaDate);
    fillEnfiaOwnership(input);
    fillEnfiaPlot(
        input, edEpifOiko.value(),
        edEpifTotalKtismata.value() > 0.0 ? edEpifTotalKtismata.value() : coefficient(4).value());
    return input;
}

QStringList ResidenceSheet::flagLayout() const {
    return {QStringLiteral("rgProsopsi1"),      QStringLiteral("rgProsopsi2"),
            QStringLiteral("rgProsopsi3"),      QStringLiteral("cbProsopsi4"),
            QStringLiteral("cbMiktiEpifaneia"), QStringLiteral("cbBigWalls"),
            QStringLiteral("rgKataskevi1"),     QStringLiteral("rgKataskevi2"),
            QStringLiteral("rgKataskevi3"),     QStringLiteral("cbLamarina"),
            QStringLiteral("cbExoplismos1"),    QStringLiteral("cbExoplismos2"),
            QStringLiteral("cbSinidioktisia"),  QStringLiteral("cbMonokatoikia")};
}

QStringList ResidenceSheet::valueLayout() const {
    QStringList names = {QStringLiteral("edOrofos"),       QStringLiteral("edEpifaneia"),
                         QStringLiteral("edEpifMezoneta"), QStringLiteral("edAdeiaDate"),
                         QStringLiteral("edPalaiotita"),   QStringLiteral("cbEidikes"),
                         QStringLiteral("edDapani"),       QStringLiteral("cbApoperatosi")};
    // One edSynt name for each of the 15 coefficients.
    for (int n = 1; n <= 15; ++n) {
        names.append(QStringLiteral("edSynt%1").arg(n));
    }
    names << QStringLiteral("edAxia") << QStringLiteral("edAxiameridioy")
          << QStringLiteral("edbasikosEnfia") << QStringLiteral("edAxiaEnfia")
          << QStringLiteral("edSymplEnfia") << QStringLiteral("edEpifBX")
          << QStringLiteral("edEpifOiko") << QStringLiteral("edEpifTotalKtismata");
    return names;
}

}  // namespace korvel::sheets
