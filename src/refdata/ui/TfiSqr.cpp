/*
 * Lets the user pick the building block of a property from the blocks on its main street, tick its
 * frontages and position, and see or override the location coefficients that follow from them. The
 * constructor writes the blocks into the TempSqr scratch table and reads them back into a query
 * model. Moving the current row sets a hidden block-code field, and a change of that field loads
 * the block, builds its frontage zones and recomputes. Each tick passes through the tick rules and
 * recomputes the coefficients, which are written back into the check boxes and read-only fields.
 * btSelectSyntsClick gathers the block, ticks, streets, coefficients and shown texts into result_
 * before accepting.
 */
#include "refdata/ui/TfiSqr.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/widgets/Messages.h"
#include "refdata/ReferenceSets.h"
#include "refdata/Scrambling.h"
#include "refdata/ui/StreetListModel.h"
#include "refdata/ui/TfiSecRoad.h"
#include "special/DialogPositionQuestion.h"
#include "special/TfiEidikoSo.h"
#include "special/TfiSAOD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvel::refdata {
namespace {

// Columns of the scratch rows as the block list reads them.
constexpr int kFirstStreetColumn = 1;  // Dromos1..Dromos6 in columns 1..6
// Indexes into the column list of the SELECT in reloadRows (Code1, Code2, DromCode); they must
// change together with that statement.
constexpr int kMunicipalityColumn = 7;
constexpr int kBlockColumn = 8;
constexpr int kStoredRoadColumn = 9;
// The number of columns in that SELECT; reloadRows uses it to hide every column except the street
// columns.
constexpr int kScratchColumnCount = 11;
// A second street filters the list from this many typed characters on.
constexpr int kSecondStreetMinimum = 3;

// Refusals shown when a plot is accepted while a special case is still open; see
// btSelectSyntsClick.
const QString kSpecialSaoRefusal = QStringLiteral(
    "Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΑΟ. Πατήστε στο αντίστοιχο κουμπί και "
    "ακολουθήστε τις οδηγίες");
const QString kSpecialSoRefusal = QStringLiteral(
    "Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΟ. Πατήστε στο αντίστοιχο κουμπί και "
    "ακολουθήστε τις οδηγίες");

// Accepts a decimal typed with either a point or a comma by turning points into commas before
// ParseNumber. An unreadable number yields no value, and the callers replace it with the previous
// value or with zero.
std::optional<double> ReadDecimal(const QString& text) {
    QString number = text.trimmed();
    number.replace(u'.', u',');
    return ParseNumber(number);
}

}  // namespace

// Decides whether the special ΣΑΟ button appears for an area code and the ΣΑΟ text shown. It does
// so for any text beginning with D, for one of the listed code and text pairs, or for XXXV with a
// code from 16200 to 16399. The pairs are compared exactly, so the star in XXXV* is a literal
// character. For example, code 190 with XXXIV shows the button, while code 189 with XXXIV does
// not.
bool ShowsSpecialSaoButton(int asCode, const QString& designation) {
    if (designation.startsWith(u'D')) {
        return true;
    }
    static const std::vector<std::pair<int, QString>> kPairs = {
        {41, QStringLiteral("XXXV*")},  {187, QStringLiteral("XXXV")},
        {189, QStringLiteral("XXXII")}, {190, QStringLiteral("XXXII")},
        {190, QStringLiteral("XXXIV")}, {190, QStringLiteral("XXXVI")}};
    for (const auto& [code, text] : kPairs) {
        if (asCode == code && designation == text) {
            return true;
        }
    }
    return asCode >= 16200 && asCode <= 16399 && designation == QLatin1String("XXXV");
}

TfiSqr::TfiSqr(const SqrRequest& request, const LocationTables& tables, QSqlDatabase& scratch,
               QSqlDatabase& streets, const LocationContext& services, QWidget* parent)
    : QDialog(parent),
      request_(request),
      tables_(tables),
      scratch_(scratch),
      streets_(streets),
      services_(services),
      mainRoadCode_(request.mainRoadCode) {
    setObjectName(QStringLiteral("fiSqr"));
    setWindowTitle(QStringLiteral(
        "Εύρεση του Οικοδομικού Τετραγώνου και προσδιορισμός των Προσόψεων του Ακινήτου"));
    // buildWindow creates every widget that the next two steps use. listBlocks runs last because
    // it loads the first block and recomputes, and that needs the grid, the fields and question_
    // in place.
    services_.asCode = request.area.asCode;
    // An empty provider set through setSpecialSaoProvider disables both the special ΣΑΟ button and
    // its menu entry.
    specialSao_ = special::AskSpecialSao;
    // During recompute, question_ answers position questions with the street of the current row at
    // the asked side.
    question_ = std::make_unique<special::DialogPositionQuestion>(
        this, [this](int side) { return streetOfPosition(side); });
    buildWindow();
    applyCaptions();
    listBlocks();
}

