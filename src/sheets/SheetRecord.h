#pragma once

#include "sheets/DetailsImage.h"

#include <QByteArray>
#include <QString>

// The one working record of the worksheet being saved, reopened, listed or printed: worksheets
// capture into it and show from it, the lists and printouts read it.
namespace korvel::sheets {

struct SheetRecord {
    int entType = 0;
    int aa = 0;
    QString entypoDescr;  // at most 50 characters
    DetailsImage details;
    // The stored row as it was read (SheetRowStamp); empty for a sheet not read from the store.
    QByteArray rowStamp;
};

// The process-wide record, used by one modal window at a time.
SheetRecord& TheSheetRecord();

}  // namespace korvel::sheets
