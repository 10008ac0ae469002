/*
 * A modal wizard that shows one SheetModel: an owner step, a location step and calculation steps,
 * each in a scroll area of a tab widget where only the current tab is visible, above a bottom
 * panel of results and buttons. Widgets are known by object name only. bindComponents connects
 * each named widget the model knows to commitEntry, flagClicked or choiceMade, which write into
 * the model, call entryChanged and then showModel. showModel pushes every model value back with
 * signals blocked and showing_ set, so the pushes never come back as edits. Saving goes through
 * store and SaveSheetChecked, using the row stamp kept from loading.
 */
#include "sheets/ui/SheetWindow.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "common/widgets/WaitingHint.h"
#include "owners/ui/SheetOwnerServices.h"
#include "printing/ui/PrintSheetWindow.h"
#include "refdata/ui/LocationPanel.h"
#include "sheets/Ownership.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/LocationBlock.h"
#include "sheets/ui/StepPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel::sheets {
namespace {

// The messages used by refuseWithoutDescription, reject, the find button and store.
const QString kNoDescription = QStringLiteral(
    "Δεν έχετε δώσει περιγραφή της ιδιοκτησίας. Μία σύντομη περιγραφή βοηθάει στην αναζήτηση "
    "και κατηγοριοποίηση των δηλώσεων");
const QString kDescriptionInUse = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");

const QString kLeaveWithoutSaving = QStringLiteral(
    "Το φύλλο υπολογισμού έχει αλλαγές που δεν έχουν αποθηκευτεί. Να κλείσει χωρίς "
    "αποθήκευση;");
const QString kContinueWithoutSaving = QStringLiteral(
    "Το φύλλο υπολογισμού έχει αλλαγές που δεν έχουν αποθηκευτεί. Να συνεχίσετε χωρίς "
    "αποθήκευση;");
const QString kChangedElsewhere = QStringLiteral(
    "Το φύλλο υπολογισμού αποθηκεύτηκε από άλλο σταθμό εργασίας αφού το ανοίξατε. Να "
    "αντικατασταθούν οι αλλαγές εκείνου με τις δικές σας;");
const QString kNoPermitDateHint = QStringLiteral("χρειάζεται ημ/νία οικοδομικής άδειας");
const QString kNoBirthDateHint = QStringLiteral("χρειάζεται ημ/νία γέννησης επικαρπωτή");

// Room above the client area that the window's title bar takes.
constexpr int kTitleBarAllowance = 32;
// The saved-sheet list behind the find button.
std::function<void(SheetWindow&)>& SavedSheetFinder() {
    // One finder serves every window of the process. A window built while none is set gets a
    // disabled find button, and setting a finder later does not enable a button already built.
    static std::function<void(SheetWindow&)> finder;
    return finder;
}

// The background of the owner fields while the owner is locked, told apart from the white of
// editable fields.
const QColor kLockedOwnerBackground(0xF0, 0xFB, 0xFF);

// This order is shared with the captions and lengths in buildOwnerStep and the owner texts in
// takeOwnerFromFields. Index 3 is the tax-number field, which is narrowed there.
const char* const kOwnerFieldNames[6] = {"edBigName1", "edName1",    "edFName1",
                                         "edAFM1",     "edAddress1", "edZipCity1"};

// Steps 3 and up all carry the calculations caption.
QString StepCaption(int step) {
    switch (step) {
        case 1:
            return QStringLiteral("Ιδιοκτήτης");
        case 2:
            return QStringLiteral("Γεωγρ. Θέση");
        default:
            return QStringLiteral("Υπολογισμοί");
    }
}

// The busy cursor for as long as a save lasts, on every path.
class BusyCursor {
public:
    // Set and restored as a pair, so every way out of the scope restores the cursor exactly once.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

void SetBackground(QLineEdit* field, const QColor& background, const QColor& text) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    field->setPalette(palette);
}

// The wrapping caption of a box; a click on it clicks the box.
class BoxCaption final : public QLabel {
public:
    // The caption copies the box's text when it is made; wrappedBox clears the box's own text
    // afterwards.
    BoxCaption(QAbstractButton* box, QWidget* parent) : QLabel(box->text(), parent), box_(box) {
        setWordWrap(true);
        setBuddy(box);
    }

protected:
    // Only a left-button release inside the label, on an enabled box, clicks it. The focus moves
    // first, so an entry being left finishes its edit before the click reaches the model.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && box_->isEnabled() &&
            rect().contains(event->position().toPoint())) {
            box_->setFocus(Qt::MouseFocusReason);
            box_->click();
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    QAbstractButton* box_;
};

// Push buttons count as entries here; callers that want only typed or ticked entries leave them
// out themselves.
bool IsEntry(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

}  // namespace

SheetWindow::SheetWindow(std::unique_ptr<SheetModel> model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
    setModal(true);
    setWindowTitle(model_->caption());
    // The step scrolls to the entry that takes the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus moves in other windows are ignored.
        if (now == nullptr || now->window() != this) {
            return;
        }
        // Only the scroll area holding the newly focused widget scrolls; the 10-pixel margins keep
        // the widget clear of the edge.
        for (QScrollArea* scroll : stepScrolls_) {
            if (scroll->widget() != nullptr && scroll->widget()->isAncestorOf(now)) {
                scroll->ensureWidgetVisible(now, 10, 10);
            }
        }
    });
}

