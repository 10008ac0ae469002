#pragma once

// The ranges of reference values that every reader and writer of them holds to: the builder
// refuses a source value outside them, and the readers never pass one on.
namespace korvel::refdata {

// A zone price (Τ.Ζ.) in euros per square metre: never negative, and far below the 32-bit
// range the worksheets and the property tax keep it in.
inline constexpr double kZonePriceMaximum = 1000000.0;

}  // namespace korvel::refdata
