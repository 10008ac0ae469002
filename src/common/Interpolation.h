#pragma once

namespace korvel {

struct InterpolationResult {
    bool ok = false;
    double y = 0.0;
};

// The straight line through (x1, y1) and (x2, y2) read at x. A result outside the 32-bit range,
// or a vertical line that does not pass through x, is not ok and gives y = 0.
InterpolationResult Interpolate(double x, double x1, double y1, double x2, double y2);

}  // namespace korvel
