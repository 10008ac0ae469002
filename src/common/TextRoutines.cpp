#include "common/TextRoutines.h"

#include <algorithm>

namespace korvel {
namespace {

struct Alphabet {
    QStringView from;
    QStringView to;
};

// The three look-ups of the search fields, applied in turn: a Latin small letter becomes the
// Greek small letter of the same key, a Latin capital the Greek capital, and a Greek small or
// accented letter its plain capital.
constexpr Alphabet kLatinSmall{u"abgdezhuiklmnjoprstyfxcvw", u"αβγδεζηθικλμνξοπρστυφχψως"};
constexpr Alphabet kLatinCapital{u"ABGDEZHUIKLMNJOPRSTYFXCVW", u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΣ"};
constexpr Alphabet kGreekSmall{u"αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώ",
                               u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΣΑΕΗΙΟΥΩ"};

QChar Translate(QChar c, const Alphabet& alphabet) {
    const qsizetype at = alphabet.from.indexOf(c);
    return at < 0 ? c : alphabet.to[at];
}

}  // namespace

QChar GreekUpperChar(QChar c) {
    c = Translate(c, kLatinSmall);
    c = Translate(c, kLatinCapital);
    return Translate(c, kGreekSmall);
}

QString GreekUpperText(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        c = GreekUpperChar(c);
    }
    return result;
}

QString GroupThousands(const QString& text) {
    const qsizetype comma = text.indexOf(u',');
    QString integerPart = comma < 0 ? text : text.left(comma);
    const QString decimalPart = comma < 0 ? QString() : text.mid(comma, 10);
    if (integerPart.size() <= 15) {
        // Walk full groups of three from the right; a point goes in front of a group only when
        // a character other than '-' stands before it.
        qsizetype groupStart = integerPart.size() - 3;
        int points = 0;
        while (groupStart > 0 && points < 4) {
            if (integerPart[groupStart - 1] == u'-') {
                break;
            }
            integerPart.insert(groupStart, u'.');
            ++points;
            groupStart -= 3;
        }
    }
    return integerPart + decimalPart;
}

QString RemoveDots(const QString& text) {
    QString result = text;
    result.remove(u'.');
    return result;
}

QString PadRight(const QString& text, int length) {
    length = std::min(length, 255);
    if (text.size() >= length) {
        return text;
    }
    return text + QString(length - text.size(), u' ');
}

QString TextBeforeStar(const QString& text) {
    const qsizetype star = text.indexOf(u'*');
    return star < 0 ? text : text.left(star);
}

}  // namespace korvel
