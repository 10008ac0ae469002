/*
 * Worksheet 4 built on BuildingSheet. The constructor gives the base ten coefficients, the slots
 * of its shared derivations and the auxiliary-space completion rule. It also binds the five
 * position flags as one radio group and wires position and area changes to their derivations.
 * Coefficient 1 comes from the position and ΣΕ, coefficient 2 from the area, and
 * replayCoefficients reruns every derivation when the sheet's inputs change as a whole. The ENFIA
 * input uses category 5, with the floor taken from the position.
 */
#include "sheets/StorageSheet.h"

#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {

StorageSheet::StorageSheet() : StorageSheet(4) {}

// The protected form takes the sheet type, so a sheet deriving from this one keeps the same
// coefficients under its own type. The numbers are the coefficient slots for the base's shared
// derivations.
StorageSheet::StorageSheet(int entType)
    : BuildingSheet(entType, 10,
                    {.thickWalls = 3,
                     .age = 4,
                     .specialStatus = 5,
                     .repair = 6,
                     .completion = 7,
                     .construction = 8,
                     .roof = 9,
                     .coOwnership = 10},
                    CompletionRule::AuxiliarySpace) {
    // Each widget name is bound to the flag member of the same name.
    const std::pair<const char*, bool*> positions[] = {{"rgThesi1", &rgThesi1},
                                                       {"rgThesi2", &rgThesi2},
                                                       {"rgThesi3", &rgThesi3},
                                                       {"rgThesi4", &rgThesi4},
                                                       {"rgThesi5", &rgThesi5}};
    for (const auto& [name, flag] : positions) {
        bind(QString::fromLatin1(name), flag);
    }
    // As one radio group, at most one position is ticked at a time; position() still takes the
    // first set flag.
    bindRadioGroup({QStringLiteral("rgThesi1"), QStringLiteral("rgThesi2"),
                    QStringLiteral("rgThesi3"), QStringLiteral("rgThesi4"),
                    QStringLiteral("rgThesi5")});

    on({QStringLiteral("rgThesi1"), QStringLiteral("rgThesi2"), QStringLiteral("rgThesi3"),
        QStringLiteral("rgThesi4"), QStringLiteral("rgThesi5")},
       [this] { derivePosition(); });
    on({QStringLiteral("edEpifaneia")}, [this] { deriveArea(); });

    // A new sheet shows the completion panel with a finished building.
    coefficient(7).apply(1.00);
}

QString StorageSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Αποθήκης");
}

int StorageSheet::position() const {
    const bool positions[] = {rgThesi1, rgThesi2, rgThesi3, rgThesi4, rgThesi5};
    for (int n = 0; n < 5; ++n) {
        if (positions[n]) {
            return n + 1;
        }
    }
    return 0;
}

// Changes nothing while ΣΕ is not above 0 (NaN included) or no position is set. Positions 1 to 4
// scale ΣΕ: with ΣΕ 1,20 and position 2, coefficient 1 becomes 1,20 × 0,25 = 0,30. Position 5
// always gives 0,15.
void StorageSheet::derivePosition() {
    const double se = working.se.value();
    const int chosen = position();
    if (!(se > 0.0) || chosen == 0) {
        return;
    }
    // A basement entered from inside the building counts 0,15 whatever its ΣΕ.
    static constexpr double kFactor[] = {0.30, 0.25, 0.20, 0.15};
    coefficient(1).apply(chosen == 5 ? 0.15 : se * kFactor[chosen - 1]);
}

void StorageSheet::deriveArea() {
    coefficient(2).applyIf(edEpifaneia.value() > 0.0, edEpifaneia.value());
}

// Less than 1 year leaves coefficient 4 as it was.
void StorageSheet::deriveAge() {
    const int years = enterPermitAge();
    if (years >= 1) {
        coefficient(4).apply(AuxiliarySpaceAgeCoefficient(years));
    }
}

// Reruns every derivation in heading order, with usufruct last, after the sheet's inputs are
// replaced as a whole.
void StorageSheet::replayCoefficients() {
    derivePosition();
    deriveThickWalls();
    deriveArea();
    deriveAge();
    deriveSpecialStatus();
    deriveRepair();
    deriveCompletion();
    deriveConstruction();
    deriveRoof();
    deriveCoOwnership();
    deriveUsufruct();
}

// The area passed on is coefficient 2's value, which deriveArea copies from edEpifaneia only when
// that is above 0.
tax::EnfiaInput StorageSheet::enfiaOfSpace(int category) const {
    tax::EnfiaInput input = enfiaBase(category);
    input.permitYear = YearOf(edAdeiaDate);
    input.area = coefficient(2).value();
    input.specialCode = BuildingSpecialCode(cbEidikes, cbApoperatosi);
    fillEnfiaOwnership(input);
    return input;
}

// Only position 1 gives floor 0. Any other position, and no position at all, gives floor -1.
tax::EnfiaInput StorageSheet::prepareEnfiaInput() const {
    tax::EnfiaInput input = enfiaOfSpace(5);
    // A storage room off the ground floor counts as a basement.
    input.floorNumber = rgThesi1 ? 0 : -1;
    input.floorText = rgThesi1 ? QStringLiteral("0") : QStringLiteral("Υ");
    return input;
}

// The null entry sits between the position flags and the rest, so cbBigWalls starts at index 6.
QStringList StorageSheet::flagLayout() const {
    return {QStringLiteral("rgThesi1"),     QStringLiteral("rgThesi2"),
            QStringLiteral("rgThesi3"),     QStringLiteral("rgThesi4"),
            QStringLiteral("rgThesi5"),     QString(),
            QStringLiteral("cbBigWalls"),   QStringLiteral("rgKataskevi1"),
            QStringLiteral("rgKataskevi2"), QStringLiteral("rgKataskevi3"),
            QStringLiteral("cbLamarina"),   QStringLiteral("cbSinidioktisia")};
}

// A coefficient the sheet lacks leaves an empty name, so edSynt n always sits at index 5 + n and
// the result fields start at index 16.
QStringList StorageSheet::valueLayout() const {
    QStringList names = {QStringLiteral("edEpifaneia"),  QStringLiteral("edAdeiaDate"),
                         QStringLiteral("edPalaiotita"), QStringLiteral("cbEidikes"),
                         QStringLiteral("edDapani"),     QStringLiteral("cbApoperatosi")};
    for (int n = 1; n <= 10; ++n) {
        names.append(hasCoefficient(n) ? QStringLiteral("edSynt%1").arg(n) : QString());
    }
    names << QStringLiteral("edAxia") << QStringLiteral("edAxiameridioy")
          << QStringLiteral("edbasikosEnfia") << QStringLiteral("edAxiaEnfia")
          << QStringLiteral("edSymplEnfia");
    return names;
}

}  // namespace korvel::sheets
