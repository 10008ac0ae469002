#pragma once

#include "sheets/ui/SpaceSheetWindow.h"

// Worksheet 5, parking space: the framework's owner and location steps and the two steps of
// questions that it shares with the other auxiliary space, asked about the parking space.
namespace korvel::sheets {

class TfiEntos5 : public SpaceSheetWindow {
    Q_OBJECT
public:
    // A new worksheet dated today.
    explicit TfiEntos5(QWidget* parent = nullptr);

protected:
    void buildCalculationStep(int step, QVBoxLayout* page) override;
};

}  // namespace korvel::sheets
