/*
 * A dialog for the special Σ.Α.Ο. D. AskSpecialSao loads the catalogue. PrepareSpecialSao finds
 * the case for an area code and designation and shows only that case's questions. Every edit or
 * tick then recomputes the final value shown in edTelikoSAO through refdata::ComputeSpecialSao.
 * Checkboxes 1 to 11 form a single selection shared by the area bands (gb1) and the conditions
 * (pn2), with choice n held in cb_[n − 1]. The event filter turns Enter and the arrows into moves
 * along the visible questions and limits the surface fields to numeric keys. AskSpecialSao reads
 * the result back from the final-value text.
 */
#include "special/TfiSAOD.h"

#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/widgets/Messages.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel::special {
namespace {

using refdata::SpecialSaoChoice;

// A blank or non-numeric surface counts as 0, and surrounding spaces are ignored.
double ReadSurface(const QLineEdit* field) {
    // A surface that does not read as a number counts as 0.
    return ParseNumber(RemoveDots(field->text().trimmed())).value_or(0.0);
}

bool IsEnterKey(const QKeyEvent* key) {
    // Both the main Return key and the keypad Enter count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

TfiSAOD::TfiSAOD(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fiSAOD"));
    setWindowTitle(QStringLiteral("Υπολογισμός Ειδικού Σ.Α.Ο.  D..."));
    buildWindow();
}

void TfiSAOD::buildWindow() {
    const auto readOnlyField = [this](const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name));
        field->setReadOnly(true);
        // Result fields take no focus, so neither Tab nor the arrow moves ever land on them.
        field->setFocusPolicy(Qt::NoFocus);
        field->setMaximumWidth(110);
        return field;
    };
    lbDimos_ = new QLabel(this);
    lbDimos_->setObjectName(QStringLiteral("lbDimos"));
    edSAO_D_ = readOnlyField("edSAO_D");
    edTelikoSAO_ = readOnlyField("edTelikoSAO");
    edTelikoSAO_->setAlignment(Qt::AlignRight);
    auto* results = new QHBoxLayout;
    results->addWidget(new QLabel(QStringLiteral("Σ.Α.Ο."), this));
    results->addWidget(edSAO_D_);
    results->addSpacing(24);
    results->addWidget(new QLabel(QStringLiteral("T. Σ.Α.Ο."), this));
    results->addWidget(edTelikoSAO_);
    results->addStretch();