// The grid and the fields still signal while the window is taken down; nothing of it answers.
TfiSqr::~TfiSqr() {
    disconnect(grSqr_->selectionModel(), nullptr, this, nullptr);
    disconnect(edSQRTetraCode_, nullptr, this, nullptr);
    disconnect(edSAO_, nullptr, this, nullptr);
    for (QLineEdit* typed : {edTZ_, edSE_, edTSAO_, edSO_}) {
        disconnect(typed, nullptr, this, nullptr);
    }
}

void TfiSqr::setSpecialSaoProvider(SpecialSaoProvider provider) {
    specialSao_ = std::move(provider);
}

void TfiSqr::buildWindow() {
    const auto text = [this](const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setWordWrap(true);
        return label;
    };
    edSecRoad_ = new QLineEdit(this);
    edSecRoad_->setObjectName(QStringLiteral("edSecRoad"));
    edSecRoad_->setMaxLength(30);
    // Filtered so that typing is limited to searchable Greek capitals and Enter applies the
    // filter.
    edSecRoad_->installEventFilter(this);
    imgSelectSecRoad_ = new QToolButton(this);
    imgSelectSecRoad_->setObjectName(QStringLiteral("imgSelectSecRoad"));
    imgSelectSecRoad_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    imgSelectSecRoad_->setToolTip(QStringLiteral("Περιορισμός του καταλόγου με τη 2η οδό"));
    connect(imgSelectSecRoad_, &QToolButton::clicked, this, &TfiSqr::imgSelectSecRoadClick);

    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(new QLabel(
        QStringLiteral("τα τρία τουλάχιστον πρώτα γράμματα μίας 2ης οδού του Ο.Τ. που ψάχνετε : "),
        this));
    secondRow->addWidget(edSecRoad_, 1);
    secondRow->addWidget(imgSelectSecRoad_);

    rows_ = new QSqlQueryModel(this);
    grSqr_ = new QTableView(this);
    grSqr_->setObjectName(QStringLiteral("grSqr"));
    grSqr_->setModel(rows_);
    grSqr_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grSqr_->setSelectionMode(QAbstractItemView::SingleSelection);
    grSqr_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grSqr_->setTabKeyNavigation(false);
    grSqr_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Row changes made inside reloadRows are ignored through reloading_. reloadRows then calls
    // currentRowChanged once, after the rows are in place.
    connect(grSqr_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!reloading_) {
            currentRowChanged();
        }
    });
    grSqr_->verticalHeader()->hide();
    grSqr_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grSqr_->installEventFilter(this);
    edSQRDimCode_ = new QLineEdit(this);
    edSQRDimCode_->setObjectName(QStringLiteral("edSQRDimCode"));
    edSQRDimCode_->hide();
    // Holds the current block code. Only a change of this text loads a block, so re-selecting a
    // row of the same block just redraws the ticks.
    edSQRTetraCode_ = new QLineEdit(this);
    edSQRTetraCode_->setObjectName(QStringLiteral("edSQRTetraCode"));
    edSQRTetraCode_->hide();
    connect(edSQRTetraCode_, &QLineEdit::textChanged, this, &TfiSqr::edSQRTetraCodeChange);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("pmSqr"));
    menu_->addAction(QStringLiteral(" Αναζήτηση 2ου Δρόμου"), this, &TfiSqr::secondStreetSearch);
    // Also clears the typed name, so the field does not show a filter that is no longer applied.
    menu_->addAction(QStringLiteral("Επαναφορά όλων των τετραγώνων"), this, [this] {
        edSecRoad_->clear();
        removeSecondStreetFilter();
    });
    QAction* specialSaoEntry =
        menu_->addAction(QStringLiteral("Ειδικό ΣΑΟ    (D...)"), this, &TfiSqr::btEidikoSAOClick);
    // The menu entry follows the button: it is enabled only with a provider and while the button
    // is shown.
    connect(menu_, &QMenu::aboutToShow, this, [this, specialSaoEntry] {
        specialSaoEntry->setEnabled(specialSao_ && !btEidikoSAO_->isHidden());
    });
    connect(grSqr_, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grSqr_->viewport()->mapToGlobal(at)); });

    // Builds a group of seven check boxes, each with a label beside it. The object names
    // cbD1..cbD7 and cbO1..cbO7 are parsed by tickClick into tick ids, so they must keep this
    // form. The labels are filtered so that clicking one ticks its box.
    const auto frontageGroup = [this](const QString& caption, const char* name,
                                      std::array<QCheckBox*, 7>& boxes,
                                      std::array<QLabel*, 7>& labels, QChar letter) {
        auto* group = new QGroupBox(caption, this);
        group->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(group);
        grid->setVerticalSpacing(2);
        for (int number = 1; number <= 7; ++number) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QStringLiteral("cb%1%2").arg(letter).arg(number));
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("lb%1%2").arg(letter).arg(number));
            label->setMinimumWidth(200);
            label->installEventFilter(this);
            box->installEventFilter(this);
            connect(box, &QCheckBox::clicked, this, [this, box] { tickClick(box); });
            boxes[static_cast<std::size_t>(number - 1)] = box;
            labels[static_cast<std::size_t>(number - 1)] = label;
            grid->addWidget(box, number - 1, 0);
            grid->addWidget(label, number - 1, 1);
        }
        grid->setColumnStretch(1, 1);
        return group;
    };
    gbProsop_ = frontageGroup(QStringLiteral("Προσόψεις ακινήτου"), "gbProsop", cbD_, lbD_, u'D');
    gbProsopOikop_ = frontageGroup(QStringLiteral("Προσόψεις Οικοπέδου του Ακινήτου"),
                                   "gbProsopOikop", cbO_, lbO_, u'O');

    gbThesi_ = new QGroupBox(QStringLiteral("Θέση του Ακινήτου"), this);
    gbThesi_->setObjectName(QStringLiteral("gbThesi"));
    auto* positionLayout = new QVBoxLayout(gbThesi_);
    const char* const positionCaptions[3] = {"Στο ισόγειο ή στο υπόγειο",
                                             "Κάτω από την επιφάνεια του εδάφους", "Σε άλλο όροφο"};
    for (int number = 1; number <= 3; ++number) {
        auto* box = new QCheckBox(QString::fromUtf8(positionCaptions[number - 1]), this);
        // Named cbT1..cbT3 for ParseTick. These boxes are not event-filtered, so they get neither
        // label clicks nor the focus colouring.
        box->setObjectName(QStringLiteral("cbT%1").arg(number));
        connect(box, &QCheckBox::clicked, this, [this, box] { tickClick(box); });
        cbT_[static_cast<std::size_t>(number - 1)] = box;
        positionLayout->addWidget(box);
    }

    gbSynt_ = new QGroupBox(QStringLiteral("Συντελεστές"), this);
    gbSynt_->setObjectName(QStringLiteral("gbSynt"));
    auto* coefficients = new QGridLayout(gbSynt_);
    // Adds a label and field pair at a grid cell. Fields the user does not type are read-only and
    // take no focus, so Tab skips them.
    const auto field = [&](const char* name, const char* caption, int row, int column, bool typed) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(!typed);
        edit->setAlignment(Qt::AlignRight);
        edit->setMinimumWidth(90);
        if (!typed) {
            edit->setFocusPolicy(Qt::NoFocus);
        }
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        coefficients->addWidget(label, row, column * 2);
        coefficients->addWidget(edit, row, column * 2 + 1);
        return edit;
    };
    edZoni_ = field("edZoni", "Ζώνη", 0, 0, false);
    edZoni_->setAlignment(Qt::AlignLeft);
    edTZ_ = field("edTZ", "Τ.Ζ.", 1, 0, true);
    edSE_ = field("edSE", "Σ.Ε.", 2, 0, true);
    edSO_ = field("edSO", "Σ.Ο", 3, 0, true);
    edSAO_ = field("edSAO", "Σ.Α.Ο.", 0, 1, false);
    edSAO_->setAlignment(Qt::AlignLeft);
    edTSAO_ = field("edTSAO", "Τ. Σ.Α.Ο", 1, 1, true);
    edTO_ = field("edTO", "T.O.", 2, 1, false);
    edK_ = field("edK", "Κ", 3, 1, false);
    // Leaving any of the four typed fields re-reads all of them and recomputes T.O. and K.
    for (QLineEdit* typed : {edTZ_, edSE_, edTSAO_, edSO_}) {
        connect(typed, &QLineEdit::editingFinished, this, &TfiSqr::typedCoefficientExit);
    }
    // textEdited fires only for user typing, unlike textChanged, so setting the zone price from
    // showCoefficients does not regroup it.
    connect(edTZ_, &QLineEdit::textEdited, this, &TfiSqr::edTZChange);
    // textChanged fires for text set by code too, so the special ΣΑΟ button is re-checked whenever
    // a new ΣΑΟ text is shown.
    connect(edSAO_, &QLineEdit::textChanged, this, &TfiSqr::edSAOChange);
    btEidikoSAO_ = new QPushButton(QStringLiteral("Ειδικό ΣΑΟ"), this);
    btEidikoSAO_->setObjectName(QStringLiteral("btEidikoSAO"));
    btEidikoSAO_->setAutoDefault(false);
    btEidikoSAO_->hide();
    connect(btEidikoSAO_, &QPushButton::clicked, this, &TfiSqr::btEidikoSAOClick);
    btEidikoSO_ = new QPushButton(QStringLiteral("Ειδικό ΣΟ"), this);
    btEidikoSO_->setObjectName(QStringLiteral("btEidikoSO"));
    btEidikoSO_->setAutoDefault(false);
    btEidikoSO_->hide();
    connect(btEidikoSO_, &QPushButton::clicked, this, &TfiSqr::btEidikoSOClick);
    coefficients->addWidget(btEidikoSAO_, 4, 2, 1, 2);
    coefficients->addWidget(btEidikoSO_, 4, 0, 1, 2);

    btSelectSynts_ = new QPushButton(QStringLiteral("Επιλογή Συντελεστών "), this);
    btSelectSynts_->setObjectName(QStringLiteral("btSelectSynts"));
    // Enter in the dialog presses this button. The special buttons have autoDefault off, so focus
    // on them does not take Enter away from it.
    btSelectSynts_->setDefault(true);
    btCancelSynts_ = new QPushButton(QStringLiteral("Έξοδος χωρίς επιλογή"), this);
    btCancelSynts_->setObjectName(QStringLiteral("btCancelSynts"));
    btCancelSynts_->setAutoDefault(false);
    connect(btSelectSynts_, &QPushButton::clicked, this, &TfiSqr::btSelectSyntsClick);
    connect(btCancelSynts_, &QPushButton::clicked, this, &QDialog::reject);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(gbThesi_);
    rightColumn->addWidget(gbSynt_);
    rightColumn->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(gbProsop_, 1);
    lower->addWidget(gbProsopOikop_, 1);
    lower->addLayout(rightColumn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btSelectSynts_);
    buttons->addWidget(btCancelSynts_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text(QStringLiteral(
        "Αν επιθυμείτε να περιορίσετε τα Οικοδομικά Τετράγωνα που εμφανίζονται στον παρακάτω "
        "κατάλογο πληκτρολογήστε")));
    layout->addLayout(secondRow);
    layout->addWidget(text(QStringLiteral(
        "(Για επαναφορά όλων των Οικοδομικών Τετραγώνων αφήστε κενό το πεδίο της 2ης οδού και "
        "πατήστε στο κουμπί)")));
    layout->addWidget(text(QStringLiteral(
        "Κάθε γραμμή του παρακάτω καταλόγου αποτελεί ένα Οικοδομικό Τετράγωνο με τις οδούς που "
        "το περιβάλλουν.")));
    layout->addWidget(grSqr_, 1);
    layout->addLayout(lower);
    layout->addLayout(buttons);

    // Tab order: the second-street field and its button, the grid, the seven building boxes, the
    // seven plot boxes, the three position boxes, then the typed coefficients and the buttons.
    QWidget* previous = edSecRoad_;
    const auto chain = [&previous, this](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(imgSelectSecRoad_);
    chain(grSqr_);
    for (QCheckBox* box : cbD_) {
        chain(box);
    }
    for (QCheckBox* box : cbO_) {
        chain(box);
    }
    for (QCheckBox* box : cbT_) {
        chain(box);
    }
    for (QWidget* next :
         std::initializer_list<QWidget*>{edTZ_, edSE_, edSO_, edTSAO_, btEidikoSO_, btEidikoSAO_,
                                         btSelectSynts_, btCancelSynts_}) {
        chain(next);
    }
    resize(1040, 760);
}

