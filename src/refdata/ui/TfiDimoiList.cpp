/*
 * Shows the area table as a grid in a dialog where the user searches the names, previews a row and
 * chooses it. The constructor builds the widgets, loads the code and five names of each row, fits
 * the column widths, sorts by municipality and makes the first row current. Each edit of the
 * search text searches from row 0, while the buttons search on from the current row, and a hit is
 * marked in the model. Choosing reads the full row again by ASCode into chosen_ and accepts; a
 * failed read shows an error and rejects.
 */
#include "refdata/ui/TfiDimoiList.h"

#include "common/TextRoutines.h"
#include "common/widgets/Messages.h"
#include "refdata/ReferenceSchema.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel::refdata {
namespace {

const QString kAreaFileProblem =
    QStringLiteral("Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν μπορεί να ολοκληρωθεί.");

// Column 0 starts this wide before the widths are fitted to the texts.
constexpr int kCodeColumnWidth = 50;
// Each fitted column gets the widest text, then these two margins.
constexpr int kTextMargin = 3;
constexpr int kColumnMargin = 10;

QPixmap SortImage() {
    QPixmap image(11, 8);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x40, 0x90));
    painter.drawPolygon(QPolygon({QPoint(0, 7), QPoint(10, 7), QPoint(5, 1)}));
    return image;
}

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// laterNames picks which five name columns the grid shows, and also whether choosing reads the six
// later names.
TfiDimoiList::TfiDimoiList(QSqlDatabase& areaTable, bool laterNames, QWidget* parent)
    : QDialog(parent), areaTable_(areaTable), laterNames_(laterNames) {
    setObjectName(QStringLiteral("fiDimoiList"));
    setWindowTitle(
        QStringLiteral("Κατάλογος γεωγραφικών περιοχών ενταγμένων στο Αντικειμενικό Σύστημα"));
    buildWindow();
    loadRows(laterNames);
    sizeColumns();
    sortByColumn(AreaListModel::kMunicipalityColumn);
    // When the table gave no rows, -1 leaves the grid without a current index.
    setCurrentRow(model_->rowCount() > 0 ? 0 : -1);
}

// The grid's parts still signal while the window is taken down; nothing of the list answers.
TfiDimoiList::~TfiDimoiList() {
    disconnect(sgDimoi_->horizontalHeader(), nullptr, this, nullptr);
    disconnect(sgDimoi_->horizontalScrollBar(), nullptr, this, nullptr);
    disconnect(sgDimoi_->selectionModel(), nullptr, this, nullptr);
}

