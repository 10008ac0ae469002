#pragma once

#include <optional>

// Conversions of computed numbers to whole numbers that stay defined for every input: a number
// outside the target's range (or not a number at all) never reaches a plain cast.
namespace korvel {

// `value` (already whole, or cut toward zero) as an int; nullopt when it is not finite or lies
// outside the range of int.
std::optional<int> ToIntChecked(double value);

// `value` cut toward zero and held to the range of int; NaN gives 0.
int ClampToInt(double value);

// `value` cut toward zero and held to the range of long long; NaN gives 0.
long long ClampToLongLong(double value);

}  // namespace korvel
