/*
 * Tests the comma-decimal number helpers. FormatNumber rounds half away from zero and writes a
 * decimal comma with thousands points, and FormatMoney appends a blank and the euro sign.
 * RoundToField gives the double that a field with the given decimals shows. ParseNumber and
 * ParseInteger read text that uses a decimal comma and refuse points. TrimTrailingZeros removes
 * surplus zeros from already formatted text. A value that rounds to zero is shown without a minus.
 */
#include "common/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace korvel {
namespace {

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// For example, 999.995 at two decimals rounds to 1000,00, and the carry opens a new thousands
// group: 1.000,00. -0.004 rounds to zero and prints 0,00 without a minus. 2.5 gives 3, not the
// even 2.
TEST_P(FormatNumberTest, ShowsTheValueRoundedHalfAwayFromZero) {
    const FormatCase& row = GetParam();
    EXPECT_EQ(FormatNumber(row.value, row.decimals), QString::fromUtf8(row.expected));
}

// Values whose binary form lies just below the half (1.005 is 1.00499999999999989…) still round
// up, because the rounding starts from the value's 15 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(
        FormatCase{"HalfBelowInBinary", 1.005, 2, "1,01"},
        FormatCase{"HalfBelowInBinaryTwo", 2.675, 2, "2,68"},
        FormatCase{"HalfBelowInBinarySmall", 0.285, 2, "0,29"},
        FormatCase{"NegativeHalfAwayFromZero", -2.675, 2, "-2,68"},
        FormatCase{"NegativeOneCent", -0.005, 2, "-0,01"},
        FormatCase{"NegativeRoundingToZeroHasNoMinus", -0.004, 2, "0,00"},
        FormatCase{"NegativeRoundingToZeroWithoutDecimals", -0.4, 0, "0"},
        FormatCase{"Zero", 0.0, 2, "0,00"},
        FormatCase{"NegativeZero", -0.0, 2, "0,00"},
        FormatCase{"BelowTheLastDecimal", 0.0004, 2, "0,00"},
        FormatCase{"RoundsUpFromBelowTheFirstDecimal", 0.006, 2, "0,01"},
        FormatCase{"HalfUpWithoutDecimals", 0.5, 0, "1"},
        FormatCase{"HalfNotToEven", 2.5, 0, "3"},
        FormatCase{"NegativeHalfWithoutDecimals", -0.5, 0, "-1"},
        FormatCase{"ThousandsPoints", 1234567.891, 2, "1.234.567,89"},
        FormatCase{"CarryIntoANewGroup", 999.995, 2, "1.000,00"},
        FormatCase{"CarryIntoANewDigit", 9.999, 2, "10,00"},
        FormatCase{"NegativeWithPoints", -1234567.5, 1, "-1.234.567,5"},
        FormatCase{"ExactlyThreeDigits", 123.0, 2, "123,00"},
        FormatCase{"FourDecimals", 1234.5, 4, "1.234,5000"},
        FormatCase{"FourDecimalsRounded", 1.23456, 4, "1,2346"},
        FormatCase{"FloatingSumNoise", 0.1 + 0.2, 2, "0,30"},
        FormatCase{"FifteenSignificantDigits", 123456789012.345, 2, "123.456.789.012,35"},
        FormatCase{"BeyondFifteenDigitsPaddedWithZeros", 1e20, 2,
                   "100.000.000.000.000.000.000,00"},
        FormatCase{"TinyValue", 1e-300, 2, "0,00"}),
    [](const ::testing::TestParamInfo<FormatCase>& tested) { return tested.param.name; });

TEST(FormatMoneyTest, AddsTheEuroSignAfterABlank) {
    // The money text is the two-decimal FormatNumber text, so its rounding and the missing minus
    // on zero carry over: -0.001 gives 0,00 €.
    EXPECT_EQ(FormatMoney(1234.5), QStringLiteral("1.234,50 €"));
    EXPECT_EQ(FormatMoney(2.675), QStringLiteral("2,68 €"));
    EXPECT_EQ(FormatMoney(-0.001), QStringLiteral("0,00 €"));
    EXPECT_EQ(FormatMoney(-1500), QStringLiteral("-1.500,00 €"));
}