void TfiDimoiList::buildWindow() {
    auto* searchGroup = new QGroupBox(
        QStringLiteral("Αναζητήστε τη γεωγραφική περιοχή που βρίσκεται το ακίνητο"), this);
    searchGroup->setObjectName(QStringLiteral("gbSearch"));
    auto* searchLabel = new QLabel(QStringLiteral("Γράψτε μέρος της λέξης που ψάχνετε"), this);
    edSearchStr_ = new QLineEdit(this);
    edSearchStr_->setObjectName(QStringLiteral("edSearchStr"));
    // The filter turns Enter into a choice and replaces typed keys with Greek capitals before they
    // reach the field.
    edSearchStr_->installEventFilter(this);
    searchLabel->setBuddy(edSearchStr_);
    // Every edit restarts the search from row 0, so the first hit for the new text becomes
    // current.
    connect(edSearchStr_, &QLineEdit::textChanged, this, &TfiDimoiList::edSearchStrChange);

    const auto makeBox = [this](const char* name, const char* caption, bool ticked) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setObjectName(QLatin1String(name));
        box->setChecked(ticked);
        return box;
    };
    cbDimos_ = makeBox("cbDimos", "στον Δήμο", true);
    cbDimEnotita_ = makeBox("cbDimEnotita", "στη Δημοτική/Τοπική κοινότητα", true);
    cbOikismos_ = makeBox("cbOikismos", "στον Οικισμό", true);
    cbPerifereia_ = makeBox("cbPerifereia", "στην Περιφέρεια", false);
    cbPerEnotita_ = makeBox("cbPerEnotita", "στη Περιφερειακή ενότητα", false);

    btPrev_ = new QPushButton(QStringLiteral("Προηγ. εύρεση"), this);
    btPrev_->setObjectName(QStringLiteral("btPrev"));
    btNext_ = new QPushButton(QStringLiteral("Επομ. εύρεση"), this);
    btNext_->setObjectName(QStringLiteral("btNext"));
    for (QPushButton* button : {btPrev_, btNext_}) {
        // Neither button becomes the default while focused, so Enter is left to the event filter.
        button->setAutoDefault(false);
    }
    connect(btPrev_, &QPushButton::clicked, this, &TfiDimoiList::btPrevClick);
    connect(btNext_, &QPushButton::clicked, this, &TfiDimoiList::btNextClick);

    auto* searchLayout = new QGridLayout(searchGroup);
    searchLayout->addWidget(searchLabel, 0, 0);
    searchLayout->addWidget(edSearchStr_, 0, 1, 1, 3);
    searchLayout->addWidget(btPrev_, 0, 4);
    searchLayout->addWidget(btNext_, 0, 5);
    searchLayout->addWidget(new QLabel(QStringLiteral("Επίλεξε τις στήλες αναζήτησης"), this), 1,
                            0);
    auto* boxes = new QHBoxLayout;
    for (QCheckBox* box : {cbDimos_, cbDimEnotita_, cbOikismos_, cbPerifereia_, cbPerEnotita_}) {
        boxes->addWidget(box);
    }
    boxes->addStretch();
    searchLayout->addLayout(boxes, 1, 1, 1, 5);
    searchLayout->setColumnStretch(3, 1);

    model_ = new AreaListModel(this);
    sgDimoi_ = new QTableView(this);
    sgDimoi_->setObjectName(QStringLiteral("sgDimoi"));
    sgDimoi_->setModel(model_);
    sgDimoi_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDimoi_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDimoi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDimoi_->setTabKeyNavigation(false);
    sgDimoi_->setWordWrap(false);
    sgDimoi_->verticalHeader()->hide();
    sgDimoi_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are sized from the bold hit font plus 4 pixels, so a marked hit fits its row.
    sgDimoi_->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(AreaListModel::HitFont()).height() + 4);
    sgDimoi_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    sgDimoi_->horizontalHeader()->setSectionsClickable(true);
    sgDimoi_->horizontalHeader()->setHighlightSections(false);
    sgDimoi_->installEventFilter(this);
    connect(sgDimoi_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfiDimoiList::sortByColumn);
    connect(sgDimoi_, &QTableView::clicked, this, &TfiDimoiList::sgDimoiClick);
    connect(sgDimoi_, &QTableView::doubleClicked, this, [this] { chooseCurrentRow(); });
    connect(sgDimoi_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Only a row change made by the user in the grid fills the preview. The current
                // row moved by a search or a sort, while the search field has focus, leaves the
                // preview as it was.
                if (sgDimoi_->hasFocus()) {
                    sgDimoiClick(current);
                }
            });

    // The arrow lives on the header's viewport, so it is placed in viewport coordinates. It is
    // moved again whenever a section resizes, the header's geometry changes or the grid scrolls
    // sideways.
    imSort_ = new QLabel(sgDimoi_->horizontalHeader()->viewport());
    imSort_->setObjectName(QStringLiteral("imSort"));
    imSort_->setPixmap(SortImage());
    imSort_->adjustSize();
    imSort_->hide();
    connect(sgDimoi_->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TfiDimoiList::placeSortImage);
    connect(sgDimoi_->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &TfiDimoiList::placeSortImage);
    connect(sgDimoi_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TfiDimoiList::placeSortImage);

    auto* previewGroup =
        new QGroupBox(QStringLiteral("Επιλεγμένη Γεωγραφική Περιοχή Ακινήτου"), this);
    previewGroup->setObjectName(QStringLiteral("gbSelected"));
    auto* previewLayout = new QFormLayout(previewGroup);
    const char* const previewNames[5] = {"edSelPeriferia", "edSelPerEnotita", "edSelDimos",
                                         "edSelDimEnotita", "edSelOikismos"};
    const char* const previewLabels[5] = {
        "Περιφέρεια :", "Περ. ενότητα :", "Δήμος :", "Δημ. ενότητα :", "Οικισμός :"};
    for (std::size_t name = 0; name < preview_.size(); ++name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(previewNames[name]));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        preview_[name] = field;
        previewLayout->addRow(QString::fromUtf8(previewLabels[name]), field);
    }
    btSelect_ = new QPushButton(QStringLiteral("Επιλογή Γεωγραφικής Περιοχής"), this);
    btSelect_->setObjectName(QStringLiteral("btSelect"));
    btSelect_->setAutoDefault(false);
    // The button stays hidden until sgDimoiClick fills the preview for a row.
    btSelect_->hide();
    connect(btSelect_, &QPushButton::clicked, this, &TfiDimoiList::chooseCurrentRow);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(previewGroup, 1);
    bottom->addWidget(btSelect_, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchGroup);
    layout->addWidget(sgDimoi_, 1);
    layout->addLayout(bottom);

    setTabOrder(edSearchStr_, btPrev_);
    setTabOrder(btPrev_, btNext_);
    setTabOrder(btNext_, cbDimos_);
    setTabOrder(cbDimos_, cbDimEnotita_);
    setTabOrder(cbDimEnotita_, cbOikismos_);
    setTabOrder(cbOikismos_, cbPerifereia_);
    setTabOrder(cbPerifereia_, cbPerEnotita_);
    setTabOrder(cbPerEnotita_, sgDimoi_);
    setTabOrder(sgDimoi_, btSelect_);
}

