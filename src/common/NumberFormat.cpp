/*
 * Formats and reads numbers in the system's format with no locale involved. RoundedDigits is the
 * core: it takes 15 significant digits from printf's scientific form, rounds the digit string at
 * the wanted decimal and splits it around the point. FormatNumber adds thousands points and the
 * comma, while RoundToField rebuilds a plain text from the same digits, so a field's value equals
 * what it shows. ParseNumber scans the accepted grammar by hand into a plain text for from_chars.
 */
#include "common/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace korvel {
namespace {

// The decimal digits of a value rounded half away from zero at `decimals` places after the
// point, starting from its 15 significant digits. Returns the digits of the integer part and of
// the fraction separately; `negative` tells the sign of a non-zero result.
struct DecimalDigits {
    std::string integerPart;
    std::string fractionPart;
    bool negative = false;
};

DecimalDigits RoundedDigits(double value, int decimals) {
    DecimalDigits result;
    if (decimals < 0) {
        decimals = 0;
    }
    // Zero and non-finite values give "0" with zero decimals; e.g. NaN with 2 decimals formats as
    // 0,00.
    if (!std::isfinite(value) || value == 0.0) {
        // assign() rather than = "0": GCC 12 at -O3 reports a false overlap (-Wrestrict) there.
        result.integerPart.assign(1, '0');
        result.fractionPart.assign(static_cast<size_t>(decimals), '0');
        return result;
    }
    char buffer[64];
    // %.14e gives one digit, the point, 14 digits, 'e' and the signed exponent: 15 significant
    // digits, already rounded once by snprintf.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.dddddddddddddde[+-]XX
    std::string digits;
    digits.push_back(buffer[0]);
    digits.append(buffer + 2, 14);
    // buffer[16] is 'e'; atoi reads the sign and the exponent from index 17.
    const int exponent = std::atoi(buffer + 17);
    // The value is 0.digits × 10^(exponent + 1); `pointPosition` digits stand before the point.
    int pointPosition = exponent + 1;
    // Index of the first digit dropped by the rounding.
    const int cut = pointPosition + decimals;
    // The value lies wholly below the last decimal kept, so it rounds to zero. At cut 0 the first
    // digit alone decides; e.g. 0.005 with 2 decimals rounds up to 0,01.
    if (cut < 0) {
        digits.clear();
    } else if (cut < static_cast<int>(digits.size())) {
        // The magnitude is rounded and the sign is added later, which makes this half away from
        // zero. E.g. 1234.5678 with 2 decimals has point position 4 and cut 6; the digit '7'
        // rounds 123456 up to 123457, shown as 1.234,57.
        const bool roundUp = digits[static_cast<size_t>(cut)] >= '5';
        digits.resize(static_cast<size_t>(cut));
        if (roundUp) {
            int i = cut - 1;
            // The carry runs through nines: 9.999 with 2 decimals turns 999 into 000, then a
            // leading 1 is inserted and the point moves, giving 10,00.
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPosition;
            }
        }
    }
    // Lay the digits out around the point.
    const int totalDigits = pointPosition + decimals;
    // Large values get zeros up to the point and the decimals; e.g. 1e20 with 2 decimals adds 8
    // zeros to the 15 digits.
    if (static_cast<int>(digits.size()) < totalDigits) {
        digits.append(static_cast<size_t>(totalDigits - static_cast<int>(digits.size())), '0');
    }
    // With no digit before the point, the fraction starts with -pointPosition zeros; e.g. 0.01 has
    // point position -1, giving 0 and then 01.
    if (pointPosition <= 0) {
        result.integerPart.assign(1, '0');
        std::string fraction(static_cast<size_t>(-pointPosition), '0');
        fraction += digits;
        fraction.resize(static_cast<size_t>(decimals), '0');
        result.fractionPart = fraction;
    } else {
        result.integerPart = digits.substr(0, static_cast<size_t>(pointPosition));
        result.fractionPart = digits.substr(static_cast<size_t>(pointPosition));
        result.fractionPart.resize(static_cast<size_t>(decimals), '0');
    }
    const size_t firstNonZero = result.integerPart.find_first_not_of('0');
    result.integerPart =
        firstNonZero == std::string::npos ? "0" : result.integerPart.substr(firstNonZero);
    // A value that rounds to zero loses its sign: -0.004 with 2 decimals gives 0,00.
    const bool isZero = result.integerPart == "0" &&
                        result.fractionPart.find_first_not_of('0') == std::string::npos;
    result.negative = value < 0 && !isZero;
    return result;
}

