#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads a workbook back through a real spreadsheet client: LibreOffice converts it headless to
// CSV (cell values, not their display), and the cells are returned by row and column.
namespace korvel::lists::test {

// The soffice program, empty when LibreOffice is not installed.
QString SpreadsheetClient();

class SheetCells {
public:
    // Cell by its number from 1 ("C9" is Cell(9, 3)); empty beyond the data.
    QString cell(int row, int column) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

    std::vector<QStringList> rows_;
};

// Converts the workbook's first worksheet; nullopt (with `error`) when the conversion failed.
std::optional<SheetCells> ReadBackWorkbook(const QString& workbook, QString* error);

// How the spreadsheet client shows a cell.
struct CellLook {
    bool bold = false;
    double fontSize = 0;   // points
    QString align;         // "center", "start", "end", or empty for the default
    int decimals = -1;     // of the cell's number format, -1 without one
    bool grouping = false; // thousands separator in the number format
    int columnsSpanned = 1;
};

class SheetLooks {
public:
    // Cell by its number from 1.
    CellLook cell(int row, int column) const;
    // Column width in inches, by number from 1.
    double columnWidth(int column) const;

    std::vector<std::vector<CellLook>> rows_;
    std::vector<double> columnWidths_;
};

// Converts the workbook's first worksheet to the client's own flat document and reads back the
// formats, merges and widths of its cells.
std::optional<SheetLooks> ReadBackLooks(const QString& workbook, QString* error);

}  // namespace korvel::lists::test
