#pragma once

#include "sheets/SheetModels.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// Building worksheets in tests as a user would fill them in.
namespace korvel::sheets::test {

using Entries = std::initializer_list<std::pair<const char*, QVariant>>;

// Puts entries into the worksheet: a bool ticks a box or radio button, an int chooses a list
// position, a double or text is typed into a number field and left, a text fills a text field.
inline void Enter(SheetModel& model, Entries entries) {
    for (const auto& [name, value] : entries) {
        const QString field = QString::fromLatin1(name);
        if (value.typeId() == QMetaType::Bool) {
            model.setFlag(field, value.toBool());
        } else if (int* choice = model.choiceField(field);
                   choice && value.typeId() == QMetaType::Int) {
            *choice = value.toInt();
        } else if (NumberField* number = model.numberField(field)) {
            number->leave(value.typeId() == QMetaType::Double
                              ? QString::number(value.toDouble(), 'g', 15).replace(u'.', u',')
                              : value.toString());
        } else if (QString* text = model.textField(field)) {
            *text = value.toString();
        } else {
            ADD_FAILURE() << "no field " << name;
        }
    }
}

// A reopened worksheet of `entType`: location coefficients and entries shown, then every
// coefficient replayed and the results recalculated.
inline std::unique_ptr<SheetModel> Reopened(int entType, const char* calcDate, Entries coefficients,
                                            Entries entries) {
    auto model = CreateSheetModel(entType, QString::fromLatin1(calcDate));
    for (const auto& [name, value] : coefficients) {
        NumberField* number = model->numberField(QString::fromLatin1(name));
        if (number == nullptr) {
            ADD_FAILURE() << "no coefficient " << name;
            continue;
        }
        number->set(value.toDouble());
    }
    Enter(*model, entries);
    model->replayCoefficients();
    model->recalculateSheet();
    return model;
}

}  // namespace korvel::sheets::test
