/*
 * Builds the saved-sheet list dialog over a SavedSheetListModel and keeps its grid, quick search,
 * detail panel and buttons in step. Every change of the grid's current row runs showCurrentSheet,
 * whether it comes from a click, the search field, a deletion or selectRow. showCurrentSheet reads
 * that row from the store into current_, fills the SheetDetailPanel, and enables Select and Delete
 * only while a row is current. The model owns the rows and their order. The dialog keeps only the
 * current row number and the last record read, which callers take through currentSheet() after the
 * dialog closes with OK.
 */
#include "lists/ui/TfiEntosList.h"

#include "common/widgets/Messages.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/SheetDetailPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel::lists {

TfiEntosList::TfiEntosList(SavedSheetListModel* model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("fiEntosList"));
    setWindowTitle(QStringLiteral("Κατάλογος Δηλώσεων Υπολογισμού Αντικειενικών Αξιών"));

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grListF_K"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The sheet-type column stays in the model but is not shown in the grid.
    grid_->setColumnHidden(SavedSheetListModel::ColumnEntType, true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height let the grid place any of many thousands of rows without measuring.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height is derived from the font, so a 16-pixel font gives rows 22 pixels high.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->hide();
    grid_->setMinimumWidth(360);

    auto* searchCaption = new QLabel(
        QStringLiteral("Γράψτε τα πρώτα γράμματα της περιγραφής του ακινήτου που ψάχνετε : "),
        this);
    searchCaption->setWordWrap(true);
    edFastEdit_ = new QLineEdit(this);
    edFastEdit_->setObjectName(QStringLiteral("edFastEdit"));
    edFastEdit_->setMaxLength(50);
    connect(edFastEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // An emptied search field leaves the current row where it is instead of moving it.
        if (!text.isEmpty()) {
            searchNearest(text);
        }
    });

    auto* sheetGroup = new QGroupBox(QStringLiteral("Στοιχεία εντύπου"), this);
    details_ = new SheetDetailPanel(sheetGroup);
    (new QVBoxLayout(sheetGroup))->addWidget(details_);

    btSelect_ = new QPushButton(QStringLiteral("Επιλογή ακινήτου"), this);
    btSelect_->setObjectName(QStringLiteral("btSelect"));
    btDelete_ = new QPushButton(QStringLiteral("Διαγραφή ακινήτου"), this);
    btDelete_->setObjectName(QStringLiteral("btDelete"));
    auto* btClose = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    for (QPushButton* button : {btSelect_, btDelete_, btClose}) {
        // No button becomes the dialog's default, so Enter typed in the search field does not
        // press Select or Delete.
        button->setAutoDefault(false);
    }
    connect(btSelect_, &QPushButton::clicked, this, &TfiEntosList::chooseCurrentSheet);
    connect(btDelete_, &QPushButton::clicked, this, &TfiEntosList::deleteCurrentSheet);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click chooses the row, the same way the Select button does.
    connect(grid_, &QTableView::doubleClicked, this, &TfiEntosList::chooseCurrentSheet);

    auto* left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addWidget(searchCaption);
    left->addWidget(edFastEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btSelect_);
    buttons->addWidget(btDelete_);
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto* right = new QVBoxLayout;
    right->addWidget(sheetGroup, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    resize(980, 560);

    // Connected before the first selectRow, so selecting row 0 below already fills the detail
    // panel and sets the buttons.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfiEntosList::showCurrentSheet);
    // An empty model starts with no current row, which disables Select and Delete and empties the
    // panel.
    selectRow(model_->rowCount() > 0 ? 0 : -1);
    edFastEdit_->setFocus();
}

int TfiEntosList::currentRow() const {
    const QModelIndex current = grid_->currentIndex();
    // -1 stands for "no current row" everywhere in the dialog.
    return current.isValid() ? current.row() : -1;
}

void TfiEntosList::selectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        // Clearing the current index may emit no signal when nothing was current, so the panel and
        // buttons are brought up to date here directly.
        grid_->selectionModel()->clearCurrentIndex();
        showCurrentSheet();
        return;
    }
    // The description column is the target, so scrollTo brings the description into view; the Rows
    // flag still selects the whole row.
    const QModelIndex target = model_->index(row, SavedSheetListModel::ColumnEntypoDescr);
    grid_->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(target);
}

void TfiEntosList::showCurrentSheet() {
    const int row = currentRow();
    btSelect_->setEnabled(row >= 0);
    btDelete_->setEnabled(row >= 0);
    if (row < 0) {
        details_->clearAll();
        return;
    }
    QString error;
    // A failed read with an empty error text is passed over silently; in both failure cases the
    // panel keeps what it showed before.
    if (!model_->readRow(row, current_, &error)) {
        if (!error.isEmpty()) {
            ui::ShowError(this, error);
        }
        return;
    }
    details_->showSheet(current_);
}

void TfiEntosList::searchNearest(const QString& text) {
    // Whatever row the model returns goes through selectRow's range check, so an out-of-range
    // answer leaves no row current.
    selectRow(model_->nearestRow(text));
}

void TfiEntosList::deleteCurrentSheet() {
    const int row = currentRow();
    // Nothing is asked without a current row, and answering No leaves the store untouched.
    if (row < 0 || !ui::AskYesNo(this, QStringLiteral("Να γίνει η διαγραφή της δήλωσης;"))) {
        return;
    }
    QString error;
    if (!model_->deleteRow(row, &error)) {
        ui::ShowError(this, error);
        return;
    }
    // The row that took the deleted one's place becomes current, or the new last row when the last
    // was deleted. Deleting row 4 of 5 leaves 4 rows and selects row 3; deleting the only row
    // gives -1 and clears the selection.
    selectRow(std::min(row, model_->rowCount() - 1));
}

void TfiEntosList::chooseCurrentSheet() {
    // accept() closes with OK; the caller's record is current_, which was already read when the
    // row became current.
    if (currentRow() >= 0) {
        accept();
    }
}

}  // namespace korvel::lists
