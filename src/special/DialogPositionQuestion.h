#pragma once

#include "refdata/PositionAnswers.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace korvel::special {

// The position question of the location computation, asked of the user in the position dialog
// over the window that computes; the street shown is the one of the side asked about.
class DialogPositionQuestion : public refdata::PositionQuestion {
public:
    // `streetOfSide` gives the street name of a frontage side (1..6); `blockName` the number of
    // the city block asked about (none: the question names no block).
    DialogPositionQuestion(QWidget* parent, std::function<QString(int side)> streetOfSide,
                           std::function<QString()> blockName = {});

    // Side numbers outside 1..7 are refused: the answer is 1 without a question.
    int AskPosition(int side, refdata::PositionMode mode) override;

private:
    QPointer<QWidget> parent_;
    std::function<QString(int)> streetOfSide_;
    std::function<QString()> blockName_;
};

}  // namespace korvel::special
