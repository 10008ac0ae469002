#pragma once

#include "sheets/ui/SheetWindow.h"

#include <array>

// Worksheet 3, plot of land: the framework's owner and location steps and three steps of
// questions in the bands of the official form, each beside the coefficient it governs; the
// building groups of the plot-value share show as the chosen mode needs them.
namespace korvel::sheets {

class TfiEntos3 : public SheetWindow {
    Q_OBJECT
public:
    // A new worksheet dated today.
    explicit TfiEntos3(QWidget* parent = nullptr);

protected:
    void buildCalculationStep(int step, QVBoxLayout* page) override;
    QStringList modelPanels() const override {
        return {QStringLiteral("pnProsopsi4"), QStringLiteral("gbH1"), QStringLiteral("gbH2")};
    }
    void showSheetState() override;

private:
    void buildPriceFrontageAndArea(QVBoxLayout* page);
    void buildSpecialStatusAndPlotShare(QVBoxLayout* page);
    void buildOwnershipAndFutureUse(QVBoxLayout* page);
    QGroupBox* buildingAreas(const char* name, const QString& title,
                             const std::array<const char*, 3>& fields,
                             const std::array<const char*, 3>& labels);
};

}  // namespace korvel::sheets
