/*
 * Checks the special ΣΟ rules row by row. Each row gives a special case, the answers, the ΣΟ
 * expected and, for some cases, the ΣΟ the worksheet should use. FlagA and FlagB build the two
 * kinds of case, one carrying a current value and the other a base. QuestionsFor is checked
 * separately for which questions each area code asks.
 */
#include "special/SpecialSoCase.h"

#include <gtest/gtest.h>

namespace korvel::special {
namespace {

struct SpecialSoRow {
    const char* name;
    SpecialSoCase specialCase;
    SpecialSoAnswers answers;
    double so;
    // An empty worksheetSo means the result must carry none, so presence is compared before the
    // value.
    std::optional<double> worksheetSo;
};

class SpecialSoRules : public ::testing::TestWithParam<SpecialSoRow> {};

TEST_P(SpecialSoRules, GiveTheRuleValue) {
    const SpecialSoRow& row = GetParam();
    const SpecialSoResult result = EvaluateSpecialSo(row.specialCase, row.answers);
    EXPECT_DOUBLE_EQ(result.so, row.so);
    EXPECT_EQ(result.worksheetSo.has_value(), row.worksheetSo.has_value());
    if (result.worksheetSo && row.worksheetSo) {
        EXPECT_DOUBLE_EQ(*result.worksheetSo, *row.worksheetSo);
    }
}

// Sets the first flag and keeps the current value, with the base at 0.
SpecialSoCase FlagA(int asCode, const char* zone = "Α", double current = 0.0) {
    return {asCode, QString::fromUtf8(zone), true, false, current, 0.0};
}
// Sets the second flag and keeps the base, with the current value at 0.
SpecialSoCase FlagB(int asCode, const char* zone, double base = 0.0) {
    return {asCode, QString::fromUtf8(zone), false, true, 0.0, base};
}

// The 10331 rows rise by 0,04 from 550 to 1100 and again to 1650, while 551 stays at 0,10. The
// zone Γ row keeps its current 0.4 as both results.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialSoRules,
    ::testing::Values(
        SpecialSoRow{"10331 up to 550", FlagA(10331), {550, false, false, false}, 0.10, {}},
        SpecialSoRow{
            "10331 at 551 rounds to 0.10", FlagA(10331), {551, false, false, false}, 0.10, {}},
        SpecialSoRow{"10331 at 1100", FlagA(10331), {1100, false, false, false}, 0.14, {}},
        SpecialSoRow{"10331 at 1650", FlagA(10331), {1650, false, false, false}, 0.18, {}},
        SpecialSoRow{"769 second regularity", FlagA(769), {0, false, false, true}, 0.55, 0.55},
        SpecialSoRow{"769 first regularity", FlagA(769), {0, false, true, false}, 0.50, 0.50},
        SpecialSoRow{"769 without a tick", FlagA(769), {0, false, false, false}, 0.0, 0.0},
        SpecialSoRow{"768 zone Β", FlagA(768, "Β"), {0, false, false, true}, 0.75, 0.75},
        SpecialSoRow{"770 zone Α", FlagA(770, "ΑΑ"), {0, false, true, false}, 0.60, 0.60},
        SpecialSoRow{
            "768 other zone unchanged", FlagA(768, "Γ", 0.4), {0, false, true, false}, 0.4, 0.4},
        SpecialSoRow{"145 zone Γ", FlagB(145, "Γ"), {900, false, false, false}, 0.70, {}},
        SpecialSoRow{"186 other zone", FlagB(186, "Β"), {0, false, false, false}, 0.65, {}},
        SpecialSoRow{"277 before 1923 without a base scales the zone value",
                     FlagB(277, "Α"),
                     {1000, true, false, false},
                     1.12,
                     0.80},
        SpecialSoRow{"145 before 1923 scales the base",
                     FlagB(145, "Β", 0.5),
                     {750, true, false, false},
                     0.6,
                     0.90},
        SpecialSoRow{"145 before 1923 small plot keeps the base",
                     FlagB(145, "Β", 0.5),
                     {500, true, false, false},
                     0.5,
                     0.90}),
    [](const ::testing::TestParamInfo<SpecialSoRow>& param) {
        // gtest accepts only letters, digits and underscores in test names, so the descriptive row
        // names cannot be used and the index is used instead.
        return "Case" + std::to_string(param.index);
    });

// 10331 asks only the surface, 769 only the regularity with its captions, and a FlagB case asks
// both the surface and the before-1923 question.
TEST(SpecialSoQuestions, FollowTheAreaCode) {
    const SpecialSoQuestions bySize = QuestionsFor(FlagA(10331));
    EXPECT_TRUE(bySize.surface);
    EXPECT_FALSE(bySize.regularity);
    const SpecialSoQuestions byRegularity = QuestionsFor(FlagA(769));
    EXPECT_FALSE(byRegularity.surface);
    EXPECT_TRUE(byRegularity.regularity);
    EXPECT_EQ(byRegularity.regularFirstCaption,
              QStringLiteral("Η αρτιότητα είναι 500 τ.μ. (συνεκ. τμήμα)"));
    EXPECT_EQ(QuestionsFor(FlagA(768)).regularSecondCaption,
              QStringLiteral("Η αρτιότητα είναι 2000 τ.μ. (μη συνεκ. τμήμα)"));
    const SpecialSoQuestions byAge = QuestionsFor(FlagB(145, "Α"));
    EXPECT_TRUE(byAge.surface);
    EXPECT_TRUE(byAge.before1923);
}

}  // namespace
}  // namespace korvel::special
