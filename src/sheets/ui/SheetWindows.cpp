/*
 * Turns a sheet type number into its window and opens it modally. CreateSheetWindow picks one of
 * five window classes, OpenNewSheet shows an empty one, and OpenStoredSheet first fills one from
 * the process-wide record. Each window is held in a unique_ptr, so it is freed when exec returns.
 */
#include "sheets/ui/SheetWindows.h"

#include "sheets/SheetRecord.h"
#include "sheets/ui/TfiEntos1.h"
#include "sheets/ui/TfiEntos2.h"
#include "sheets/ui/TfiEntos3.h"
#include "sheets/ui/TfiEntos4.h"
#include "sheets/ui/TfiEntos5.h"

namespace korvel::sheets {

std::unique_ptr<SheetWindow> CreateSheetWindow(int entType, QWidget* parent) {
    switch (entType) {
        case 1:
            return std::make_unique<TfiEntos1>(parent);
        case 2:
            return std::make_unique<TfiEntos2>(parent);
        case 3:
            return std::make_unique<TfiEntos3>(parent);
        case 4:
            return std::make_unique<TfiEntos4>(parent);
        case 5:
            return std::make_unique<TfiEntos5>(parent);
        default:
            // Types outside 1 to 5 give null, which both openers treat as nothing to show.
            return nullptr;
    }
}

void OpenNewSheet(int entType, QWidget* parent) {
    if (const std::unique_ptr<SheetWindow> window = CreateSheetWindow(entType, parent)) {
        window->exec();
    }
}

bool OpenStoredSheet(QWidget* parent) {
    const std::unique_ptr<SheetWindow> window =
        CreateSheetWindow(TheSheetRecord().entType, parent);
    if (!window) {
        return false;
    }
    // This has to run before exec, because exec blocks until the window closes.
    window->ShowStoredSheet();
    window->exec();
    return true;
}

}  // namespace korvel::sheets
