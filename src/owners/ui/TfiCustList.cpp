/*
 * A modal dialog that lists the register's owners in a table bound to OwnerListModel. Beside the
 * table, a detail panel follows the current row through a QDataWidgetMapper and shows a picture of
 * the person type. selectRow moves the current row and calls showCurrentOwner, which fills or
 * clears the panel and enables or disables the two buttons. An event filter turns typing in the
 * grid into quick-search text that jumps to the nearest row. Choosing accepts the dialog, so
 * callers then read currentOwner. Deleting deactivates the owner and drops its row from the model.
 */
#include "owners/ui/TfiCustList.h"

#include "common/widgets/Messages.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/OwnerPictures.h"

#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel::owners {
namespace {

// The value label can be selected but not edited; its object name, which starts with lb, lets
// showCurrentOwner find and clear it.
QLabel* AddDetailLine(QFormLayout* form, const QString& objectName, const QString& caption) {
    auto* value = new QLabel;
    value->setObjectName(objectName);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setMinimumWidth(180);
    form->addRow(caption, value);
    return value;
}

}  // namespace

// Accepts a blank, a dot, ASCII digits and letters, and unaccented Greek capital and small
// letters; 0x03A2 has no character assigned. An accented letter is passed on to the grid.
bool IsQuickSearchCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
           (u >= u'a' && u <= u'z') || (u >= 0x0391 && u <= 0x03A9 && u != 0x03A2) ||
           (u >= 0x03B1 && u <= 0x03C9);
}

