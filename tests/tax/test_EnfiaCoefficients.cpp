/*
 * Checks the Enfia coefficient helpers against fixed tables: the age, floor and frontage
 * coefficients, the count of frontage marks, and the tenths of a right that an ownership code and
 * a birth year leave. Each table test loops over a local Row array and puts the row's inputs into
 * SCOPED_TRACE, so a failure names its row.
 */
#include "tax/EnfiaCoefficients.h"

#include <gtest/gtest.h>

namespace korvel::tax {
namespace {

// Age is the tax year minus the permit year, so a later permit lands in the youngest band. Up to 4
// years gives 1.25, then one band per five years down to 1.05 at 20–25, then 1.00. Over a hundred
// years gives 0.60, while exactly a hundred (1930 in 2030) still gives 1.00. A pre-1930 permit
// under a hundred years gets 0.80.
TEST(TaxAgeCoefficient, BandsByYearsSincePermit) {
    struct Row {
        int taxYear;
        int permitYear;
        double expected;
    };
    const Row rows[] = {
        {2020, 2025, 1.25},
        {2020, 2020, 1.25},
        {2020, 2016, 1.25},
        {2020, 2015, 1.20},
        {2020, 2011, 1.20},
        {2020, 2010, 1.15},
        {2020, 2006, 1.15},
        {2020, 2005, 1.10},
        {2020, 2001, 1.10},
        {2020, 2000, 1.05},
        {2020, 1995, 1.05},
        {2020, 1994, 1.00},
        {2030, 1930, 1.00},
        {2031, 1930, 0.60},
        // Permitted before 1930: 0,80 while under a hundred years old.
        {2020, 1929, 0.80},
        {2028, 1929, 0.80},
        {2029, 1929, 1.00},
        {2030, 1929, 0.60},
        {2020, 1900, 0.60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.taxYear << " permit " << row.permitYear);
        EXPECT_EQ(TaxAgeCoefficient(row.taxYear, row.permitYear), row.expected);
    }
}

// A basement is -1 with a Greek Υ or a Latin Y and gives 0.98. Ground and first floor give 1.00,
// floors 2–3 give 1.01, 4–5 give 1.02, and 1.03 applies from 6 up. Category 2 stays at 1.00 on any
// floor.
TEST(TaxFloorCoefficient, ByFloorTextAndNumber) {
    struct Row {
        int category;
        int floorNumber;
        const char* floorText;
        double expected;
    };
    const Row rows[] = {
        {1, -1, "Υ", 0.98},
        {1, -1, "Y", 0.98},
        {3, -1, "Υ", 0.98},
        {5, -1, "Υ", 0.98},
        {1, 0, "", 1.00},
        {1, 0, "0", 1.00},
        {1, 1, "1", 1.00},
        {1, 2, "2", 1.01},
        {1, 3, "3", 1.01},
        {6, 4, "4", 1.02},
        {1, 5, "5", 1.02},
        {1, 6, "6", 1.03},
        {1, 12, "12", 1.03},
        // A detached house has no floor coefficient.
        {2, -1, "Υ", 1.00},
        {2, 6, "6", 1.00},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.category << " floor " << row.floorText);
        EXPECT_EQ(
            TaxFloorCoefficient(row.category, row.floorNumber, QString::fromUtf8(row.floorText)),
            row.expected);
    }
}

// A non-zero count decides alone, so 1 gives 1.01 even with three marks. Only a count of 0 falls
// back to the marks: 1.01 for one and 1.02 for two or more.
TEST(TaxFrontageCoefficient, CountFirstThenMarks) {
    struct Row {
        int frontageCount;
        int markedFrontages;
        double expected;
    };
    const Row rows[] = {
        {0, 0, 1.00}, {0, 1, 1.01}, {0, 2, 1.02}, {0, 4, 1.02},
        {1, 0, 1.01}, {1, 3, 1.01}, {2, 0, 1.02}, {6, 4, 1.02},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frontageCount << "/" << row.markedFrontages);
        EXPECT_EQ(TaxFrontageCoefficient(row.frontageCount, row.markedFrontages), row.expected);
    }
}

TEST(FrontageMarks, OnlyNonEmptyMarksCount) {
    EXPECT_EQ(MarkedFrontages({}), 0);
    // Empty strings are skipped, so two of the four entries count.
    EXPECT_EQ(MarkedFrontages({QStringLiteral("X"), QString(), QStringLiteral("X"), QString()}), 2);
    EXPECT_EQ(PlotTaxFrontageCoefficient(0), 0.80);
    EXPECT_EQ(PlotTaxFrontageCoefficient(1), 1.00);
    EXPECT_EQ(PlotTaxFrontageCoefficient(3), 1.08);
    EXPECT_EQ(DetachedHouseCoefficient(2), 1.02);
    EXPECT_EQ(DetachedHouseCoefficient(1), 1.00);
}

// In 2024, codes 1 and 5 keep ten tenths. Codes 3 and 4 give 8 for ΝΠ or an age up to 20, then one
// less per further decade down to 1 from 81: born 1964 is 60 and keeps 4. Code 2 takes ten minus
// that (6 for 1964), but 0 for an empty birth year where code 3 gives 10.
TEST(OwnerTenths, ByOwnershipCodeAndUsufructuaryAge) {
    struct Row {
        int ownershipCode;
        const char* birthYear;
        int expected;
    };
    // Tax year 2024.
    const Row rows[] = {
        {1, "", 10},    {1, "1950", 10}, {5, "", 10},    {5, "1950", 10}, {3, "", 10},
        {3, "ΝΠ", 8},   {3, "Ν.Π.", 8},  {3, "2010", 8}, {3, "2004", 8},  {3, "2003", 7},
        {3, "1994", 7}, {3, "1993", 6},  {3, "1984", 6}, {3, "1983", 5},  {3, "1974", 5},
        {3, "1973", 4}, {3, "1964", 4},  {3, "1963", 3}, {3, "1954", 3},  {3, "1953", 2},
        {3, "1944", 2}, {3, "1943", 1},  {3, "1920", 1}, {2, "", 0},      {2, "ΝΠ", 2},
        {2, "Ν.Π.", 2}, {2, "2004", 2},  {2, "1964", 6}, {2, "1943", 9},  {4, "ΝΠ", 8},
        {4, "", 10},    {4, "1979", 5},  {4, "1943", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "code " << row.ownershipCode << " born " << row.birthYear);
        EXPECT_EQ(OwnerTenths(row.ownershipCode, QString::fromUtf8(row.birthYear), 2024),
                  row.expected);
    }
}

TEST(ReduceToOwnersRight, ShareThenTenths) {
    EXPECT_DOUBLE_EQ(ReduceToOwnersRight(1000, 100, 1, u"", 2024), 1000);
    EXPECT_DOUBLE_EQ(ReduceToOwnersRight(1000, 50, 1, u"", 2024), 500);
    // The share scales first and the tenths after: 1000 × 25 % × 4/10 = 100.
    EXPECT_DOUBLE_EQ(ReduceToOwnersRight(1000, 25, 3, u"1964", 2024), 100);
    EXPECT_DOUBLE_EQ(ReduceToOwnersRight(1000, 100, 2, u"ΝΠ", 2024), 200);
}

}  // namespace
}  // namespace korvel::tax
