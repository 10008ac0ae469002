/*
 * Holds the professional-premises worksheet: each user change to a bound field runs the matching
 * derive step, which writes one coefficient (shown and applied, or dropped out at 0) and may hide
 * panels, clear dependent answers or trigger further steps. The floor step drives the entrance and
 * area steps, and the area step drives the area coefficient, so a floor change ripples through
 * them all. Two free functions hold the floor and area tables, and replayCoefficients reruns every
 * step from the current fields. prepareEnfiaInput gathers the same fields into the tax input.
 */
#include "sheets/ProfessionalSheet.h"

#include "common/NumberFormat.h"
#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {
namespace {

// Columns: floors 1 to 4, 5 and above; rows: ΣΕ below 1,5, below 3, below 5, from 5.
constexpr double kUpperFloorTable[4][5] = {{1.20, 1.25, 1.30, 1.35, 1.35},
                                           {1.35, 1.35, 1.30, 1.30, 1.35},
                                           {1.40, 1.35, 1.30, 1.30, 1.35},
                                           {1.45, 1.40, 1.35, 1.35, 1.35}};

}  // namespace

// Rows are ΣΕ bands and columns are floors; floor 5 and every floor above share the last column.
// For example, ΣΕ 2,0 on floor 3 gives band 1, column 2, so 1,30; floor 7 gives 1,35.
double PremisesUpperFloorCoefficient(double se, int floor) {
    // The negated comparison also rejects a NaN ΣΕ, and floor 0 or below has no entry here, so
    // both give 0.
    if (!(se > 0.0) || floor < 1) {
        return 0.0;
    }
    const int band = se < 1.5 ? 0 : (se < 3.0 ? 1 : (se < 5.0 ? 2 : 3));
    return kUpperFloorTable[band][floor >= 5 ? 4 : floor - 1];
}

// Each limit is inclusive: 25 m² gives 1,10, 25,01 m² gives 1,05, and 250 m² gives 0,85.
double PremisesAreaCoefficient(double area) {
    if (area <= 25.0) {
        return 1.10;
    }
    if (area <= 50.0) {
        return 1.05;
    }
    if (area <= 100.0) {
        return 1.00;
    }
    if (area <= 200.0) {
        return 0.90;
    }
    if (area <= 300.0) {
        return 0.85;
    }
    return 0.80;
}

