#pragma once

#include "sheets/ui/SheetWindow.h"

// Worksheet 2, professional premises (shops, offices): the framework's owner and location steps
// and three steps of questions, each with its official letter and the coefficient it governs.
namespace korvel::sheets {

class TfiEntos2 : public SheetWindow {
    Q_OBJECT
public:
    // A new worksheet dated today.
    explicit TfiEntos2(QWidget* parent = nullptr);

protected:
    void buildCalculationStep(int step, QVBoxLayout* page) override;
    void buildBottomFields(QVBoxLayout* column) override;
    QStringList modelPanels() const override {
        return {QStringLiteral("pnProsopsi7"), QStringLiteral("gbOrofi"),
                QStringLiteral("pnEisodos")};
    }

private:
    void buildFrontageAndFloor(QVBoxLayout* page);
    void buildAreaAgeAndSpecialStatus(QVBoxLayout* page);
    void buildCompletionConstructionAndEquipment(QVBoxLayout* page);
};

}  // namespace korvel::sheets
