/*
 * Tests the pure functions behind the float edit field. FloatFieldKey filters each typed character
 * against the current text, and FloatFieldValue reads the text shown while editing.
 * LeaveFloatField turns the edited text into the display text and value held on leaving, and
 * SetFloatField builds the same pair for a value set from code. TypeAndLeaveFloatField feeds a
 * whole string through the key filter and then leaves. NumberFieldState pairs the shown text with
 * the value held.
 */
#include "common/NumberField.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel {
namespace {

TEST(FloatFieldKeyTest, TurnsAPointIntoACommaAndSwallowsOtherKeys) {
    struct Row {
        char16_t typed;
        const char* current;
        std::optional<QChar> expected;
    };
    // A point becomes a comma unless the text already has one, and '-' is accepted in empty text.
    // Letters, the exponent 'e', blanks, '+' and Greek letters give nullopt, meaning the key is
    // swallowed.
    for (const Row& row : {Row{u'.', "12", QChar(u',')}, Row{u',', "12", QChar(u',')},
                           Row{u',', "1,2", std::nullopt}, Row{u'.', "1,2", std::nullopt},
                           Row{u'-', "", QChar(u'-')}, Row{u'7', "1,2", QChar(u'7')},
                           Row{u'a', "", std::nullopt}, Row{u'e', "1", std::nullopt},
                           Row{u' ', "1", std::nullopt}, Row{u'+', "", std::nullopt},
                           Row{u'α', "", std::nullopt}}) {
        SCOPED_TRACE(QString(QChar(row.typed)).toStdString() + " after " + row.current);
        EXPECT_EQ(FloatFieldKey(QChar(row.typed), QString::fromUtf8(row.current)), row.expected);
    }
}

TEST(FloatFieldValueTest, ReadsTheTextWithoutThousandsPoints) {
    // Points are dropped as thousands separators before reading. Empty text and a lone minus read
    // as zero, while other unreadable text gives nullopt.
    EXPECT_EQ(FloatFieldValue(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(FloatFieldValue(QStringLiteral("-,5")), -0.5);
    EXPECT_EQ(FloatFieldValue(QString()), 0.0);
    EXPECT_EQ(FloatFieldValue(QStringLiteral("-")), 0.0);
    EXPECT_EQ(FloatFieldValue(QStringLiteral("1,2x")), std::nullopt);
}

struct LeaveCase {
    const char* name;
    const char* text;
    int decimals;
    const char* shown;
    double value;
};

class LeaveFloatFieldTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveFloatFieldTest, ShowsTheNumberFormatAndKeepsTheUnroundedValue) {
    const LeaveCase& row = GetParam();
    const std::optional<NumberFieldState> left =
        LeaveFloatField(QString::fromUtf8(row.text), row.decimals);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->text, QString::fromUtf8(row.shown));
    EXPECT_EQ(left->value, row.value);
}

// The value held keeps the text's full precision, not the rounding shown: 2,675 shows 2,68 but
// keeps 2.675. With four decimals, up to two trailing zeros are trimmed; with zero decimals, 2,5
// shows 3. -0,001 shows 0,00 without a minus but keeps -0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveFloatFieldTest,
    ::testing::Values(
        LeaveCase{"TwoDecimals", "1234,5", 2, "1.234,50", 1234.5},
        LeaveCase{"ValueNotRounded", "2,675", 2, "2,68", 2.675},
        LeaveCase{"TextWithThousandsPoints", "1.234,5", 2, "1.234,50", 1234.5},
        LeaveCase{"PointsOnlyReadAsThousands", "1.234", 2, "1.234,00", 1234.0},
        LeaveCase{"FourDecimalsTrimmedToTwo", "1,25", 4, "1,25", 1.25},
        LeaveCase{"FourDecimalsTrimmedToThree", "1,234", 4, "1,234", 1.234},
        LeaveCase{"FourDecimalsFull", "1,2345", 4, "1,2345", 1.2345},
        LeaveCase{"FourDecimalsRounded", "1,23456", 4, "1,2346", 1.23456},
        LeaveCase{"FourDecimalsWhole", "7", 4, "7,00", 7.0},
        LeaveCase{"ZeroDecimals", "2,5", 0, "3", 2.5},
        LeaveCase{"NegativeRoundingToZero", "-0,001", 2, "0,00", -0.001}),
    [](const ::testing::TestParamInfo<LeaveCase>& tested) { return tested.param.name; });

TEST(LeaveFloatFieldTest, UnreadableTextIsAConversionError) {
    // A lone minus is an error here, although FloatFieldValue reads it as zero. In 1.2.3,4,5 the
    // points are dropped as thousands points, which leaves two commas.
    for (const char* text : {"abc", "1,2,3", "-", "1-2", "1.2.3,4,5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LeaveFloatField(QString::fromUtf8(text), 2), std::nullopt);
    }
}

TEST(SetFloatFieldTest, ZeroIsEmptyAndTheValueIsWhatTheTextShows) {
    struct Row {
        double value;
        int decimals;
        const char* shown;
        double kept;
    };
    // Unlike LeaveFloatField, the value kept is the rounded one shown: 1234.567 keeps 1234.57, and
    // -0.001 keeps plain 0.0.
    for (const Row& row : {Row{0.0, 2, "", 0.0}, Row{1234.567, 2, "1.234,57", 1234.57},
                           Row{2.675, 2, "2,68", 2.68}, Row{1.25, 4, "1,25", 1.25},
                           Row{1.23456, 4, "1,2346", 1.2346}, Row{-1234.5, 2, "-1.234,50", -1234.5},
                           Row{-0.001, 2, "0,00", 0.0}}) {
        SCOPED_TRACE(row.value);
        const NumberFieldState state = SetFloatField(row.value, row.decimals);
        EXPECT_EQ(state.text, QString::fromUtf8(row.shown));
        EXPECT_EQ(state.value, row.kept);
    }
}

TEST(TypeAndLeaveFloatFieldTest, FiltersEveryKeyThenLeaves) {
    struct Row {
        const char* typed;
        int decimals;
        const char* shown;
        double value;
    };
    // Swallowed keys never reach the text. In 1.2.3 the second point would be a second comma, so
    // the text is 1,23. abc leaves empty text, which leaves as empty with value 0.
    for (const Row& row : {Row{"1234.5", 2, "1.234,50", 1234.5}, Row{"1,2,3", 2, "1,23", 1.23},
                           Row{"1.2.3", 2, "1,23", 1.23}, Row{"12abc3", 2, "123,00", 123.0},
                           Row{"", 2, "", 0.0}, Row{"abc", 2, "", 0.0},
                           Row{"1.2500", 4, "1,25", 1.25}}) {
        SCOPED_TRACE(row.typed);
        const std::optional<NumberFieldState> left =
            TypeAndLeaveFloatField(QString::fromUtf8(row.typed), row.decimals);
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(left->text, QString::fromUtf8(row.shown));
        EXPECT_EQ(left->value, row.value);
    }
    // A minus after a digit passes the filter, so the text 1-2 fails only on leaving.
    EXPECT_EQ(TypeAndLeaveFloatField(QStringLiteral("1-2"), 2), std::nullopt);
}

}  // namespace
}  // namespace korvel
