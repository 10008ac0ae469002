/*
 * Returns one function-local static record, built on first use.
 */
#include "sheets/SheetRecord.h"

namespace korvel::sheets {

SheetRecord& TheSheetRecord() {
    static SheetRecord record;
    return record;
}

}  // namespace korvel::sheets
