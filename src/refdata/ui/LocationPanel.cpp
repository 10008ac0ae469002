/*
 * Builds the location panel's widgets and lets the rest of the program reach them by object name.
 * The constructor wires the three buttons to ChooseArea, ChooseMainStreet and ChooseBlock. It
 * hides the area, street and history groups until those actions show them. Fields are line edits
 * created by addField and found again through component, which matches names regardless of case.
 * The actions, the working coefficients and the history columns therefore all work through names
 * such as "edOdos2", or a history stem plus YearColumnSuffix. The eight coefficient rows keep one
 * order throughout: zone, Τ.Ζ., Σ.Ε., Σ.Α.Ο., Τ.ΣΑΟ, Σ.Ο., Τ.Ο., Κ.
 */
#include "refdata/ui/LocationPanel.h"

#include "common/widgets/EditFields.h"
#include "refdata/ui/LocationActions.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::refdata {
namespace {

// Same row order as TextsOf, kRowLabels and YearFieldStems; changing one order means changing all
// of them.
const char* const kWorkingFields[8] = {"edZoni", "edTZ", "edSE", "edSAO",
                                       "edTSAO", "edSO", "edTO", "edK"};
// Decimals of the working coefficients that are typed numbers (−1: a text, zone and ΣΑΟ code).
const int kWorkingDecimals[8] = {-1, 0, 3, -1, 4, 3, 3, 2};
const char* const kRowLabels[8] = {
    "Ζώνη:", "Τ.Ζ.:", "Σ.Ε.:", "Σ.Α.Ο.:", "Τ.ΣΑΟ:", "Σ.Ο.:", "T.O.:", "Κ:"};
// Entry c holds the two caption lines of history column c.
const char* const kColumnCaptions[kYearColumnCount][2] = {{"από 01/01/11", "έως 20/05/15"},
                                                          {"από 21/05/15", "έως 31/12/18"},
                                                          {"από 01/01/19", "έως 31/12/21"},
                                                          {"μετά την ", "01/01/22"}};

// The order here sets which field each value goes to in both the working coefficients and the
// history columns.
std::array<QString, 8> TextsOf(const LocationTexts& texts) {
    return {texts.zoni, texts.tz, texts.se, texts.sao, texts.tsao, texts.so, texts.to, texts.k};
}

}  // namespace

LocationPanel::LocationPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnLocation"));
    auto* btGetDimos = new QPushButton(QStringLiteral("Βρες τον Δήμο"), this);
    btGetDimos->setObjectName(QStringLiteral("btGetDimos"));
    auto* btGetMainOdo = new QPushButton(QStringLiteral("Βρες τον Δρόμο"), this);
    btGetMainOdo->setObjectName(QStringLiteral("btGetMainOdo"));
    // The street and block buttons start disabled; ChooseArea enables the street button and
    // ChooseMainStreet the block button.
    btGetMainOdo->setEnabled(false);
    auto* btGetOT = new QPushButton(QStringLiteral("Βρες το Οικοδομικό Τετράγωνο"), this);
    btGetOT->setObjectName(QStringLiteral("btGetOT"));
    btGetOT->setEnabled(false);
    // The panel is the connection's context, so the lambdas are disconnected when the panel is
    // destroyed.
    connect(btGetDimos, &QPushButton::clicked, this, [this] { ChooseArea(*this); });
    connect(btGetMainOdo, &QPushButton::clicked, this, [this] { ChooseMainStreet(*this); });
    connect(btGetOT, &QPushButton::clicked, this, [this] { ChooseBlock(*this); });

    auto* actions = new QHBoxLayout;
    actions->addWidget(btGetDimos);
    actions->addWidget(btGetMainOdo);
    actions->addWidget(btGetOT);
    actions->addStretch();

    QGroupBox* area = buildAreaGroup();
    QGroupBox* mainStreet = buildMainStreetGroup();
    QGroupBox* otherStreets = buildOtherStreetsGroup();
    QGroupBox* coefficients = buildCoefficientsGroup();
    QGroupBox* history = buildHistoryGroup();

    auto* left = new QVBoxLayout;
    left->addWidget(area);
    left->addWidget(mainStreet);
    left->addWidget(otherStreets);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(coefficients);
    right->addWidget(history);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(actions);
    layout->addLayout(columns);

    // The coefficients group alone stays visible; the actions show the others as choices are made.
    for (QGroupBox* hidden : {area, mainStreet, otherStreets, history}) {
        hidden->hide();
    }
    // Starts the working coefficients empty except Τ.Ο., which shows "0".
    clearWorkingCoefficients();
}

