#pragma once

#include "sheets/ui/SpaceSheetWindow.h"

// Worksheet 4, storage room: the framework's owner and location steps and the two steps of
// questions that it shares with the other auxiliary space, asked about the storage room.
namespace korvel::sheets {

class TfiEntos4 : public SpaceSheetWindow {
    Q_OBJECT
public:
    // A new worksheet dated today.
    explicit TfiEntos4(QWidget* parent = nullptr);

protected:
    void buildCalculationStep(int step, QVBoxLayout* page) override;
};

}  // namespace korvel::sheets
