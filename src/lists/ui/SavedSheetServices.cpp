/*
 * Runs the saved-sheet list dialog over a SavedSheetListModel and opens the chosen sheet, either
 * in a new window or in the calling worksheet window. The chosen record goes through the shared
 * sheets::TheSheetRecord() before any window shows it.
 */
#include "lists/ui/SavedSheetServices.h"

#include "common/widgets/Messages.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/TfiEntosList.h"
#include "sheets/SheetRecord.h"
#include "sheets/ui/SheetWindow.h"
#include "sheets/ui/SheetWindows.h"

namespace korvel::lists {

bool OpenSavedSheetList(SheetListMode mode, QWidget* parent, int entType,
                        sheets::SheetWindow* current) {
    sheets::SheetRecord chosen;
    {
        // The store stays open while the list is shown and is let go before a sheet opens.
        SavedSheetListModel model;
        QString error;
        if (!model.open(entType, &error)) {
            ui::ShowError(parent, error);
            return false;
        }
        // Catches the missing store, where open() succeeded but left the model closed.
        if (!model.isOpen() || model.rowCount() == 0) {
            ui::ShowInformation(parent, QStringLiteral("Το αρχείο δεν περιέχει καμία εγγραφη"));
            return false;
        }
        TfiEntosList list(&model, parent);
        if (list.exec() != QDialog::Accepted || list.currentRow() < 0) {
            return false;
        }
        chosen = list.currentSheet();
    }
    if (chosen.entType < 1 || chosen.entType > 5) {
        return false;
    }
    // Set before the mode check, so in the current-window mode the shared record holds the chosen
    // sheet even when it is not shown.
    sheets::TheSheetRecord() = chosen;
    if (mode == SheetListMode::CurrentWindow) {
        // A window shows only sheets of its own type.
        if (current == nullptr || current->model().entType() != chosen.entType) {
            return false;
        }
        current->ShowStoredSheet();
        return true;
    }
    return sheets::OpenStoredSheet(parent);
}

void FindSavedSheetForWindow(sheets::SheetWindow& window) {
    OpenSavedSheetList(SheetListMode::CurrentWindow, &window, window.model().entType(), &window);
}

void InstallSavedSheetFinder() {
    sheets::SheetWindow::SetSavedSheetFinder(&FindSavedSheetForWindow);
}

}  // namespace korvel::lists