    const auto surfaceField = [this](const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name));
        field->setAlignment(Qt::AlignRight);
        field->setMaximumWidth(110);
        field->installEventFilter(this);
        // textChanged recomputes without any warning, so the final value follows every keystroke.
        connect(field, &QLineEdit::textChanged, this, [this] { computeSao(false); });
        return field;
    };
    pn1_ = new QFrame(this);
    pn1_->setObjectName(QStringLiteral("pn1"));
    pn1_->setFrameShape(QFrame::StyledPanel);
    edTotalSurface_ = surfaceField("edTotalSurface");
    edArtiotita_ = surfaceField("edArtiotita");
    // lbArtiotita_ is kept as a member so PrepareSpecialSao can hide it together with its field.
    lbArtiotita_ = new QLabel(QStringLiteral("Επιφάνεια του κατά κανόνα άρτιου οικοπέδου :  "), pn1_);
    auto* surfaces = new QGridLayout(pn1_);
    surfaces->addWidget(
        new QLabel(QStringLiteral("Συνολική επιφάνεια του Οικοπέδου σε τ.μ. : "), pn1_), 0, 0);
    surfaces->addWidget(edTotalSurface_, 0, 1);
    surfaces->addWidget(lbArtiotita_, 1, 0);
    surfaces->addWidget(edArtiotita_, 1, 1);
    surfaces->setColumnStretch(2, 1);

    const auto choice = [this](int number) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("cb%1").arg(number));
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, [this, box] { choiceClick(box); });
        cb_[static_cast<std::size_t>(number - 1)] = box;
        return box;
    };
    gb1_ = new QGroupBox(this);
    gb1_->setObjectName(QStringLiteral("gb1"));
    auto* areaChoices = new QVBoxLayout(gb1_);
    // Choices 1 up to kFirstConditionChoice − 1 are area bands in gb1; the rest, up to 11, are
    // conditions placed in pn2 after its text lines.
    for (int number = 1; number < refdata::kFirstConditionChoice; ++number) {
        areaChoices->addWidget(choice(number));
    }

    pn2_ = new QFrame(this);
    pn2_->setObjectName(QStringLiteral("pn2"));
    pn2_->setFrameShape(QFrame::StyledPanel);
    auto* conditions = new QVBoxLayout(pn2_);
    for (std::size_t index = 0; index < lbCondition_.size(); ++index) {
        auto* line = new QLabel(pn2_);
        // The condition labels are named lb2 upwards: index 0 is lb2.
        line->setObjectName(QStringLiteral("lb%1").arg(index + 2));
        lbCondition_[index] = line;
        conditions->addWidget(line);
    }
    for (int number = refdata::kFirstConditionChoice; number <= 11; ++number) {
        conditions->addWidget(choice(number));
    }

    btOk_ = new QPushButton(QStringLiteral("Αποδοχή"), this);
    btOk_->setObjectName(QStringLiteral("btOk"));
    // With auto-default off, Enter in a field never presses a button by itself; the event filter
    // decides what Enter does.
    btOk_->setAutoDefault(false);
    btOk_->installEventFilter(this);
    btCancel_ = new QPushButton(QStringLiteral("Έξοδος"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    btCancel_->setAutoDefault(false);
    btCancel_->installEventFilter(this);
    connect(btOk_, &QPushButton::clicked, this, &TfiSAOD::btOkClick);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk_);
    buttons->addWidget(btCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbDimos_);
    layout->addLayout(results);
    layout->addWidget(pn1_);
    layout->addWidget(gb1_);
    layout->addWidget(pn2_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab chain runs: total surface, artiotita, the checkboxes in cb_ order, Αποδοχή, then
    // Έξοδος.
    QWidget* previous = edTotalSurface_;
    for (QWidget* next : std::initializer_list<QWidget*>{edArtiotita_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QCheckBox* box : cb_) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, btOk_);
    setTabOrder(btOk_, btCancel_);
}

bool TfiSAOD::PrepareSpecialSao(const refdata::SpecialSaoCatalogue& catalogue, int asCode,
                                const QString& municipality, const QString& designation) {
    // When the catalogue has no case for this code and designation, the method returns false with
    // no widget touched.
    const std::optional<refdata::SpecialSaoCase> found = catalogue.find(asCode, designation);
    if (!found) {
        return false;
    }
    case_ = *found;
    lbDimos_->setText(municipality);
    lbDimos_->setVisible(!municipality.isEmpty());
    edSAO_D_->setText(designation);
    // Every field and box is reset before the case's own are shown, so one dialog can be prepared
    // again for another case.
    edTotalSurface_->clear();
    edArtiotita_->clear();

    pn1_->setVisible(case_.askSurface);
    lbArtiotita_->setVisible(case_.askArtiotita);
    edArtiotita_->setVisible(case_.askArtiotita);

    // Everything is hidden and cleared first; showChoices then re-shows only the case's choices,
    // each by its number.
    for (QCheckBox* box : cb_) {
        box->setChecked(false);
        box->setVisible(false);
    }
    const auto showChoices = [this](const std::vector<SpecialSaoChoice>& choices) {
        for (const SpecialSaoChoice& choice : choices) {
            QCheckBox* box = cb_[static_cast<std::size_t>(choice.number - 1)];
            box->setText(choice.text);
            box->setVisible(true);
        }
    };
    // The title is set even when gb1 is hidden for a case without area bands.
    gb1_->setTitle(case_.areaCaption);
    gb1_->setVisible(!case_.areaChoices.empty());
    showChoices(case_.areaChoices);

    for (std::size_t index = 0; index < lbCondition_.size(); ++index) {
        // Condition lines beyond the number of labels are not shown; unused labels are cleared and
        // hidden.
        const bool used = index < static_cast<std::size_t>(case_.conditionLines.size());
        lbCondition_[index]->setText(used ? case_.conditionLines[static_cast<qsizetype>(index)]
                                          : QString());
        lbCondition_[index]->setVisible(used);
    }
    pn2_->setVisible(!case_.conditionLines.isEmpty() || !case_.conditionChoices.empty());
    showChoices(case_.conditionChoices);
    // Resetting shownOnce_ makes the next showEvent place the focus again and give the warning
    // once.
    shownOnce_ = false;
    // Computing here fills the final value with empty fields and no tick before the dialog
    // appears.
    computeSao(false);
    return true;
}

refdata::SpecialSaoAnswers TfiSAOD::answers() const {
    refdata::SpecialSaoAnswers given;
    // A question the case does not ask answers 0, whatever its field holds.
    given.surface = pn1_->isHidden() ? 0.0 : ReadSurface(edTotalSurface_);
    given.artiotita = edArtiotita_->isHidden() ? 0.0 : ReadSurface(edArtiotita_);
    // The loop keeps the last visible ticked box. choiceClick keeps at most one ticked, and with
    // none ticked, given.choice keeps its default.
    for (std::size_t index = 0; index < cb_.size(); ++index) {
        if (!cb_[index]->isHidden() && cb_[index]->isChecked()) {
            given.choice = static_cast<int>(index) + 1;
        }
    }
    return given;
}

double TfiSAOD::finalValue() const {
    // The value is read back from the shown text, so it carries whatever formatting SpecialSaoText
    // gave it; unparseable text gives 0.
    return ParseNumber(RemoveDots(edTelikoSAO_->text())).value_or(0.0);
}

// tell is true only from showEvent and btOkClick, so the missing-surface warning appears on first
// showing and on Αποδοχή, never on each keystroke.
void TfiSAOD::computeSao(bool tell) {
    const refdata::SpecialSaoOutcome outcome = refdata::ComputeSpecialSao(case_, answers());
    edTelikoSAO_->setText(refdata::SpecialSaoText(outcome.value));
    if (tell && outcome.surfaceMissing) {
        ui::ShowWarning(this, refdata::SurfaceMissingMessage());
    }
}

void TfiSAOD::choiceClick(QCheckBox* ticked) {
    // The choices of a case are one selection: ticking one clears the others.
    if (ticked->isChecked()) {
        // setChecked does not emit clicked, so clearing the other boxes does not re-enter
        // choiceClick.
        for (QCheckBox* box : cb_) {
            if (box != ticked) {
                box->setChecked(false);
            }
        }
    }
    computeSao(false);
}

void TfiSAOD::btOkClick() {
    // The warning does not block acceptance: the dialog accepts right after it.
    computeSao(true);
    accept();
}

void TfiSAOD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every showing, and shownOnce_ limits the focus placement and the warning
    // to the first one.
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    // The first question of the case takes the focus: a condition, else an area band, else the
    // plot area.
    QWidget* first = nullptr;
    // Conditions are tried before area bands, taking the first listed choice of the first
    // non-empty list.
    for (const auto* choices : {&case_.conditionChoices, &case_.areaChoices}) {
        if (first == nullptr && !choices->empty()) {
            first = cb_[static_cast<std::size_t>(choices->front().number - 1)];
        }
    }
    if (first == nullptr && case_.askSurface) {
        first = edTotalSurface_;
    }
    (first != nullptr ? first : btOk_)->setFocus();
    computeSao(true);
}

