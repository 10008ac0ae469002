#pragma once

#include "owners/OwnerListModel.h"
#include "owners/OwnerRecord.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QGroupBox;
class QDataWidgetMapper;

namespace korvel::owners {

// The owner list "Κατάλογος Πελατών": a grid of the register in the order of the chosen index,
// the details of the current owner, a quick search that moves to the nearest owner as the user
// types, and deletion that only marks the owner deleted. Closes with OK on a chosen owner.
class TfiCustList : public QDialog {
    Q_OBJECT
public:
    explicit TfiCustList(OwnerListIndex index = OwnerListIndex::ByAFM, QWidget* parent = nullptr);

    // The owner of the current row, if any.
    std::optional<OwnerRecord> currentOwner() const;

    OwnerListModel* model() const { return model_; }
    QTableView* grid() const { return grCustomers_; }

    // Switches the order of the list and returns the focus to the grid.
    void selectIndex(OwnerListIndex index);

    // Moves to the nearest owner at or after the text on the current index.
    void searchNearest(const QString& text);

    // Asks and, on Yes, marks the current owner deleted.
    void deleteCurrentOwner();

    // Closes with OK when a row is current.
    void chooseCurrentOwner();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentOwner();
    void selectRow(int row);
    bool handleGridKey(QKeyEvent* event);

    OwnerListModel* model_;
    QTableView* grCustomers_;
    QLineEdit* edFastEdit_;
    QGroupBox* rgIndexSelect_;
    QRadioButton* rbByAFM_;
    QRadioButton* rbByBigName_;
    QLabel* imCustType_;
    QDataWidgetMapper* detailMapper_;
    QPushButton* btSelect_;
    QPushButton* btDelete_;
};

// True for a key that the grid's quick search takes: the blank, '.', a digit, a Latin letter or
// a Greek letter without accent (final sigma included).
bool IsQuickSearchCharacter(QChar c);

}  // namespace korvel::owners
