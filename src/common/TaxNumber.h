#pragma once

#include <QString>

namespace korvel {

// The check of the Greek tax number (Α.Φ.Μ.): the last nine characters must be digits whose
// weighted sum (weights 256, 128, …, 2 on the first eight) modulo 11, written in decimal, ends
// in the ninth. The empty text is valid, so that a field may stay blank.
bool IsValidAFM(const QString& text);

}  // namespace korvel
