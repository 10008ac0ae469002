/*
 * Pins down the text routines used for typed search text and amounts. GreekUpperChar and
 * GreekUpperText turn keystrokes into Greek capitals, and GroupThousands puts points into the
 * integer part of a comma-decimal amount. RemoveDots, PadRight and TextBeforeStar are checked with
 * direct expectations.
 */
#include "common/TextRoutines.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(GreekUpperCharTest, MapsLatinKeysAndGreekSmallLettersToGreekCapitals) {
    struct Row {
        char16_t typed;
        char16_t expected;
    };
    // So u gives Θ, j gives Ξ and w gives Σ, and capitals map like small letters; q and Q stay as
    // they are, as do accented capitals and ϊ.
    for (const Row& row : {// Latin small and capital letters by the Greek keyboard layout.
                           Row{u'a', u'Α'}, Row{u'u', u'Θ'}, Row{u'j', u'Ξ'}, Row{u'c', u'Ψ'},
                           Row{u'v', u'Ω'}, Row{u'w', u'Σ'}, Row{u'A', u'Α'}, Row{u'U', u'Θ'},
                           Row{u'W', u'Σ'},
                           // Greek small letters, final sigma and accented vowels.
                           Row{u'λ', u'Λ'}, Row{u'ς', u'Σ'}, Row{u'ά', u'Α'}, Row{u'έ', u'Ε'},
                           Row{u'ί', u'Ι'}, Row{u'ύ', u'Υ'}, Row{u'ώ', u'Ω'},
                           // Everything else unchanged.
                           Row{u'q', u'q'}, Row{u'Q', u'Q'}, Row{u'Σ', u'Σ'}, Row{u'Ά', u'Ά'},
                           Row{u'ϊ', u'ϊ'}, Row{u'5', u'5'}, Row{u' ', u' '}, Row{u'*', u'*'}}) {
        // Names the failing character in the gtest output, since the whole loop runs as one test.
        SCOPED_TRACE(QString(QChar(row.typed)).toStdString());
        EXPECT_EQ(GreekUpperChar(QChar(row.typed)), QChar(row.expected));
    }
}

TEST(GreekUpperCharTest, AppliesToAWholeSearchText) {
    EXPECT_EQ(GreekUpperText(QStringLiteral("auhna 12")), QStringLiteral("ΑΘΗΝΑ 12"));
    // Final sigma and the accented small alpha both end up as plain capitals: ς gives Σ and ά
    // gives Α.
    EXPECT_EQ(GreekUpperText(QStringLiteral("Πειραιάς")), QStringLiteral("ΠΕΙΡΑΙΑΣ"));
}

struct GroupCase {
    const char* name;
    const char* text;
    const char* expected;
};

class GroupThousandsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupThousandsTest, InsertsPointsInFrontOfFullGroups) {
    const GroupCase& row = GetParam();
    EXPECT_EQ(GroupThousands(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected));
}

// Only an integer part of up to 15 characters, minus sign included, is grouped; 16 digits come
// back as they are. The decimal part is cut to nine characters, so ,1234567890123 becomes
// ,123456789, and a minus never gets a point after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupThousandsTest,
    ::testing::Values(
        GroupCase{"FourPoints", "1234567890123,45", "1.234.567.890.123,45"},
        GroupCase{"Negative", "-1234567,5", "-1.234.567,5"},
        GroupCase{"NegativeThreeDigits", "-123", "-123"},
        GroupCase{"NegativeSixDigits", "-123456", "-123.456"},
        GroupCase{"ThreeDigits", "123", "123"},
        GroupCase{"FourDigits", "1234", "1.234"},
        GroupCase{"SixDigits", "123456,00", "123.456,00"},
        GroupCase{"FifteenCharacters", "123456789012345", "123.456.789.012.345"},
        GroupCase{"FifteenCharactersWithMinus", "-12345678901234", "-12.345.678.901.234"},
        GroupCase{"SixteenCharactersUngrouped", "1234567890123456,5", "1234567890123456,5"},
        GroupCase{"DecimalPartCutToNineCharacters", "1234,1234567890123", "1.234,123456789"},
        GroupCase{"OnlyDecimalPart", ",5", ",5"},
        GroupCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<GroupCase>& tested) { return tested.param.name; });

TEST(TextHelpersTest, RemoveDotsPadRightAndTextBeforeStar) {
    EXPECT_EQ(RemoveDots(QStringLiteral("1.234.567,89")), QStringLiteral("1234567,89"));
    EXPECT_EQ(RemoveDots(QStringLiteral("12,5")), QStringLiteral("12,5"));

    EXPECT_EQ(PadRight(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
    EXPECT_EQ(PadRight(QString(), 0), QString());
    // PadRight never goes beyond 255 characters and never cuts a longer text.
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 300).size(), 255);

    EXPECT_EQ(TextBeforeStar(QStringLiteral("ΑΘΗΝΑ*12")), QStringLiteral("ΑΘΗΝΑ"));
    EXPECT_EQ(TextBeforeStar(QStringLiteral("a*b*c")), QStringLiteral("a"));
    EXPECT_EQ(TextBeforeStar(QStringLiteral("*x")), QString());
    EXPECT_EQ(TextBeforeStar(QStringLiteral("no star")), QStringLiteral("no star"));
    EXPECT_EQ(TextBeforeStar(QString()), QString());
}

}  // namespace
}  // namespace korvel
