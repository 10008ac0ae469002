#pragma once

#include "sheets/SheetRecord.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace korvel::lists {

class SavedSheetListModel;
class SheetDetailPanel;

// The saved-sheet list "Κατάλογος Δηλώσεων Υπολογισμού Αντικειενικών Αξιών": the sheets of an
// open store by description, a quick search on the description, the title and detail panels of
// the current sheet, deletion, and the choice of a sheet (OK).
class TfiEntosList : public QDialog {
    Q_OBJECT
public:
    // The list shows the model's sheets; the model (and its open store) outlives the window.
    explicit TfiEntosList(SavedSheetListModel* model, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    SavedSheetListModel* model() const { return model_; }
    int currentRow() const;
    // The record of the current row, as last read from the store.
    const sheets::SheetRecord& currentSheet() const { return current_; }

    // Moves to the first description at or after the text.
    void searchNearest(const QString& text);
    // Asks and, on Yes, deletes the current sheet; the neighbouring row becomes current.
    void deleteCurrentSheet();
    // Closes with OK when a row is current.
    void chooseCurrentSheet();

private:
    void selectRow(int row);
    void showCurrentSheet();

    SavedSheetListModel* model_;
    QTableView* grid_;
    QLineEdit* edFastEdit_;
    SheetDetailPanel* details_;
    QPushButton* btSelect_;
    QPushButton* btDelete_;
    sheets::SheetRecord current_;
};

}  // namespace korvel::lists
