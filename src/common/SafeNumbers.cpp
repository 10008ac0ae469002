/*
 * Turns doubles into int or long long without an undefined cast: ToIntChecked refuses what will
 * not fit, while the clamps cut toward zero and pin anything beyond the range, infinities
 * included, to its nearest end.
 */
#include "common/SafeNumbers.h"

#include <cmath>
#include <limits>

namespace korvel {
namespace {

// 2^31 and 2^63 are exact doubles; every double strictly below them cuts to a value in range.
constexpr double kIntEnd = 2147483648.0;
constexpr double kLongLongEnd = 9223372036854775808.0;

}  // namespace

std::optional<int> ToIntChecked(double value) {
    // The open lower bound -2^31 - 1 still admits -2147483648.9, which cuts to INT_MIN.
    if (!std::isfinite(value) || !(value > -kIntEnd - 1.0 && value < kIntEnd)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int ClampToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kIntEnd) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -kIntEnd - 1.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

long long ClampToLongLong(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLongLongEnd) {
        return std::numeric_limits<long long>::max();
    }
    // -2^63 itself is exact and casts directly.
    if (value < -kLongLongEnd) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(value);
}

}  // namespace korvel