ProfessionalSheet::ProfessionalSheet()
    : BuildingSheet(2, 17,
                    {.thickWalls = 6,
                     .age = 8,
                     .specialStatus = 9,
                     .repair = 10,
                     .completion = 11,
                     .construction = 12,
                     .roof = 13,
                     .coOwnership = 17},
                    CompletionRule::PremisesTable) {
    // Each flag name is bound to its member, so the handlers registered below read and clear these
    // booleans directly.
    const std::pair<const char*, bool*> flags[] = {
        {"rgProsopsi1", &rgProsopsi1},           {"rgProsopsi2", &rgProsopsi2},
        {"rgProsopsi3", &rgProsopsi3},           {"rgProsopsi4", &rgProsopsi4},
        {"rgProsopsi5", &rgProsopsi5},           {"rgProsopsi6", &rgProsopsi6},
        {"cbProsopsi7", &cbProsopsi7},           {"rgOrofiKato", &rgOrofiKato},
        {"rgOrofiPano", &rgOrofiPano},           {"cbEisodos", &cbEisodos},
        {"cbMiktiEpifaneia", &cbMiktiEpifaneia}, {"cbExoplismos1", &cbExoplismos1},
        {"cbExoplismos2", &cbExoplismos2},       {"cbExoplismos3", &cbExoplismos3}};
    for (const auto& [name, flag] : flags) {
        bind(QString::fromLatin1(name), flag);
    }
    const std::pair<const char*, NumberField*> numbers[] = {
        {"edMikosPros", &edMikosPros},       {"edPatari", &edPatari},
        {"edEpifMezoneta", &edEpifMezoneta}, {"edEpifBX", &edEpifBX},
        {"edEpifOiko", &edEpifOiko},         {"edEpifTotalKtismata", &edEpifTotalKtismata}};
    for (const auto& [name, number] : numbers) {
        bind(QString::fromLatin1(name), number);
    }
    bind(QStringLiteral("edOrofos"), &edOrofos);
    // Only one of each group can be set, which frontageChoice relies on when it returns the first
    // set choice.
    bindRadioGroup({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
                    QStringLiteral("rgProsopsi3"), QStringLiteral("rgProsopsi4"),
                    QStringLiteral("rgProsopsi5"), QStringLiteral("rgProsopsi6")});
    bindRadioGroup({QStringLiteral("rgOrofiKato"), QStringLiteral("rgOrofiPano")});

    on({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"), QStringLiteral("rgProsopsi3"),
        QStringLiteral("rgProsopsi4"), QStringLiteral("rgProsopsi5"),
        QStringLiteral("rgProsopsi6")},
       [this] { deriveFrontage(); });
    on({QStringLiteral("cbProsopsi7")}, [this] { deriveNarrowRoad(); });
    on({QStringLiteral("edOrofos"), QStringLiteral("rgOrofiKato"), QStringLiteral("rgOrofiPano")},
       [this] { deriveFloor(); });
    on({QStringLiteral("cbEisodos")}, [this] { deriveEntrance(); });
    on({QStringLiteral("edEpifaneia"), QStringLiteral("cbMiktiEpifaneia"),
        QStringLiteral("edMikosPros"), QStringLiteral("edPatari")},
       [this] { deriveArea(); });
    on({QStringLiteral("edEpifMezoneta")}, [this] { deriveFunctionalUnitArea(); });
    on({QStringLiteral("cbExoplismos1")}, [this] { deriveHeating(); });
    on({QStringLiteral("cbExoplismos2")}, [this] { deriveLift(); });
    on({QStringLiteral("cbExoplismos3")}, [this] { deriveEscalators(); });
    // These fields feed only prepareEnfiaInput, so their handler recomputes no coefficient.
    on({QStringLiteral("edEpifBX"), QStringLiteral("edEpifOiko"),
        QStringLiteral("edEpifTotalKtismata")},
       [] {});
}

QString ProfessionalSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Επαγγελματικής Στέγης");
}

// Returns 1 to 6 for the set frontage choice and 0 when none is set.
int ProfessionalSheet::frontageChoice() const {
    const bool choices[] = {rgProsopsi1, rgProsopsi2, rgProsopsi3,
                            rgProsopsi4, rgProsopsi5, rgProsopsi6};
    for (int n = 0; n < 6; ++n) {
        if (choices[n]) {
            return n + 1;
        }
    }
    return 0;
}

void ProfessionalSheet::deriveFrontage() {
    // Indexed by choice − 1, so choice 2 gives 1,08 and choice 5 gives 0,50.
    static constexpr double kFrontage[] = {1.00, 1.08, 0.80, 0.70, 0.50, 0.70};
    const int choice = frontageChoice();
    if (choice == 0) {
        coefficient(1).dropOut();
    } else {
        coefficient(1).apply(kFrontage[choice - 1]);
    }
    // The narrow road counts only for frontage on roads or common spaces (choices 1 and 2).
    if (choice == 1 || choice == 2) {
        setShown(QStringLiteral("pnProsopsi7"), true);
        deriveNarrowRoad();
        return;
    }
    // Clearing the hidden tick and dropping coefficient 2 keeps a narrow-road 0,80 from staying in
    // the product once the panel is hidden.
    setShown(QStringLiteral("pnProsopsi7"), false);
    cbProsopsi7 = false;
    coefficient(2).dropOut();
}

void ProfessionalSheet::deriveNarrowRoad() {
    coefficient(2).applyIf(cbProsopsi7, 0.80);
}

