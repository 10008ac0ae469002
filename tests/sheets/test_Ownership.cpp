/*
 * Checks the ownership helpers against tables of inputs and expected results: how a share text
 * becomes numerator, denominator and fraction, how the usufructuary's age is counted, the
 * bare-ownership and usufruct bands by age, the labels of ownership kinds, and a value's part for
 * a share, kind and age.
 */
#include "sheets/Ownership.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

struct ShareCase {
    const char* text;
    double numerator;
    double denominator;
    double fraction;
};

TEST(OwnershipShareTest, ReadsFractionsPercentAndZeroDenominator) {
    // A plain number is a percent over 100 and a decimal comma is read, so 33,5 gives 0.335; 0/0
    // and 2/ fall back to 0 over 1, and empty or non-numeric text to 0 over 100.
    const ShareCase cases[] = {
        {"100", 100, 100, 1.0}, {"50", 50, 100, 0.5},       {"1/3", 1, 3, 1.0 / 3.0},
        {"0/0", 0, 1, 0.0},     {"33,5", 33.5, 100, 0.335}, {"", 0, 100, 0.0},
        {"abc", 0, 100, 0.0},   {"2/", 0, 1, 0.0},
    };
    for (const ShareCase& c : cases) {
        const OwnershipFraction share = OwnershipShare(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(share.numerator, c.numerator) << c.text;
        EXPECT_DOUBLE_EQ(share.denominator, c.denominator) << c.text;
        EXPECT_DOUBLE_EQ(share.fraction(), c.fraction) << c.text;
    }
    EXPECT_TRUE(OwnershipShare(QStringLiteral("0/0")).text.isEmpty());
}

// Dates are DD/MM/YYYY here; the age is the difference of years, plus one only once the birthday
// has passed, so 2024 − 1950 = 74 becomes 75 from 02/06.
TEST(UsufructAgeTest, CountsTheYearOfLifeInProgress) {
    const struct {
        const char* calculation;
        const char* birth;
        int age;
    } cases[] = {
        {"02/06/2024", "01/06/1950", 75},  // the day after the birthday
        {"01/06/2024", "01/06/1950", 74},  // on the birthday
        {"01/07/2024", "01/06/1950", 75},
        {"31/05/2024", "01/06/1950", 74},
        {"01/01/2020", "01/01/2021", 0},  // born after the calculation year
        {"", "01/06/1950", 0},
        {"01/06/2024", "", 0},
        {"01/06/2024", "01/06/19 0", 0},  // a blank in the birth date
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsufructAge(QString::fromUtf8(c.calculation), QString::fromUtf8(c.birth)), c.age)
            << c.calculation << " " << c.birth;
    }
}

TEST(UsufructFractionTest, BandsForBareOwnershipAndUsufruct) {
    const struct {
        int age;
        double bare;
        double usufruct;
    } cases[] = {{0, 0.2, 0.8},  {20, 0.2, 0.8}, {21, 0.3, 0.7}, {30, 0.3, 0.7},
                 {31, 0.4, 0.6}, {50, 0.5, 0.5}, {51, 0.6, 0.4}, {70, 0.7, 0.3},
                 {75, 0.8, 0.2}, {80, 0.8, 0.2}, {81, 0.9, 0.1}, {-1, 0.9, 0.1}};
    // Kind 1 takes the bare-ownership band and kinds 2 to 4 its complement; the shown ages step by
    // 0.1 from 0.2 at 20 or less to 0.9 at 81, and −1 lands in that last band.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(UsufructFraction(1, c.age), c.bare) << c.age;
        for (int kind : {2, 3, 4}) {
            EXPECT_DOUBLE_EQ(UsufructFraction(kind, c.age), c.usufruct) << c.age << " " << kind;
        }
    }
}

TEST(OwnershipLabelTest, MarksTheFirstThreeKinds) {
    EXPECT_EQ(OwnershipLabel(QStringLiteral("0")), QStringLiteral("(Π.Κ.)"));
    EXPECT_EQ(OwnershipLabel(QStringLiteral("1")), QStringLiteral("(Ψ.Κ.)"));
    EXPECT_EQ(OwnershipLabel(QStringLiteral("2")), QStringLiteral("(Επικαρπία)"));
    EXPECT_EQ(OwnershipLabel(QStringLiteral("3")), QString());
    EXPECT_EQ(OwnershipLabel(QString()), QString());
}

TEST(ShareValueTest, ShareTimesUsufructFraction) {
    // Kind 0 takes the whole share: 90000 × 1/3 = 30000, 90000 × 50/100 = 45000, and 0/0 gives
    // nothing.
    EXPECT_DOUBLE_EQ(ShareValue(90000, QStringLiteral("1/3"), 0, 0), 30000);
    EXPECT_DOUBLE_EQ(ShareValue(90000, QStringLiteral("50"), 0, 0), 45000);
    EXPECT_DOUBLE_EQ(ShareValue(90000, QStringLiteral("0/0"), 0, 0), 0);
    // An empty age falls in the first band.
    EXPECT_DOUBLE_EQ(ShareValue(100000, QStringLiteral("100"), 2, 0), 80000);
    // Kind 1 at 75 takes 0.8 of 100000, the same as kind 2 at age 0.
    EXPECT_DOUBLE_EQ(ShareValue(100000, QStringLiteral("100"), 1, 75), 80000);
}

}  // namespace
}  // namespace korvel::sheets
