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

int SeBand(double se) {
    return se < 1.5 ? 0 : (se < 3.0 ? 1 : (se < 5.0 ? 2 : 3));
}

}  // namespace

double ResidenceFloorCoefficient(double se, int floor) {
    if (!(se > 0.0) || floor < 0) {
        return 0.0;
    }
    const int column = floor == 99 ? 0 : (floor >= 6 ? 7 : floor + 1);
    return kFloorTable[SeBand(se)][column];
}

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

ResidenceSheet::ResidenceSheet() : SheetModel(1, 15) {
    bind(QStringLiteral("rgProsopsi1"), &rgProsopsi1);
    bind(QStringLiteral("rgProsopsi2"), &rgProsopsi2);
    bind(QStringLiteral("rgProsopsi3"), &rgProsopsi3);
    bind(QStringLiteral("cbProsopsi4"), &cbProsopsi4);
    bind(QStringLiteral("cbMiktiEpifaneia"), &cbMiktiEpifaneia);
    bind(QStringLiteral("cbBigWalls"), &cbBigWalls);
    bind(QStringLiteral("rgKataskevi1"), &rgKataskevi1);
    bind(QStringLiteral("rgKataskevi2"), &rgKataskevi2);
    bind(QStringLiteral("rgKataskevi3"), &rgKataskevi3);
    bind(QStringLiteral("cbLamarina"), &cbLamarina);
    bind(QStringLiteral("cbExoplismos1"), &cbExoplismos1);
    bind(QStringLiteral("cbExoplismos2"), &cbExoplismos2);
    bind(QStringLiteral("cbSinidioktisia"), &cbSinidioktisia);
    bind(QStringLiteral("cbMonokatoikia"), &cbMonokatoikia);
    bind(QStringLiteral("edOrofos"), &edOrofos);
    bind(QStringLiteral("edEpifaneia"), &edEpifaneia);
    bind(QStringLiteral("edEpifMezoneta"), &edEpifMezoneta);
    bind(QStringLiteral("edAdeiaDate"), &edAdeiaDate);
    bind(QStringLiteral("edPalaiotita"), &edPalaiotita);
    bind(QStringLiteral("cbEidikes"), &cbEidikes);
    bind(QStringLiteral("edDapani"), &edDapani);
    bind(QStringLiteral("cbApoperatosi"), &cbApoperatosi);
    bind(QStringLiteral("edEpifBX"), &edEpifBX);
    bind(QStringLiteral("edEpifOiko"), &edEpifOiko);
    bind(QStringLiteral("edEpifTotalKtismata"), &edEpifTotalKtismata);
    bindRadioGroup({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
                    QStringLiteral("rgProsopsi3")});
    bindRadioGroup({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
                    QStringLiteral("rgKataskevi3")});

    on({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
        QStringLiteral("rgProsopsi3")},
       [this] { deriveFrontage(); });
    on({QStringLiteral("cbProsopsi4")}, [this] { deriveNarrowRoad(); });
    on({QStringLiteral("edOrofos")}, [this] { deriveFloor(); });
    on({QStringLiteral("cbBigWalls")}, [this] { deriveThickWalls(); });
    on({QStringLiteral("edEpifaneia"), QStringLiteral("cbMiktiEpifaneia")},
       [this] { deriveArea(); });
    on({QStringLiteral("edEpifMezoneta")}, [this] { deriveFunctionalUnitArea(); });
    on({QStringLiteral("edAdeiaDate")}, [this] { deriveAge(); });
    on({QStringLiteral("cbEidikes")}, [this] { deriveSpecialStatus(); });
    on({QStringLiteral("edDapani")}, [this] { deriveRepair(); });
    on({QStringLiteral("cbApoperatosi")}, [this] { deriveCompletion(); });
    on({QStringLiteral("rgKataskevi1"), QStringLiteral("rgKataskevi2"),
        QStringLiteral("rgKataskevi3")},
       [this] { deriveConstruction(); });
    on({QStringLiteral("cbLamarina")}, [this] { deriveRoof(); });
    on({QStringLiteral("cbExoplismos1")}, [this] { deriveHeating(); });
    on({QStringLiteral("cbExoplismos2")}, [this] { deriveLift(); });
    on({QStringLiteral("cbSinidioktisia")}, [this] { deriveCoOwnership(); });
    // The ENFIA-only fields change nothing but the tax.
    on({QStringLiteral("edEpifBX"), QStringLiteral("edEpifOiko"),
        QStringLiteral("edEpifTotalKtismata"), QStringLiteral("cbMonokatoikia")},
       [] {});
}

QString ResidenceSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Κατοικίας - Διαμερίσματος");
}

void ResidenceSheet::deriveFrontage() {
    if (rgProsopsi1 || rgProsopsi2) {
        coefficient(1).apply(rgProsopsi1 ? 1.00 : 1.05);
        setShown(QStringLiteral("pnProsopsi4"), true);
        deriveNarrowRoad();
        return;
    }
    if (rgProsopsi3) {
        coefficient(1).apply(0.80);
    } else {
        coefficient(1).dropOut();
    }
    setShown(QStringLiteral("pnProsopsi4"), false);
    cbProsopsi4 = false;
    coefficient(2).dropOut();
}