// The fields still signal while the window is taken down (a field with the focus is left);
// nothing of the window answers them any more.
SheetWindow::~SheetWindow() {
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

// Children of other windows, such as dialogs parented here, are passed over, and null comes back
// when no widget has the name. showModel and the owner step use the result unchecked, so those
// names must exist.
QWidget* SheetWindow::component(const QString& name) const {
    for (QWidget* child : findChildren<QWidget*>(name)) {
        if (child->window() == this) {
            return child;
        }
    }
    return nullptr;
}

// ---- Building -------------------------------------------------------------------------------

void SheetWindow::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildStepPictures());

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pcSteps"));
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Steps 1 and 2 have their own builders; every later step is filled by buildCalculationStep.
    // Only step 1's tab starts visible, and StepTo keeps exactly one tab visible.
    for (int step = 1; step <= stepCount(); ++step) {
        QWidget* page = nullptr;
        if (step == 1) {
            page = buildOwnerStep();
        } else if (step == 2) {
            page = buildLocationStep();
        } else {
            page = new QWidget(this);
            auto* column = new QVBoxLayout(page);
            buildCalculationStep(step, column);
            column->addStretch();
        }
        // The step's content scrolls inside the window when the screen is small.
        auto* scroll = new QScrollArea(pages_);
        scroll->setObjectName(QStringLiteral("tsStep%1").arg(step));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        // stepScrolls_ is in step order, so step n's page is at index n − 1 for stepEntries and
        // fitToScreen.
        stepScrolls_.append(scroll);
        pages_->addTab(scroll, StepCaption(step));
        pages_->setTabVisible(step - 1, step == 1);
    }
    layout->addWidget(pages_, 1);
    layout->addWidget(buildBottomPanel());

    // Binding walks the widgets once, so it must follow every builder; a widget made later is
    // neither bound nor key-watched.
    bindComponents();
    // A tool that is disabled says in its tooltip what it waits for.
    ui::SetWaitingHint(component(QStringLiteral("btPDF")),
                       QStringLiteral("Η εκτύπωση σε PDF δεν είναι διαθέσιμη σε αυτή την έκδοση"));
    ui::SetWaitingHint(component(QStringLiteral("btFindEntypo")),
                       QStringLiteral("Ο κατάλογος αποθηκευμένων φύλλων δεν είναι διαθέσιμος σε "
                                      "αυτή την έκδοση"));
    ui::SetWaitingHint(component(QStringLiteral("btEditCust")),
                       QStringLiteral("Επιλέξτε πρώτα ιδιοκτήτη από το αρχείο ιδιοκτητών"));
    ui::SetWaitingHint(component(QStringLiteral("btGetMainOdo")),
                       QStringLiteral("Επιλέξτε πρώτα τον Δήμο με το «Βρες τον Δήμο»"));
    ui::SetWaitingHint(component(QStringLiteral("btGetOT")),
                       QStringLiteral("Επιλέξτε πρώτα την Κύρια Οδό με το «Βρες τον Δρόμο»"));
    // The model is shown first so that markSaved records the shown sheet as saved. The size is
    // fitted last, from the filled pages.
    showModel();
    markSaved();
    fitToScreen();
}

// The width is the widest page's hint plus a scroll bar plus 48 for frame and margins, at least
// the layout's minimum and at most the screen width less 16. With no screen, 1366 × 768 is
// assumed: a page hint of 900 and a 16-pixel scroll bar give 900 + 16 + 48 = 964, and the height
// is kHighestWindow capped at 768 − 32 = 736.
void SheetWindow::fitToScreen() {
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = 0;
    for (QScrollArea* scroll : stepScrolls_) {
        width = std::max(width, scroll->widget()->sizeHint().width() + scrollBar);
    }
    // The tab frame and the window's margins around the steps.
    width += 48;
    width = std::max(width, layout()->minimumSize().width());
    width = std::min(width, available.width() - 16);
    const int height =
        std::min(kHighestWindow, available.height() - kTitleBarAllowance);
    resize(width, std::max(height, layout()->minimumSize().height()));
}

// Each step gets two hidden labels, imgStepNGrey and imgStepNWhite. StepTo copies their pixmaps
// into the visible imgStepN by name. Step 1 starts grey as the current step.
QWidget* SheetWindow::buildStepPictures() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnSteps"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int step = 1; step <= stepCount(); ++step) {
        // The hidden templates the current and the other steps take their pictures from.
        auto* grey = new QLabel(row);
        grey->setObjectName(QStringLiteral("imgStep%1Grey").arg(step));
        grey->setPixmap(StepPicture::Paint(step, StepCaption(step), true));
        grey->hide();
        auto* white = new QLabel(row);
        white->setObjectName(QStringLiteral("imgStep%1White").arg(step));
        white->setPixmap(StepPicture::Paint(step, StepCaption(step), false));
        white->hide();

        auto* picture = new StepPicture(step, row);
        picture->setObjectName(QStringLiteral("imgStep%1").arg(step));
        picture->setPixmap(step == 1 ? grey->pixmap() : white->pixmap());
        // A click on any step picture jumps straight to that step.
        connect(picture, &StepPicture::clicked, this, [this](int tag) { StepTo(tag); });
        layout->addWidget(picture);
    }
    layout->addStretch();
    return row;
}

QLineEdit* SheetWindow::ownerField(const QString& name, int maxLength) {
    // The tax-number field gets its own entry type; the other owner fields are plain line edits.
    QLineEdit* field =
        name == QLatin1String("edAFM1") ? new ui::TEditAFM(this) : new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    return field;
}

