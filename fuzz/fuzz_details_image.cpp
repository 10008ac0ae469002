// The Details image of a saved worksheet, damaged or short as a stored blob may be: read into
// the sheet record as the sheet store reads it, shown by each worksheet as a reopened sheet is
// shown, its coefficients replayed and its value and tax recomputed, and captured again.

#include "FuzzSupport.h"

#include "sheets/SheetModels.h"
#include "sheets/SheetRecord.h"

using namespace korvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the worksheet (the sheet store's EntType), the rest is the blob.
    const int entType = data[0] % 6;
    sheets::SheetRecord record;
    record.entType = entType;
    record.aa = 7;
    record.entypoDescr = QStringLiteral("ΔΟΚΙΜΗ");
    record.details.assign(fuzz::Bytes(data + 1, size - 1));

    std::unique_ptr<sheets::SheetModel> sheet =
        sheets::CreateSheetModel(entType, QStringLiteral("2020/01/01"));
    if (!sheet) {
        KORVEL_FUZZ_CHECK(entType == 0);
        return 0;
    }
    sheet->showSheet(record);
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    sheets::SheetRecord captured;
    sheet->captureSheet(captured);

    // A captured sheet shows again as it was captured.
    std::unique_ptr<sheets::SheetModel> reopened =
        sheets::CreateSheetModel(entType, QStringLiteral("2020/01/01"));
    reopened->showSheet(captured);
    sheets::SheetRecord again;
    reopened->captureSheet(again);
    KORVEL_FUZZ_CHECK(again.details.toByteArray() == captured.details.toByteArray());
    return 0;
}
