/*
 * Shows the streets of one municipality in a grid and lets the user jump through them by typing
 * their first letters. The constructor reads the rows with a prepared query, hands them to the
 * StreetListModel and moves to the nearest match of the start text. Key presses on both the grid
 * and the search field go through one event filter. That filter keeps quickText_ as the typed
 * prefix, clears it on moving keys and moves the current row to the nearest match of the prefix's
 * encoded form. Enter or a double click copies the current street into chosen_ and accepts the
 * dialog.
 */
#include "refdata/ui/TfiDromList.h"

#include "common/TextRoutines.h"
#include "refdata/NameEncoding.h"
#include "refdata/ReferenceSchema.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel::refdata {
namespace {

// Stored street names are cut to this many characters when a street is chosen, so a 40-character
// name comes back as its first 30.
constexpr int kStoredNameLength = 30;

// Keys that move in the list or delete. Each of them empties the typed prefix, so a later letter
// starts a new prefix instead of extending one that no longer matches the current row.
bool ClearsQuickSearch(int key) {
    return key == Qt::Key_Home || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Backspace;
}

}  // namespace

TfiDromList::TfiDromList(QSqlDatabase& streetTable, int municipalityCode, const QString& startText,
                         QWidget* parent)
    : QDialog(parent), municipalityCode_(municipalityCode) {
    setObjectName(QStringLiteral("fiDromList"));
    setWindowTitle(QStringLiteral("Κατάλογος Δρόμων"));

    model_ = new StreetListModel(this);
    grDromoi_ = new QTableView(this);
    grDromoi_->setObjectName(QStringLiteral("grDromoi"));
    grDromoi_->setModel(model_);
    grDromoi_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grDromoi_->setSelectionMode(QAbstractItemView::SingleSelection);
    grDromoi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grDromoi_->setTabKeyNavigation(false);
    grDromoi_->verticalHeader()->hide();
    grDromoi_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grDromoi_->horizontalHeader()->setStretchLastSection(true);
    // These columns stay in the model, where choose() reads them, but the grid does not show them.
    grDromoi_->setColumnHidden(StreetListModel::kMunicipalityColumn, true);
    grDromoi_->setColumnHidden(StreetListModel::kRoadCodeColumn, true);
    // Both the grid and the search field send their key presses to eventFilter, so typing works
    // whichever of them has focus.
    grDromoi_->installEventFilter(this);
    connect(grDromoi_, &QTableView::doubleClicked, this, &TfiDromList::choose);

    auto* fastLabel =
        new QLabel(QStringLiteral("Γράψτε τα πρώτα γράμματα του δρόμου που ψάχνετε : "), this);
    edFastEdit_ = new QLineEdit(this);
    edFastEdit_->setObjectName(QStringLiteral("edFastEdit"));
    edFastEdit_->installEventFilter(this);
    fastLabel->setBuddy(edFastEdit_);

    auto* fastRow = new QHBoxLayout;
    fastRow->addWidget(fastLabel);
    fastRow->addWidget(edFastEdit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fastRow);
    layout->addWidget(grDromoi_, 1);
    setTabOrder(edFastEdit_, grDromoi_);
    resize(520, 560);

    // Forward-only query of the streets whose F1 equals the municipality code, sorted by F2. A
    // failed exec leaves the list empty and shows no message.
    QSqlQuery query(streetTable);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT F1, F2, F3 FROM %1 WHERE F1 = ? ORDER BY F2")
                      .arg(QLatin1String(schema::kStreetsTable)));
    query.addBindValue(municipalityCode);
    std::vector<StreetRow> rows;
    if (query.exec()) {
        while (query.next()) {
            rows.push_back(
                {query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt()});
        }
    }
    model_->setRows(std::move(rows));
    // A negative row from nearestMatch is ignored by moveTo, so an unmatched start text leaves no
    // current row.
    moveTo(model_->nearestMatch(startText));
}

int TfiDromList::currentRow() const {
    const QModelIndex current = grDromoi_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Makes a row current and scrolls it to the top of the grid. Negative rows are ignored, so a
// failed match keeps the present row.
void TfiDromList::moveTo(int row) {
    if (row < 0) {
        return;
    }
    const QModelIndex index = model_->index(row, StreetListModel::kNameColumn);
    grDromoi_->setCurrentIndex(index);
    grDromoi_->scrollTo(index, QAbstractItemView::PositionAtTop);
}

// The prefix lives in quickText_ and is only mirrored in the field; the field's text is never read
// back.
void TfiDromList::setQuickText(const QString& text) {
    quickText_ = text;
    edFastEdit_->setText(text);
}

// Does nothing without a current row, so Enter on an empty list leaves the dialog open.
void TfiDromList::choose() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const StreetRow& street = model_->street(row);
    ChosenStreet chosen;
    chosen.roadCode = street.roadCode;
    chosen.storedName = street.storedName.left(kStoredNameLength);
    chosen.f3 = street.roadCode;
    chosen_ = chosen;
    accept();
}

// Returns true when the key is consumed. The order of the checks matters: Enter and Insert are
// caught first, then moving keys, then printable characters. Anything else, such as Tab or Escape,
// falls through to the default handling.
bool TfiDromList::handleKey(QObject* watched, QKeyEvent* key) {
    const int code = key->key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        choose();
        return true;
    }
    if (code == Qt::Key_Insert) {
        return true;
    }
    if (ClearsQuickSearch(code)) {
        // Ctrl with a moving key is swallowed outright and keeps the prefix.
        if (key->modifiers() & Qt::ControlModifier) {
            return true;
        }
        setQuickText(QString());
        if (watched == edFastEdit_ && code != Qt::Key_Backspace) {
            // Moving keys typed in the search field move in the list.
            QKeyEvent forwarded(QEvent::KeyPress, code, key->modifiers());
            QCoreApplication::sendEvent(grDromoi_, &forwarded);
        }
        // In the grid, a moving key returns false so that the view handles it itself. In the
        // field, the key was forwarded to the grid above. Backspace in the field is swallowed as
        // well, because it only clears the prefix.
        return watched == edFastEdit_;
    }
    const QString text = key->text();
    // A printable character is turned into its Greek capital and appended only when
    // IsStreetSearchCharacter accepts it. Rejected characters are still swallowed, so they never
    // reach the field.
    if (text.size() == 1 && text[0].isPrint()) {
        const QChar typed = GreekUpperChar(text[0]);
        if (IsStreetSearchCharacter(typed)) {
            setQuickText(quickText_ + typed);
            // The rows hold stored names, so the prefix is matched in its EncodeName form.
            moveTo(model_->nearestMatch(EncodeName(quickText_)));
        }
        return true;
    }
    return false;
}

bool TfiDromList::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == grDromoi_ || watched == edFastEdit_) && event->type() == QEvent::KeyPress &&
        handleKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Repeats the scroll once the window is shown, putting the current row at the top of the visible
// grid, and starts with focus in the grid.
void TfiDromList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grDromoi_->setFocus();
    if (currentRow() >= 0) {
        grDromoi_->scrollTo(grDromoi_->currentIndex(), QAbstractItemView::PositionAtTop);
    }
}

}  // namespace korvel::refdata
