#pragma once

class QWidget;

namespace korvel::sheets {
class SheetWindow;
}

// Opening saved worksheets through the saved-sheet list, a service of the main window that the
// worksheets' find button uses.
namespace korvel::lists {

enum class SheetListMode {
    NewWindow,      // the chosen sheet opens in a new worksheet window of its type
    CurrentWindow,  // the chosen sheet is loaded into the worksheet window already open
};

// Lists the saved sheets (of type `entType` only when it is 1..5) and opens the chosen one:
// in a new modal window of its type, or, in the current-window mode, in `current`. An absent or
// empty store says "Το αρχείο δεν περιέχει καμία εγγραφη". True when a sheet was opened.
bool OpenSavedSheetList(SheetListMode mode, QWidget* parent, int entType = 0,
                        sheets::SheetWindow* current = nullptr);

// The find button of a worksheet: the list of the window's own type, the chosen sheet loaded
// into the window.
void FindSavedSheetForWindow(sheets::SheetWindow& window);

// Gives the worksheets' find button its list; the application does this once at start-up.
void InstallSavedSheetFinder();

}  // namespace korvel::lists
