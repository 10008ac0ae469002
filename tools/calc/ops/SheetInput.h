#pragma once

#include "sheets/SheetModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace korvel::calc {

// The worksheet that a "sheet" input describes, as it is reopened: coefficients, history,
// frontage, owner, entries and stored values shown, then every coefficient replayed and the
// results recalculated. Names the worksheet does not have are appended to `ignored`.
std::unique_ptr<sheets::SheetModel> BuildSheet(const QJsonObject& input, QJsonArray& ignored);

}  // namespace korvel::calc