std::string Grouped(const std::string& integerPart) {
    std::string grouped;
    const size_t length = integerPart.size();
    for (size_t i = 0; i < length; ++i) {
        // A point goes before every group of three counted from the right, so 1234567 becomes
        // 1.234.567.
        if (i > 0 && (length - i) % 3 == 0) {
            grouped.push_back('.');
        }
        grouped.push_back(integerPart[i]);
    }
    return grouped;
}

}  // namespace

QString FormatNumber(double value, int decimals) {
    const DecimalDigits digits = RoundedDigits(value, decimals);
    std::string text = digits.negative ? "-" : "";
    text += Grouped(digits.integerPart);
    if (!digits.fractionPart.empty()) {
        text.push_back(',');
        text += digits.fractionPart;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatMoney(double value) { return FormatNumber(value, 2) + QStringLiteral(" €"); }

double RoundToField(double value, int decimals) {
    const DecimalDigits digits = RoundedDigits(value, decimals);
    std::string text = digits.negative ? "-" : "";
    text += digits.integerPart;
    if (!digits.fractionPart.empty()) {
        text.push_back('.');
        text += digits.fractionPart;
    }
    double rounded = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::optional<double> ParseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    std::string plain;
    plain.reserve(static_cast<size_t>(trimmed.size()));
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    auto isDigit = [&](qsizetype at) { return at < n && trimmed[at] >= u'0' && trimmed[at] <= u'9'; };
    if (trimmed[0] == u'-' || trimmed[0] == u'+') {
        if (trimmed[0] == u'-') {
            plain.push_back('-');
        }
        ++i;
    }
    int mantissaDigits = 0;
    while (isDigit(i)) {
        plain.push_back(static_cast<char>(trimmed[i].unicode()));
        ++i;
        ++mantissaDigits;
    }
    // Only the comma is a decimal separator. A point stops the scan, and the end check then
    // refuses the text; e.g. "1.234" is refused.
    if (i < n && trimmed[i] == kDecimalSeparator) {
        plain.push_back('.');
        ++i;
        while (isDigit(i)) {
            plain.push_back(static_cast<char>(trimmed[i].unicode()));
            ++i;
            ++mantissaDigits;
        }
    }
    // At least one digit is needed before or after the comma, so ",5" reads 0.5 while "-" and ","
    // are refused.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    // An exponent needs at least one digit, so "1e" is refused.
    if (i < n && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        plain.push_back('e');
        ++i;
        if (i < n && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
            plain.push_back(static_cast<char>(trimmed[i].unicode()));
            ++i;
        }
        if (!isDigit(i)) {
            return std::nullopt;
        }
        while (isDigit(i)) {
            plain.push_back(static_cast<char>(trimmed[i].unicode()));
            ++i;
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out-of-range results such as 1e400 come back from from_chars as an error and are refused.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    // toInt fails outside the 32-bit range as well as on malformed text.
    const int value = trimmed.toInt(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

QString TrimTrailingZeros(const QString& formatted, int count) {
    QString text = formatted;
    if (!text.contains(kDecimalSeparator)) {
        return text;
    }
    // A comma is never '0', so chopping stops there; e.g. "1,00" with count 5 gives "1,". A text
    // without a comma keeps its zeros.
    for (int removed = 0; removed < count && text.endsWith(u'0'); ++removed) {
        text.chop(1);
    }
    return text;
}

QString ConversionErrorText(const QString& text) {
    return QStringLiteral("Το «%1» δεν είναι έγκυρος αριθμός.").arg(text);
}

QString FieldRangeErrorText(const QString& text) {
    return QStringLiteral("Το «%1» είναι μεγαλύτερο από όσο χωράει το πεδίο (έως "
                          "999.999.999.999.999).")
        .arg(text);
}

QString IntegerConversionErrorText(const QString& text) {
    return QStringLiteral("Το «%1» δεν είναι έγκυρος ακέραιος αριθμός.").arg(text);
}

}  // namespace korvel
