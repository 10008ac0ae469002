#include "special/DialogPositionQuestion.h"

#include "special/TfiProsanatolismos.h"

namespace korvel::special {

DialogPositionQuestion::DialogPositionQuestion(QWidget* parent,
                                               std::function<QString(int)> streetOfSide)
    : parent_(parent), streetOfSide_(std::move(streetOfSide)) {}

int DialogPositionQuestion::AskPosition(int side, refdata::PositionMode mode) {
    if (side < 1 || side > 7) {
        return refdata::kDefaultPositionAnswer;
    }
    const QString street = streetOfSide_ ? streetOfSide_(side) : QString();
    TfiProsanatolismos dialog(mode, street, parent_.data());
    dialog.exec();
    return dialog.answer();
}

}  // namespace korvel::special