QWidget* SheetWindow::buildOwnerStep() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);

    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(new QLabel(QStringLiteral("Περιγραφή Ιδιοκτησίας :"), page));
    description_ = new QLineEdit(page);
    description_->setObjectName(QStringLiteral("edEntypoDescr"));
    description_->setMaxLength(50);
    descriptionRow->addWidget(description_, 1);
    auto* findSheet = new QPushButton(QStringLiteral("Αναζήτηση"), page);
    findSheet->setObjectName(QStringLiteral("btFindEntypo"));
    findSheet->setToolTip(QStringLiteral("Αναζήτηση Ιδιοκτησίας ή μεταβολή των στοιχείων της"));
    // Enabled only when a finder was set before this step was built.
    findSheet->setEnabled(static_cast<bool>(SavedSheetFinder()));
    connect(findSheet, &QPushButton::clicked, this, [this] {
        // Another sheet loaded here replaces this one: changes not saved are left only on Yes.
        commitFocusedEntry();
        if (hasUnsavedChanges() && !ui::AskYesNo(this, kContinueWithoutSaving)) {
            return;
        }
        if (const auto& finder = SavedSheetFinder()) {
            finder(*this);
        }
    });
    descriptionRow->addWidget(findSheet);
    column->addLayout(descriptionRow);
    // The description is taken on editingFinished, and the red mark is cleared once the text is
    // not empty. Save and SaveAs read the field again themselves.
    connect(description_, &QLineEdit::editingFinished, this, [this] {
        model_->description = description_->text();
        if (!description_->text().isEmpty()) {
            markDescription(false);
        }
    });

    auto* ownerGroup = new QGroupBox(QStringLiteral("Στοιχεία Ιδιοκτήτη"), page);
    ownerGroup->setObjectName(QStringLiteral("gbOwner"));
    auto* ownerForm = new QFormLayout;
    auto* code = new ui::TEditInt(page);
    code->setObjectName(QStringLiteral("edCustCode"));
    code->setReadOnly(true);
    code->setFocusPolicy(Qt::NoFocus);
    code->setMaximumWidth(90);
    ownerForm->addRow(QStringLiteral("Κωδικός :"), code);
    // The rooms of the six owner fields, in kOwnerFieldNames order.
    const int lengths[6] = {40, 15, 15, 12, 50, 50};
    const char* const labels[6] = {
        "Επώνυμο / Επωνυμία :", "Όνομα :",      "Πατρώνυμο :", "Α.Φ.Μ. :",
        "Διεύθυνση :",          "Πόλη - Τ.Κ. :"};
    for (int n = 0; n < 6; ++n) {
        QLineEdit* field = ownerField(QLatin1String(kOwnerFieldNames[n]), lengths[n]);
        if (n == 3) {
            field->setMaximumWidth(140);
        }
        ownerForm->addRow(QString::fromUtf8(labels[n]), field);
    }
    auto* ownerButtons = new QVBoxLayout;
    const std::pair<const char*, const char*> buttons[4] = {{"btFindCust", "Αναζήτηση Ιδιοκτήτη"},
                                                            {"btNewCust", "Νέος Ιδιοκτήτης"},
                                                            {"btEditCust", "Μεταβολή Στοιχείων"},
                                                            {"btClearCust", "Καθαρισμός"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), page);
        button->setObjectName(QLatin1String(name));
        ownerButtons->addWidget(button);
    }
    ownerButtons->addStretch();
    // The four buttons were just made with these names, so component finds them.
    connect(qobject_cast<QPushButton*>(component(QStringLiteral("btFindCust"))),
            &QPushButton::clicked, this, [this] { findOwner(); });
    connect(qobject_cast<QPushButton*>(component(QStringLiteral("btNewCust"))),
            &QPushButton::clicked, this, [this] { newOwner(); });
    connect(qobject_cast<QPushButton*>(component(QStringLiteral("btEditCust"))),
            &QPushButton::clicked, this, [this] { editOwner(); });
    connect(qobject_cast<QPushButton*>(component(QStringLiteral("btClearCust"))),
            &QPushButton::clicked, this, [this] { clearOwner(); });
    auto* ownerRow = new QHBoxLayout(ownerGroup);
    ownerRow->addLayout(ownerForm, 1);
    ownerRow->addLayout(ownerButtons);
    column->addWidget(ownerGroup);

    auto* shareGroup = new QGroupBox(QStringLiteral("Ιδιοκτησιακό Καθεστώς"), page);
    shareGroup->setObjectName(QStringLiteral("gbKyriotita"));
    auto* grid = new QGridLayout(shareGroup);
    grid->addWidget(new QLabel(QStringLiteral("Είδος Κυριότητας :"), page), 0, 0);
    auto* kind = new QComboBox(page);
    kind->setObjectName(QStringLiteral("cbKyriotita1"));
    kind->addItems(OwnershipKindTexts());
    grid->addWidget(kind, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Ποσοστό (%) :"), page), 1, 0);
    auto* share = new QLineEdit(page);
    share->setObjectName(QStringLiteral("edPososto1"));
    share->setMaxLength(7);
    share->setMaximumWidth(90);
    share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Up to seven digits, then optionally a comma or slash and up to five more digits, so "50",
    // "33,33" and "1/2" can all be typed.
    share->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,7}([,/][0-9]{0,5})?")), share));
    grid->addWidget(share, 1, 1);

    // The birth-date, age and tenths rows are shown or hidden by showModel from the owner's flags.
    auto* birthLabel = new QLabel(QStringLiteral("Ημ.γέν. επικαρπωτή :"), page);
    birthLabel->setObjectName(QStringLiteral("lbEpikDate1"));
    grid->addWidget(birthLabel, 2, 0);
    auto* birth = new ui::TMaskEditDate(page);
    birth->setObjectName(QStringLiteral("edEpikDate1"));
    birth->useFourDigitYear();
    birth->setMaximumWidth(110);
    grid->addWidget(birth, 2, 1);
    auto* ageLabel = new QLabel(QStringLiteral("Ηλικία Επικαρπωτή :"), page);
    ageLabel->setObjectName(QStringLiteral("lbAge1"));
    grid->addWidget(ageLabel, 3, 0);
    auto* age = new ui::TEditInt(page);
    age->setObjectName(QStringLiteral("edAge1"));
    age->setReadOnly(true);
    age->setFocusPolicy(Qt::NoFocus);
    age->setMaximumWidth(60);
    grid->addWidget(age, 3, 1);
    auto* open = new QLabel(QStringLiteral("("), page);
    open->setObjectName(QStringLiteral("lbDekata1Open"));
    grid->addWidget(open, 3, 2);
    auto* tenths = new ui::TEditInt(page);
    tenths->setObjectName(QStringLiteral("edDekata1"));
    tenths->setReadOnly(true);
    tenths->setFocusPolicy(Qt::NoFocus);
    tenths->setMaximumWidth(40);
    grid->addWidget(tenths, 3, 3);
    auto* close = new QLabel(QStringLiteral("/ 10 )"), page);
    close->setObjectName(QStringLiteral("lbDekata1Close"));
    grid->addWidget(close, 3, 4);
    grid->setColumnStretch(5, 1);
    column->addWidget(shareGroup);
    column->addStretch();
    return page;
}

QWidget* SheetWindow::buildLocationStep() {
    location_ = new refdata::LocationPanel(this);
    location_->setEntType(model_->entType());
    // Any of the three choices re-reads the whole location through takeLocation.
    connect(location_, &refdata::LocationPanel::areaChosen, this, [this] { takeLocation(); });
    connect(location_, &refdata::LocationPanel::mainStreetChosen, this, [this] { takeLocation(); });
    connect(location_, &refdata::LocationPanel::blockChosen, this, [this] { takeLocation(); });
    return location_;
}