void ResidenceSheet::deriveNarrowRoad() {
    if (cbProsopsi4) {
        coefficient(2).apply(0.80);
    } else {
        coefficient(2).dropOut();
    }
}

void ResidenceSheet::deriveFloor() {
    const QString text = edOrofos.trimmed();
    const std::optional<int> floor = ParseInteger(text);
    const double coefficientValue =
        text.isEmpty() || !floor ? 0.0 : ResidenceFloorCoefficient(working.se.value(), *floor);
    if (coefficientValue > 0.0) {
        coefficient(3).apply(coefficientValue);
    } else {
        coefficient(3).dropOut();
    }
}

double ResidenceSheet::areaUsed() const {
    return cbMiktiEpifaneia ? edEpifaneia.value() * 0.9 : edEpifaneia.value();
}

void ResidenceSheet::deriveArea() {
    if (edEpifaneia.value() > 0.0) {
        coefficient(4).apply(areaUsed());
    } else {
        coefficient(4).dropOut();
    }
    deriveAreaCoefficient();
}

void ResidenceSheet::deriveThickWalls() {
    if (cbBigWalls) {
        coefficient(5).apply(0.90);
    } else {
        coefficient(5).dropOut();
    }
}

void ResidenceSheet::deriveFunctionalUnitArea() {
    if (edEpifMezoneta.value() > 0.0 && edEpifMezoneta.value() < coefficient(4).value()) {
        edEpifMezoneta.clear();
    }
    deriveAreaCoefficient();
}

void ResidenceSheet::deriveAreaCoefficient() {
    if (!(edEpifaneia.value() > 0.0)) {
        coefficient(6).dropOut();
        return;
    }
    const double area = edEpifMezoneta.value() > 0.0 ? edEpifMezoneta.value() : areaUsed();
    coefficient(6).apply(ResidenceAreaCoefficient(area));
}

void ResidenceSheet::deriveAge() {
    const int years = permitAge(edAdeiaDate);
    edPalaiotita.set(years);
    if (years < 1) {
        coefficient(7).dropOut();
    } else {
        coefficient(7).apply(ResidenceAgeCoefficient(years));
    }
}

void ResidenceSheet::deriveSpecialStatus() {
    if (cbEidikes == 1) {
        coefficient(8).apply(0.80);
    } else if (cbEidikes == 2) {
        coefficient(8).apply(0.75);
    } else {
        coefficient(8).dropOut();
    }
}

void ResidenceSheet::deriveRepair() {
    if (edDapani.value() > 0.0) {
        coefficient(9).shown = true;
        computeSheetValue();
    } else {
        coefficient(9).dropOut();
    }
}

void ResidenceSheet::deriveCompletion() {
    if (cbApoperatosi == 0) {
        coefficient(10).apply(1.00);
        return;
    }
    const double unfinished = UnfinishedBuildingCoefficient(CompletionTable::Residence,
                                                            cbApoperatosi, working.tsao.value());
    // Without a Τ.ΣΑΟ the coefficient keeps its previous value.
    if (unfinished > 0.0) {
        coefficient(10).apply(unfinished);
    }
}

void ResidenceSheet::deriveConstruction() {
    const int choice = rgKataskevi1 ? 1 : (rgKataskevi2 ? 2 : (rgKataskevi3 ? 3 : 0));
    if (choice > 0) {
        coefficient(11).apply(ConstructionCoefficient(choice));
    }
}

void ResidenceSheet::deriveRoof() {
    if (cbLamarina) {
        coefficient(12).apply(0.80);
    } else {
        coefficient(12).dropOut();
    }
}

void ResidenceSheet::deriveHeating() {
    if (cbExoplismos1) {
        coefficient(13).apply(0.95);
    } else {
        coefficient(13).dropOut();
    }
}

void ResidenceSheet::deriveLift() {
    if (cbExoplismos2) {
        coefficient(14).apply(0.90);
    } else {
        coefficient(14).dropOut();
    }
}

void ResidenceSheet::deriveCoOwnership() {
    if (cbSinidioktisia) {
        coefficient(15).apply(0.90);
    } else {
        coefficient(15).dropOut();
    }
}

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

double ResidenceSheet::computeSheetValue() {
    double value = working.zonePrice.value();
    for (int n = 1; n <= 15; ++n) {
        if (n != 9 && coefficient(n).value() > 0.0) {
            value *= coefficient(n).value();
        }
    }
    value = ApplyRepairCost(value, edDapani.value(), coefficient(9));
    return value > 1.0 ? value : 0.0;
}

tax::EnfiaInput ResidenceSheet::prepareEnfiaInput() const {
    tax::EnfiaInput input = enfiaBase(cbMonokatoikia ? 2 : 1);
    input.specialCode = BuildingSpecialCode(cbEidikes, cbApoperatosi);
    SetEnfiaFloor(input, edOrofos);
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