// Fields are children of the panel itself, not of a group, so component finds them; a field placed
// in no layout, like the hidden codes, must stay hidden.
QLineEdit* LocationPanel::addField(const QString& name, bool readOnly) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

QGroupBox* LocationPanel::buildAreaGroup() {
    auto* group = new QGroupBox(QStringLiteral("Επιλεγμένη Θέση Ακινήτου"), this);
    group->setObjectName(QStringLiteral("gbDimos"));
    auto* form = new QFormLayout(group);
    const char* const names[5] = {"edPeriferia", "edPerEnotita", "edDimos", "edDimEnotita",
                                  "edOikismos"};
    const char* const labels[5] = {
        "Περιφέρεια :", "Περ. ενότητα :", "Δήμος :", "Δημ. ενότητα :", "Οικισμός :"};
    for (int name = 0; name < 5; ++name) {
        QLineEdit* edit = addField(QLatin1String(names[name]));
        edit->setMinimumWidth(320);
        form->addRow(QString::fromUtf8(labels[name]), edit);
    }
    // The codes of the chosen area, street and block, kept with the worksheet but not shown.
    for (const char* name : {"edDimosCode", "edProgramCode", "edDromosCode"}) {
        addField(QLatin1String(name))->hide();
    }
    return group;
}

QGroupBox* LocationPanel::buildMainStreetGroup() {
    auto* group = new QGroupBox(QStringLiteral("Κύρια Οδός"), this);
    group->setObjectName(QStringLiteral("gbMainOdos"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(addField(QStringLiteral("edOdos1")), 1);
    row->addWidget(new QLabel(QStringLiteral("Αριθμός :"), this));
    // The street number is the only field here the user types into, at most three characters.
    QLineEdit* number = addField(QStringLiteral("edNumber"), false);
    number->setMaxLength(3);
    number->setMaximumWidth(60);
    row->addWidget(number);
    // The chosen city block's number, once a block is chosen.
    row->addWidget(new QLabel(QStringLiteral("Ο.Τ. :"), this));
    QLineEdit* block = addField(QStringLiteral("edOTCode"));
    block->setMaximumWidth(70);
    block->setFocusPolicy(Qt::NoFocus);
    row->addWidget(block);
    return group;
}

QGroupBox* LocationPanel::buildOtherStreetsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Λοιποί Δρόμοι Οικοδομικού τετραγώνου"), this);
    group->setObjectName(QStringLiteral("gbLoipesOdoi"));
    auto* form = new QFormLayout(group);
    // Streets 2 to kSideCount only; street 1 is edOdos1 in the main street group.
    for (int street = 2; street <= kSideCount; ++street) {
        form->addRow(QStringLiteral("%1η Οδός Ο.Τ.:").arg(street),
                     addField(QStringLiteral("edOdos%1").arg(street)));
    }
    return group;
}

QGroupBox* LocationPanel::buildCoefficientsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Συντελεστές Θέσης"), this);
    group->setObjectName(QStringLiteral("gbSyntelestes"));
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < 8; ++row) {
        QLineEdit* edit = nullptr;
        // Rows with decimals 0 or more become editable number fields; rows marked -1 are read-only
        // texts without focus.
        if (kWorkingDecimals[row] >= 0) {
            // The user may correct a coefficient; the worksheet recalculates on leaving it.
            auto* number = new ui::TEditFloat(this);
            number->setObjectName(QLatin1String(kWorkingFields[row]));
            number->setDecimalDigits(kWorkingDecimals[row]);
            edit = number;
        } else {
            edit = addField(QLatin1String(kWorkingFields[row]));
            edit->setFocusPolicy(Qt::NoFocus);
        }
        // Zone and Σ.Α.Ο. (rows 0 and 3) are names and align left; the numbers align right.
        edit->setAlignment(row == 0 || row == 3 ? Qt::AlignLeft : Qt::AlignRight);
        // Two blocks of four: row r goes to grid row r % 4, label column (r / 4) * 2 and edit
        // column one to its right, so row 5 (Σ.Ο.) lands in grid row 1, columns 2 and 3.
        grid->addWidget(new QLabel(QString::fromUtf8(kRowLabels[row]), this), row % 4,
                        (row / 4) * 2);
        grid->addWidget(edit, row % 4, (row / 4) * 2 + 1);
    }
    return group;
}