TfiCustList::TfiCustList(OwnerListIndex index, QWidget* parent)
    : QDialog(parent), model_(new OwnerListModel(this)) {
    setObjectName(QStringLiteral("fiCustList"));
    setWindowTitle(QStringLiteral("Κατάλογος Πελατών"));
    // The index is set before loading, so the rows arrive in the requested order; a load failure
    // is reported, but the dialog is still built.
    model_->setIndex(index);
    QString error;
    if (!model_->load(&error)) {
        ui::ShowError(this, error);
    }

    grCustomers_ = new QTableView;
    grCustomers_->setObjectName(QStringLiteral("grCustomers"));
    grCustomers_->setModel(model_);
    grCustomers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grCustomers_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grCustomers_->setSelectionMode(QAbstractItemView::SingleSelection);
    grCustomers_->verticalHeader()->hide();
    grCustomers_->horizontalHeader()->setStretchLastSection(true);
    // Every column from ColumnFBigName on is hidden in the grid; the mapper still reads hidden
    // columns, so the detail panel can show them.
    for (int column = OwnerListModel::ColumnFBigName; column < OwnerListModel::ColumnCount;
         ++column) {
        grCustomers_->setColumnHidden(column, true);
    }
    grCustomers_->setColumnWidth(OwnerListModel::ColumnAFM, 110);
    grCustomers_->setColumnWidth(OwnerListModel::ColumnBigName, 220);
    // Sends the grid's key presses to handleGridKey before the table handles them.
    grCustomers_->installEventFilter(this);

    auto* details = new QGroupBox(QStringLiteral("Στοιχεία Πελάτη"));
    details->setObjectName(QStringLiteral("pnDetails"));
    auto* detailForm = new QFormLayout;
    detailMapper_ = new QDataWidgetMapper(this);
    detailMapper_->setModel(model_);
    const struct {
        int column;
        const char* objectName;
        const char* caption;
    } lines[] = {
        {OwnerListModel::ColumnAFM, "lbAFM", "Α.Φ.Μ. :"},
        {OwnerListModel::ColumnBigName, "lbBigName", "Επώνυμο - ία :"},
        {OwnerListModel::ColumnName, "lbName", "Όνομα :"},
        {OwnerListModel::ColumnFBigName, "lbFBigName", "Επώνυμο Πατέρα :"},
        {OwnerListModel::ColumnFName, "lbFName", "Όνομα Πατέρα :"},
        {OwnerListModel::ColumnHPhone, "lbHPhone", "Τηλέφωνο :"},
        {OwnerListModel::ColumnMobilePhone, "lbMobilePhone", "Κινητό :"},
        {OwnerListModel::ColumnEmail, "lbEmail", "E-mail :"},
        {OwnerListModel::ColumnFax, "lbFax", "Fax :"},
    };
    for (const auto& line : lines) {
        QLabel* label = AddDetailLine(detailForm, QString::fromLatin1(line.objectName),
                                      QString::fromUtf8(line.caption));
        // Each label shows, through its text property, the mapped column of the mapper's current
        // row.
        detailMapper_->addMapping(label, line.column, "text");
    }
    imCustType_ = new QLabel;
    imCustType_->setObjectName(QStringLiteral("imCustType"));
    imCustType_->setFixedSize(52, 52);
    auto* detailLayout = new QHBoxLayout(details);
    detailLayout->addLayout(detailForm, 1);
    detailLayout->addWidget(imCustType_, 0, Qt::AlignTop);

    auto* search = new QGroupBox(QStringLiteral("Γρήγορη Αναζήτηση"));
    edFastEdit_ = new QLineEdit;
    edFastEdit_->setObjectName(QStringLiteral("edFastEdit"));
    (new QVBoxLayout(search))->addWidget(edFastEdit_);
    // Emptying the box does not move the selection; only non-empty text searches.
    connect(edFastEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            searchNearest(text);
        }
    });

    rgIndexSelect_ = new QGroupBox(QStringLiteral("Ταξινόμηση"));
    rgIndexSelect_->setObjectName(QStringLiteral("rgIndexSelect"));
    rbByAFM_ = new QRadioButton(QStringLiteral("ΑΦΜ"));
    rbByAFM_->setObjectName(QStringLiteral("rgIndexSelectAFM"));
    rbByBigName_ = new QRadioButton(QStringLiteral("Επώνυμο-ία"));
    rbByBigName_->setObjectName(QStringLiteral("rgIndexSelectBigName"));
    (index == OwnerListIndex::ByAFM ? rbByAFM_ : rbByBigName_)->setChecked(true);
    auto* sortLayout = new QHBoxLayout(rgIndexSelect_);
    sortLayout->addWidget(rbByAFM_);
    sortLayout->addWidget(rbByBigName_);
    connect(rbByAFM_, &QRadioButton::clicked, this,
            [this] { selectIndex(OwnerListIndex::ByAFM); });
    connect(rbByBigName_, &QRadioButton::clicked, this,
            [this] { selectIndex(OwnerListIndex::ByBigName); });

    btSelect_ = new QPushButton(QStringLiteral("Επιλογή συναλλασσόμενου"));
    btSelect_->setObjectName(QStringLiteral("btSelect"));
    btDelete_ = new QPushButton(QStringLiteral("Διαγραφή Πελάτη"));
    btDelete_->setObjectName(QStringLiteral("btDelete"));
    // Neither button becomes the default that Return presses; Return on the grid goes through
    // handleGridKey.
    for (QPushButton* button : {btSelect_, btDelete_}) {
        button->setAutoDefault(false);
    }
    connect(btSelect_, &QPushButton::clicked, this, &TfiCustList::chooseCurrentOwner);
    connect(btDelete_, &QPushButton::clicked, this, &TfiCustList::deleteCurrentOwner);
    connect(grCustomers_, &QTableView::doubleClicked, this, &TfiCustList::chooseCurrentOwner);

    auto* side = new QVBoxLayout;
    side->addWidget(details);
    side->addWidget(search);
    side->addWidget(rgIndexSelect_);
    side->addStretch(1);
    side->addWidget(btSelect_);
    side->addWidget(btDelete_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grCustomers_, 1);
    layout->addLayout(side);
    resize(900, 520);

    // Refreshes the panel when the row changes by mouse or keyboard. selectRow also calls
    // showCurrentOwner itself, because setting the same current index again emits no signal.
    connect(grCustomers_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfiCustList::showCurrentOwner);
    // Starts on the first row, or with an empty panel and disabled buttons when there are no
    // owners.
    selectRow(model_->rowCount() > 0 ? 0 : -1);
    grCustomers_->setFocus();
}

std::optional<OwnerRecord> TfiCustList::currentOwner() const {
    const QModelIndex current = grCustomers_->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    // The view's row is the model row, because the grid uses model_ directly.
    return model_->ownerAt(current.row());
}

