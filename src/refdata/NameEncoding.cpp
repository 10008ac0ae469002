/*
 * Converts street names between their plain and stored forms, one character at a time. Each
 * character found in one alphabet is swapped for the character at the same index of the other
 * alphabet. The apostrophe pair is swapped before that lookup, and any other character is left as
 * it is. Encode and decode share one substitution helper and differ only in which alphabet and
 * apostrophe they map from. The validity check accepts the plain alphabet and the plain
 * apostrophe.
 */
#include "refdata/NameEncoding.h"

namespace korvel::refdata {
namespace {

// Both alphabets are in rising code order; equal length.
const QString& Plain() {
    // Built once, on the first call, and shared by every later call. Its index order is what lines
    // each character up with its stored counterpart.
    static const QString alphabet = QStringLiteral(
        " \"&(),-./0123456789ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
    return alphabet;
}

const QString& Stored() {
    static const QString alphabet =
        QStringLiteral("0123456789ABDEFGHIJKLMNOPQRSTUVWXYZabdefghi");
    return alphabet;
}

// Index-for-index mapping: the character at position p of `from` becomes the character at position
// p of `to`. This relies on both alphabets having the same length.
QString Substitute(const QString& text, const QString& from, const QString& to, QChar fromQuote,
                   QChar toQuote) {
    QString result = text;
    for (QChar& character : result) {
        // The quote is tested before the alphabet lookup because neither apostrophe belongs to
        // either alphabet.
        if (character == fromQuote) {
            character = toQuote;
            continue;
        }
        // A character missing from `from` gives -1 and falls through unchanged. Each lookup is a
        // linear search of the alphabet.
        const qsizetype place = from.indexOf(character);
        if (place >= 0) {
            character = to.at(place);
        }
    }
    return result;
}

}  // namespace

QString PlainNameAlphabet() { return Plain(); }
QString StoredNameAlphabet() { return Stored(); }

QString EncodeName(const QString& plain) {
    return Substitute(plain, Plain(), Stored(), kPlainApostrophe, kStoredApostrophe);
}

QString DecodeName(const QString& stored) {
    return Substitute(stored, Stored(), Plain(), kStoredApostrophe, kPlainApostrophe);
}

bool IsEncodableName(const QString& plain, QChar* offending) {
    for (const QChar character : plain) {
        // The apostrophe is accepted even though it lies outside the alphabet, because Substitute
        // maps it on its own.
        if (character != kPlainApostrophe && !Plain().contains(character)) {
            if (offending != nullptr) {
                *offending = character;
            }
            return false;
        }
    }
    return true;
}

}  // namespace korvel::refdata
