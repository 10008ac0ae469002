#pragma once

#include "sheets/ui/SheetWindow.h"

// Worksheet 1, residence or apartment: the framework's owner and location steps and three steps
// of questions, each with its official letter and the coefficient it governs beside it.
namespace korvel::sheets {

class TfiEntos1 : public SheetWindow {
    Q_OBJECT
public:
    // A new worksheet dated today.
    explicit TfiEntos1(QWidget* parent = nullptr);

protected:
    void buildCalculationStep(int step, QVBoxLayout* page) override;
    void buildBottomFields(QVBoxLayout* column) override;
    QStringList modelPanels() const override { return {QStringLiteral("pnProsopsi4")}; }

private:
    void buildFrontageAndFloor(QVBoxLayout* page);
    void buildAreaAgeAndCompletion(QVBoxLayout* page);
    void buildConstructionAndEquipment(QVBoxLayout* page);
};

}  // namespace korvel::sheets
