/*
 * Parking-space worksheet built on StorageSheet, constructed with 5. It replaces the position
 * coefficient with a lookup by position and ΣΕ band, removes coefficient 3 and the thick-walls
 * binding, and maps its position radios to an ENFIA floor. replayCoefficients reruns the inherited
 * derive steps after its own position step.
 */
#include "sheets/ParkingSheet.h"

namespace korvel::sheets {

double ParkingPositionCoefficient(int position, double se) {
    // Columns: ΣΕ up to 1, up to 2, up to 3, above 3; a band limit belongs to the lower band.
    static constexpr double kTable[5][4] = {{0.20, 0.25, 0.30, 0.35},
                                            {0.30, 0.35, 0.40, 0.45},
                                            {0.25, 0.30, 0.35, 0.40},
                                            {0.10, 0.10, 0.10, 0.10},
                                            {0.15, 0.15, 0.15, 0.15}};
    // The negated test also rejects a ΣΕ that is not a number.
    if (position < 1 || position > 5 || !(se > 0.0)) {
        return 0.0;
    }
    // A ΣΕ of exactly 2.0 stays in band 1, while 2.5 falls in band 2; for position 2, a ΣΕ of 2.5
    // gives 0.40.
    const int band = se <= 1.0 ? 0 : (se <= 2.0 ? 1 : (se <= 3.0 ? 2 : 3));
    return kTable[position - 1][band];
}

ParkingSheet::ParkingSheet() : StorageSheet(5) {
    removeCoefficient(3);
    unbind(QStringLiteral("cbBigWalls"));
}

QString ParkingSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Θέσης Στάθμευσης");
}

void ParkingSheet::derivePosition() {
    const double coefficientValue = ParkingPositionCoefficient(position(), working.se.value());
    // When the lookup gives 0 (a position outside 1..5 or a ΣΕ that is not positive), coefficient
    // 1 is left as it was rather than dropped out.
    if (coefficientValue > 0.0) {
        coefficient(1).apply(coefficientValue);
    }
}

void ParkingSheet::replayCoefficients() {
    derivePosition();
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

tax::EnfiaInput ParkingSheet::prepareEnfiaInput() const {
    tax::EnfiaInput input = enfiaOfSpace(6);
    // Ground floor, open space, pilotis and no position all count as floor 0.
    input.floorNumber = rgThesi1 ? -1 : (rgThesi3 ? 1 : 0);
    input.floorText =
        input.floorNumber == -1 ? QStringLiteral("Υ") : QString::number(input.floorNumber);
    return input;
}

QStringList ParkingSheet::flagLayout() const {
    // The two empty entries leave positions 5 and 6 without a flag, so rgKataskevi1 stays at
    // position 7.
    return {QStringLiteral("rgThesi1"),
            QStringLiteral("rgThesi2"),
            QStringLiteral("rgThesi3"),
            QStringLiteral("rgThesi4"),
            QStringLiteral("rgThesi5"),
            QString(),
            QString(),
            QStringLiteral("rgKataskevi1"),
            QStringLiteral("rgKataskevi2"),
            QStringLiteral("rgKataskevi3"),
            QStringLiteral("cbLamarina"),
            QStringLiteral("cbSinidioktisia")};
}

}  // namespace korvel::sheets