QWidget* SheetWindow::buildBottomPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnBottom"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    auto* top = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    buildBottomFields(left);
    top->addLayout(left, 1);

    auto* results = new QGridLayout;
    const std::pair<const char*, const char*> labels[3] = {
        {"lbAntikeimenikiAxia", "Αντικειμενική Αξία :"},
        {"lbForologiteaAxia", "Φορολογητέα Αξία :"},
        {"lbKyriosForos", "Κύριος Φόρος ΕΝΦΙΑ :"}};
    int row = 0;
    for (const auto& [name, caption] : labels) {
        results->addWidget(new QLabel(QString::fromUtf8(caption), panel), row, 0);
        auto* value = new QLabel(QStringLiteral("0,00 €"), panel);
        value->setObjectName(QLatin1String(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(150);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        results->addWidget(value, row, 1);
        // What a result still waits for, when it cannot be computed yet.
        if (row != 1) {
            auto* hint = new QLabel(panel);
            hint->setObjectName(QLatin1String(name) + QStringLiteral("Hint"));
            hint->setStyleSheet(QStringLiteral("QLabel { color: #a05a00; font-style: italic; }"));
            // Its room kept, so that the panel does not widen when a hint appears.
            hint->setWordWrap(true);
            hint->setFixedWidth(180);
            // Only rows 0 and 2 (value and main tax) get a hint label. showHints writes to both,
            // so this panel must be built before the first showModel.
            results->addWidget(hint, row, 2);
            (row == 0 ? valueHint_ : taxHint_) = hint;
        }
        ++row;
    }
    results->addWidget(new QLabel(QStringLiteral("Ημ/νία Υπολογισμού :"), panel), row, 0);
    calcDate_ = new ui::TMaskEditDate(panel);
    calcDate_->setObjectName(QStringLiteral("edAxiesCalcDate"));
    calcDate_->useFourDigitYear();
    calcDate_->setMaximumWidth(110);
    results->addWidget(calcDate_, row, 1, Qt::AlignRight);
    ++row;
    results->addWidget(new QLabel(QStringLiteral("Α/Α Φύλλου :"), panel), row, 0);
    auto* number = new ui::TEditInt(panel);
    number->setObjectName(QStringLiteral("edFyaaCode"));
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::NoFocus);
    number->setMaximumWidth(80);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    results->addWidget(number, row, 1, Qt::AlignRight);
    // The whole property's value and the owner's share, kept for the saved sheet.
    for (const char* name : {"edAxia", "edAxiameridioy"}) {
        // Hidden, these fields still carry names the model can bind, such as the edAxia of the
        // storage sheet's value layout.
        auto* hidden = new ui::TEditFloat(panel);
        hidden->setObjectName(QLatin1String(name));
        hidden->hide();
    }
    top->addLayout(results);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    // Each button with its mnemonic (Alt and the underlined letter).
    const std::pair<const char*, const char*> captions[6] = {
        {"btPrevious", "< &Προηγούμενο"},
        {"btNext", "&Επόμενο >"},
        {"btClose", "&Κλείσιμο Φύλλου Υπολογισμού"},
        {"btSave", "&Αποθήκευση"},
        {"btSaveAs", "Αποθήκευση &Ως..."},
        {"btPDF", "P&DF"}};
    for (const auto& [name, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), panel);
        button->setObjectName(QLatin1String(name));
        // The status label goes in just before the close button, so the row reads: previous, next,
        // status, close, save, save as, PDF.
        if (qstrcmp(name, "btClose") == 0) {
            // What the last save did, between the wizard's and the sheet's buttons.
            status_ = new QLabel(panel);
            status_->setObjectName(QStringLiteral("lbStatus"));
            status_->setAlignment(Qt::AlignCenter);
            status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            buttons->addWidget(status_, 1);
        }
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    const auto button = [this](const char* name) {
        return qobject_cast<QPushButton*>(component(QLatin1String(name)));
    };
    connect(button("btPrevious"), &QPushButton::clicked, this, [this] { Previous(); });
    connect(button("btNext"), &QPushButton::clicked, this, [this] { Next(); });
    // Close goes through the overridden reject, which asks before unsaved changes are lost.
    connect(button("btClose"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("btSave"), &QPushButton::clicked, this, [this] { Save(); });
    connect(button("btSaveAs"), &QPushButton::clicked, this, [this] { SaveAs(); });
    // Ctrl+S saves from anywhere in the window, like the Save button.
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] { Save(); });
    button("btSave")->setToolTip(QStringLiteral("Αποθήκευση (Ctrl+S)"));
    connect(button("btPDF"), &QPushButton::clicked, this, [this] { PrintPdf(); });
    return panel;
}

// These factories only create and name an entry under the window. The caller places it, and
// bindComponents later connects it by its name.
ui::TEditFloat* SheetWindow::numberEntry(const QString& name, int decimals, int width) {
    auto* field = new ui::TEditFloat(this);
    field->setObjectName(name);
    field->setDecimalDigits(decimals);
    field->setFixedWidth(width);
    return field;
}

QLineEdit* SheetWindow::textEntry(const QString& name, int width) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFixedWidth(width);
    return field;
}

ui::TMaskEditDate* SheetWindow::dateEntry(const QString& name) {
    auto* field = new ui::TMaskEditDate(this);
    field->setObjectName(name);
    field->useFourDigitYear();
    field->setFixedWidth(110);
    return field;
}

QComboBox* SheetWindow::choiceEntry(const QString& name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// The panel starts hidden; showModel shows panel n when the model has coefficient n and marks it
// shown. Its value field is read-only and outside the focus order.
QWidget* SheetWindow::coefficientPanel(int n, const QString& caption) {
    // The slot keeps its width when the panel hides, so the rows stay aligned.
    auto* slot = new QWidget(this);
    slot->setFixedWidth(190);
    auto* slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(slot);
    panel->setObjectName(QStringLiteral("pnSynt%1").arg(n));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(caption, panel));
    auto* field = new ui::TEditFloat(panel);
    field->setObjectName(QStringLiteral("edSynt%1").arg(n));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(80);
    layout->addWidget(field);
    slotLayout->addWidget(panel);
    slotLayout->addStretch();
    panel->hide();
    return slot;
}

QGroupBox* SheetWindow::headingGroup(const QString& title) {
    auto* group = new QGroupBox(title, this);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);
    // The entries inside keep the ordinary font.
    group->setStyleSheet(QStringLiteral("QGroupBox > * { font-weight: normal; }"));
    return group;
}

// The box's caption moves to a wrapping label. The label is made before the box text is cleared,
// because it copies that text, and the text is kept as the box's accessible name.
QWidget* SheetWindow::wrappedBox(QAbstractButton* box) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new BoxCaption(box, row);
    box->setAccessibleName(box->text());
    box->setText(QString());
    box->setParent(row);
    layout->addWidget(box, 0, Qt::AlignTop);
    layout->addWidget(caption, 1);
    return row;
}

// ---- Binding --------------------------------------------------------------------------------

void SheetWindow::bindComponents() {
    // Unnamed widgets and widgets of other windows are skipped. A name the model does not know
    // comes back as a null bool pointer, and such a widget gets only the key watch.
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || widget->window() != this) {
            continue;
        }
        if (IsEntry(widget) && qobject_cast<QPushButton*>(widget) == nullptr) {
            watchKeys(widget);
        }
        const SheetModel::FieldRef ref = model_->field(name);
        const bool known = !(std::holds_alternative<bool*>(ref) && std::get<bool*>(ref) == nullptr);
        if (!known) {
            continue;
        }
        // Each widget gets one connection, by the first type that matches. Buttons report clicks,
        // lists report activated (user choices only), date fields report their stored date, and
        // other line edits report editingFinished.
        if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
            connect(box, &QAbstractButton::clicked, this,
                    [this, name](bool ticked) { flagClicked(name, ticked); });
        } else if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            connect(choice, &QComboBox::activated, this,
                    [this, name](int position) { choiceMade(name, position); });
        } else if (auto* date = qobject_cast<ui::TMaskEditDate*>(widget)) {
            connect(date, &ui::TMaskEditDate::storedDateChanged, this,
                    [this, date] { commitEntry(date); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commitEntry(edit); });
        }
    }
    // No button is a default, so Enter in an entry never presses one; eventFilter turns Enter into
    // a move to the next entry.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void SheetWindow::watchKeys(QWidget* entry) {
    entry->installEventFilter(this);
}

