#pragma once

#include <QString>

#include <optional>

// The rules of a floating number field, apart from any widget: what a typed key does, what
// leaving the field shows, and what setting a value shows. The edit fields and the batch
// calculator share them.
namespace korvel {

// The largest size of number a floating field holds: fifteen digits before the decimal comma,
// as many as a double keeps exactly. A typed or given number of this size or more is refused.
inline constexpr double kLargestFieldValue = 1e15;

// True for a finite number smaller in size than kLargestFieldValue.
bool IsFieldValue(double value);

struct NumberFieldState {
    QString text;
    double value = 0.0;
};

// The character a key press puts into a floating field holding `currentText`: '.' becomes ',',
// a second ',' and any character other than '-', ',' and the digits are swallowed (nullopt).
std::optional<QChar> FloatFieldKey(QChar typed, const QString& currentText);

// The value a floating field reads from its text while it is edited: thousands points removed;
// empty text or "-" reads 0. Text that is not a number gives nullopt.
std::optional<double> FloatFieldValue(const QString& text);

// Leaving a field with non-empty text: the text is read (again without thousands points when
// the first reading fails), shown in the number format with `decimals` decimals (trailing zeros
// beyond two trimmed), and the value is the number read, unrounded. nullopt when unreadable or
// not a field value (IsFieldValue).
std::optional<NumberFieldState> LeaveFloatField(const QString& text, int decimals);

// Setting a value from the program: 0 shows as empty; otherwise the shown text is the value
// rounded to `decimals` (trailing zeros beyond two trimmed) and the value is what the text shows.
// A value that is not finite shows as empty (0); one too large for a field keeps its value (the
// text then shows its digits), so it never reads back as another number.
NumberFieldState SetFloatField(double value, int decimals);

// Types a whole text key by key into an empty floating field and leaves it.
std::optional<NumberFieldState> TypeAndLeaveFloatField(const QString& typed, int decimals);

}  // namespace korvel
