/*
 * Table-driven checks of IsValidAFM: the one parameterized test turns each row's UTF-8 text into a
 * QString and compares the verdict. The rows fix that only the last nine characters are examined,
 * that all nine must be digits with a matching check digit, and that empty text passes.
 */
#include "common/TaxNumber.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct AfmCase {
    // Becomes the gtest case name through the naming lambda, so it must stay unique and hold only
    // letters and digits.
    const char* name;
    const char* text;
    bool valid;
};

class IsValidAFMTest : public ::testing::TestWithParam<AfmCase> {};

TEST_P(IsValidAFMTest, ChecksTheLastNineDigits) {
    const AfmCase& row = GetParam();
    EXPECT_EQ(IsValidAFM(QString::fromUtf8(row.text)), row.valid);
}

// 090000045: weighted sum 1160, remainder 5. 012345670: remainder 10, so the check digit is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidAFMTest,
    ::testing::Values(AfmCase{"Empty", "", true},
                      AfmCase{"Valid", "090000045", true},
                      AfmCase{"AnotherValid", "123456783", true},
                      AfmCase{"AllZeros", "000000000", true},
                      AfmCase{"WrongCheckDigit", "090000046", false},
                      AfmCase{"EightDigits", "12345678", false},
                      AfmCase{"RemainderTenWithZero", "012345670", true},
                      AfmCase{"RemainderTenWithOne", "012345671", false},
                      AfmCase{"LettersInFront", "EL090000045", true},
                      AfmCase{"DigitInFrontNotExamined", "7090000045", true},
                      AfmCase{"BlankInFront", " 090000045", true},
                      AfmCase{"LetterAmongTheDigits", "0900A0045", false},
                      AfmCase{"LetterAsCheckDigit", "09000004X", false},
                      AfmCase{"TrailingBlank", "090000045 ", false},
                      AfmCase{"GreekDigitLookalike", "09000004Ο", false}),
    [](const ::testing::TestParamInfo<AfmCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace korvel