// Alt combinations pass through for the button mnemonics. Enter and Down move forward, Up moves
// back, and Page Up or Down change step once per press, ignoring held keys. All of these are
// swallowed, so Up and Down never change a list's item.
bool SheetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::AltModifier) {
        return QDialog::eventFilter(watched, event);
    }
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            moveFromEntry(qobject_cast<QWidget*>(watched), true);
            return true;
        case Qt::Key_Up:
            moveFromEntry(qobject_cast<QWidget*>(watched), false);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (!key->isAutoRepeat()) {
                stepByKey(key->key() == Qt::Key_PageDown);
            }
            return true;
        default:
            break;
    }
    // A list is chosen from, never typed into.
    if (qobject_cast<QComboBox*>(watched) != nullptr && !key->text().isEmpty() &&
        key->text().at(0).isPrint()) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Reached for keys no watched entry took, such as Page Down while a button has the focus.
void SheetWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Typed work is never thrown away by a key: Esc does not close a worksheet.
            event->accept();
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (!event->isAutoRepeat()) {
                stepByKey(event->key() == Qt::Key_PageDown);
            }
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void SheetWindow::reject() {
    // The focused entry is taken first, so typing not yet committed counts as a change.
    commitFocusedEntry();
    if (hasUnsavedChanges() && !ui::AskYesNo(this, kLeaveWithoutSaving)) {
        return;
    }
    QDialog::reject();
}

// Lists the step's typeable entries in focus-chain order, starting at the tab widget and going
// once round. Only named, visible, enabled, tab-focusable entries are kept, without push buttons
// or read-only line edits. An out-of-range step gives an empty list.
QList<QWidget*> SheetWindow::stepEntries(int step) const {
    QList<QWidget*> entries;
    QWidget* const page = stepScrolls_.value(step - 1) != nullptr
                              ? stepScrolls_.value(step - 1)->widget()
                              : nullptr;
    if (page == nullptr) {
        return entries;
    }
    // In the window's focus order, the entries of the step that a user can type in or tick.
    QWidget* const start = pages_;
    for (QWidget* widget = start->nextInFocusChain(); widget != start;
         widget = widget->nextInFocusChain()) {
        if (!page->isAncestorOf(widget) || !IsEntry(widget) ||
            qobject_cast<QPushButton*>(widget) != nullptr || widget->objectName().isEmpty() ||
            !widget->isVisibleTo(page) || !widget->isEnabled() ||
            (widget->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->isReadOnly()) {
            continue;
        }
        entries.append(widget);
    }
    return entries;
}

void SheetWindow::focusEntryOfStep(int step, bool first) {
    const QList<QWidget*> entries = stepEntries(step);
    if (!entries.isEmpty()) {
        (first ? entries.first() : entries.last())->setFocus(Qt::TabFocusReason);
    }
}

void SheetWindow::moveFromEntry(QWidget* entry, bool forward) {
    const QList<QWidget*> entries = stepEntries(currentStep_);
    const qsizetype at = entries.indexOf(entry);
    if (at < 0) {
        // The bottom panel's entries keep the plain order.
        forward ? focusNextChild() : focusPreviousChild();
        return;
    }
    // Within the step, and from its last entry to the first of the next step (never into the
    // panel below); from the first entry back to the last of the previous step.
    if (forward && at + 1 < entries.size()) {
        entries[at + 1]->setFocus(Qt::TabFocusReason);
    } else if (!forward && at > 0) {
        entries[at - 1]->setFocus(Qt::TabFocusReason);
    } else if (forward && currentStep_ < stepCount()) {
        // Next changes the current step, so the focus goes to the first entry of the step now
        // shown. From the last entry of the last step, or the first entry of step 1, nothing
        // moves.
        Next();
        focusEntryOfStep(currentStep_, true);
    } else if (!forward && currentStep_ > 1) {
        Previous();
        focusEntryOfStep(currentStep_, false);
    }
}

void SheetWindow::stepByKey(bool forward) {
    // The entry being left is taken first, as a click elsewhere would.
    commitFocusedEntry();
    const int before = currentStep_;
    forward ? Next() : Previous();
    // Focus moves only when the step changed, so Page Down on the last step leaves it where it
    // was.
    if (currentStep_ != before) {
        focusEntryOfStep(currentStep_, true);
    }
}

// Commits the focused entry as leaving it would. The description goes straight into the model;
// read-only fields and names the model does not know are passed over.
void SheetWindow::commitFocusedEntry() {
    QWidget* const focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) {
        return;
    }
    if (auto* date = qobject_cast<ui::TMaskEditDate*>(focused)) {
        date->commitTyped();
    } else if (focused == description_) {
        model_->description = description_->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && !edit->isReadOnly()) {
        const SheetModel::FieldRef ref = model_->field(edit->objectName());
        if (!(std::holds_alternative<bool*>(ref) && std::get<bool*>(ref) == nullptr)) {
            commitEntry(edit);
        }
    }
}

// The Details image the model would save, followed by the description text. Any difference in
// either counts as a change; nothing outside them does.
QByteArray SheetWindow::savedForm() const {
    SheetRecord record;
    model_->captureSheet(record);
    QByteArray form = record.details.toByteArray();
    form.append(description_->text().toUtf8());
    return form;
}

// Called after building, saving and loading; hasUnsavedChanges compares against this form.
void SheetWindow::markSaved() { saved_ = savedForm(); }

bool SheetWindow::hasUnsavedChanges() const { return savedForm() != saved_; }

void SheetWindow::showHints() {
    // A result that waits for an answer says which, instead of a bare 0,00 €.
    const OwnerEntries& owner = model_->owner;
    // Both bare ownership and usufruct need the usufructuary's birth date.
    const bool usufruct = owner.kind == static_cast<int>(OwnershipKind::BareOwnership) ||
                          owner.kind == static_cast<int>(OwnershipKind::Usufruct);
    const bool noBirthDate = usufruct && owner.birthDate.isEmpty();
    // Sheets without a permit-date field get null here and never show the permit hint.
    const QString* permit = model_->textField(QStringLiteral("edAdeiaDate"));
    const bool noPermit = permit != nullptr && permit->isEmpty();
    const bool valued = model_->axia.value() > 0.0;
    QStringList waiting;
    // The tax hint lists what is missing only when the property has a value but no main tax came
    // out. For example, a usufruct with neither birth date nor permit date shows both texts,
    // joined by a comma.
    if (valued && model_->enfiaResult.mainTax <= 0.0) {
        if (noPermit) {
            waiting.append(kNoPermitDateHint);
        }
        if (noBirthDate) {
            waiting.append(kNoBirthDateHint);
        }
    }
    taxHint_->setText(waiting.join(QStringLiteral(", ")));
    valueHint_->setText(valued && noBirthDate ? kNoBirthDateHint : QString());
    // A save message stays until the sheet differs from what was saved.
    if (!status_->text().isEmpty() && hasUnsavedChanges()) {
        status_->clear();
    }
}