// Reads ΣΕ from working.se, so the floor coefficient follows both the floor text and ΣΕ.
void ProfessionalSheet::deriveFloor() {
    const QString text = edOrofos.trimmed();
    const std::optional<int> floor = ParseInteger(text);
    const double se = working.se.value();
    double floorCoefficient = 0.0;
    bool basementOrGround = false;
    if (!text.isEmpty() && se > 0.0 && floor) {
        // Floor 99 takes a share of ΣΕ by the chosen radio: with ΣΕ 2,0, rgOrofiKato gives 0,8 and
        // rgOrofiPano gives 1,2; with neither set the value stays 0 and the coefficient drops out.
        if (*floor == 99) {
            basementOrGround = true;
            setShown(QStringLiteral("gbOrofi"), true);
            floorCoefficient = rgOrofiKato ? se * 0.4 : (rgOrofiPano ? se * 0.6 : 0.0);
        } else if (*floor == 0) {
            basementOrGround = true;
            setShown(QStringLiteral("gbOrofi"), false);
            rgOrofiKato = rgOrofiPano = false;
            // On the ground floor ΣΕ itself is the coefficient.
            floorCoefficient = se;
        } else if (*floor >= 1) {
            setShown(QStringLiteral("gbOrofi"), false);
            rgOrofiKato = rgOrofiPano = false;
            floorCoefficient = PremisesUpperFloorCoefficient(se, *floor);
        }
    }
    // A negative floor, unreadable text or ΣΕ of 0 leaves 0 here, so the coefficient drops out.
    coefficient(3).applyIf(floorCoefficient > 0.0, floorCoefficient);
    setShown(QStringLiteral("pnEisodos"), basementOrGround);
    if (basementOrGround) {
        deriveEntrance();
    } else {
        // The entrance tick is cleared only for floors 1 and above; otherwise it is kept, but
        // coefficient 4 still drops out.
        if (floor && *floor >= 1) {
            cbEisodos = false;
        }
        coefficient(4).dropOut();
    }
    // The depth criterion depends on the floor.
    deriveArea();
}

void ProfessionalSheet::deriveEntrance() {
    coefficient(4).applyIf(cbEisodos, 0.80);
}

double ProfessionalSheet::grossArea() const {
    // With common spaces included, 120 m² becomes 108 m².
    return cbMiktiEpifaneia ? edEpifaneia.value() * 0.9 : edEpifaneia.value();
}

double ProfessionalSheet::areaUsed() const {
    double area = grossArea();
    const double length = edMikosPros.value();
    // The depth criterion applies only when the floor text is exactly "0" and a frontage length is
    // entered.
    if (edOrofos == QStringLiteral("0") && length > 0.0) {
        const double limit = 2.0 * length * length;
        if (area > limit) {
            // For example, a length of 5 gives a limit of 50; 108 m² becomes 50 + 58 / 2 = 79, and
            // a mezzanine of 20 m² then adds 6, for 85.
            area = limit + (area - limit) / 2.0;
        }
    }
    if (edPatari.value() > 0.0) {
        area += 0.3 * edPatari.value();
    }
    return area;
}

void ProfessionalSheet::deriveArea() {
    // Coefficient 5 holds the area used in m², not a ratio, and drops out when no area is entered.
    coefficient(5).applyIf(edEpifaneia.value() > 0.0, areaUsed());
    deriveAreaCoefficient();
}

void ProfessionalSheet::deriveFunctionalUnitArea() {
    // A functional-unit area that is positive but smaller than the area used is cleared, so the
    // area coefficient falls back to the area used.
    if (edEpifMezoneta.value() > 0.0 && edEpifMezoneta.value() < coefficient(5).value()) {
        edEpifMezoneta.clear();
    }
    deriveAreaCoefficient();
}

void ProfessionalSheet::deriveAreaCoefficient() {
    // When no area used is shown, the area coefficient drops out as well.
    if (!(coefficient(5).value() > 0.0)) {
        coefficient(7).dropOut();
        return;
    }
    // A functional-unit area, when entered, replaces the area used in the table lookup.
    const double area = edEpifMezoneta.value() > 0.0 ? edEpifMezoneta.value() : areaUsed();
    coefficient(7).apply(PremisesAreaCoefficient(area));
}