void TfiSAOD::moveFocus(QWidget* from, int step) {
    // The order is rebuilt on every call from current visibility, following the tab chain but
    // skipping hidden widgets. For example, with order [total, cb3, cb5, Αποδοχή, Έξοδος], Down on
    // Έξοδος gives (4 + 1 + 5) % 5 = 0, wrapping to the total surface.
    std::vector<QWidget*> order;
    for (QWidget* widget : std::initializer_list<QWidget*>{edTotalSurface_, edArtiotita_}) {
        // isVisibleTo(this) also counts a widget as hidden when an ancestor such as pn1_ is
        // hidden.
        if (widget->isVisibleTo(this)) {
            order.push_back(widget);
        }
    }
    for (QCheckBox* box : cb_) {
        if (box->isVisibleTo(this)) {
            order.push_back(box);
        }
    }
    order.push_back(btOk_);
    order.push_back(btCancel_);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    // Adding count keeps the sum non-negative when step is −1, because % of a negative number is
    // negative in C++.
    const std::ptrdiff_t index = ((at - order.begin()) + step + count) % count;
    order[static_cast<std::size_t>(index)]->setFocus();
}

bool TfiSAOD::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    const bool upOrDown = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up;
    // With Alt held, Up and Down are swallowed and every other key passes on.
    if (key->modifiers() & Qt::AltModifier) {
        // With Alt held the arrows move nothing.
        return upOrDown || QDialog::eventFilter(watched, event);
    }
    // Enter and Down go to the next question, Up to the previous one; Enter on a button
    // presses it, and never closes the dialog from a field.
    if (IsEnterKey(key)) {
        // Auto-default is off on both buttons, so this click is the route by which Enter presses a
        // focused button.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
        } else {
            moveFocus(widget, 1);
        }
        return true;
    }
    if (upOrDown) {
        moveFocus(widget, key->key() == Qt::Key_Down ? 1 : -1);
        return true;
    }
    // Every printable key on a surface field is consumed here. Only what FloatFieldKey accepts is
    // inserted, and a minus sign never is. The insert fires textChanged, which recomputes the
    // value.
    if ((watched == edTotalSurface_ || watched == edArtiotita_) && !key->text().isEmpty() &&
        key->text()[0].isPrint()) {
        // The surface fields take the keys of a floating field: digits and one decimal comma
        // ('.' types ',').
        const std::optional<QChar> accepted =
            FloatFieldKey(key->text()[0], static_cast<QLineEdit*>(widget)->text());
        if (accepted && *accepted != u'-') {
            static_cast<QLineEdit*>(widget)->insert(QString(*accepted));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<double> AskSpecialSao(int asCode, const QString& municipality,
                                    const QString& designation, QWidget* parent) {
    std::optional<refdata::SpecialSaoCatalogue> catalogue;
    try {
        // A catalogue load failure is shown to the user, and no value is returned without the
        // dialog ever opening.
        catalogue = refdata::SpecialSaoCatalogue::Load(refdata::schema::SpecialSaoRelativeName());
    } catch (const refdata::ReferenceDataError& error) {
        ui::ShowError(parent, QString::fromStdString(error.what()));
        return std::nullopt;
    }
    TfiSAOD dialog(parent);
    // With no case for the code and designation, nothing is shown and there is no value.
    if (!dialog.PrepareSpecialSao(*catalogue, asCode, municipality, designation)) {
        return std::nullopt;
    }
    // Έξοδος or closing the window gives no value; only Αποδοχή yields the final value.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.finalValue();
}

}  // namespace korvel::special