// Ignored while showModel is filling the widgets. A typed value goes into the model field bound to
// the entry's name. Rejected input, or an empty calculation date, is undone by showing the model
// again, and nothing else happens.
void SheetWindow::commitEntry(QWidget* entry) {
    if (showing_) {
        return;
    }
    const QString name = entry->objectName();
    const SheetModel::FieldRef ref = model_->field(name);
    if (auto* date = qobject_cast<ui::TMaskEditDate*>(entry)) {
        // A date field bound to anything but text is not taken.
        QString* stored = std::get_if<QString*>(&ref) ? *std::get_if<QString*>(&ref) : nullptr;
        if (stored == nullptr) {
            return;
        }
        // The calculation date is never left empty: an incomplete date gives back the last one.
        if (date == calcDate_ && date->StoredDate().isEmpty()) {
            showModel();
            return;
        }
        *stored = date->StoredDate();
    } else if (auto* edit = qobject_cast<QLineEdit*>(entry)) {
        if (const auto number = std::get_if<NumberField*>(&ref)) {
            const QString typed = edit->text();
            // An emptied number clears the field; text that leave() refuses brings back the
            // previous value.
            if (typed.trimmed().isEmpty()) {
                (*number)->clear();
            } else if (!(*number)->leave(typed)) {
                showModel();
                return;
            }
        } else if (const auto text = std::get_if<QString*>(&ref)) {
            **text = edit->text();
        } else if (const auto whole = std::get_if<int*>(&ref)) {
            if (auto* integer = qobject_cast<ui::TEditInt*>(edit)) {
                **whole = integer->Value();
            }
        }
        // The street number is also written into the location block, whose StoreLocation does not
        // cover it.
        if (name == QLatin1String("edNumber")) {
            model_->locationState.setStreetNumber(edit->text());
        }
    }
    // Every accepted change lets the model rederive before the whole window is refreshed.
    model_->entryChanged(name);
    showModel();
}

// As in commitEntry, the model takes the tick, rederives and is shown again.
void SheetWindow::flagClicked(const QString& name, bool ticked) {
    if (showing_) {
        return;
    }
    model_->setFlag(name, ticked);
    model_->entryChanged(name);
    showModel();
}

void SheetWindow::choiceMade(const QString& name, int position) {
    if (showing_) {
        return;
    }
    // A list with no choice field in the model still triggers entryChanged.
    if (int* choice = model_->choiceField(name)) {
        *choice = position;
    }
    model_->entryChanged(name);
    showModel();
}

// A widget is written only when it differs from the model, so a cursor or selection is not
// disturbed needlessly.
void SheetWindow::showField(QWidget* widget) {
    const SheetModel::FieldRef ref = model_->field(widget->objectName());
    if (const auto flag = std::get_if<bool*>(&ref)) {
        auto* box = qobject_cast<QAbstractButton*>(widget);
        if (*flag == nullptr || box == nullptr || box->isChecked() == **flag) {
            return;
        }
        // A radio group can only be emptied with its exclusivity off for a moment.
        const bool exclusive = box->autoExclusive();
        box->setAutoExclusive(false);
        box->setChecked(**flag);
        box->setAutoExclusive(exclusive);
    } else if (const auto choice = std::get_if<int*>(&ref)) {
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setCurrentIndex(**choice);
        } else if (auto* whole = qobject_cast<ui::TEditInt*>(widget)) {
            // A whole-number field is also rewritten when its text being empty disagrees with the
            // value being 0.
            if (whole->Value() != **choice || whole->text().isEmpty() != (**choice == 0)) {
                whole->SetValue(**choice);
            }
        }
    } else if (const auto number = std::get_if<NumberField*>(&ref)) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (edit != nullptr && edit->text() != (*number)->text()) {
            edit->setText((*number)->text());
        }
    } else if (const auto text = std::get_if<QString*>(&ref)) {
        if (auto* date = qobject_cast<ui::TMaskEditDate*>(widget)) {
            // A date is rewritten when the stored date differs, or when only one of the shown date
            // and the model date is empty.
            if (date->StoredDate() != **text || date->shownDate().isEmpty() != (**text).isEmpty()) {
                date->SetStoredDate(**text);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const bool changed = edit->text() != **text;
            if (changed) {
                edit->setText(**text);
            }
            // A long name shown from its start, not its end.
            if ((changed || edit->isReadOnly()) && !edit->hasFocus() &&
                edit->cursorPosition() != 0) {
                edit->setCursorPosition(0);
            }
        }
    }
}

// showing_ stays set for the whole pass, and each widget's signals are blocked while it is
// written. So none of the writes reaches commitEntry, flagClicked or choiceMade.
void SheetWindow::showModel() {
    showing_ = true;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->window() == this) {
            const QSignalBlocker blocker(widget);
            showField(widget);
        }
    }
    // The description is written outside the loop, from its own model field.
    if (description_->text() != model_->description) {
        description_->setText(model_->description);
    }
    // A coefficient panel shows when the model has coefficient n and marks it shown; the panels
    // named by modelPanels follow isShown.
    for (int n = 1; n <= model_->coefficientCount(); ++n) {
        if (QWidget* panel = component(QStringLiteral("pnSynt%1").arg(n))) {
            panel->setVisible(model_->hasCoefficient(n) && model_->coefficient(n).shown);
        }
    }
    for (const QString& panel : modelPanels()) {
        if (QWidget* widget = component(panel)) {
            widget->setVisible(model_->isShown(panel));
        }
    }
    const OwnerEntries& owner = model_->owner;
    for (const char* name : {"lbEpikDate1", "edEpikDate1"}) {
        component(QLatin1String(name))->setVisible(owner.birthDateShown);
    }
    for (const char* name : {"lbAge1", "edAge1"}) {
        component(QLatin1String(name))->setVisible(owner.ageShown);
    }
    for (const char* name : {"lbDekata1Open", "edDekata1", "lbDekata1Close"}) {
        component(QLatin1String(name))->setVisible(owner.tenthsShown);
    }
    for (const char* name : kOwnerFieldNames) {
        auto* field = qobject_cast<QLineEdit*>(component(QLatin1String(name)));
        // A locked owner makes all six owner fields read-only and pale blue; otherwise they are
        // white and editable.
        field->setReadOnly(owner.isLocked());
        SetBackground(field, owner.isLocked() ? kLockedOwnerBackground : QColor(Qt::white),
                      QColor(Qt::black));
    }
    qobject_cast<QLabel*>(component(QStringLiteral("lbAntikeimenikiAxia")))
        ->setText(model_->lbAntikeimenikiAxia);
    qobject_cast<QLabel*>(component(QStringLiteral("lbForologiteaAxia")))
        ->setText(model_->lbForologiteaAxia);
    qobject_cast<QLabel*>(component(QStringLiteral("lbKyriosForos")))
        ->setText(model_->lbKyriosForos);
    // Editing needs an owner from the register, that is, a code above 0.
    component(QStringLiteral("btEditCust"))->setEnabled(owner.code > 0);
    // Hints and sheet state come last, after every value is in place.
    showHints();
    showSheetState();
    showing_ = false;
}

