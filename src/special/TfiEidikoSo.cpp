/*
 * A modal dialog that gathers the special-ΣΟ answers for one SpecialSoCase. The constructor builds
 * every widget but shows only those that QuestionsFor asks for. The area is parsed into surface_
 * whenever its field finishes editing. "Αποδοχή" parses the area once more, collects the ticks,
 * stores EvaluateSpecialSo's result in result_ and accepts. Until then, result_ keeps its
 * defaults: ΣΟ 0 and no worksheet value.
 */
#include "special/TfiEidikoSo.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::special {

TfiEidikoSo::TfiEidikoSo(const SpecialSoCase& specialCase, QWidget* parent)
    : QDialog(parent), case_(specialCase) {
    setObjectName(QStringLiteral("fiEidikoSo"));
    setWindowTitle(QStringLiteral("Υπολογισμός Ειδικού Σ.Ο."));
    const SpecialSoQuestions questions = QuestionsFor(case_);

    label1_ = new QLabel(QStringLiteral("Δώστε την επιφάνεια του οικοπέδου σε τ.μ."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    edSurfForSO_ = new QLineEdit(this);
    edSurfForSO_->setObjectName(QStringLiteral("edSurfForSO"));
    edSurfForSO_->setAlignment(Qt::AlignRight);
    edSurfForSO_->setMaximumWidth(120);
    // eventFilter below swallows typed blanks and letters in this field.
    edSurfForSO_->installEventFilter(this);
    label1_->setBuddy(edSurfForSO_);
    // editingFinished fires on Return and on losing focus, so surface_ follows the field without a
    // key handler.
    connect(edSurfForSO_, &QLineEdit::editingFinished, this, &TfiEidikoSo::edSurfForSOExit);

    cbPro1923_ = new QCheckBox(
        QStringLiteral("Το οικοδομικό τετράγωνο ανήκει σε οικισμό προυφιστάμενο του 1923"), this);
    cbPro1923_->setObjectName(QStringLiteral("cbPro1923"));
    cbArt1_ = new QCheckBox(questions.regularFirstCaption, this);
    cbArt1_->setObjectName(QStringLiteral("cbArt1"));
    cbArt2_ = new QCheckBox(questions.regularSecondCaption, this);
    cbArt2_->setObjectName(QStringLiteral("cbArt2"));
    // The plot has one regularity: ticking one choice clears the other.
    connect(cbArt1_, &QCheckBox::clicked, this, [this] { cbArtClick(cbArt1_); });
    connect(cbArt2_, &QCheckBox::clicked, this, [this] { cbArtClick(cbArt2_); });

    btOk_ = new QPushButton(QStringLiteral("Αποδοχή"), this);
    btOk_->setObjectName(QStringLiteral("btOk"));
    // Return is not consumed by the filter, so pressing it in the area field presses this default
    // button.
    btOk_->setDefault(true);
    btCancel_ = new QPushButton(QStringLiteral("Έξοδος"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    connect(btOk_, &QPushButton::clicked, this, &TfiEidikoSo::btOkClick);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* surfaceRow = new QHBoxLayout;
    surfaceRow->addWidget(label1_);
    surfaceRow->addWidget(edSurfForSO_);
    surfaceRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk_);
    buttons->addWidget(btCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(surfaceRow);
    layout->addWidget(cbPro1923_);
    layout->addWidget(cbArt1_);
    layout->addWidget(cbArt2_);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Unasked questions stay hidden. Hidden checkboxes start unchecked and cannot be ticked, so
    // they add nothing to the answers.
    label1_->setVisible(questions.surface);
    edSurfForSO_->setVisible(questions.surface);
    cbPro1923_->setVisible(questions.before1923);
    cbArt1_->setVisible(questions.regularity);
    cbArt2_->setVisible(questions.regularity);
    // The tab chain lists every widget, and Qt skips the hidden ones when tabbing.
    setTabOrder(edSurfForSO_, cbPro1923_);
    setTabOrder(cbPro1923_, cbArt1_);
    setTabOrder(cbArt1_, cbArt2_);
    setTabOrder(cbArt2_, btOk_);
    setTabOrder(btOk_, btCancel_);
    // A fixed size lets the dialog shrink to just the visible rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfiEidikoSo::eventFilter(QObject* watched, QEvent* event) {
    // The area field takes no blanks and no letters, Latin or Greek.
    if (watched == edSurfForSO_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Editing keys such as Backspace, Return and the arrows have empty or non-printing text,
        // so they still reach the field. For example, "a", "α" or a space is swallowed, while
        // digits, "." and "," pass.
        if (!text.isEmpty() && text[0].isPrint() && (text[0].isSpace() || text[0].isLetter())) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfiEidikoSo::edSurfForSOExit() {
    // Text that does not parse as a number yields 0, so an empty field means an area of 0.
    surface_ = ParseNumber(RemoveDots(edSurfForSO_->text())).value_or(0.0);
}

void TfiEidikoSo::cbArtClick(QCheckBox* ticked) {
    // Only a tick clears the other box; unticking leaves it alone, so both boxes may end up
    // unticked.
    if (ticked->isChecked()) {
        (ticked == cbArt1_ ? cbArt2_ : cbArt1_)->setChecked(false);
    }
}

void TfiEidikoSo::btOkClick() {
    // The field is re-read here so the answer uses its current text, whatever the editing signals
    // did before.
    edSurfForSOExit();
    SpecialSoAnswers answers;
    answers.surface = surface_;
    // The pre-1923 answer counts only when its box is shown. The regularity boxes are read
    // directly, since hidden ones stay unchecked.
    answers.before1923 = !cbPro1923_->isHidden() && cbPro1923_->isChecked();
    answers.regularFirst = cbArt1_->isChecked();
    answers.regularSecond = cbArt2_->isChecked();
    result_ = EvaluateSpecialSo(case_, answers);
    accept();
}

}  // namespace korvel::special
