/*
 * Answers the position question by showing a modal TfiProsanatolismos dialog. The callbacks given
 * at construction supply the street of the side asked about and, optionally, the block name. The
 * number of the pressed button becomes the answer.
 */
#include "special/DialogPositionQuestion.h"

#include "special/TfiProsanatolismos.h"

namespace korvel::special {

DialogPositionQuestion::DialogPositionQuestion(QWidget* parent,
                                               std::function<QString(int)> streetOfSide,
                                               std::function<QString()> blockName)
    : parent_(parent), streetOfSide_(std::move(streetOfSide)), blockName_(std::move(blockName)) {}

int DialogPositionQuestion::AskPosition(int side, refdata::PositionMode mode) {
    // An out-of-range side gets the default answer at once, with no dialog shown.
    if (side < 1 || side > 7) {
        return refdata::kDefaultPositionAnswer;
    }
    // A missing street callback leaves the street caption blank.
    const QString street = streetOfSide_ ? streetOfSide_(side) : QString();
    // parent_ is a QPointer, so if the parent widget has already been destroyed, data() yields
    // null and the dialog opens without a parent.
    TfiProsanatolismos dialog(mode, street, parent_.data());
    if (blockName_) {
        dialog.setBlockName(blockName_());
    }
    dialog.exec();
    return dialog.answer();
}

}  // namespace korvel::special
