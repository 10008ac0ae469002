#pragma once

#include <QWidget>

class QLabel;

namespace korvel::sheets {
struct SheetRecord;
}

// The title panel and the "Ακίνητο" panel of a saved sheet, as both saved-sheet lists show them:
// the sheet's title, its owner, location, area, floor, special conditions, value and share.
namespace korvel::lists {

class SheetDetailPanel : public QWidget {
    Q_OBJECT
public:
    explicit SheetDetailPanel(QWidget* parent = nullptr);

    // Shows the sheet of the record.
    void showSheet(const sheets::SheetRecord& record);
    // Empties the detail lines lb1 .. lb10, lbPososto1 and lbAxiaMer1; the title and the owner
    // line stay as they were.
    void clearDetails();
    // Empties the title and every line; the owner line shows its caption again.
    void clearAll();

private:
    QLabel* title_;
    QLabel* owner_;
    QLabel* lines_[12];
};

}  // namespace korvel::lists