// Adjusts the captions to the entry type: the text of the seventh building box, the group titles,
// and whether the position group is shown. Plots hide the plot frontage group entirely. Parking
// shows only the second position box, with new wording.
void TfiSqr::applyCaptions() {
    const int type = request_.entType;
    QString frontage = QStringLiteral("Προσόψεις ακινήτου");
    QString noFrontage = QStringLiteral("Aκάλυπτος ή χωρίς πρόσοψη");
    bool positions = false;
    switch (type) {
        case kProfessionalPremises:
            noFrontage = QStringLiteral("Ακάλυπτο αίθριο ή στοά");
            positions = true;
            gbThesi_->setTitle(QStringLiteral("θέση της επαγγελματικής στέγης :"));
            break;
        case kPlot:
            frontage = QStringLiteral("Προσόψεις Οικοπέδου");
            noFrontage = QStringLiteral("Τυφλό");
            gbProsopOikop_->hide();
            break;
        case kStorage:
            frontage = QStringLiteral("Προσόψεις αποθήκης");
            break;
        case kParking:
            frontage = QStringLiteral("Προσόψεις θέσης στάθμευσης");
            noFrontage = QStringLiteral("Τυφλό");
            positions = true;
            gbThesi_->setTitle(QStringLiteral("Η θέση στάθμευσης βρίσκεται :"));
            cbT_[0]->hide();
            cbT_[2]->hide();
            cbT_[1]->setText(QStringLiteral("Σε κλειστό ισόγειο χώρο "));
            break;
        default:
            break;
    }
    gbProsop_->setTitle(frontage);
    lbD_[6]->setText(noFrontage);
    if (type != kPlot) {
        gbProsopOikop_->setTitle(QStringLiteral("Προσόψεις Οικοπέδου"));
    }
    lbO_[6]->setText(QStringLiteral("Τυφλό"));
    gbThesi_->setVisible(positions);
}

