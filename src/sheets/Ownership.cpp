/*
 * Parses the owner's typed share and dates and turns them into the part of a property value that
 * the owner's right is worth. ShareValue ties the pieces together: OwnershipShare gives the share
 * fraction, and for any kind but full ownership the result is scaled by UsufructFraction, using an
 * age band that UsufructAge derives from two DD/MM/YYYY texts.
 */
#include "sheets/Ownership.h"

#include "common/NumberField.h"

#include <QStringList>

namespace korvel::sheets {
namespace {

// A part of the share text: a number with a decimal comma; anything unreadable counts as 0.
double SharePart(const QString& text) {
    // Only the first 10 characters are read, after trimming; when FloatFieldValue gives no value
    // the part counts as 0.
    return FloatFieldValue(text.left(10).trimmed()).value_or(0.0);
}

// Reads digits from `from` (0-based), at most `count` characters; -1 when they are not digits.
int DigitsAt(const QString& text, int from, int count) {
    const QString part = text.mid(from, count);
    // A text too short to hold `count` characters at `from` is rejected rather than read in part.
    if (part.size() != count) {
        return -1;
    }
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace

const QStringList& OwnershipKindTexts() {
    static const QStringList texts = {QStringLiteral("Πλήρης Κυριότητα"),
                                      QStringLiteral("Ψιλή Κυριότητα"), QStringLiteral("Επικαρπία"),
                                      QStringLiteral("Ψιλή Κυριότητα  με επκ/τή Ν.Π."),
                                      QStringLiteral("Επικαρπία  με επκ/τή Ν.Π.")};
    return texts;
}

OwnershipFraction OwnershipShare(const QString& text) {
    OwnershipFraction share;
    share.text = text;
    // Only the first slash splits the text: "1/3" gives 1 over 3, while "50" has no slash and
    // gives 50 over 100.
    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0) {
        share.numerator = SharePart(text.left(slash));
        share.denominator = SharePart(text.mid(slash + 1));
    } else {
        share.numerator = SharePart(text);
        share.denominator = 100.0;
    }
    // Texts such as "1/0" or "1/" land here; the share becomes 0 over 1 and the text is cleared so
    // the field shows nothing.
    if (share.denominator == 0.0) {
        share.numerator = 0.0;
        share.denominator = 1.0;
        share.text.clear();
    }
    return share;
}

int UsufructAge(const QString& calculationDate, const QString& birthDate) {
    if (calculationDate.trimmed().isEmpty() || birthDate.trimmed().isEmpty() ||
        birthDate.contains(u' ')) {
        return 0;
    }
    // Day, month and year are read at positions 0, 3 and 6; the separator characters are not
    // checked.
    const int calculationYear = DigitsAt(calculationDate, 6, 4);
    const int birthYear = DigitsAt(birthDate, 6, 4);
    const int calculationMonth = DigitsAt(calculationDate, 3, 2);
    const int birthMonth = DigitsAt(birthDate, 3, 2);
    const int calculationDay = DigitsAt(calculationDate, 0, 2);
    const int birthDay = DigitsAt(birthDate, 0, 2);
    if (calculationYear < 0 || birthYear < 0 || calculationMonth < 0 || birthMonth < 0 ||
        calculationDay < 0 || birthDay < 0) {
        return 0;
    }
    const int years = calculationYear - birthYear;
    if (years < 0) {
        return 0;
    }
    // For example, a calculation on 15/06/2020 with birth on 10/03/1950 gives 70 years; June is
    // after March, so the result is 71. A birthday falling on the calculation day does not count
    // as passed.
    const bool birthdayPassed = calculationMonth > birthMonth ||
                                (calculationMonth == birthMonth && calculationDay > birthDay);
    return birthdayPassed ? years + 1 : years;
}

double UsufructFraction(int kind, int age) {
    // Bands of ten years from 21; bare ownership gains what usufruct loses with age.
    static constexpr double kBareOwnership[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    static constexpr double kUsufruct[] = {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    // Ages 0..20 give band 0 and 21..80 give (age - 11) / 10, so 30 gives band 1, 45 gives band 3
    // and 80 gives band 6. Above 80 and negative ages stay in band 7. At age 45 usufruct is worth
    // 0.5.
    int band = 7;
    if (age >= 0 && age <= 20) {
        band = 0;
    } else if (age > 20 && age <= 80) {
        band = (age - 11) / 10;
    }
    // Every kind other than BareOwnership reads the usufruct column, including the two
    // legal-person kinds.
    return kind == static_cast<int>(OwnershipKind::BareOwnership) ? kBareOwnership[band]
                                                                  : kUsufruct[band];
}

QString OwnershipLabel(const QString& code) {
    // The code is compared as text; "3", "4" or any other text gives an empty mark.
    if (code == QStringLiteral("0")) {
        return QStringLiteral("(Π.Κ.)");
    }
    if (code == QStringLiteral("1")) {
        return QStringLiteral("(Ψ.Κ.)");
    }
    if (code == QStringLiteral("2")) {
        return QStringLiteral("(Επικαρπία)");
    }
    return QString();
}

double ShareValue(double value, const QString& shareText, int kind, int age) {
    double result = OwnershipShare(shareText).fraction() * value;
    // For example, value 100000, share "50", kind Usufruct and age 45 give 0.5 × 100000 × 0.5 =
    // 25000.
    if (kind != static_cast<int>(OwnershipKind::Full)) {
        result *= UsufructFraction(kind, age);
    }
    return result;
}

}  // namespace korvel::sheets
