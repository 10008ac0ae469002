/*
 * Tests three date helpers on fixed-width text. SwapDateOrder turns year/month/day into
 * day/month/year and back, purely by position. NormaliseDate zero-pads a valid day/month/year date
 * and returns empty text for any impossible, incomplete or non-numeric one. BuildingAge counts
 * whole years between a permit date and a calculation date. It gives zero when either date is
 * missing or holds a blank, and when the count would be negative. Each parameterised case carries
 * a name that gtest uses as the test's suffix, so names must stay unique.
 */
#include "common/Dates.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(SwapDateOrderTest, TurnsEitherOrderIntoTheOther) {
    struct Row {
        const char* text;
        const char* expected;
    };
    for (const Row& row : {Row{"2021/02/01", "01/02/2021"}, Row{"01/02/2021", "2021/02/01"},
                           Row{"", ""},
                           // Purely by position: blanks and one-digit parts travel as they are.
                           Row{"1 /2 /2021", "2021/2 /1 "}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SwapDateOrder(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected));
    }
    // Swapping twice restores a stored year/month/day date, so a value shown in day/month/year
    // form can be stored back unchanged.
    const QString stored = QStringLiteral("1999/12/31");
    EXPECT_EQ(SwapDateOrder(SwapDateOrder(stored)), stored);
}

struct NormaliseCase {
    const char* name;
    const char* text;
    const char* expected;
};

class NormaliseDateTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseDateTest, PadsAValidDateAndEmptiesAnyOther) {
    const NormaliseCase& row = GetParam();
    EXPECT_EQ(NormaliseDate(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected));
}

// Leap years follow the Gregorian rule: 2020 and 2000 allow 29 February, while 2021 and 1900 do
// not. A year of 0000, a three-digit year, a part made only of blanks or a part with letters
// empties the result rather than being padded.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseDateTest,
    ::testing::Values(NormaliseCase{"Valid", "31/12/2021", "31/12/2021"},
                      NormaliseCase{"OneDigitDayAndMonth", "1 /2 /2021", "01/02/2021"},
                      NormaliseCase{"LeadingBlanks", " 1/ 2/2021", "01/02/2021"},
                      NormaliseCase{"ThirtyFirstOfFebruary", "31/02/2021", ""},
                      NormaliseCase{"ThirtyFirstOfApril", "31/04/2021", ""},
                      NormaliseCase{"LeapYear", "29/02/2020", "29/02/2020"},
                      NormaliseCase{"NotALeapYear", "29/02/2021", ""},
                      NormaliseCase{"CenturyNotLeap", "29/02/1900", ""},
                      NormaliseCase{"FourHundredLeap", "29/02/2000", "29/02/2000"},
                      NormaliseCase{"DayZero", "00/01/2021", ""},
                      NormaliseCase{"MonthThirteen", "01/13/2021", ""},
                      NormaliseCase{"YearZero", "01/01/0000", ""},
                      NormaliseCase{"ShortYear", "01/01/202 ", ""},
                      NormaliseCase{"MissingDay", "  /01/2021", ""},
                      NormaliseCase{"MissingMonth", "01/  /2021", ""},
                      NormaliseCase{"MissingYear", "01/01/    ", ""},
                      NormaliseCase{"Empty", "", ""},
                      NormaliseCase{"Letters", "ab/01/2021", ""}),
    [](const ::testing::TestParamInfo<NormaliseCase>& tested) { return tested.param.name; });

// Both dates are day/month/year text; expected is the age in whole years.
struct AgeCase {
    const char* name;
    const char* calculationDate;
    const char* permitDate;
    int expected;
};

class BuildingAgeTest : public ::testing::TestWithParam<AgeCase> {};

// The cases show the rule: start from base. Add one when m is above 6, or when m is 6 and the
// calculation day is later than the permit day. Take one when m is below −6, or when m is −6 and
// the calculation day is earlier. Never go below zero. For example, 20/10/2010 against 15/03/2000
// gives Y 10, base 8 and m 7, so 9. 15/03/2010 against 15/10/2008 gives base 0 and m −7, so −1,
// clamped to 0.
TEST_P(BuildingAgeTest, CountsWholeYearsFromThePermit) {
    const AgeCase& row = GetParam();
    EXPECT_EQ(BuildingAge(QString::fromUtf8(row.calculationDate), QString::fromUtf8(row.permitDate)),
              row.expected);
}

// Y is the difference of the years (base = Y − 2), m that of the months.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingAgeTest,
    ::testing::Values(
        AgeCase{"SevenMonthsLater", "20/10/2010", "15/03/2000", 9},
        AgeCase{"SameMonth", "10/03/2010", "15/03/2000", 8},
        AgeCase{"OneYearApart", "15/04/2010", "20/10/2009", 0},
        AgeCase{"TwoYearsSixMonthsDayAfter", "11/07/2010", "10/01/2008", 1},
        AgeCase{"TwoYearsSixMonthsSameDay", "10/07/2010", "10/01/2008", 0},
        AgeCase{"TwoYearsSixMonthsDayBefore", "09/07/2010", "10/01/2008", 0},
        AgeCase{"FiveMonthsLater", "30/06/2010", "01/01/2000", 8},
        AgeCase{"SevenMonthsEarlier", "15/03/2010", "15/10/2000", 7},
        AgeCase{"SixMonthsEarlierDayBefore", "14/03/2010", "15/09/2000", 7},
        AgeCase{"SixMonthsEarlierSameDay", "15/03/2010", "15/09/2000", 8},
        AgeCase{"SixMonthsEarlierDayAfter", "16/03/2010", "15/09/2000", 8},
        AgeCase{"FiveMonthsEarlier", "01/01/2010", "30/06/2000", 8},
        AgeCase{"NegativeAgeBecomesZero", "15/03/2010", "15/10/2008", 0},
        AgeCase{"PermitAfterCalculation", "15/03/2010", "15/03/2015", 0},
        AgeCase{"NoCalculationDate", "", "15/03/2000", 0},
        AgeCase{"NoPermitDate", "15/03/2010", "", 0},
        AgeCase{"BlankInPermitDate", "15/03/2010", "1 /03/2000", 0}),
    [](const ::testing::TestParamInfo<AgeCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace korvel