void TfiDimoiList::loadRows(bool laterNames) {
    const QStringList columns =
        laterNames ? QStringList{QStringLiteral("KalPeriferia"), QStringLiteral("KalPerEnotita"),
                                 QStringLiteral("KalDimos"), QStringLiteral("KalKoinotita"),
                                 QStringLiteral("KalOikismos")}
                   : schema::DimoiNameColumns();
    QSqlQuery query(areaTable_);
    query.setForwardOnly(true);
    std::vector<AreaListRow> rows;
    // If the query fails, the model gets an empty list and no message is shown.
    if (query.exec(
            QStringLiteral("SELECT ASCode, %1 FROM %2 ORDER BY ASCode")
                .arg(columns.join(QStringLiteral(", ")), QLatin1String(schema::kDimoiTable)))) {
        while (query.next()) {
            AreaListRow row;
            row.asCode = query.value(0).toInt();
            for (int name = 0; name < 5; ++name) {
                // Query values 1 to 5 are the name columns, in the order the columns list gives
                // them.
                row.names[static_cast<std::size_t>(name)] = query.value(name + 1).toString();
            }
            rows.push_back(std::move(row));
        }
    }
    model_->setRows(std::move(rows));
}

void TfiDimoiList::sizeColumns() {
    QHeaderView* header = sgDimoi_->horizontalHeader();
    // The code column gets a fixed width and is hidden further down.
    header->resizeSection(AreaListModel::kCodeColumn, kCodeColumnWidth);
    // Measured in the bold font of a search hit, so that a hit in any row fits its column.
    const QFontMetrics cellMetrics(AreaListModel::HitFont());
    const QFontMetrics headerMetrics(header->font());
    // Fifteen thousand rows are too many to measure one by one: each text is first sized from the
    // widths of its letters, and one text of each such size near the widest is measured exactly.
    std::vector<int> letterWidths(0x10000, -1);
    // Sums the cached advances of the letters; kerning between letters is ignored, so the result
    // is only an estimate.
    const auto estimate = [&](const QString& text) {
        int width = 0;
        for (const QChar letter : text) {
            int& known = letterWidths[letter.unicode()];
            if (known < 0) {
                known = cellMetrics.horizontalAdvance(letter);
            }
            width += known;
        }
        return width;
    };
    int total = 0;
    for (int column = 1; column < AreaListModel::kColumnCount; ++column) {
        int widest =
            headerMetrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString());
        // Keeps the first row seen for each estimated width, so that each size is measured at most
        // once.
        QHash<int, int> rowOfEstimate;
        int widestEstimate = 0;
        for (int row = 0; row < model_->rowCount(); ++row) {
            const int width = estimate(model_->cellText(row, column));
            if (!rowOfEstimate.contains(width)) {
                rowOfEstimate.insert(width, row);
            }
            widestEstimate = std::max(widestEstimate, width);
        }
        for (auto entry = rowOfEstimate.cbegin(); entry != rowOfEstimate.cend(); ++entry) {
            // Only estimates within 10% of the widest are measured exactly. With a widest estimate
            // of 200, widths 180 to 200 qualify, since 180*10 >= 200*9.
            if (entry.key() * 10 >= widestEstimate * 9) {
                widest = std::max(
                    widest, cellMetrics.horizontalAdvance(model_->cellText(entry.value(), column)));
            }
        }
        // For example, a widest text of 120 pixels gives a column of 133.
        const int width = widest + kTextMargin + kColumnMargin;
        header->resizeSection(column, width);
        // The marker column is left out of the total because it is hidden below.
        if (column != AreaListModel::kMarkerColumn) {
            total += width;
        }
    }
    sgDimoi_->setColumnHidden(AreaListModel::kCodeColumn, true);
    sgDimoi_->setColumnHidden(AreaListModel::kMarkerColumn, true);

    int width =
        total + sgDimoi_->verticalScrollBar()->sizeHint().width() + 2 * sgDimoi_->frameWidth() + 24;
    if (const QScreen* screen = this->screen()) {
        width = std::min(width, screen->availableGeometry().width() - 40);
    }
    resize(std::max(width, 900), 640);
}