// A failed write to the scratch table is only reported, and the list then shows whatever TempSqr
// holds. restoring_ is true only during this first reload and only when the request names a block,
// so the saved ticks are restored at most once.
void TfiSqr::listBlocks() {
    const std::vector<BlockListRow> rows =
        tables_.blocks().ListBlocksOfStreet(request_.area.asCode, request_.mainRoadCode);
    QString error;
    if (!WriteScratchBlockRows(scratch_, rows, &error)) {
        ui::ShowError(this, error);
    }
    restoring_ = request_.blockCode != 0;
    reloadRows(request_.blockCode);
    restoring_ = false;
}

// Queries the scratch rows, filtered by the second street when one is set. It fetches them all,
// hides all but the street columns, and makes current the row of preferredBlock. When
// preferredBlock is 0 or not listed, the first row becomes current.
void TfiSqr::reloadRows(int preferredBlock) {
    QString statement = QStringLiteral(
        "SELECT AA, Dromos1, Dromos2, Dromos3, Dromos4, Dromos5, Dromos6, Code1, Code2, "
        "DromCode, ZoneCode FROM TempSqr");
    if (!filterName_.isEmpty()) {
        // A block whose 2nd to 6th street begins with the given name.
        QStringList parts;
        // Each condition compares the first length(name) characters of one street with the name,
        // so it needs two bound values. With six sides that gives five conditions and ten values,
        // matching the bind loop below.
        for (int street = 2; street <= kSideCount; ++street) {
            parts << QStringLiteral("substr(Dromos%1, 1, length(?)) = ?").arg(street);
        }
        statement += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" OR "));
    }
    statement += QStringLiteral(" ORDER BY AA");
    QSqlQuery query(scratch_);
    query.prepare(statement);
    if (!filterName_.isEmpty()) {
        for (int value = 0; value < 2 * (kSideCount - 1); ++value) {
            query.addBindValue(filterName_);
        }
    }
    query.exec();
    reloading_ = true;
    rows_->setQuery(std::move(query));
    // QSqlQueryModel fetches lazily, so every row is fetched here to let the search for the
    // preferred block see all of them.
    while (rows_->canFetchMore()) {
        rows_->fetchMore();
    }
    for (int street = 1; street <= kSideCount; ++street) {
        rows_->setHeaderData(kFirstStreetColumn + street - 1, Qt::Horizontal,
                             QStringLiteral("%1oς Δρόμος").arg(street));
    }
    for (int column = 0; column < kScratchColumnCount; ++column) {
        const bool street =
            column >= kFirstStreetColumn && column < kFirstStreetColumn + kSideCount;
        grSqr_->setColumnHidden(column, !street);
        if (street) {
            grSqr_->setColumnWidth(column, 160);
        }
    }
    // The search runs only for a nonzero preferredBlock. For example, a blockCode_ of 0 leaves the
    // first row current.
    int row = rows_->rowCount() > 0 ? 0 : -1;
    for (int candidate = 0; candidate < rows_->rowCount() && preferredBlock != 0; ++candidate) {
        if (rows_->data(rows_->index(candidate, kBlockColumn)).toInt() == preferredBlock) {
            row = candidate;
            break;
        }
    }
    if (row >= 0) {
        grSqr_->setCurrentIndex(rows_->index(row, kFirstStreetColumn));
    }
    // reloading_ is cleared before this single explicit call, so the current row's block is shown
    // even when setCurrentIndex did not change the row.
    reloading_ = false;
    currentRowChanged();
}