TEST(RoundToFieldTest, KeepsTheValueTheFieldShows) {
    struct Row {
        double value;
        int decimals;
        double expected;
    };
    // Each row also checks that formatting the rounded value gives the same text as formatting the
    // raw one, so storing what a field shows cannot change it. 1e20 is already whole at two
    // decimals and comes back unchanged.
    for (const Row& row : {Row{2.675, 2, 2.68}, Row{1.005, 2, 1.01}, Row{-1.005, 2, -1.01},
                           Row{1234.5678, 2, 1234.57}, Row{0.5, 0, 1.0}, Row{1.23456, 4, 1.2346},
                           Row{1e20, 2, 1e20}}) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(RoundToField(row.value, row.decimals), row.expected);
        EXPECT_EQ(FormatNumber(RoundToField(row.value, row.decimals), row.decimals),
                  FormatNumber(row.value, row.decimals));
    }
    // 0.0 == -0.0 holds in C++, so the sign bit is checked separately to prove that a negative
    // value rounding to zero comes back as +0.0.
    const double roundedToZero = RoundToField(-0.004, 2);
    EXPECT_EQ(roundedToZero, 0.0);
    EXPECT_FALSE(std::signbit(roundedToZero));
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheSystemsNumberFormat) {
    const ParseCase& row = GetParam();
    EXPECT_EQ(ParseNumber(QString::fromUtf8(row.text)), row.expected);
}

// Only a comma separates decimals: any point, including a thousands point, is refused. Blanks may
// surround the number but not split it. An exponent after a comma mantissa is read, so 1,5E-2
// gives 0.015, while a result too large for a double, such as 1e999, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(ParseCase{"DecimalComma", "1234,5", 1234.5},
                      ParseCase{"Whole", "42", 42.0},
                      ParseCase{"Negative", "-12,25", -12.25},
                      ParseCase{"PlusSign", "+3", 3.0},
                      ParseCase{"SurroundingBlanks", "  12,5  ", 12.5},
                      ParseCase{"NoIntegerDigits", ",5", 0.5},
                      ParseCase{"NegativeNoIntegerDigits", "-,5", -0.5},
                      ParseCase{"NoDecimalDigits", "5,", 5.0},
                      ParseCase{"Exponent", "1e3", 1000.0},
                      ParseCase{"ExponentWithCommaAndSign", "1,5E-2", 0.015},
                      ParseCase{"ThousandsPointsRefused", "1.234,50", std::nullopt},
                      ParseCase{"PointIsNotTheDecimalSeparator", "1.5", std::nullopt},
                      ParseCase{"Empty", "", std::nullopt},
                      ParseCase{"OnlyBlanks", "   ", std::nullopt},
                      ParseCase{"OnlyMinus", "-", std::nullopt},
                      ParseCase{"OnlyComma", ",", std::nullopt},
                      ParseCase{"TwoCommas", "1,2,3", std::nullopt},
                      ParseCase{"BlankInside", "1 2", std::nullopt},
                      ParseCase{"TrailingJunk", "12a", std::nullopt},
                      ParseCase{"Letters", "abc", std::nullopt},
                      ParseCase{"ExponentWithoutDigits", "1e", std::nullopt},
                      ParseCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
                      ParseCase{"ExponentAlone", "e5", std::nullopt},
                      ParseCase{"Overflow", "1e999", std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& tested) { return tested.param.name; });

// Surrounding blanks are accepted, along with the whole int range up to 2147483647. One more
// overflows and gives nullopt, as do a comma, an inner minus and empty text.
TEST(ParseIntegerTest, ReadsWholeNumbersOnly) {
    EXPECT_EQ(ParseInteger(QStringLiteral("42")), 42);
    EXPECT_EQ(ParseInteger(QStringLiteral("-7")), -7);
    EXPECT_EQ(ParseInteger(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ParseInteger(QStringLiteral("2147483647")), std::numeric_limits<int>::max());
    EXPECT_EQ(ParseInteger(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(ParseInteger(QStringLiteral("1,5")), std::nullopt);
    EXPECT_EQ(ParseInteger(QStringLiteral("1-2")), std::nullopt);
    EXPECT_EQ(ParseInteger(QString()), std::nullopt);
}

TEST(TrimTrailingZerosTest, RemovesAtMostTheGivenCountAndNeverTheComma) {
    struct Row {
        const char* formatted;
        int count;
        const char* expected;
    };
    // Only zeros after the comma are removed, and at most count of them: 1,0000 with 2 gives 1,00.
    // Any other digit stops the trim, and a count of 0 changes nothing. Text without a comma, such
    // as 100 or 1.000, is left alone, so a thousands point is never mistaken for the comma.
    for (const Row& row : {Row{"1,2500", 2, "1,25"}, Row{"1,2340", 2, "1,234"},
                           Row{"1,2345", 2, "1,2345"}, Row{"1,0000", 2, "1,00"},
                           Row{"1.000,5000", 2, "1.000,50"}, Row{"1,2500", 0, "1,2500"},
                           Row{"100", 2, "100"}, Row{"1.000", 2, "1.000"}}) {
        SCOPED_TRACE(row.formatted);
        EXPECT_EQ(TrimTrailingZeros(QString::fromUtf8(row.formatted), row.count),
                  QString::fromUtf8(row.expected));
    }
}

}  // namespace
}  // namespace korvel
