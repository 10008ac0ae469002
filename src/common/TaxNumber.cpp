/*
 * Validates a Greek tax number by its check digit, ignoring everything before the last nine
 * characters.
 */
#include "common/TaxNumber.h"

namespace korvel {

bool IsValidAFM(const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    if (text.size() < 9) {
        return false;
    }
    const QString digits = text.right(9);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        sum += (digits[i].unicode() - u'0') << (8 - i);
    }
    const int remainder = sum % 11;
    // A remainder of 10 therefore needs a check digit of 0.
    return (remainder % 10) == digits[8].unicode() - u'0';
}

}  // namespace korvel
