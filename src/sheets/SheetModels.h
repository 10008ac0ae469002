#pragma once

#include "sheets/SheetModel.h"

#include <memory>

// The worksheet model of a sheet type.
namespace korvel::sheets {

// A new worksheet of `entType` (1..5) as a new window holds it: share 100, the calculation date
// `calcDate` ("YYYY/MM/DD"); null for any other type.
std::unique_ptr<SheetModel> CreateSheetModel(int entType, const QString& calcDate);

// The calculation date of a new worksheet: today, "YYYY/MM/DD".
QString TodayCalcDate();

}  // namespace korvel::sheets
