#include "sheets/StorageSheet.h"

#include "sheets/BuildingCoefficients.h"

namespace korvel::sheets {

StorageSheet::StorageSheet() : StorageSheet(4) {}

StorageSheet::StorageSheet(int entType) : SheetModel(entType, 10) {
    const std::pair<const char*, bool*> flags[] = {{"rgThesi1", &rgThesi1},
                                                   {"rgThesi2", &rgThesi2},
                                                   {"rgThesi3", &rgThesi3},
                                                   {"rgThesi4", &rgThesi4},
                                                   {"rgThesi5", &rgThesi5},
                                                   {"cbBigWalls", &cbBigWalls},
                                                   {"rgKataskevi1", &rgKataskevi1},
                                                   {"rgKataskevi2", &rgKataskevi2},
                                                   {"rgKataskevi3", &rgKataskevi3},
                                                   {"cbLamarina", &cbLamarina},
                                                   {"cbSinidioktisia", &cbSinidioktisia}};
    for (const auto& [name, flag] : flags) {
        bind(QString::fromLatin1(name), flag);
    }
    bind(QStringLiteral("edEpifaneia"), &edEpifaneia);
    bind(QStringLiteral("edAdeiaDate"), &edAdeiaDate);
    bind(QStringLiteral("edPalaiotita"), &edPalaiotita);
    bind(QStringLiteral("cbEidikes"), &cbEidikes);
    bind(QStringLiteral("edDapani"), &edDapani);
    bind(QStringLiteral("cbApoperatosi"), &cbApoperatosi);
    bindRadioGroup({QStringLiteral("rgThesi1"), QStringLiteral("rgThesi2"),
                    QStringLiteral("rgThesi3"), QStringLiteral("rgThesi4"),
                    QStringLiteral("rgThesi5")});
    bindRadioGroup({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
                    QStringLiteral("rgKataskevi3")});

    on({QStringLiteral("rgThesi1"), QStringLiteral("rgThesi2"), QStringLiteral("rgThesi3"),
        QStringLiteral("rgThesi4"), QStringLiteral("rgThesi5")},
       [this] { derivePosition(); });
    on({QStringLiteral("cbBigWalls")}, [this] { deriveThickWalls(); });
    on({QStringLiteral("edEpifaneia")}, [this] { deriveArea(); });
    on({QStringLiteral("edAdeiaDate")}, [this] { deriveAge(); });
    on({QStringLiteral("cbEidikes")}, [this] { deriveSpecialStatus(); });
    on({QStringLiteral("edDapani")}, [this] { deriveRepair(); });
    on({QStringLiteral("cbApoperatosi")}, [this] { deriveCompletion(); });
    on({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
        QStringLiteral("rgKataskevi3")},
       [this] { deriveConstruction(); });
    on({QStringLiteral("cbLamarina")}, [this] { deriveRoof(); });
    on({QStringLiteral("cbSinidioktisia")}, [this] { deriveCoOwnership(); });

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
    if (edEpifaneia.value() > 0.0) {
        coefficient(2).apply(edEpifaneia.value());
    } else {
        coefficient(2).dropOut();
    }
}

void StorageSheet::deriveThickWalls() {
    if (cbBigWalls) {
        coefficient(3).apply(0.90);
    } else {
        coefficient(3).dropOut();
    }
}

void StorageSheet::deriveAge() {
    const int years = permitAge(edAdeiaDate);
    edPalaiotita.set(years);
    if (years < 1) {
        coefficient(4).dropOut();
    } else {
        coefficient(4).apply(AuxiliarySpaceAgeCoefficient(years));
    }
}

void StorageSheet::deriveSpecialStatus() {
    if (cbEidikes == 1) {
        coefficient(5).apply(0.80);
    } else if (cbEidikes == 2) {
        coefficient(5).apply(0.75);
    } else {
        coefficient(5).dropOut();
    }
}

void StorageSheet::deriveRepair() {
    if (edDapani.value() > 0.0) {
        coefficient(6).shown = true;
        computeSheetValue();
    } else {
        coefficient(6).dropOut();
    }
}

void StorageSheet::deriveCompletion() {
    static constexpr double kStages[] = {1.00, 0.80, 0.85, 0.90};
    if (cbApoperatosi >= 0 && cbApoperatosi <= 3) {
        coefficient(7).apply(kStages[cbApoperatosi]);
    }
    coefficient(7).shown = true;
}

void StorageSheet::deriveConstruction() {
    const int choice = rgKataskevi1 ? 1 : (rgKataskevi2 ? 2 : (rgKataskevi3 ? 3 : 0));
    if (choice > 0) {
        coefficient(8).apply(ConstructionCoefficient(choice));
    }
}

void StorageSheet::deriveRoof() {
    if (cbLamarina) {
        coefficient(9).apply(0.80);
    } else {
        coefficient(9).dropOut();
    }
}

void StorageSheet::deriveCoOwnership() {
    if (cbSinidioktisia) {
        coefficient(10).apply(0.90);
    } else {
        coefficient(10).dropOut();
    }
}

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

double StorageSheet::computeSheetValue() {
    double value = working.zonePrice.value();
    for (int n = 1; n <= 10; ++n) {
        if (n != 6 && hasCoefficient(n) && coefficient(n).value() > 0.0) {
            value *= coefficient(n).value();
        }
    }
    value = ApplyRepairCost(value, edDapani.value(), coefficient(6));
    return value > 1.0 ? value : 0.0;
}

tax::EnfiaInput StorageSheet::enfiaOfSpace(int category) const {
    tax::EnfiaInput input = enfiaBase(category);
    input.permitYear = YearOf(edAdeiaDate);
    input.area = coefficient(2).value();
    input.specialCode = BuildingSpecialCode(cbEidikes, cbApoperatosi);
    fillEnfiaOwnership(input);
    return input;
}

tax::EnfiaInput StorageSheet::prepareEnfiaInput() const {
    tax::EnfiaInput input = enfiaOfSpace(5);
    // A storage room off the ground floor counts as a basement.
    input.floorNumber = rgThesi1 ? 0 : -1;
    input.floorText = rgThesi1 ? QStringLiteral("0") : QStringLiteral("Υ");
    return input;
}

QStringList StorageSheet::flagLayout() const {
    return {QStringLiteral("rgThesi1"),     QStringLiteral("rgThesi2"),
            QStringLiteral("rgThesi3"),     QStringLiteral("rgThesi4"),
            QStringLiteral("rgThesi5"),     QString(),
            QStringLiteral("cbBigWalls"),   QStringLiteral("rgKataskevi1"),
            QStringLiteral("rgKataskevi2"), QStringLiteral("rgKataskevi3"),
            QStringLiteral("cbLamarina"),   QStringLiteral("cbSinidioktisia")};
}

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