// ---- Wizard ---------------------------------------------------------------------------------

void SheetWindow::StepTo(int n) {
    // An out-of-range step, or the current one, changes nothing.
    if (n < 1 || n > stepCount() || n == currentStep_) {
        return;
    }
    currentStep_ = n;
    const auto picture = [this](int step, const char* state) {
        return qobject_cast<QLabel*>(
            component(QStringLiteral("imgStep%1%2").arg(step).arg(QLatin1String(state))));
    };
    // The new step's picture turns grey and the step left turns white; previousStep_ records which
    // step that was.
    picture(currentStep_, "")->setPixmap(picture(currentStep_, "Grey")->pixmap());
    picture(previousStep_, "")->setPixmap(picture(previousStep_, "White")->pixmap());
    // The new tab is shown before it is made current and before the others are hidden, so there is
    // always a visible current tab.
    pages_->setTabVisible(currentStep_ - 1, true);
    pages_->setCurrentIndex(currentStep_ - 1);
    for (int step = 1; step <= stepCount(); ++step) {
        if (step != currentStep_) {
            pages_->setTabVisible(step - 1, false);
        }
    }
    previousStep_ = currentStep_;
}

// ---- Owner step -----------------------------------------------------------------------------

void SheetWindow::takeOwnerFromFields() {
    // Called after an owner service returned true. The code and the six owner fields are read from
    // the widgets into the model, and the model is shown again.
    OwnerEntries& owner = model_->owner;
    owner.code = qobject_cast<ui::TEditInt*>(component(QStringLiteral("edCustCode")))->Value();
    QString* const texts[6] = {&owner.surname, &owner.firstName, &owner.fatherName,
                               &owner.afm,     &owner.address,   &owner.city};
    for (int n = 0; n < 6; ++n) {
        *texts[n] = qobject_cast<QLineEdit*>(component(QLatin1String(kOwnerFieldNames[n])))->text();
    }
    showModel();
}

void SheetWindow::findOwner() {
    if (owners::PickOwnerForSheet(model_->entType(), this)) {
        takeOwnerFromFields();
    }
}

void SheetWindow::newOwner() {
    if (owners::AddOwnerForSheet(this)) {
        takeOwnerFromFields();
    }
}

void SheetWindow::editOwner() {
    if (model_->owner.code > 0 && owners::EditOwnerForSheet(this, model_->owner.code)) {
        takeOwnerFromFields();
    }
}

// A code of 0 disables the edit button at the showModel that follows.
void SheetWindow::clearOwner() {
    OwnerEntries& owner = model_->owner;
    owner.code = 0;
    for (QString* text : {&owner.surname, &owner.firstName, &owner.fatherName, &owner.afm,
                          &owner.address, &owner.city}) {
        text->clear();
    }
    showModel();
}

// False restores the default palette, undoing the red background.
void SheetWindow::markDescription(bool missing) {
    if (missing) {
        SetBackground(description_, QColor(Qt::red), QColor(Qt::white));
    } else {
        description_->setPalette(QPalette());
    }
}

// ---- Location step --------------------------------------------------------------------------

void SheetWindow::takeLocation() {
    // Copies the location panel's texts into the model, then stores the panel's state in the
    // location block.
    const auto text = [this](const QString& name) { return location_->field(name)->text(); };
    LocationEntries& entries = model_->location;
    entries.region = text(QStringLiteral("edPeriferia"));
    entries.regionalUnit = text(QStringLiteral("edPerEnotita"));
    entries.municipality = text(QStringLiteral("edDimos"));
    entries.municipalUnit = text(QStringLiteral("edDimEnotita"));
    entries.settlement = text(QStringLiteral("edOikismos"));
    entries.mainStreet = text(QStringLiteral("edOdos1"));
    entries.streetNumber = text(QStringLiteral("edNumber"));
    for (int street = 0; street < 5; ++street) {
        entries.otherStreets[static_cast<std::size_t>(street)] =
            text(QStringLiteral("edOdos%1").arg(street + 2));
    }
    entries.areaCode = text(QStringLiteral("edDimosCode"));
    entries.programCode = text(QStringLiteral("edProgramCode"));
    entries.streetCode = text(QStringLiteral("edDromosCode"));
    entries.blockCode = text(QStringLiteral("edOTCode"));

    // The dialog's coefficient texts: decimal points become commas in ΣΕ, Τ.ΣΑΟ, ΣΟ and Κ, and
    // the thousands points of ΤΟ go.
    const auto decimalComma = [](QString value) { return value.replace(u'.', u','); };
    for (int column = 0; column < kPeriodCount; ++column) {
        const refdata::LocationTexts texts = location_->yearColumn(column);
        CoefficientColumn& target = model_->history[static_cast<std::size_t>(column)];
        // For example, a ΣΕ of "1.25" becomes "1,25", and a ΤΟ of "12.500" becomes "12500".
        target.texts = {texts.zoni,
                        texts.tz,
                        decimalComma(texts.se),
                        texts.sao,
                        decimalComma(texts.tsao),
                        decimalComma(texts.so),
                        QString(texts.to).remove(u'.'),
                        decimalComma(texts.k)};
    }
    StoreLocation(location_->state(), model_->locationState);
    // The street number is written after StoreLocation, into the block's own place for it.
    model_->locationState.setStreetNumber(entries.streetNumber);
    model_->frontage = FrontageOf(location_->state().ticks);

    // The zone column is chosen first; then the coefficients are rederived and the sheet
    // recalculated, all before the window is refreshed.
    model_->selectZoneColumn();
    model_->replayCoefficients();
    model_->recalculateSheet();
    showModel();
}

