#pragma once

#include <QString>

#include <optional>

// The system's number conventions: a decimal comma, thousands points, values shown from at
// most 15 significant digits and rounded half away from zero at the last shown decimal.
// These are fixed for the whole run and never depend on the C or system locale.
namespace korvel {

inline constexpr QChar kDecimalSeparator = u',';
inline constexpr QChar kThousandSeparator = u'.';

// The number format: thousands points, decimal comma, exactly `decimals` decimals.
// A value that rounds to zero is shown without a minus sign.
QString FormatNumber(double value, int decimals = 2);

// An amount in euro: the number format with 2 decimals followed by " €".
QString FormatMoney(double value);

// The value a field with `decimals` decimals keeps: `value` rounded exactly as FormatNumber
// shows it.
double RoundToField(double value, int decimals);

// Reads a number typed in the system's format: optional blanks, an optional sign, digits with
// an optional decimal comma and an optional exponent. Thousands points are not accepted; the
// caller removes them first where the rules say so. Empty or malformed text gives nullopt.
std::optional<double> ParseNumber(const QString& text);

// Reads a whole number (optional sign and digits, 32 bits). Malformed text gives nullopt.
std::optional<int> ParseInteger(const QString& text);

// Removes trailing '0' characters of a formatted number one at a time, at most `count` of them,
// and never past the decimal comma. Used by fields with more than two decimals, so that with 4
// decimals 1,2500 shows as 1,25.
QString TrimTrailingZeros(const QString& formatted, int count);

// The text of a conversion failure, as the user sees it.
QString ConversionErrorText(const QString& text);
QString IntegerConversionErrorText(const QString& text);
// The message for a number too large for a floating field.
QString FieldRangeErrorText(const QString& text);

}  // namespace korvel