void TfiCustList::selectRow(int row) {
    // An out-of-range row, such as -1 for an empty list, leaves the current index as it is and
    // only refreshes the panel.
    if (row < 0 || row >= model_->rowCount()) {
        showCurrentOwner();
        return;
    }
    const QModelIndex target = model_->index(row, OwnerListModel::ColumnAFM);
    // ClearAndSelect with Rows replaces any selection with the whole target row.
    grCustomers_->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grCustomers_->scrollTo(target);
    showCurrentOwner();
}

void TfiCustList::showCurrentOwner() {
    const std::optional<OwnerRecord> owner = currentOwner();
    if (!owner) {
        detailMapper_->setCurrentIndex(-1);
        // Besides detaching the mapper, every label whose name starts with lb is emptied.
        for (QLabel* label : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lb")))) {
            label->clear();
        }
        imCustType_->clear();
        btDelete_->setEnabled(false);
        btSelect_->setEnabled(false);
        return;
    }
    detailMapper_->setCurrentIndex(grCustomers_->currentIndex().row());
    imCustType_->setPixmap(PersonTypePicture(owner->custType));
    imCustType_->setToolTip(owner->isLegalPerson() ? QStringLiteral("Νομικό πρόσωπο")
                                                   : QStringLiteral("Φυσικό πρόσωπο"));
    btDelete_->setEnabled(true);
    btSelect_->setEnabled(true);
}

void TfiCustList::selectIndex(OwnerListIndex index) {
    // The owner is captured before reordering, because its row number changes with the new order.
    const std::optional<OwnerRecord> owner = currentOwner();
    (index == OwnerListIndex::ByAFM ? rbByAFM_ : rbByBigName_)->setChecked(true);
    model_->setIndex(index);
    // The same owner is found again by its code; with none current, the first row is chosen, or
    // none in an empty list.
    selectRow(owner ? model_->rowOfCode(owner->code) : (model_->rowCount() > 0 ? 0 : -1));
    grCustomers_->setFocus();
}

// nearestRow's result is passed on unchecked; selectRow ignores a row outside the list.
void TfiCustList::searchNearest(const QString& text) { selectRow(model_->nearestRow(text)); }

void TfiCustList::chooseCurrentOwner() {
    // Accepts only with a current owner, so a caller that sees Accepted can read currentOwner.
    if (currentOwner()) {
        accept();
    }
}

void TfiCustList::deleteCurrentOwner() {
    const std::optional<OwnerRecord> owner = currentOwner();
    if (!owner) {
        return;
    }
    if (!ui::AskYesNo(this, QStringLiteral("Να γίνει η διαγραφή του συναλλασσόμενου ") +
                                owner->bigName + u' ' + owner->name)) {
        return;
    }
    QString error;
    // The register keeps the row with IsActive 0; the list row is removed only after that write
    // succeeds.
    if (!DeactivateOwner(owner->code, &error)) {
        ui::ShowError(this, error);
        return;
    }
    const int row = grCustomers_->currentIndex().row();
    model_->removeRowAt(row);
    // Keeps the same position, which now holds the next owner. Deleting the last of five rows
    // (index 4) selects index 3. Deleting the only row gives -1 and an empty panel.
    selectRow(std::min(row, model_->rowCount() - 1));
    grCustomers_->setFocus();
}

bool TfiCustList::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the grid are intercepted; a true result from handleGridKey swallows the
    // key.
    if (watched == grCustomers_ && event->type() == QEvent::KeyPress) {
        return handleGridKey(static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

bool TfiCustList::handleGridKey(QKeyEvent* event) {
    // Alt combinations are passed on untouched.
    if (event->modifiers() & Qt::AltModifier) {
        return false;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return and Enter are always swallowed, even with no current owner.
            chooseCurrentOwner();
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Insert:
            // Insert is swallowed and does nothing.
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Navigation keys and Backspace empty the whole search box, which searches nothing,
            // and the key still reaches the grid.
            edFastEdit_->clear();
            return false;
        default:
            break;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl combinations are never typed into the search box.
        return false;
    }
    const QString text = event->text();
    // The character is appended, and textChanged searches for the whole text; typing 1 then 2
    // searches for 12.
    if (text.size() == 1 && IsQuickSearchCharacter(text[0])) {
        edFastEdit_->setText(edFastEdit_->text() + text);
        return true;
    }
    return false;
}

}  // namespace korvel::owners