// Applies the cascade a stored sheet must keep: area, then street, then block. A code counts as
// set when, once trimmed, it is neither empty nor "0". For example, area code "1234" with street
// code "0" turns street and block off: the main street, number, block code, other streets and the
// From2015, From2016 and From2018 columns are cleared, and the street and block groups are hidden.
void SheetWindow::showLocationGroups() {
    LocationEntries& entries = model_->location;
    const auto isSet = [](const QString& code) {
        const QString trimmed = code.trimmed();
        return !trimmed.isEmpty() && trimmed != QLatin1String("0");
    };
    const bool area = isSet(entries.areaCode);
    const bool street = area && isSet(entries.streetCode);
    const bool block = street && isSet(entries.blockCode);
    if (!area) {
        for (QString* name : {&entries.region, &entries.regionalUnit, &entries.municipality,
                              &entries.municipalUnit, &entries.settlement}) {
            name->clear();
        }
        entries.streetCode.clear();
        entries.blockCode.clear();
    }
    if (!street) {
        entries.mainStreet.clear();
        entries.streetNumber.clear();
        entries.blockCode.clear();
    }
    if (!block) {
        for (QString& other : entries.otherStreets) {
            other.clear();
        }
        entries.streetNumber.clear();
        for (Period period : {Period::From2015, Period::From2016, Period::From2018}) {
            for (QString& value : model_->history[static_cast<std::size_t>(period)].texts) {
                value.clear();
            }
        }
    }
    location_->group(QStringLiteral("gbDimos"))->setVisible(area);
    location_->group(QStringLiteral("gbMainOdos"))->setVisible(street);
    location_->group(QStringLiteral("gbLoipesOdoi"))->setVisible(block);
    location_->group(QStringLiteral("gbSyntAPAA"))->setVisible(block);
    location_->button(QStringLiteral("btGetMainOdo"))->setEnabled(area);
    location_->button(QStringLiteral("btGetOT"))->setEnabled(street);
    // Finally the panel takes its state from the stored block.
    location_->state() = RestoreLocation(model_->locationState);
}

// ---- Saving and reopening -------------------------------------------------------------------

bool SheetWindow::refuseWithoutDescription(const QString& message) {
    ui::ShowWarning(this, message);
    StepTo(1);
    pages_->setCurrentIndex(0);
    description_->setFocus();
    markDescription(true);
    return false;
}

bool SheetWindow::store(bool asNew, bool descriptionMustBeFree) {
    // A new row starts from AA 0 and skips the stamp check. An existing row is checked against the
    // stamp kept when it was opened or last saved.
    int aa = asNew ? 0 : model_->sheetNumber;
    SheetSaveChecks checks;
    checks.descriptionMustBeFree = descriptionMustBeFree;
    checks.openedStamp = asNew ? QByteArray() : storedStamp_;
    QByteArray stamp;
    QString error;
    SheetSave written = SheetSave::Failed;
    // Tried once, and again only when another seat changed the row and the user agrees to
    // overwrite. The second try has no stamp, so it writes over whatever is stored.
    for (;;) {
        {
            // The busy cursor ends before any question or message is shown.
            const BusyCursor busy;
            // The sheet goes into the shared record, which takes the new AA and stamp when the row
            // is written.
            SheetRecord& record = TheSheetRecord();
            model_->captureSheet(record);
            model_->recalculateSheet();
            written = SaveSheetChecked(record, model_->entType(), checks, &aa, &stamp, &error);
            if (written == SheetSave::Written) {
                record.aa = aa;
                record.rowStamp = stamp;
            }
        }
        // Another seat saved this sheet since it was opened here: its work is not written over
        // without the user's word.
        if (written == SheetSave::ChangedElsewhere && ui::AskYesNo(this, kChangedElsewhere)) {
            checks.openedStamp.clear();
            continue;
        }
        break;
    }
    // Every outcome ends here. Only Failed shows the store's error, and a description in use leads
    // back to step 1.
    switch (written) {
        case SheetSave::Written:
            break;
        case SheetSave::Failed:
            ui::ShowError(this, error);
            return false;
        case SheetSave::DescriptionInUse:
            return refuseWithoutDescription(kDescriptionInUse);
        // A sheet whose row was deleted meanwhile is not written, and nothing is said.
        case SheetSave::RowMissing:
        case SheetSave::ChangedElsewhere:
            return false;
    }
    // The new stamp becomes the one the next save compares against.
    storedStamp_ = stamp;
    model_->sheetNumber = aa;
    markSaved();
    showModel();
    status_->setText(QStringLiteral("Το φύλλο αποθηκεύτηκε με Α/Α Φύλλου %1").arg(aa));
    return true;
}

// Asked before the save so the user hears at once. A failed lookup shows its error and stops the
// save; the checked save in store tests again inside its transaction.
bool SheetWindow::descriptionFree() {
    QString error;
    const bool inUse = DescriptionInUse(model_->description, &error);
    if (!error.isEmpty()) {
        ui::ShowError(this, error);
        return false;
    }
    if (inUse) {
        refuseWithoutDescription(kDescriptionInUse);
        return false;
    }
    return true;
}

// A sheet never saved (number 0) needs a free description, and that check repeats inside the save.
// A saved sheet keeps its own description and is checked by stamp instead.
bool SheetWindow::Save() {
    commitFocusedEntry();
    model_->description = description_->text();
    if (model_->description.trimmed().isEmpty()) {
        return refuseWithoutDescription(kNoDescription);
    }
    // A description names one sheet: a new sheet is not saved under another sheet's name.
    if (model_->sheetNumber == 0 && !descriptionFree()) {
        return false;
    }
    return store(false, model_->sheetNumber == 0);
}

// Pending typing is committed, and the sheet recalculated and shown, before it is captured into
// the shared record for printing.
void SheetWindow::PrintPdf() {
    commitFocusedEntry();
    model_->description = description_->text();
    model_->recalculateSheet();
    showModel();
    SheetRecord& record = TheSheetRecord();
    model_->captureSheet(record);
    printing::PrintSheetPdf(this, record);
}

// Always writes a new row. A saved sheet copied to a new row needs a description no other sheet
// has; a sheet never saved is written without that check.
bool SheetWindow::SaveAs() {
    commitFocusedEntry();
    model_->description = description_->text();
    if (model_->description.trimmed().isEmpty()) {
        return refuseWithoutDescription(kNoDescription);
    }
    if (model_->sheetNumber > 0 && !descriptionFree()) {
        return false;
    }
    return store(true, model_->sheetNumber > 0);
}

// Affects only windows built afterwards, whose find button is enabled when a finder is set.
void SheetWindow::SetSavedSheetFinder(std::function<void(SheetWindow&)> finder) {
    SavedSheetFinder() = std::move(finder);
}

// The stamp is taken from the shared record first, as the baseline for the next checked save.
// After the model shows the sheet, the location cascade is applied, coefficients and results are
// rederived, and the result is marked as saved, so a freshly opened sheet has no unsaved changes.
void SheetWindow::ShowStoredSheet() {
    storedStamp_ = TheSheetRecord().rowStamp;
    model_->showSheet(TheSheetRecord());
    showLocationGroups();
    model_->replayCoefficients();
    model_->recalculateSheet();
    markDescription(false);
    showModel();
    markSaved();
    status_->clear();
}

}  // namespace korvel::sheets
