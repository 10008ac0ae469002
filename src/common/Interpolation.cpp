/*
 * Reads a straight line at x; when x1 equals x2 it succeeds only if the segment is one point lying
 * at x.
 */
#include "common/Interpolation.h"

namespace korvel {

InterpolationResult Interpolate(double x, double x1, double y1, double x2, double y2) {
    constexpr double kLimit = 2147483647.0;
    if (x1 != x2) {
        const double y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
        if (y >= -kLimit && y <= kLimit) {
            return {true, y};
        }
        return {false, 0.0};
    }
    if (y1 == y2 && x == x2) {
        return {true, y2};
    }
    return {false, 0.0};
}

}  // namespace korvel