void TfiDimoiList::sortByColumn(int column) {
    // Only the name columns between the code column and the marker column sort; clicks on any
    // other section are ignored.
    if (column <= AreaListModel::kCodeColumn || column >= AreaListModel::kMarkerColumn) {
        return;
    }
    // The current row's ASCode is kept so the same area can be found again after sorting. A code
    // of 0 means there is none to find.
    const int codeOfCurrent = currentRow() >= 0 ? model_->area(currentRow()).asCode : 0;
    model_->sortRowsByColumn(column);
    sortColumn_ = column;
    int current = -1;
    for (int row = 0; row < model_->rowCount() && codeOfCurrent != 0; ++row) {
        if (model_->area(row).asCode == codeOfCurrent) {
            current = row;
            break;
        }
    }
    // If the area is not found, or there was none, the first row becomes current, or none when the
    // list is empty.
    setCurrentRow(current >= 0 ? current : (model_->rowCount() > 0 ? 0 : -1));
    placeSortImage();
}

void TfiDimoiList::placeSortImage() {
    if (sortColumn_ < 0) {
        imSort_->hide();
        return;
    }
    QHeaderView* header = sgDimoi_->horizontalHeader();
    // The section's right edge in viewport coordinates; the arrow sits 4 pixels inside it and is
    // centred vertically in the header.
    const int right =
        header->sectionViewportPosition(sortColumn_) + header->sectionSize(sortColumn_);
    imSort_->move(right - imSort_->width() - 4, (header->height() - imSort_->height()) / 2);
    imSort_->show();
    imSort_->raise();
}

