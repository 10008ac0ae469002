/*
 * Builds the worksheet model for a sheet type and supplies today's date for a new worksheet.
 * CreateSheetModel picks one concrete sheet for types 1 to 5 and then sets its calculation date.
 */
#include "sheets/SheetModels.h"

#include "sheets/ParkingSheet.h"
#include "sheets/PlotSheet.h"
#include "sheets/ProfessionalSheet.h"
#include "sheets/ResidenceSheet.h"
#include "sheets/StorageSheet.h"

#include <QDate>

namespace korvel::sheets {

std::unique_ptr<SheetModel> CreateSheetModel(int entType, const QString& calcDate) {
    std::unique_ptr<SheetModel> model;
    switch (entType) {
        case 1:
            model = std::make_unique<ResidenceSheet>();
            break;
        case 2:
            model = std::make_unique<ProfessionalSheet>();
            break;
        case 3:
            model = std::make_unique<PlotSheet>();
            break;
        case 4:
            model = std::make_unique<StorageSheet>();
            break;
        case 5:
            model = std::make_unique<ParkingSheet>();
            break;
        default:
            // An unknown type returns null before any date is set.
            return nullptr;
    }
    model->calcDate = calcDate;
    return model;
}

QString TodayCalcDate() {
    // The local date, with month and day zero-padded.
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

}  // namespace korvel::sheets
