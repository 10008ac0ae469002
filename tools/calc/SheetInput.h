#pragma once

#include "sheets/SheetModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

// The worksheet of a `sheet` input line, shared by the operations that compute a worksheet and
// those that store one.
namespace korvel::calc {

// A new worksheet of the input's type with its location coefficients, history, frontage, owner
// share and entries shown, every coefficient replayed and the results recalculated. Names the
// worksheet does not have are added to `ignored`. Raises CalcError for input it cannot take.
std::unique_ptr<sheets::SheetModel> BuildSheetModel(const QJsonObject& input, QJsonArray& ignored);

// The `sheet` answer of a computed worksheet: coefficients, values, result texts, shown panels,
// the ENFIA input and its outputs.
QJsonObject SheetAnswer(sheets::SheetModel& model, const QJsonArray& ignored);

}  // namespace korvel::calc
