/*
 * Pure text-and-value rules of a floating field, built on the number format.
 * TypeAndLeaveFloatField replays each key through FloatFieldKey and then LeaveFloatField, so batch
 * input obeys the same rules as typing.
 */
#include "common/NumberField.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

#include <cmath>

namespace korvel {
namespace {

QString ShownText(double value, int decimals) {
    // With 4 decimals at most two zeros go, so 1,2500 shows as 1,25; with two or fewer decimals
    // nothing is trimmed.
    return TrimTrailingZeros(FormatNumber(value, decimals), decimals > 2 ? decimals - 2 : 0);
}

}  // namespace

bool IsFieldValue(double value) {
    return std::isfinite(value) && std::fabs(value) < kLargestFieldValue;
}

std::optional<QChar> FloatFieldKey(QChar typed, const QString& currentText) {
    const QChar c = typed == u'.' ? kDecimalSeparator : typed;
    if (c == kDecimalSeparator) {
        if (currentText.contains(kDecimalSeparator)) {
            return std::nullopt;
        }
        return c;
    }
    if (c == u'-' || (c >= u'0' && c <= u'9')) {
        return c;
    }
    return std::nullopt;
}

std::optional<double> FloatFieldValue(const QString& text) {
    const QString plain = RemoveDots(text);
    if (plain.isEmpty() || plain == QStringLiteral("-")) {
        return 0.0;
    }
    return ParseNumber(plain);
}

std::optional<NumberFieldState> LeaveFloatField(const QString& text, int decimals) {
    // The text is tried as typed first, since ParseNumber refuses thousands points; only then is
    // it tried without them.
    std::optional<double> number = ParseNumber(text);
    if (!number) {
        number = ParseNumber(RemoveDots(text));
    }
    if (!number || !IsFieldValue(*number)) {
        return std::nullopt;
    }
    return NumberFieldState{ShownText(*number, decimals), *number};
}

NumberFieldState SetFloatField(double value, int decimals) {
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    const QString text = ShownText(value, decimals);
    if (!IsFieldValue(value)) {
        return {text, value};
    }
    // The value is read back from the shown text, so SetFloatField(1.236, 2) shows 1,24 and keeps
    // 1.24.
    return {text, ParseNumber(RemoveDots(text)).value_or(value)};
}

std::optional<NumberFieldState> TypeAndLeaveFloatField(const QString& typed, int decimals) {
    QString text;
    for (const QChar key : typed) {
        if (const auto accepted = FloatFieldKey(key, text)) {
            text.append(*accepted);
        }
    }
    // When no key is accepted, the field is left empty with value 0; this is not a failure.
    if (text.isEmpty()) {
        return NumberFieldState{};
    }
    return LeaveFloatField(text, decimals);
}

}  // namespace korvel