int TfiSqr::listedRowCount() const {
    return rows_->rowCount();
}

// column is a side number from 1 to kSideCount. Outside that range, or without a current row, the
// result is an empty string.
QString TfiSqr::streetOfRow(int column) const {
    const QModelIndex current = grSqr_->currentIndex();
    if (!current.isValid() || column < 1 || column > kSideCount) {
        return QString();
    }
    return rows_->data(rows_->index(current.row(), kFirstStreetColumn + column - 1)).toString();
}

QString TfiSqr::streetOfPosition(int position) const {
    return streetOfRow(position);
}

// Shows the current row's streets on both frontage groups, then writes the block code only if it
// differs from the hidden field; the same block just redraws the ticks. Without a row it marks the
// block as not loaded and clears both hidden fields.
void TfiSqr::currentRowChanged() {
    const QModelIndex current = grSqr_->currentIndex();
    for (int side = 1; side <= kSideCount; ++side) {
        const QString street = streetOfRow(side);
        lbD_[static_cast<std::size_t>(side - 1)]->setText(street);
        lbO_[static_cast<std::size_t>(side - 1)]->setText(street);
    }
    if (!current.isValid()) {
        blockLoaded_ = false;
        edSQRDimCode_->clear();
        edSQRTetraCode_->clear();
        showTicks();
        return;
    }
    edSQRDimCode_->setText(
        rows_->data(rows_->index(current.row(), kMunicipalityColumn)).toString());
    const QString block = rows_->data(rows_->index(current.row(), kBlockColumn)).toString();
    if (block != edSQRTetraCode_->text()) {
        edSQRTetraCode_->setText(block);
    } else {
        showTicks();
    }
}

// An empty code, written when there is no current row, loads nothing. Saved ticks are restored
// only during the first listing and only for the request's own block.
void TfiSqr::edSQRTetraCodeChange() {
    if (!edSQRTetraCode_->text().isEmpty()) {
        loadCurrentBlock(restoring_ && edSQRTetraCode_->text().toInt() == request_.blockCode);
    }
}

