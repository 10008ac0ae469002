#pragma once

#include <QString>

// The coded form in which street names are stored in the street tables (Dromoi.F2): each
// character of the plain alphabet is replaced by the character at the same place of the stored
// alphabet, and back; the apostrophe has a stand-alone counterpart of its own. The stored
// alphabet rises in the same order as the plain one, so a table ordered by the stored name
// lists the streets in the order of their plain names.
namespace korvel::refdata {

// The characters a plain street name may hold: the blank, street punctuation, the digits and the
// Greek capitals Α to Ω (the apostrophe is handled on its own).
QString PlainNameAlphabet();
// The stored counterparts, place for place; holds no "C".
QString StoredNameAlphabet();
inline constexpr QChar kPlainApostrophe = u'\'';
inline constexpr QChar kStoredApostrophe = u'!';

// Plain to stored, character for character; a character outside the plain alphabet is kept.
QString EncodeName(const QString& plain);
// Stored to plain, character for character; a character outside the stored alphabet is kept.
QString DecodeName(const QString& stored);

// True when every character of `plain` can be encoded (the builder refuses other names).
bool IsEncodableName(const QString& plain, QChar* offending = nullptr);

}  // namespace korvel::refdata
