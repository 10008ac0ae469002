#pragma once

#include "sheets/SheetModel.h"

// Worksheet 3, plot of land: the product of the plot coefficient, the starting price, frontage,
// the effective area, special characterisation, the share of the plot value, co-ownership, the
// vertical property and the future building use. No zone price enters: Γ carries the price.
namespace korvel::sheets {

class PlotSheet : public SheetModel {
public:
    PlotSheet();

    QString caption() const override;
    int stepCount() const override { return 5; }
    void replayCoefficients() override;
    double computeSheetValue() override;
    tax::EnfiaInput prepareEnfiaInput() const override;

    // Β. plot coefficient ΣΟ (edSynt1) and Γ. starting price ΣΤΕΟ (edSynt2).
    void deriveStartingPrice();
    // Δ. Frontage kind (edSynt3) and narrow street (edSynt4) (gbProsopsisClick, cbProsopsi4Click).
    void deriveFrontage();
    void deriveNarrowStreet();
    // Ε./ΣΤ. Effective area after the depth criterion (edSynt5), then the vertical property.
    void deriveEffectiveArea();
    // Ζ. Special characterisation (edSynt6).
    void deriveSpecialCharacterisation();
    // Η. Share of the plot value (edSynt7): the building groups by mode, then the share.
    void deriveBuildingMode();
    void derivePlotShare();
    // Θ. Co-ownership (edSynt8).
    void deriveCoOwnership();
    // Ι. Vertical property ratio (edSynt9).
    void deriveVerticalProperty();
    // ΙΑ. Future building use: air thousandths (edSynt10) and the fixed factor (edSynt11).
    void deriveFutureBuildingUse();

    // The ENFIA special-status code of the characterisation: "5", "6", "2", "4", "4" for items
    // 1 to 5, empty for item 0.
    static QString EnfiaSpecialCode(int item);

    bool rgProsopsi1 = false;
    bool rgProsopsi2 = false;
    bool rgProsopsi3 = false;
    bool cbProsopsi4 = false;
    bool rgYpoloipo1 = false;
    bool rgYpoloipo2 = false;
    bool rgYpoloipo3 = false;
    bool cbSinidioktisia = false;
    NumberField edMikosPros{3};
    NumberField edEpifaneia{3};
    int cbEidikes = 0;
    NumberField edH1EpifOrof{3};
    NumberField edH1EpifIso{3};
    NumberField edH1EpifYpo{3};
    NumberField edH2EpifOrof{3};
    NumberField edH2EpifIso{3};
    NumberField edH2EpifYpo{3};
    NumberField edEpifKath{3};
    NumberField edAeras{0, NumberField::Kind::Whole};
    // edH2EpifOrof is read-only (grey) while the measured building's share is asked.
    bool upperFloorTotalReadOnly = false;

protected:
    QStringList flagLayout() const override;
    QStringList valueLayout() const override;
};

}  // namespace korvel::sheets
