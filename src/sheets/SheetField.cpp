/*
 * Keeps a number field's shown text and its value in step, whether the program sets the value, the
 * user leaves the field after typing, or a stored text is put back. Whole fields are rounded and
 * clamped here, while floating fields rely on the shared helpers for their text and rounding.
 */
#include "sheets/SheetField.h"

#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "common/SafeNumbers.h"

#include <cmath>

namespace korvel::sheets {

void NumberField::set(double value) {
    if (kind_ == Kind::Whole) {
        // A whole field holds what a long long holds; nothing beyond reaches the cast.
        const double whole = std::isfinite(value) ? std::round(value) : 0.0;
        const long long shown = ClampToLongLong(whole);
        value_ = static_cast<double>(shown);
        // Zero shows as an empty field.
        text_ = shown == 0 ? QString() : QString::number(shown);
        return;
    }
    const NumberFieldState state = SetFloatField(value, decimals_);
    text_ = state.text;
    value_ = state.value;
}

bool NumberField::leave(const QString& typed) {
    const QString trimmed = typed.trimmed();
    // Leaving a field blank is accepted and clears it to 0.
    if (trimmed.isEmpty()) {
        text_.clear();
        value_ = 0.0;
        return true;
    }
    if (kind_ == Kind::Whole) {
        const std::optional<int> whole = ParseInteger(trimmed);
        // An unreadable whole number returns false and leaves text and value untouched.
        if (!whole) {
            return false;
        }
        set(*whole);
        return true;
    }
    const std::optional<NumberFieldState> state = LeaveFloatField(trimmed, decimals_);
    if (!state) {
        return false;
    }
    text_ = state->text;
    value_ = state->value;
    return true;
}

void NumberField::showText(const QString& text) {
    text_ = text;
    // Text that reads as no number gives the value 0 but is still shown as given.
    value_ = FloatFieldValue(text).value_or(0.0);
}

}  // namespace korvel::sheets