void ProfessionalSheet::deriveAge() {
    // When the permit age is under one year, the step returns and coefficient 8 keeps its value.
    const int years = enterPermitAge();
    if (years < 1) {
        return;
    }
    const QString text = edOrofos.trimmed();
    if (text.isEmpty()) {
        return;  // no floor yet: the coefficient keeps its value
    }
    const std::optional<int> floor = ParseInteger(text);
    if (!floor) {
        coefficient(8).dropOut();
    } else if (*floor == 0) {
        coefficient(8).apply(GroundFloorPremisesAgeCoefficient(years));
    } else {
        coefficient(8).apply(ResidenceAgeCoefficient(years));
    }
}

void ProfessionalSheet::deriveHeating() {
    coefficient(14).applyIf(cbExoplismos1, 0.95);
}

void ProfessionalSheet::deriveLift() {
    coefficient(15).applyIf(cbExoplismos2, 0.90);
}

void ProfessionalSheet::deriveEscalators() {
    coefficient(16).applyIf(cbExoplismos3, 1.10);
}

// Reruns every step so each coefficient matches the current fields; frontage precedes the narrow
// road because deriveFrontage may clear cbProsopsi7.
void ProfessionalSheet::replayCoefficients() {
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
    deriveEscalators();
    deriveCoOwnership();
    deriveUsufruct();
}

tax::EnfiaInput ProfessionalSheet::prepareEnfiaInput() const {
    // The ENFIA area is the entered area, ×0,9 with common spaces, without the depth criterion or
    // the mezzanine share, while the auxiliary area adds the mezzanine to edEpifBX.
    tax::EnfiaInput input = enfiaBase(3);
    input.specialCode = BuildingSpecialCode(cbEidikes, cbApoperatosi);
    SetEnfiaFloor(input, edOrofos);
    input.area = grossArea();
    input.auxArea = edPatari.value() + edEpifBX.value();
    input.permitYear = YearOf(edAdeiaDate);
    fillEnfiaOwnership(input);
    // When no total building area is entered, the premises area stands in for it.
    fillEnfiaPlot(input, edEpifOiko.value(),
                  edEpifTotalKtismata.value() > 0.0 ? edEpifTotalKtismata.value() : input.area);
    return input;
}

QStringList ProfessionalSheet::flagLayout() const {
    return {QStringLiteral("rgProsopsi1"),      QStringLiteral("rgProsopsi2"),
            QStringLiteral("rgProsopsi3"),      QStringLiteral("rgProsopsi4"),
            QStringLiteral("rgProsopsi5"),      QStringLiteral("rgProsopsi6"),
            QStringLiteral("cbProsopsi7"),      QStringLiteral("rgOrofiKato"),
            QStringLiteral("rgOrofiPano"),      QStringLiteral("cbEisodos"),
            QStringLiteral("cbMiktiEpifaneia"), QStringLiteral("cbBigWalls"),
            QStringLiteral("rgKataskevi1"),     QStringLiteral("rgKataskevi2"),
            QStringLiteral("rgKataskevi3"),     QStringLiteral("cbLamarina"),
            QStringLiteral("cbExoplismos1"),    QStringLiteral("cbExoplismos2"),
            QStringLiteral("cbExoplismos3"),    QStringLiteral("cbSinidioktisia")};
}

QStringList ProfessionalSheet::valueLayout() const {
    QStringList names = {QStringLiteral("edOrofos"),       QStringLiteral("edMikosPros"),
                         QStringLiteral("edEpifaneia"),    QStringLiteral("edPatari"),
                         QStringLiteral("edEpifMezoneta"), QStringLiteral("edAdeiaDate"),
                         QStringLiteral("edPalaiotita"),   QStringLiteral("cbEidikes"),
                         QStringLiteral("edDapani"),       QStringLiteral("cbApoperatosi")};
    // One edSynt name for each of the 17 coefficients.
    for (int n = 1; n <= 17; ++n) {
        names.append(QStringLiteral("edSynt%1").arg(n));
    }
    names << QStringLiteral("edAxia") << QStringLiteral("edAxiameridioy")
          << QStringLiteral("edbasikosEnfia") << QStringLiteral("edAxiaEnfia")
          << QStringLiteral("edSymplEnfia") << QStringLiteral("edEpifBX")
          << QStringLiteral("edEpifOiko") << QStringLiteral("edEpifTotalKtismata");
    return names;
}

}  // namespace korvel::sheets
