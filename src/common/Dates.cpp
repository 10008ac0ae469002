/*
 * Reads and checks date texts purely by character position: day at 1–2, month at 4–5 and year at
 * 7–10 of DD/MM/YYYY. NormaliseDate and BuildingAge cut fields with Characters and read them with
 * DigitsValue, which turns anything but plain digits into -1. IsValidDate supplies the calendar
 * check, while SwapDateOrder only rearranges pieces without checking them.
 */
#include "common/Dates.h"

namespace korvel {
namespace {

// Characters `from`..`to` (1-based, inclusive) of a text, cut short at its end.
QString Characters(const QString& text, int from, int to) {
    // For example Characters("05/03/2020", 7, 10) is mid(6, 4), "2020"; on a shorter text mid
    // returns what is left, possibly empty.
    return text.mid(from - 1, to - from + 1);
}

QString WithoutBlanks(const QString& text) {
    QString result = text.trimmed();
    result.remove(u' ');
    return result;
}

// Reads a whole number made only of digits; -1 otherwise.
int DigitsValue(const QString& text) {
    if (text.isEmpty()) {
        return -1;
    }
    int value = 0;
    for (const QChar c : text) {
        // A digit is added only while the value so far is at most 100000, so the result stays
        // below 1000010 and cannot overflow; longer digit runs give -1.
        if (c < u'0' || c > u'9' || value > 100000) {
            return -1;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = month == 2 && leap ? 29 : kMonthDays[month - 1];
    return day <= length;
}

QString SwapDateOrder(const QString& text) {
    if (text.isEmpty()) {
        return QString();
    }
    // E.g. "2020/03/05" gives "05", "03" and "2020" joined as "05/03/2020".
    if (text.size() >= 5 && text[4] == u'/') {
        return Characters(text, 9, 10) + u'/' + Characters(text, 6, 7) + u'/' +
               Characters(text, 1, 4);
    }
    return Characters(text, 7, 10) + u'/' + Characters(text, 4, 5) + u'/' + Characters(text, 1, 2);
}

QString NormaliseDate(const QString& text) {
    const QString day = WithoutBlanks(Characters(text, 1, 2));
    const QString month = WithoutBlanks(Characters(text, 4, 5));
    const QString year = WithoutBlanks(Characters(text, 7, 10));
    // Blanks are removed first, so "5 /3 /2020" reads day "5" and month "3", and gives
    // "05/03/2020".
    if (year.size() < 4 || day.isEmpty() || month.isEmpty()) {
        return QString();
    }
    const int d = DigitsValue(day);
    const int m = DigitsValue(month);
    const int y = DigitsValue(year);
    // A -1 from DigitsValue fails here, because every part must be at least 1.
    if (!IsValidDate(y, m, d)) {
        return QString();
    }
    return QStringLiteral("%1/%2/%3")
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(year);
}

int BuildingAge(const QString& calculationDate, const QString& permitDate) {
    if (calculationDate.trimmed().isEmpty() || permitDate.trimmed().isEmpty() ||
        permitDate.contains(u' ')) {
        return 0;
    }
    const int calculationYear = DigitsValue(Characters(calculationDate, 7, 10));
    const int permitYear = DigitsValue(Characters(permitDate, 7, 10));
    const int calculationMonth = DigitsValue(Characters(calculationDate, 4, 5));
    const int permitMonth = DigitsValue(Characters(permitDate, 4, 5));
    const int calculationDay = DigitsValue(Characters(calculationDate, 1, 2));
    const int permitDay = DigitsValue(Characters(permitDate, 1, 2));
    if (calculationYear < 0 || permitYear < 0 || calculationMonth < 0 || permitMonth < 0 ||
        calculationDay < 0 || permitDay < 0) {
        return 0;
    }
    // Two years are taken off the year difference, then the months move it by one. E.g.
    // calculation 15/09/2020 and permit 10/02/2010 give base 8 and month difference 7, so age 9.
    // Calculation 01/03/2020 and permit 10/09/2010 give base 8 and difference -6 with day 1 < 10,
    // so age 7.
    const int base = calculationYear - permitYear - 2;
    if (base < 0) {
        return 0;
    }
    const int monthDifference = calculationMonth - permitMonth;
    int age = base;
    if (monthDifference >= 7) {
        age = base + 1;
    } else if (monthDifference == 6) {
        age = calculationDay > permitDay ? base + 1 : base;
    } else if (monthDifference < 0) {
        const int n = -monthDifference;
        if (n >= 7 || (n == 6 && calculationDay < permitDay)) {
            age = base - 1;
        }
    }
    return age < 0 ? 0 : age;
}

}  // namespace korvel
