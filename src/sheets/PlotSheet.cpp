/*
 * Plot worksheet with 11 coefficients, constructed with 3 and 11. The constructor binds named
 * radios, checkboxes and number fields to members and wires each group of names to the derive step
 * that it feeds. Each derive step applies or drops out one or more coefficients.
 * replayCoefficients reruns every step in a fixed order, and computeSheetValue multiplies the
 * positive coefficients. prepareEnfiaInput adds the plot's own fields to the common ENFIA input,
 * and the two layout lists fix the order in which flags and values are listed.
 */
#include "sheets/PlotSheet.h"

#include "sheets/Ownership.h"

namespace korvel::sheets {

PlotSheet::PlotSheet() : SheetModel(3, 11) {
    coefficient(2).field = NumberField(3);
    coefficient(7).field = NumberField(4);
    coefficient(10).field = NumberField(3);
    const std::pair<const char*, bool*> flags[] = {
        {"rgProsopsi1", &rgProsopsi1}, {"rgProsopsi2", &rgProsopsi2},
        {"rgProsopsi3", &rgProsopsi3}, {"cbProsopsi4", &cbProsopsi4},
        {"rgYpoloipo1", &rgYpoloipo1}, {"rgYpoloipo2", &rgYpoloipo2},
        {"rgYpoloipo3", &rgYpoloipo3}, {"cbSinidioktisia", &cbSinidioktisia}};
    for (const auto& [name, flag] : flags) {
        bind(QString::fromLatin1(name), flag);
    }
    const std::pair<const char*, NumberField*> numbers[] = {
        {"edMikosPros", &edMikosPros},   {"edEpifaneia", &edEpifaneia},
        {"edH1EpifOrof", &edH1EpifOrof}, {"edH1EpifIso", &edH1EpifIso},
        {"edH1EpifYpo", &edH1EpifYpo},   {"edH2EpifOrof", &edH2EpifOrof},
        {"edH2EpifIso", &edH2EpifIso},   {"edH2EpifYpo", &edH2EpifYpo},
        {"edEpifKath", &edEpifKath},     {"edAeras", &edAeras}};
    for (const auto& [name, number] : numbers) {
        bind(QString::fromLatin1(name), number);
    }
    bind(QStringLiteral("cbEidikes"), &cbEidikes);
    bindRadioGroup({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
                    QStringLiteral("rgProsopsi3")});
    bindRadioGroup({QStringLiteral("rgYpoloipo1"), QStringLiteral("rgYpoloipo2"),
                    QStringLiteral("rgYpoloipo3")});

    // Each handler reruns only the derive step that depends on the named fields; some steps also
    // call other steps, as shown below.
    on({QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
        QStringLiteral("rgProsopsi3")},
       [this] { deriveFrontage(); });
    on({QStringLiteral("cbProsopsi4")}, [this] { deriveNarrowStreet(); });
    on({QStringLiteral("edEpifaneia"), QStringLiteral("edMikosPros")},
       [this] { deriveEffectiveArea(); });
    on({QStringLiteral("cbEidikes")}, [this] { deriveSpecialCharacterisation(); });
    on({QStringLiteral("rgYpoloipo1"), QStringLiteral("rgYpoloipo2"),
        QStringLiteral("rgYpoloipo3")},
       [this] { deriveBuildingMode(); });
    on({QStringLiteral("edH1EpifOrof"), QStringLiteral("edH1EpifIso"),
        QStringLiteral("edH1EpifYpo"), QStringLiteral("edH2EpifOrof"),
        QStringLiteral("edH2EpifIso"), QStringLiteral("edH2EpifYpo")},
       [this] { derivePlotShare(); });
    on({QStringLiteral("cbSinidioktisia")}, [this] { deriveCoOwnership(); });
    on({QStringLiteral("edEpifKath")}, [this] { deriveVerticalProperty(); });
    on({QStringLiteral("edAeras")}, [this] { deriveFutureBuildingUse(); });
}

QString PlotSheet::caption() const {
    return QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Οικοπέδου");
}

void PlotSheet::deriveStartingPrice() {
    const double so = working.so.value();
    const double se = working.se.value();
    const double tsao = working.tsao.value();
    const double to = working.to.value();
    // Without a positive ΣΕ-independent starting price (so), coefficient 1 drops out of the
    // product.
    if (so > 0.0) {
        coefficient(1).apply(so);
    } else {
        coefficient(1).dropOut();
    }
    // Below ΣΕ 1 the coefficient drops out, and at exactly 1 it is the plain price. Above 1 it
    // needs a positive tsao to divide by: for example, to 100, tsao 2, k 0.5 and ΣΕ 1.5 give 100 +
    // 50 × 0.5 × 0.5 = 112.5.
    if (se < 1.0) {
        coefficient(2).dropOut();
    } else if (se == 1.0) {
        coefficient(2).apply(to);
    } else if (tsao > 0.0) {
        // Above ΣΕ 1 the price rises by the plot's utilisation of the extra commerciality.
        coefficient(2).apply(to + (to / tsao) * working.k.value() * (se - 1.0));
    } else {
        coefficient(2).dropOut();
    }
}

void PlotSheet::deriveFrontage() {
    // The first two frontage kinds show the narrow-street panel and re-derive coefficient 4 from
    // its box.
    if (rgProsopsi1 || rgProsopsi2) {
        coefficient(3).apply(rgProsopsi1 ? 1.00 : 1.08);
        setShown(QStringLiteral("pnProsopsi4"), true);
        deriveNarrowStreet();
        return;
    }
    if (rgProsopsi3) {
        coefficient(3).apply(0.70);
    } else {
        coefficient(3).dropOut();
    }
    // With the third kind or none, the narrow-street box is hidden and cleared, so a later
    // deriveNarrowStreet call does not apply 0.80 for a box that is not shown.
    coefficient(4).dropOut();
    setShown(QStringLiteral("pnProsopsi4"), false);
    cbProsopsi4 = false;
}

void PlotSheet::deriveNarrowStreet() {
    if (cbProsopsi4) {
        coefficient(4).apply(0.80);
    } else {
        coefficient(4).dropOut();
    }
}

void PlotSheet::deriveEffectiveArea() {
    const double area = edEpifaneia.value();
    const double length = edMikosPros.value();
    if (area > 0.0) {
        coefficient(5).apply(area);
        if (length > 0.0) {
            // Beyond three times the frontage length squared the plot counts at half.
            const double limit = 3.0 * length * length;
            const double effective = coefficient(5).value();
            if (effective > limit) {
                coefficient(5).apply(limit + (effective - limit) / 2.0);
            }
        }
    } else {
        coefficient(5).dropOut();
    }
    // Coefficient 9 divides by the area, so it is recomputed whenever the area changes.
    deriveVerticalProperty();
}

QString PlotSheet::EnfiaSpecialCode(int item) {
    // Item 0 and any item outside 0..5 give an empty code; items 4 and 5 share one code.
    static const char* const kCodes[] = {"", "5", "6", "2", "4", "4"};
    return item >= 0 && item <= 5 ? QString::fromLatin1(kCodes[item]) : QString();
}

void PlotSheet::deriveSpecialCharacterisation() {
    static constexpr double kCharacterisation[] = {0.0, 0.60, 0.80, 0.80, 0.90, 0.70};
    // Item 0 of the list means no special characterisation, so coefficient 6 drops out.
    if (cbEidikes >= 1 && cbEidikes <= 5) {
        coefficient(6).apply(kCharacterisation[cbEidikes]);
    } else {
        coefficient(6).dropOut();
    }
}

void PlotSheet::deriveBuildingMode() {
    // The first mode hides both floor-area groups and leaves upperFloorTotalReadOnly as it was;
    // the other two modes set it.
    if (rgYpoloipo1) {
        setShown(QStringLiteral("gbH1"), false);
        setShown(QStringLiteral("gbH2"), false);
    } else if (rgYpoloipo2) {
        setShown(QStringLiteral("gbH1"), true);
        setShown(QStringLiteral("gbH2"), true);
        upperFloorTotalReadOnly = true;
    } else if (rgYpoloipo3) {
        setShown(QStringLiteral("gbH1"), false);
        setShown(QStringLiteral("gbH2"), true);
        upperFloorTotalReadOnly = false;
    }
    // The visible groups decide which floor areas count, so the plot share is recomputed after
    // each mode change.
    derivePlotShare();
}

void PlotSheet::derivePlotShare() {
    Coefficient& share = coefficient(7);
    share.shown = false;
    const double area = edEpifaneia.value();
    const double se = working.se.value();
    const double tsao = working.tsao.value();
    if (rgYpoloipo1) {
        share.apply(1.0);
    } else if (rgYpoloipo2 && area > 0.0) {
        // Ground floors weigh by ΣΕ, upper floors by 1, areas outside the building coefficient
        // by 0,5.
        const double ground =
            edH2EpifIso.value() != 0.0 ? edH2EpifIso.value() : edH1EpifIso.value();
        const double uncounted =
            edH2EpifYpo.value() != 0.0 ? edH2EpifYpo.value() : edH1EpifYpo.value();
        const double capacity =
            area * ((0.5 * uncounted / area + tsao) + (ground / area) * (se - 1.0));
        if (capacity > 0.0) {
            share.apply(
                (se * edH1EpifIso.value() + edH1EpifOrof.value() + 0.5 * edH1EpifYpo.value()) /
                capacity);
        }
    } else if (rgYpoloipo3 && area > 0.0) {
        // This mode keeps what is left after the H2 figures: with the same area, tsao and ΣΕ, H2
        // ground 100 and upper 100 give a capacity of 450 and 1 - 250 / 450 ≈ 0.44.
        const double capacity = area * ((0.5 * edH2EpifYpo.value() / area + tsao) +
                                        (edH2EpifIso.value() / area) * (se - 1.0));
        if (capacity > 0.0) {
            share.apply(1.0 - (se * edH2EpifIso.value() + edH2EpifOrof.value() +
                               0.5 * edH2EpifYpo.value()) /
                                  capacity);
        }
    }
    if (share.value() == 0.0) {
        share.shown = false;
    }
}

void PlotSheet::deriveCoOwnership() {
    if (cbSinidioktisia) {
        coefficient(8).apply(0.90);
    } else {
        coefficient(8).dropOut();
    }
}

void PlotSheet::deriveVerticalProperty() {
    if (edEpifKath.value() > 0.0 && edEpifaneia.value() > 0.0) {
        // For example, 50 square metres of vertical property on a 400 square metre plot give
        // 0.125.
        coefficient(9).apply(edEpifKath.value() / edEpifaneia.value());
    } else {
        coefficient(9).dropOut();
    }
}

void PlotSheet::deriveFutureBuildingUse() {
    if (edAeras.value() > 0.0) {
        // For example, an edAeras of 250 gives 0.25 for coefficient 10; coefficient 11 is then a
        // fixed 0.15.
        coefficient(10).apply(edAeras.value() / 1000.0);
        coefficient(11).apply(0.15);
    } else {
        coefficient(10).dropOut();
        coefficient(11).dropOut();
    }
}

void PlotSheet::replayCoefficients() {
    // The starting price runs first. deriveEffectiveArea also recomputes coefficient 9, and
    // deriveBuildingMode also recomputes the plot share, so neither of those steps is listed on
    // its own.
    deriveStartingPrice();
    deriveFrontage();
    deriveNarrowStreet();
    deriveEffectiveArea();
    deriveSpecialCharacterisation();
    deriveBuildingMode();
    deriveCoOwnership();
    deriveFutureBuildingUse();
    deriveUsufruct();
}

double PlotSheet::computeSheetValue() {
    double product = 1.0;
    for (int n = 1; n <= 11; ++n) {
        // Coefficients that dropped out or are zero are skipped rather than zeroing the product.
        if (coefficient(n).value() > 0.0) {
            product *= coefficient(n).value();
        }
    }
    // A product of at most 1 gives 0; for example, coefficients of only 0.8 and 0.9 give 0.72, so
    // the sheet value is 0.
    return product > 1.0 ? product : 0.0;
}

tax::EnfiaInput PlotSheet::prepareEnfiaInput() const {
    tax::EnfiaInput input = enfiaBase(4);
    input.specialCode = EnfiaSpecialCode(cbEidikes);
    input.plotArea = edEpifaneia.value();
    // The kind's list position is shifted by one, so full ownership (0) becomes 1. The share goes
    // in percent, so "1/3" gives about 33.33.
    input.plotOwnershipCode = owner.kind + 1;
    input.plotShare = OwnershipShare(owner.share).percent();
    if (!owner.birthDate.isEmpty()) {
        // The birth year is the first four characters of the birth date as stored.
        input.plotBirthYear = owner.birthDate.left(4);
    }
    return input;
}

QStringList PlotSheet::flagLayout() const {
    // These are the same eight flags that the constructor binds, in the same order.
    return {QStringLiteral("rgProsopsi1"), QStringLiteral("rgProsopsi2"),
            QStringLiteral("rgProsopsi3"), QStringLiteral("cbProsopsi4"),
            QStringLiteral("rgYpoloipo1"), QStringLiteral("rgYpoloipo2"),
            QStringLiteral("rgYpoloipo3"), QStringLiteral("cbSinidioktisia")};
}

QStringList PlotSheet::valueLayout() const {
    QStringList names = {QStringLiteral("edMikosPros"),  QStringLiteral("edEpifaneia"),
                         QStringLiteral("cbEidikes"),    QStringLiteral("edH1EpifOrof"),
                         QStringLiteral("edH1EpifIso"),  QStringLiteral("edH1EpifYpo"),
                         QStringLiteral("edH2EpifOrof"), QStringLiteral("edH2EpifIso"),
                         QStringLiteral("edH2EpifYpo"),  QStringLiteral("edEpifKath"),
                         QStringLiteral("edAeras")};
    // After the 11 input names come edSynt1..edSynt11 and then the five result fields, 27 names in
    // all.
    for (int n = 1; n <= 11; ++n) {
        names.append(QStringLiteral("edSynt%1").arg(n));
    }
    names << QStringLiteral("edAxia") << QStringLiteral("edAxiameridioy")
          << QStringLiteral("edbasikosEnfia") << QStringLiteral("edAxiaEnfia")
          << QStringLiteral("edSymplEnfia");
    return names;
}

}  // namespace korvel::sheets
