#pragma once

#include <QChar>
#include <QString>

// Small text helpers shared by the windows, the lists and the printouts.
namespace korvel {

// Maps a key typed on a Latin layout, a Greek small letter or an accented vowel to the Greek
// capital that the search fields work with; any other character is returned unchanged.
QChar GreekUpperChar(QChar c);

// The same, applied to every character of a text.
QString GreekUpperText(const QString& text);

// Inserts thousands points into a number text in the system's format that has none.
QString GroupThousands(const QString& text);

// Every '.' removed.
QString RemoveDots(const QString& text);

// Blanks appended until the text is `length` characters long (length at most 255).
QString PadRight(const QString& text, int length);

// The characters before the first '*', or the whole text.
QString TextBeforeStar(const QString& text);

}  // namespace korvel