// An unreadable stored road code falls back to the request's main road. The ticks start from the
// saved ones or empty; for parking, the second position box keeps its checked state. A missing
// block or a ReferenceDataError leaves blockLoaded_ false, so tickClick refuses ticks until
// another block loads.
void TfiSqr::loadCurrentBlock(bool restoreSaved) {
    const QModelIndex current = grSqr_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    blockCode_ = rows_->data(rows_->index(current.row(), kBlockColumn)).toInt();
    const int stored = rows_->data(rows_->index(current.row(), kStoredRoadColumn)).toInt();
    mainRoadCode_ = UnscrambleRoadCode(stored).value_or(request_.mainRoadCode);

    if (restoreSaved) {
        selection_ = FrontageSelection{};
        selection_.ticks = request_.savedTicks;
    } else {
        selection_.reset();
        if (request_.entType == kParking) {
            selection_.ticks.position[1] = cbT_[1]->isChecked();
        }
    }
    try {
        const std::optional<BlockRecord> block =
            tables_.blocks().LoadBlock(request_.area.asCode, blockCode_);
        if (!block) {
            blockLoaded_ = false;
            showTicks();
            return;
        }
        blockLoaded_ = true;
        const FrontageSource source{request_.area.asCode, request_.date, &tables_.zones(),
                                    &tables_.blocks()};
        zones_ = BuildFrontageZones(*block, mainRoadCode_, request_.entType, source);
    } catch (const ReferenceDataError& error) {
        blockLoaded_ = false;
        ui::ShowError(this, QString::fromStdString(error.what()));
        return;
    }
    recompute();
}

// The box's object name without its "cb" prefix gives the tick id. Without a loaded block, the
// click is undone by redrawing the ticks. A tick, or any click on a professional-premises position
// box, goes through TickBox. An untick clears just that flag and reapplies the rules. recompute
// then redraws every box, so a box the rules refuse springs back.
void TfiSqr::tickClick(QCheckBox* box) {
    const std::optional<TickId> id = ParseTick(box->objectName().mid(2));
    if (!id || !blockLoaded_) {
        showTicks();
        return;
    }
    const bool positionChoice =
        id->group == TickId::Group::Position && request_.entType == kProfessionalPremises;
    if (box->isChecked() || positionChoice) {
        TickBox(selection_, *id, zones_, request_.entType);
    } else {
        FrontageTicks& ticks = selection_.ticks;
        std::array<bool, 7>& group =
            id->group == TickId::Group::Building ? ticks.building : ticks.plot;
        if (id->group == TickId::Group::Position) {
            ticks.position[static_cast<std::size_t>(id->number - 1)] = false;
        } else {
            group[static_cast<std::size_t>(id->number - 1)] = false;
        }
        ApplyTickRules(selection_, zones_);
    }
    recompute();
}

// Redraws every box from selection_ with signals blocked, so setChecked does not re-enter
// tickClick. Boxes whose side has no street are disabled, while the seventh pair is always
// enabled.
void TfiSqr::showTicks() {
    const FrontageTicks& ticks = selection_.ticks;
    for (int number = 1; number <= 7; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        const bool street = number == 7 || !lbD_[index]->text().isEmpty();
        for (QCheckBox* box : {cbD_[index], cbO_[index]}) {
            box->setEnabled(street);
        }
        QSignalBlocker blockD(cbD_[index]);
        QSignalBlocker blockO(cbO_[index]);
        cbD_[index]->setChecked(ticks.d(number));
        cbO_[index]->setChecked(ticks.o(number));
    }
    for (int number = 1; number <= 3; ++number) {
        QSignalBlocker block(cbT_[static_cast<std::size_t>(number - 1)]);
        cbT_[static_cast<std::size_t>(number - 1)]->setChecked(ticks.t(number));
    }
}

// Computes with a copy of services_ that carries the area and the current block. A
// ReferenceDataError is reported and keeps the previous coefficients_. Any special ΣΟ worksheet is
// discarded on every recompute.
void TfiSqr::recompute() {
    ApplyTickRules(selection_, zones_);
    LocationContext context = services_;
    context.asCode = request_.area.asCode;
    context.blockCode = blockCode_;
    try {
        coefficients_ =
            ComputeLocationCoefficients(selection_, zones_, request_.entType, context, *question_);
    } catch (const ReferenceDataError& error) {
        ui::ShowError(this, QString::fromStdString(error.what()));
    }
    worksheetSo_.reset();
    showTicks();
    showCoefficients();
}

// edSAOChange is called directly because setText with an unchanged ΣΑΟ text emits no textChanged.
// The special ΣΟ button is shown and enabled whenever either flag is set.
void TfiSqr::showCoefficients() {
    const LocationTexts texts = DisplayTexts(coefficients_, request_.area.asCode);
    edZoni_->setText(texts.zoni);
    edTZ_->setText(texts.tz);
    edSE_->setText(texts.se);
    edSAO_->setText(texts.sao);
    edTSAO_->setText(texts.tsao);
    edSO_->setText(texts.so);
    edTO_->setText(texts.to);
    edK_->setText(texts.k);
    edSAOChange();
    btEidikoSO_->setVisible(coefficients_.flagA || coefficients_.flagB);
    btEidikoSO_->setEnabled(coefficients_.flagA || coefficients_.flagB);
}

