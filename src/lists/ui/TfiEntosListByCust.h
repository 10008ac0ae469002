#pragma once

#include "lists/OwnerProperties.h"

#include <QDialog>

#include <optional>
#include <utility>

class QPushButton;
class QTableView;

namespace korvel::lists {

class SheetDetailPanel;

// The properties by owner "Κατάλογος Ακινήτων ανά Ιδιοκτήτη": the owners of the register, the
// saved sheets of the current owner with their amounts, the title and detail panels of the
// current sheet, and the sheet's actions: choose (OK), delete, print to PDF, and the owner's
// statement of property values as a spreadsheet.
class TfiEntosListByCust : public QDialog {
    Q_OBJECT
public:
    explicit TfiEntosListByCust(QWidget* parent = nullptr);

    PropertyOwnersModel* owners() const { return owners_; }
    OwnerSheetsModel* sheets() const { return sheets_; }
    QTableView* ownerGrid() const { return ownerGrid_; }
    QTableView* sheetGrid() const { return sheetGrid_; }

    // The owner of the current row of the owners grid.
    std::optional<PropertyOwner> currentOwner() const;
    // Sheet type and number of the current sheet row, (0, 0) without one.
    std::pair<int, int> chosenSheet() const;

    void selectOwner(int row);
    void selectSheet(int row);

    // Asks and, on Yes, deletes the current sheet from the store.
    void deleteCurrentSheet();
    // Writes the current owner's statement into Exports/ and opens it with the desktop's
    // spreadsheet application, or says where it is when none opens it.
    void writeStatement();
    // Closes with OK when a sheet row is current.
    void chooseCurrentSheet();

private:
    void ownerChanged();
    void showCurrentSheet();
    void reloadSheets();

    PropertyOwnersModel* owners_;
    OwnerSheetsModel* sheets_;
    QTableView* ownerGrid_;
    QTableView* sheetGrid_;
    SheetDetailPanel* details_;
    QPushButton* btSelect_;
    QPushButton* btDelete_;
    QPushButton* btPrint_;
    QPushButton* btStatement_;
};

// The tile "ΑΚΙΝΗΤΑ ανά ΙΔΙΟΚΤΗΤΗ": without an owner register says that no properties are
// registered; otherwise shows the properties by owner and, when it closes with a chosen sheet,
// opens that sheet in a worksheet window of its type.
void OpenPropertiesByOwner(QWidget* parent);

}  // namespace korvel::lists
