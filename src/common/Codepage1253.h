#pragma once

#include <QByteArray>
#include <QString>

// Stored texts (the Details image of a worksheet, the printed forms' sources) use the Greek
// Windows code page 1253: one byte per character.
namespace korvel {

// One byte per character; a character the code page cannot hold becomes '?'.
QByteArray ToCp1253(const QString& text);

// Every byte decoded; the few bytes the code page leaves undefined become U+FFFD.
QString FromCp1253(const QByteArray& bytes);
QString FromCp1253(const char* bytes, qsizetype length);

}  // namespace korvel