// Same order as TextsOf; each field is named stem plus the column's suffix.
QStringList LocationPanel::YearFieldStems() {
    return {QStringLiteral("edZoneDescr"), QStringLiteral("edZonePrice"),
            QStringLiteral("edSE"),        QStringLiteral("edSAODescr"),
            QStringLiteral("edSAOPrice"),  QStringLiteral("edSOPrice"),
            QStringLiteral("edTOprice"),   QStringLiteral("edKPrice")};
}

QGroupBox* LocationPanel::buildHistoryGroup() {
    auto* group = new QGroupBox(QStringLiteral("Ιστορικότητα Συντελεστών Α.Π.Α.Α."), this);
    group->setObjectName(QStringLiteral("gbSyntAPAA"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    const QStringList stems = YearFieldStems();
    for (int column = 0; column < kYearColumnCount; ++column) {
        for (int line = 0; line < 2; ++line) {
            auto* caption = new QLabel(QString::fromUtf8(kColumnCaptions[column][line]), this);
            caption->setObjectName(
                QStringLiteral("lbCaption%1_%2").arg(YearColumnSuffix(column)).arg(line + 1));
            caption->setAlignment(Qt::AlignCenter);
            // Captions fill grid rows 0 and 1, fields rows 2 to 9, and period c sits in grid
            // column c + 1, column 0 holding the row labels.
            grid->addWidget(caption, line, column + 1);
        }
        for (int row = 0; row < stems.size(); ++row) {
            QLineEdit* edit = addField(stems[row] + YearColumnSuffix(column));
            edit->setMinimumWidth(80);
            edit->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(edit, row + 2, column + 1);
        }
    }
    for (int row = 0; row < 8; ++row) {
        grid->addWidget(new QLabel(QString::fromUtf8(kRowLabels[row]), this), row + 2, 0);
    }
    return group;
}

// Prefers the date control named edAxiesCalcDate anywhere in the top window, matched without
// regard to case; with none, falls back to calculationDate_.
QString LocationPanel::calculationDate() const {
    if (const QWidget* top = window()) {
        for (auto* date : top->findChildren<ui::TMaskEditDate*>()) {
            if (date->objectName().compare(QLatin1String("edAxiesCalcDate"), Qt::CaseInsensitive) ==
                0) {
                return date->StoredDate();
            }
        }
    }
    return calculationDate_;
}

// Linear search over all descendants; the first name that matches without regard to case wins, and
// nullptr means no match.
QWidget* LocationPanel::component(const QString& name) const {
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            return child;
        }
    }
    return nullptr;
}

// Null when no child has the name or when it is not a line edit.
QLineEdit* LocationPanel::field(const QString& name) const {
    return qobject_cast<QLineEdit*>(component(name));
}

QGroupBox* LocationPanel::group(const QString& name) const {
    return qobject_cast<QGroupBox*>(component(name));
}

QPushButton* LocationPanel::button(const QString& name) const {
    return qobject_cast<QPushButton*>(component(name));
}

// Writes all eight fields, so each named field must exist.
void LocationPanel::setWorkingCoefficients(const LocationTexts& texts) {
    const std::array<QString, 8> values = TextsOf(texts);
    for (int row = 0; row < 8; ++row) {
        field(QLatin1String(kWorkingFields[row]))->setText(values[static_cast<std::size_t>(row)]);
    }
}

void LocationPanel::clearWorkingCoefficients() {
    LocationTexts empty;
    empty.to = QStringLiteral("0");
    setWorkingCoefficients(empty);
}

void LocationPanel::setYearColumn(int column, const LocationTexts& texts) {
    const std::array<QString, 8> values = TextsOf(texts);
    const QStringList stems = YearFieldStems();
    for (int row = 0; row < stems.size(); ++row) {
        field(stems[row] + YearColumnSuffix(column))
            ->setText(values[static_cast<std::size_t>(row)]);
    }
}

// Builds LocationTexts by position, so this needs its members declared in the order TextsOf reads
// them.
LocationTexts LocationPanel::yearColumn(int column) const {
    const QStringList stems = YearFieldStems();
    const auto text = [&](int row) { return field(stems[row] + YearColumnSuffix(column))->text(); };
    return LocationTexts{text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

// Empties every history column.
void LocationPanel::clearYearColumns() {
    for (int column = 0; column < kYearColumnCount; ++column) {
        setYearColumn(column, LocationTexts{});
    }
}

}  // namespace korvel::refdata