int TfiDimoiList::currentRow() const {
    const QModelIndex current = sgDimoi_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TfiDimoiList::setCurrentRow(int row) {
    if (row < 0) {
        sgDimoi_->setCurrentIndex(QModelIndex());
        return;
    }
    // The index points to the region column because the code column is hidden.
    const QModelIndex index = model_->index(row, AreaListModel::kRegionColumn);
    sgDimoi_->setCurrentIndex(index);
    sgDimoi_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QList<int> TfiDimoiList::searchColumns() const {
    // The list's order is the order handed to the model's search, which is not the order of the
    // boxes on screen.
    QList<int> columns;
    if (cbDimEnotita_->isChecked()) {
        columns << AreaListModel::kCommunityColumn;
    }
    if (cbDimos_->isChecked()) {
        columns << AreaListModel::kMunicipalityColumn;
    }
    if (cbOikismos_->isChecked()) {
        columns << AreaListModel::kSettlementColumn;
    }
    if (cbPerEnotita_->isChecked()) {
        columns << AreaListModel::kRegionalUnitColumn;
    }
    if (cbPerifereia_->isChecked()) {
        columns << AreaListModel::kRegionColumn;
    }
    return columns;
}

void TfiDimoiList::runSearch(int startRow, bool forward) {
    const QString text = edSearchStr_->text();
    // Empty text does no search, so the last hit and its mark stay as they were.
    if (text.isEmpty()) {
        return;
    }
    const AreaSearchHit hit = model_->search(text, searchColumns(), startRow, forward);
    // When nothing matches, the current row and the mark stay as they were.
    if (hit.row < 0) {
        return;
    }
    model_->markHit(hit);
    setCurrentRow(hit.row);
}

void TfiDimoiList::edSearchStrChange() {
    runSearch(0, true);
}

void TfiDimoiList::btNextClick() {
    // With no current row, currentRow() is -1, so the search starts at row 0.
    runSearch(currentRow() + 1, true);
}

void TfiDimoiList::btPrevClick() {
    const int current = currentRow();
    // At row 0, or with no current row, there is nothing above to search.
    if (current > 0) {
        runSearch(current - 1, false);
    }
}

void TfiDimoiList::sgDimoiClick(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const AreaListRow& area = model_->area(index.row());
    for (std::size_t name = 0; name < preview_.size(); ++name) {
        // The preview shows the names the grid loaded, so these are the later set when laterNames
        // is set.
        preview_[name]->setText(area.names[name]);
        preview_[name]->setCursorPosition(0);
    }
    btSelect_->show();
}

void TfiDimoiList::chooseCurrentRow() {
    const int row = currentRow();
    // With no current row the code is 0, and the dialog goes on to the error message and rejects.
    const int code = row >= 0 ? model_->area(row).asCode : 0;
    if (code != 0) {
        QStringList columns{QStringLiteral("ASCode")};
        // The reads below rely on this order: value 0 is ASCode, 1 to 5 are the names, 6 is
        // ProgramCode and 7 to 12 are the later names.
        columns << schema::DimoiNameColumns() << QStringLiteral("ProgramCode");
        if (laterNames_) {
            columns << schema::DimoiLaterNameColumns();
        }
        QSqlQuery query(areaTable_);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE ASCode = ?")
                .arg(columns.join(QStringLiteral(", ")), QLatin1String(schema::kDimoiTable)));
        // The code is bound as a parameter rather than written into the query text.
        query.addBindValue(code);
        if (query.exec() && query.next()) {
            AreaRecord area;
            area.asCode = query.value(0).toInt();
            for (int name = 0; name < 5; ++name) {
                area.names[static_cast<std::size_t>(name)] = query.value(1 + name).toString();
            }
            area.programCode = query.value(6).toInt();
            if (laterNames_) {
                for (int name = 0; name < 6; ++name) {
                    area.laterNames[static_cast<std::size_t>(name)] =
                        query.value(7 + name).toString();
                }
            }
            // chosen_ keeps the full record for the caller to read after the dialog is accepted.
            chosen_ = area;
            accept();
            return;
        }
    }
    ui::ShowError(this, kAreaFileProblem);
    reject();
}

bool TfiDimoiList::eventFilter(QObject* watched, QEvent* event) {
    // Anything other than a key press goes to the dialog's default handling.
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the search field or the grid chooses the current row, and the key is consumed.
    if (IsEnterKey(key->key()) && (watched == edSearchStr_ || watched == sgDimoi_)) {
        chooseCurrentRow();
        return true;
    }
    if (watched == edSearchStr_ && key->text().size() == 1 && key->text()[0].isPrint()) {
        // Keys typed on a Latin layout, small letters and accented vowels become Greek capitals.
        const QChar typed = key->text()[0];
        const QChar capital = GreekUpperChar(typed);
        // When the conversion changes the character, the converted one is inserted and the key is
        // consumed. The insert also fires textChanged, so a search from row 0 follows. Other keys
        // pass on unchanged.
        if (capital != typed) {
            edSearchStr_->insert(QString(capital));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfiDimoiList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the search field each time the dialog is shown. The arrow is placed again once
    // the header has its real geometry.
    edSearchStr_->setFocus();
    placeSortImage();
}

}  // namespace korvel::refdata
