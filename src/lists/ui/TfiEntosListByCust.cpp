/*
 * Shows the owners of the register and, for the current owner, that owner's saved sheets in a
 * second grid, then opens a chosen sheet through OpenPropertiesByOwner. The owners grid drives
 * everything else. A new current owner runs ownerChanged, which empties the detail lines, reloads
 * the sheets model for that owner's AFM and selects the first sheet. A new current sheet runs
 * showCurrentSheet, which loads the stored record by sheet type and number and shows it. A sheet
 * is identified throughout by the pair (type, number), where (0, 0) means none, and Select and
 * Delete are enabled only while a real pair is current.
 */
#include "lists/ui/TfiEntosListByCust.h"

#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "lists/PropertyStatement.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/SheetDetailPanel.h"
#include "sheets/SheetRecord.h"
#include "sheets/ui/SheetWindows.h"

#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

namespace korvel::lists {
namespace {

// Both grids share this setup: read-only cells, single whole-row selection, and no row numbers.
QTableView* NewGrid(const QString& name, QAbstractItemModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// An out-of-range row, -1 included, leaves the grid with no current row; column 0 is enough as
// target because the Rows flag selects the whole row.
void SelectGridRow(QTableView* grid, int row) {
    if (row < 0 || row >= grid->model()->rowCount()) {
        grid->selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex target = grid->model()->index(row, 0);
    grid->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(target);
}

int CurrentRow(const QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

}  // namespace

TfiEntosListByCust::TfiEntosListByCust(QWidget* parent)
    : QDialog(parent), owners_(new PropertyOwnersModel(this)), sheets_(new OwnerSheetsModel(this)) {
    setObjectName(QStringLiteral("fiEntosListByCust"));
    setWindowTitle(QStringLiteral("Κατάλογος Ακινήτων ανά Ιδιοκτήτη"));
    QString error;
    // A failed owner load is reported, but the dialog still opens with whatever rows the model
    // holds.
    if (!owners_->load(&error)) {
        ui::ShowError(this, error);
    }

    auto* ownerGroup = new QGroupBox(QStringLiteral("Ιδιοκτήτης"), this);
    ownerGrid_ = NewGrid(QStringLiteral("dbgCusts"), owners_, ownerGroup);
    ownerGrid_->setColumnWidth(PropertyOwnersModel::ColumnAFM, 100);
    ownerGrid_->setColumnWidth(PropertyOwnersModel::ColumnBigName, 200);
    (new QVBoxLayout(ownerGroup))->addWidget(ownerGrid_);

    auto* sheetGroup = new QGroupBox(QStringLiteral("Ακίνητα"), this);
    sheetGrid_ = NewGrid(QStringLiteral("grListF_K"), sheets_, sheetGroup);
    sheetGrid_->setColumnWidth(OwnerSheetsModel::ColumnEntypoDescr, 240);
    // Each column from ColumnAntikeimenikiAxia up to the last gets the same width of 110 pixels.
    for (int column = OwnerSheetsModel::ColumnAntikeimenikiAxia;
         column < OwnerSheetsModel::ColumnCount; ++column) {
        sheetGrid_->setColumnWidth(column, 110);
    }
    (new QVBoxLayout(sheetGroup))->addWidget(sheetGrid_);
    // A double-click chooses the sheet, the same way the Select button does.
    connect(sheetGrid_, &QTableView::doubleClicked, this,
            &TfiEntosListByCust::chooseCurrentSheet);

    auto* detailGroup = new QGroupBox(QStringLiteral("Στοιχεία Ακινήτου"), this);
    details_ = new SheetDetailPanel(detailGroup);
    (new QVBoxLayout(detailGroup))->addWidget(details_);

    btSelect_ = new QPushButton(QStringLiteral("Επιλογή ακινήτου"), this);
    btSelect_->setObjectName(QStringLiteral("btSelect"));
    btDelete_ = new QPushButton(QStringLiteral("Διαγραφή ακινήτου"), this);
    btDelete_->setObjectName(QStringLiteral("btDelete"));
    btPrint_ = new QPushButton(QStringLiteral("Εκτύπωση ακινήτου"), this);
    btPrint_->setObjectName(QStringLiteral("btPrint"));
    btStatement_ = new QPushButton(QStringLiteral("Κατάσταση αξιών ακινήτων"), this);
    btStatement_->setObjectName(QStringLiteral("btExcel"));
    auto* btClose = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    for (QPushButton* button : {btSelect_, btDelete_, btPrint_, btStatement_, btClose}) {
        // No button becomes the dialog's default, so Enter pressed in a grid does not press one.
        button->setAutoDefault(false);
    }
    // Printing a sheet from this list waits for the PDF output of the worksheets.
    btPrint_->setEnabled(false);
    btPrint_->setToolTip(QStringLiteral(
        "Η εκτύπωση σε PDF από τον κατάλογο θα είναι διαθέσιμη με τις εκτυπώσεις των εντύπων"));
    connect(btSelect_, &QPushButton::clicked, this, &TfiEntosListByCust::chooseCurrentSheet);
    connect(btDelete_, &QPushButton::clicked, this, &TfiEntosListByCust::deleteCurrentSheet);
    connect(btStatement_, &QPushButton::clicked, this, &TfiEntosListByCust::writeStatement);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btSelect_, btDelete_, btPrint_, btStatement_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto* left = new QVBoxLayout;
    left->addWidget(ownerGroup, 1);
    left->addWidget(sheetGroup, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(detailGroup, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(1100, 640);

    // Both connections are made before selectOwner below, so selecting the first owner already
    // loads that owner's sheets and the detail panel.
    connect(ownerGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfiEntosListByCust::ownerChanged);
    connect(sheetGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfiEntosListByCust::showCurrentSheet);
    selectOwner(owners_->rowCount() > 0 ? 0 : -1);
    ownerGrid_->setFocus();
}

std::optional<PropertyOwner> TfiEntosListByCust::currentOwner() const {
    const int row = CurrentRow(ownerGrid_);
    if (row < 0) {
        return std::nullopt;
    }
    // The optional holds its own PropertyOwner value, not a view into the model's rows.
    return owners_->ownerAt(row);
}

std::pair<int, int> TfiEntosListByCust::chosenSheet() const {
    const int row = CurrentRow(sheetGrid_);
    if (row < 0) {
        // (0, 0) is the "no sheet" value that every caller tests with entType > 0 && aa > 0.
        return {0, 0};
    }
    const OwnerSheet& sheet = sheets_->sheetAt(row);
    return {sheet.entType, sheet.aa};
}

void TfiEntosListByCust::selectOwner(int row) {
    SelectGridRow(ownerGrid_, row);
    // Clearing an owners grid that had no current owner emits no signal, so ownerChanged is called
    // directly to empty the sheets and disable the buttons.
    if (row < 0) {
        ownerChanged();
    }
}

void TfiEntosListByCust::selectSheet(int row) { SelectGridRow(sheetGrid_, row); }

void TfiEntosListByCust::ownerChanged() {
    // Emptied first because showCurrentSheet leaves the panel alone when the new owner has no
    // sheets; clearDetails keeps the title and owner lines.
    details_->clearDetails();
    reloadSheets();
    btStatement_->setEnabled(currentOwner().has_value());
}

// Re-reads the current owner's sheets; when there are any the first becomes current and the
// details show it, otherwise the details stay as they are.
void TfiEntosListByCust::reloadSheets() {
    const std::optional<PropertyOwner> owner = currentOwner();
    {
        // Signals are blocked while the model reloads and its current index is cleared, so
        // showCurrentSheet never runs on half-reloaded rows. Clearing the index also makes the
        // selectSheet(0) below a real change, so it does emit currentRowChanged.
        const QSignalBlocker quiet(sheetGrid_->selectionModel());
        QString error;
        if (!owner) {
            sheets_->clear();
        } else if (!sheets_->load(owner->afm, &error)) {
            // On a failed load the error is shown, and the rows the model then holds are used as
            // they are.
            ui::ShowError(this, error);
        }
        sheetGrid_->selectionModel()->clearCurrentIndex();
    }
    if (sheets_->rowCount() > 0) {
        selectSheet(0);
    } else {
        // Called directly because an empty list fires no signal; with no sheet, showCurrentSheet
        // only disables Select and Delete.
        showCurrentSheet();
    }
}

void TfiEntosListByCust::showCurrentSheet() {
    const auto [entType, aa] = chosenSheet();
    // A row whose type or number is not positive counts as no sheet.
    const bool hasSheet = entType > 0 && aa > 0;
    btSelect_->setEnabled(hasSheet);
    btDelete_->setEnabled(hasSheet);
    if (!hasSheet) {
        return;
    }
    sheets::SheetRecord record;
    QString error;
    if (LoadStoredSheet(entType, aa, record, &error)) {
        details_->showSheet(record);
    } else if (!error.isEmpty()) {
        ui::ShowError(this, error);
    }
}

void TfiEntosListByCust::deleteCurrentSheet() {
    const auto [entType, aa] = chosenSheet();
    if (entType <= 0 || aa <= 0) {
        return;
    }
    sheets::SheetRecord record;
    // A sheet that no longer loads is not offered for deletion, and answering No returns without
    // touching the store.
    if (!LoadStoredSheet(entType, aa, record) ||
        !ui::AskYesNo(this, QStringLiteral("Να γίνει η διαγραφή του ακινήτου;"))) {
        return;
    }
    QString error;
    // A failed delete with an empty error text is silent. Either way the sheets are reloaded, so
    // the grid shows what the store now holds, with the first sheet current.
    if (!DeleteStoredSheet(entType, aa, &error) && !error.isEmpty()) {
        ui::ShowError(this, error);
    }
    reloadSheets();
}

void TfiEntosListByCust::writeStatement() {
    const std::optional<PropertyOwner> owner = currentOwner();
    if (!owner) {
        return;
    }
    StatementResult result;
    QString error;
    // The detailed error text is not shown; the user sees the general failure text from
    // StatementFailureText.
    if (!ExportOwnerStatement(*owner, QString(), &result, &error)) {
        ui::ShowError(this, StatementFailureText());
        return;
    }
    // When no desktop application opens the file, the file's path is shown instead, with native
    // separators.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(result.file))) {
        ui::ShowInformation(
            this, QStringLiteral("Η κατάσταση αξιών ακινήτων αποθηκεύτηκε στο αρχείο:\n%1")
                      .arg(QDir::toNativeSeparators(result.file)));
    }
}

void TfiEntosListByCust::chooseCurrentSheet() {
    const auto [entType, aa] = chosenSheet();
    if (entType > 0 && aa > 0) {
        accept();
    }
}

void OpenPropertiesByOwner(QWidget* parent) {
    // Without the register file, the dialog is not built at all.
    if (!data::TfiFiles::OwnerRegisterExists()) {
        ui::ShowInformation(parent,
                            QStringLiteral("Δεν υπάρχουν καταχωρημένα ακίνητα για κάποιον Ιδιοκτήτη"));
        return;
    }
    int entType = 0;
    int aa = 0;
    {
        TfiEntosListByCust list(parent);
        const int outcome = list.exec();
        std::tie(entType, aa) = list.chosenSheet();
        if (outcome != QDialog::Accepted) {
            return;
        }
    }
    if (entType <= 0 || aa <= 0) {
        return;
    }
    // A sheet that can no longer be found is silently not opened.
    if (LoadStoredSheet(entType, aa, sheets::TheSheetRecord())) {
        sheets::OpenStoredSheet(parent);
    }
}

}  // namespace korvel::lists
