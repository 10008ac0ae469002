/*
 * Line edits for whole numbers, decimals, tax numbers and dates, each keeping a value beside its
 * text. Keys are filtered before QLineEdit sees them, and textChanged updates the number fields'
 * value while typing. Leaving a field reformats its text, shows any error through the shared
 * message functions and emits the value.
 */
#include "common/widgets/EditFields.h"

#include "common/Dates.h"
#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "common/TaxNumber.h"
#include "common/TextRoutines.h"
#include "common/widgets/Messages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace korvel::ui {
namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A key that types a character (as opposed to navigation, deletion or a shortcut).
bool TypesCharacter(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event->text();
    return !text.isEmpty() && text[0].isPrint();
}

}  // namespace

// ---- TEditInt -------------------------------------------------------------------------------

TEditInt::TEditInt(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEditInt::readText);
}

void TEditInt::SetValue(int value) {
    // setText runs readText first; value_ is assigned afterwards so that it holds exactly the
    // given number.
    setText(value == 0 ? QString() : QString::number(value));
    value_ = value;
}

void TEditInt::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        event->accept();
        return;
    }
    // Non-printing keys and Ctrl/Alt/Meta combinations pass through untouched, so a paste can
    // still bring in non-digits for readText to reject.
    if (TypesCharacter(event)) {
        const QChar c = event->text()[0];
        if (c != u'-' && !(c >= u'0' && c <= u'9')) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEditInt::readText(const QString& text) {
    // A lone minus reads as 0, so starting a negative number raises no error.
    if (text.isEmpty() || text == QStringLiteral("-")) {
        value_ = 0;
    } else if (const auto number = ParseInteger(text)) {
        value_ = *number;
    } else {
        // On a failed parse value_ keeps its last number and no signal is emitted.
        ShowError(this, IntegerConversionErrorText(text));
        return;
    }
    Q_EMIT valueChanged(value_);
}

// ---- TEditFloat -----------------------------------------------------------------------------

TEditFloat::TEditFloat(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TEditFloat::readText);
}

QString TEditFloat::DisplayText(double x, int decimals) { return SetFloatField(x, decimals).text; }

void TEditFloat::SetValue(double x) {
    // value_ is set after setText so that it is the rounded number from SetFloatField, not
    // whatever readText made of the text.
    const NumberFieldState state = SetFloatField(x, decimalDigits_);
    setText(state.text);
    value_ = state.value;
}

void TEditFloat::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        event->accept();
        return;
    }
    if (TypesCharacter(event)) {
        const QChar typed = event->text()[0];
        // FloatFieldKey gives nullopt to drop the key, or the character to insert instead, such as
        // ',' for a typed '.'.
        const std::optional<QChar> accepted = FloatFieldKey(typed, text());
        if (!accepted) {
            event->accept();
            return;
        }
        if (*accepted != typed) {
            insert(QString(*accepted));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEditFloat::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Thousands points are stripped so the user edits plain digits; this text change also runs
    // readText.
    const QString plain = RemoveDots(text());
    if (plain != text()) {
        setText(plain);
    }
    selectAll();
    // Select again once the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) {
            selectAll();
        }
    });
}

void TEditFloat::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const QString typed = text();
    if (typed.isEmpty()) {
        return;
    }
    const std::optional<NumberFieldState> left = LeaveFloatField(typed, decimalDigits_);
    if (!left) {
        const std::optional<double> number = FloatFieldValue(typed);
        // A text that parses but lies outside a field's range gets the range message, anything
        // else the conversion message; the typed text stays as it is.
        ShowError(this, number && !IsFieldValue(*number) ? FieldRangeErrorText(typed)
                                                         : ConversionErrorText(typed));
        return;
    }
    setText(left->text);
    value_ = left->value;
    Q_EMIT valueChanged(value_);
}

void TEditFloat::readText(const QString& text) {
    // Text that does not read as a number, or reads as one too large for a field, leaves the
    // value as it was; the user is told when the field is left.
    if (const std::optional<double> number = FloatFieldValue(text);
        number && IsFieldValue(*number)) {
        value_ = *number;
        Q_EMIT valueChanged(value_);
    }
}

TEditReal::TEditReal(QWidget* parent) : TEditFloat(parent) {}

// ---- TEditAFM -------------------------------------------------------------------------------

TEditAFM::TEditAFM(QWidget* parent) : QLineEdit(parent) { saveAppearance(); }

QString TEditAFM::InvalidHint() { return QStringLiteral("Το ΑΦΜ που δώσατε δεν είναι σωστό"); }

void TEditAFM::saveAppearance() { saved_ = {palette(), font(), toolTip()}; }

void TEditAFM::restoreAppearance() {
    setPalette(saved_.palette);
    setFont(saved_.font);
    setToolTip(saved_.toolTip);
    markedInvalid_ = false;
}

void TEditAFM::markInvalid() {
    QPalette red = palette();
    red.setColor(QPalette::Base, QColor(255, 0, 0));
    red.setColor(QPalette::Text, QColor(255, 255, 255));
    setPalette(red);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setToolTip(InvalidHint());
    markedInvalid_ = true;
}

void TEditAFM::focusInEvent(QFocusEvent* event) {
    if (markedInvalid_) {
        // Entering a red field clears the marking so the user edits on the normal look.
        restoreAppearance();
    } else {
        // Saving on each unmarked entry keeps a palette, font or tooltip set elsewhere since
        // construction, and that is the look a later marking is undone to.
        saveAppearance();
    }
    QLineEdit::focusInEvent(event);
}

void TEditAFM::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsValidAFM(text())) {
        restoreAppearance();
    } else {
        markInvalid();
    }
}

// ---- TMaskEditDate --------------------------------------------------------------------------

TMaskEditDate::TMaskEditDate(QWidget* parent) : QLineEdit(parent) {
    // The year is the literal digits 20 followed by two typed digits; '_' shows the unfilled
    // places.
    setInputMask(QStringLiteral("00/00/\\2\\000;_"));
}

void TMaskEditDate::useFourDigitYear() { setInputMask(QStringLiteral("00/00/0000;_")); }

QString TMaskEditDate::shownDate() const {
    QString shown = displayText();
    shown.replace(u'_', u' ');
    // A text of only the two slashes with blanks between counts as nothing typed.
    return shown.trimmed() == QStringLiteral("/  /") ? QString() : shown;
}

void TMaskEditDate::SetStoredDate(const QString& date) {
    storedDate_ = date;
    // Only text with '/' at index 4, the year-first stored form, is shown; anything else clears
    // the field while storedDate_ still keeps it as given.
    if (date.size() >= 5 && date[4] == u'/') {
        setText(SwapDateOrder(date));
    } else {
        clear();
    }
    Q_EMIT storedDateChanged(storedDate_);
}

void TMaskEditDate::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    QString shown = displayText();
    shown.replace(u'_', u' ');
    // An empty result from NormaliseDate clears both the field and the stored date.
    const QString normalised = NormaliseDate(shown);
    if (normalised.isEmpty()) {
        clear();
    } else {
        setText(normalised);
    }
    const QString stored = normalised.isEmpty() ? QString() : SwapDateOrder(normalised);
    if (stored != storedDate_) {
        storedDate_ = stored;
        Q_EMIT storedDateChanged(storedDate_);
    }
}

}  // namespace korvel::ui