// Takes user edits into coefficients_. An empty or unreadable zone price, edSE_ or edSO_ keeps its
// previous value, while an empty or unreadable edTSAO_ becomes 0. T.O. and K are then recomputed
// and shown, and the other fields are left as typed. For example, typing 1.250 as the zone price
// stores 1250 once the dots are removed.
void TfiSqr::typedCoefficientExit() {
    const QString zonePrice = RemoveDots(edTZ_->text().trimmed());
    if (!zonePrice.isEmpty()) {
        coefficients_.zonePrice = ParseInteger(zonePrice).value_or(coefficients_.zonePrice);
    }
    if (!edSE_->text().trimmed().isEmpty()) {
        coefficients_.se = ReadDecimal(edSE_->text()).value_or(coefficients_.se);
    }
    if (!edSO_->text().trimmed().isEmpty()) {
        coefficients_.so = ReadDecimal(edSO_->text()).value_or(coefficients_.so);
    }
    coefficients_.tsao = ReadDecimal(edTSAO_->text()).value_or(0.0);
    coefficients_.to = ComputeTO(coefficients_.tsao, coefficients_.zonePrice, coefficients_.to,
                                 services_.coefficients);
    coefficients_.k = ComputeK(coefficients_.tsao, coefficients_.se, services_.coefficients);
    const LocationTexts texts = DisplayTexts(coefficients_, request_.area.asCode);
    edTO_->setText(texts.to);
    edK_->setText(texts.k);
}

void TfiSqr::edTZChange() {
    // The zone price is shown with its thousands points while it is typed.
    const QString digits = RemoveDots(edTZ_->text());
    const QString grouped = GroupThousands(digits);
    if (grouped != edTZ_->text()) {
        // Keeps the cursor at the same distance from the end, because grouping adds or removes
        // points before it. For example, typing the fifth digit of 12345 at the end gives 12.345
        // with the cursor still at the end.
        const int fromEnd = static_cast<int>(edTZ_->text().size()) - edTZ_->cursorPosition();
        QSignalBlocker block(edTZ_);
        edTZ_->setText(grouped);
        edTZ_->setCursorPosition(std::max(0, static_cast<int>(grouped.size()) - fromEnd));
    }
}

// The button is hidden or shown again for each ΣΑΟ text, and it is enabled only when a provider
// exists.
void TfiSqr::edSAOChange() {
    btEidikoSAO_->hide();
    if (ShowsSpecialSaoButton(request_.area.asCode, edSAO_->text())) {
        btEidikoSAO_->show();
    }
    btEidikoSAO_->setEnabled(static_cast<bool>(specialSao_));
}

// Also reached by F6 in the grid and from the menu, so the provider and button checks repeat here.
// A cancelled special dialog changes nothing. The new value replaces whatever was typed in edTSAO_
// and updates T.O. and K.
void TfiSqr::btEidikoSAOClick() {
    if (!specialSao_ || btEidikoSAO_->isHidden()) {
        return;
    }
    const std::optional<double> value =
        specialSao_(request_.area.asCode, request_.area.names[2], edSAO_->text(), this);
    if (!value) {
        return;
    }
    // The special value is shown as the special dialog shows it (three decimals, a final "0"
    // dropped); a value of 0 is no value.
    coefficients_.tsao = RoundToField(*value, 3);
    coefficients_.to = ComputeTO(coefficients_.tsao, coefficients_.zonePrice, coefficients_.to,
                                 services_.coefficients);
    coefficients_.k = ComputeK(coefficients_.tsao, coefficients_.se, services_.coefficients);
    const LocationTexts texts = DisplayTexts(coefficients_, request_.area.asCode);
    edTSAO_->setText(coefficients_.tsao == 0.0 ? QString()
                                               : SpecialSaoText(coefficients_.tsao));
    edSO_->setText(texts.so);
    edTO_->setText(texts.to);
    edK_->setText(texts.k);
}

// An accepted outcome overwrites Σ.Ο. and keeps its worksheet for the result until the next
// recompute discards it.
void TfiSqr::btEidikoSOClick() {
    if (!coefficients_.flagA && !coefficients_.flagB) {
        return;
    }
    special::SpecialSoCase specialCase;
    specialCase.asCode = request_.area.asCode;
    specialCase.zoneName = coefficients_.zoneName;
    specialCase.flagA = coefficients_.flagA;
    specialCase.flagB = coefficients_.flagB;
    specialCase.currentSo = coefficients_.so;
    specialCase.baseSo = coefficients_.baseSo;
    special::TfiEidikoSo dialog(specialCase, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    coefficients_.so = dialog.outcome().so;
    worksheetSo_ = dialog.outcome().worksheetSo;
    edSO_->setText(FormatNumber(coefficients_.so, 2));
}

// Reloads with the current block preferred, so the selection stays on it when it passes the
// filter.
void TfiSqr::applySecondStreetFilter(const QString& name) {
    filterName_ = name;
    reloadRows(blockCode_);
}

void TfiSqr::removeSecondStreetFilter() {
    filterName_.clear();
    reloadRows(blockCode_);
}

// A cancelled dialog or an empty name leaves both the filter and the field as they were.
void TfiSqr::secondStreetSearch() {
    TfiSecRoad dialog(streets_, request_.area.asCode, this);
    if (dialog.exec() == QDialog::Accepted && !dialog.streetName().isEmpty()) {
        edSecRoad_->setText(dialog.streetName());
        applySecondStreetFilter(dialog.streetName());
    }
}

// A name shorter than kSecondStreetMinimum characters, an empty field included, removes the filter
// instead. For example, two letters show all blocks again, while three letters filter.
void TfiSqr::imgSelectSecRoadClick() {
    const QString name = edSecRoad_->text().trimmed();
    if (name.size() >= kSecondStreetMinimum) {
        applySecondStreetFilter(name);
    } else {
        removeSecondStreetFilter();
    }
}

// A plot is refused while a shown special ΣΑΟ button has an empty edTSAO_, or a shown special ΣΟ
// button has a zero or unreadable Σ.Ο. The block is read again for the result, and if that read
// finds nothing the result keeps a default block. The texts are taken from the fields as they are
// shown.
void TfiSqr::btSelectSyntsClick() {
    if (request_.entType == kPlot) {
        if (!btEidikoSAO_->isHidden() && edTSAO_->text().trimmed().isEmpty()) {
            ui::ShowWarning(this, kSpecialSaoRefusal);
            return;
        }
        if (!btEidikoSO_->isHidden() && ReadDecimal(edSO_->text()).value_or(0.0) == 0.0) {
            ui::ShowWarning(this, kSpecialSoRefusal);
            return;
        }
    }
    result_ = SqrResult{};
    if (blockLoaded_) {
        if (const std::optional<BlockRecord> block =
                tables_.blocks().LoadBlock(request_.area.asCode, blockCode_)) {
            result_.block = *block;
        }
    }
    result_.selection = selection_;
    result_.blockCode = blockCode_;
    result_.mainRoadCode = mainRoadCode_;
    for (int side = 1; side <= kSideCount; ++side) {
        result_.streets[static_cast<std::size_t>(side - 1)] = streetOfRow(side);
    }
    result_.coefficients = coefficients_;
    const auto shown = [](const QLineEdit* edit) { return edit->text(); };
    result_.texts = LocationTexts{shown(edZoni_), shown(edTZ_), shown(edSE_), shown(edSAO_),
                                  shown(edTSAO_), shown(edSO_), shown(edTO_), shown(edK_)};
    result_.worksheetSo = worksheetSo_;
    accept();
}

// Label clicks tick the matching box, and focus on a frontage box colours its label. F6 in the
// grid opens the special ΣΑΟ dialog. In the second-street field, Enter applies the filter and
// typed letters are filtered as in the street list.
bool TfiSqr::eventFilter(QObject* watched, QEvent* event) {
    const auto boxOfLabel = [this](QObject* object) -> QCheckBox* {
        for (std::size_t index = 0; index < 7; ++index) {
            if (object == lbD_[index]) {
                return cbD_[index];
            }
            if (object == lbO_[index]) {
                return cbO_[index];
            }
        }
        return nullptr;
    };
    const auto labelOfBox = [this](QObject* object) -> QLabel* {
        for (std::size_t index = 0; index < 7; ++index) {
            if (object == cbD_[index]) {
                return lbD_[index];
            }
            if (object == cbO_[index]) {
                return lbO_[index];
            }
        }
        return nullptr;
    };
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // Only enabled boxes respond, so clicking the label of a side without a street does
            // nothing.
            if (QCheckBox* box = boxOfLabel(watched); box != nullptr && box->isEnabled()) {
                box->setFocus();
                box->click();
                return true;
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (QLabel* label = labelOfBox(watched)) {
                // The focused frontage shows its street in the selection colours.
                const bool focused = event->type() == QEvent::FocusIn;
                label->setAutoFillBackground(focused);
                // Starts from the group's palette, so focus leaving the box restores the normal
                // colours.
                QPalette palette = label->parentWidget()->palette();
                if (focused) {
                    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
                    palette.setColor(QPalette::WindowText, Qt::white);
                }
                label->setPalette(palette);
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (watched == grSqr_ && key->key() == Qt::Key_F6) {
                btEidikoSAOClick();
                return true;
            }
            if (watched == edSecRoad_) {
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    imgSelectSecRoadClick();
                    return true;
                }
                if (key->text().size() == 1 && key->text()[0].isPrint()) {
                    const QChar typed = GreekUpperChar(key->text()[0]);
                    if (IsStreetSearchCharacter(typed)) {
                        edSecRoad_->insert(QString(typed));
                    }
                    return true;
                }
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Focus starts in the grid so the arrow keys move between blocks straight away.
void TfiSqr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grSqr_->setFocus();
}

}  // namespace korvel::refdata
