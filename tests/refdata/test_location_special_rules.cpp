/*
 * Checks the location rules case by case, using tables of cases. The first group covers which
 * entries an answer to the position question makes candidates, which candidate wins, and how
 * prerecorded answers read back. The second covers how a raw ΣΟ value or a negative marker becomes
 * a final ΣΟ, a request for one of two dialogs, or an unsettled outcome. Each table row goes
 * through the function under test and its results are compared field by field, with streamed text
 * or SCOPED_TRACE naming a failing row. The special-ΣΟ cases share one small rule set built inside
 * the test, and the two dialog functions are checked with direct calls.
 */
#include "refdata/PositionAnswers.h"
#include "refdata/SpecialSoRules.h"

#include <gtest/gtest.h>

namespace korvel::refdata::test {
namespace {

// One row for CandidateEntries: the mode, the answer given, and the entry numbers expected in that
// order.
struct CandidateCase {
    PositionMode mode;
    int answer;
    std::vector<int> candidates;
};

TEST(PositionAnswers, AnswerNamesItsCandidateEntries) {
    // Under six positions answer 6 lists all four entries and answer 5 lists 1, 3 and 4. An answer
    // outside the range, such as 4 under three positions or 0 under six, gives the same {1, 2} as
    // answer 1.
    const CandidateCase cases[] = {
        {PositionMode::ThreePositions, 1, {1, 2}},
        {PositionMode::ThreePositions, 2, {1, 3}},
        {PositionMode::ThreePositions, 3, {1, 2, 3}},
        {PositionMode::ThreePositions, 4, {1, 2}},  // out of range: as closed without a press
        {PositionMode::SixPositions, 1, {1, 2}},
        {PositionMode::SixPositions, 2, {1, 3}},
        {PositionMode::SixPositions, 3, {1, 4}},
        {PositionMode::SixPositions, 4, {1, 2, 3}},
        {PositionMode::SixPositions, 5, {1, 3, 4}},
        {PositionMode::SixPositions, 6, {1, 2, 3, 4}},
        {PositionMode::SixPositions, 0, {1, 2}},
    };
    for (const CandidateCase& row : cases) {
        // The row struct has no name, so the streamed position count and answer identify a failing
        // row.
        EXPECT_EQ(CandidateEntries(row.mode, row.answer), row.candidates)
            << PositionAnswerCount(row.mode) << " positions, answer " << row.answer;
    }
}

// One row for ChooseEntryByPosition: four entries, from which the answer picks the candidates, and
// the 1-based entry number expected to win.
struct ChoiceCase {
    const char* name;
    PositionMode mode;
    int answer;
    std::array<CandidateZone, 4> entries;
    int expected;
};

TEST(PositionAnswers, PriceThenSeThenLowerEntryWins) {
    // An empty brace initialiser gives the absent entry, which the last two rows show takes no
    // part.
    const CandidateZone a2500{true, 2500, 1.3};
    const CandidateZone b2500{true, 2500, 1.5};
    const CandidateZone c3000{true, 3000, 1.0};
    const CandidateZone absent{};
    // Answer 3 under three positions makes entries 1, 2 and 3 candidates, and entry 2's price of
    // 3000 beats both 2500 entries. Answer 2 gives {1, 3}, both at 2500, so the third value 1.5
    // beats 1.3 and entry 3 wins. Under six positions that third value is ignored, and answer 6
    // ties entries 2 and 4 at 3000, so the lower number, 2, wins. With nothing present the result
    // is 1.
    const ChoiceCase cases[] = {
        {"three: higher price", PositionMode::ThreePositions, 3, {a2500, c3000, b2500, absent}, 2},
        {"three: equal price, higher ΣΕ",
         PositionMode::ThreePositions,
         2,
         {a2500, c3000, b2500, absent},
         3},
        {"three: full tie keeps the lower",
         PositionMode::ThreePositions,
         1,
         {a2500, a2500, b2500, absent},
         1},
        {"six: ΣΕ does not count", PositionMode::SixPositions, 2, {a2500, c3000, b2500, c3000}, 1},
        {"six: both axes, dearest lowest",
         PositionMode::SixPositions,
         6,
         {a2500, c3000, b2500, c3000},
         2},
        {"six: right part", PositionMode::SixPositions, 3, {a2500, a2500, a2500, c3000}, 4},
        {"absent entries take no part",
         PositionMode::ThreePositions,
         3,
         {absent, absent, a2500, absent},
         3},
        {"nothing present", PositionMode::ThreePositions, 3, {absent, absent, absent, absent}, 1},
    };
    for (const ChoiceCase& row : cases) {
        EXPECT_EQ(ChooseEntryByPosition(row.mode, row.answer, row.entries), row.expected)
            << row.name;
    }
}

TEST(PositionAnswers, GivenAnswersDefaultToOne) {
    // A key with no answer reads as 1, and a stored 6 asked under three positions also reads as 1.
    GivenPositionAnswers answers({{2, 3}, {3, 6}});
    EXPECT_EQ(answers.AskPosition(2, PositionMode::ThreePositions), 3);
    EXPECT_EQ(answers.AskPosition(1, PositionMode::ThreePositions), 1);
    EXPECT_EQ(answers.AskPosition(3, PositionMode::SixPositions), 6);
    EXPECT_EQ(answers.AskPosition(3, PositionMode::ThreePositions), 1);
}

// One row for ApplySpecialSo: the raw ΣΟ or marker, the area code, the zone, the value compared
// against rule bounds and the block, then the four expected outcome fields.
struct SpecialSoCase {
    const char* name;
    double rawSo;
    int asCode;
    const char16_t* zone;
    double tsao;
    int block;
    double so;
    bool flagA;
    bool flagB;
    bool settled;
};

TEST(SpecialSo, MarkersFollowTheirRules) {
    // Read against the rule file header Marker, ASCode, Seq, Prefix, TsaoMin, TsaoMax, Value: the
    // three marker-1 rows for code 24 differ in prefix and upper bound, the code-99 row gives a
    // band, and the marker-2 rows map zones of code 1440 to values.
    SpecialSoRules rules(std::vector<SpecialSoRule>{
        {1, 24, 2, QStringLiteral("Ι"), std::nullopt, 0.41, 1.20},
        {1, 24, 1, QStringLiteral("ΙΑ"), std::nullopt, std::nullopt, 0.50},
        {1, 24, 3, QStringLiteral("Ι"), std::nullopt, std::nullopt, 1.00},
        {1, 99, 1, QStringLiteral("Α"), 0.79, 0.81, 0.60},
        {2, 1440, 1, QStringLiteral("Α"), std::nullopt, std::nullopt, 0.55},
        {2, 1440, 2, QStringLiteral("Γ"), std::nullopt, std::nullopt, 0.30},
    });
    // Marker −1 in code 24 with zone Ι at 0.41 matches Seq 2, whose bound is inclusive, giving
    // 1.20. At 0.42 it falls through to Seq 3 and gives 1.00. Zone ΙΑ at 0.30 matches Seq 1 and
    // Seq 2, and the lower Seq wins with 0.50. Markers −2 and −3 both read the marker-2 rows, and
    // −9 in code 1315 picks by block alone. An unmatched case is unsettled with so 0, while a
    // dialog case is settled with so 0 and a flag raised.
    const SpecialSoCase cases[] = {
        {"ΣΟ 0 becomes 0,70", 0.0, 24, u"Α", 1.0, 1, 0.70, false, false, true},
        {"a ΣΟ is kept", 0.85, 24, u"Α", 1.0, 1, 0.85, false, false, true},
        {"−1 at the threshold", -1, 24, u"Ι", 0.41, 1, 1.20, false, false, true},
        {"−1 above the threshold", -1, 24, u"Ι", 0.42, 1, 1.00, false, false, true},
        {"−1 longer prefix first by Seq", -1, 24, u"ΙΑ", 0.30, 1, 0.50, false, false, true},
        {"−1 band", -1, 99, u"Α", 0.80, 1, 0.60, false, false, true},
        {"−1 outside the band", -1, 99, u"Α", 0.90, 1, 0.0, false, false, false},
        {"−1 without a rule", -1, 25, u"Α", 1.0, 1, 0.0, false, false, false},
        {"−2 from the table", -2, 1440, u"Α", 1.0, 1, 0.55, false, false, true},
        {"−3 from the table", -3, 1440, u"Γ", 1.0, 1, 0.30, false, false, true},
        {"−2 in 768 asks the dialog", -2, 768, u"Α", 1.0, 1, 0.0, true, false, true},
        {"−3 in 10331 asks the dialog", -3, 10331, u"Α", 1.0, 1, 0.0, true, false, true},
        {"−5 in 186", -5, 186, u"Α", 1.0, 1, 0.0, false, true, true},
        {"−5 elsewhere", -5, 187, u"Α", 1.0, 1, 0.0, false, false, false},
        {"−9 block 42", -9, 1315, u"Α", 1.0, 42, 0.40, false, false, true},
        {"−9 block 16", -9, 1315, u"Α", 1.0, 16, 0.30, false, false, true},
        {"−9 block 43", -9, 1315, u"Α", 1.0, 43, 0.20, false, false, true},
        {"−9 block 25", -9, 1315, u"Α", 1.0, 25, 0.15, false, false, true},
        {"−9 elsewhere", -9, 1316, u"Α", 1.0, 25, 0.0, false, false, false},
    };
    for (const SpecialSoCase& row : cases) {
        SCOPED_TRACE(row.name);
        const SpecialSoOutcome outcome = ApplySpecialSo(
            row.rawSo, row.asCode, QString::fromUtf16(row.zone), row.tsao, row.block, rules);
        // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so decimal values such as 0.70
        // compare reliably.
        EXPECT_DOUBLE_EQ(outcome.so, row.so);
        EXPECT_EQ(outcome.flagA, row.flagA);
        EXPECT_EQ(outcome.flagB, row.flagB);
        EXPECT_EQ(outcome.settled, row.settled);
    }
}

TEST(SpecialSo, DialogRulesUnderFlagA) {
    const QString alpha = QStringLiteral("Α");
    const QString beta = QStringLiteral("Β");
    // As these calls read, the arguments are area code, zone, two flags, a surface and a fallback.
    // Under 768, zone Γ returns the fallback 9 unchanged, while zone Β with both flags false gives
    // 0.
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(768, alpha, true, false, 0, 9), 0.60);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(770, alpha, false, true, 0, 9), 0.65);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(770, beta, true, false, 0, 9), 0.70);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(768, beta, false, false, 0, 9), 0.0);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(768, QStringLiteral("Γ"), true, false, 0, 9), 9);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagA(769, alpha, false, true, 0, 9), 0.55);
    const struct {
        double surface;
        double so;
    } areas[] = {{0, 0.10}, {550, 0.10}, {551, 0.10}, {1100, 0.14}, {1650, 0.18}};
    for (const auto& row : areas) {
        EXPECT_DOUBLE_EQ(SpecialSoForFlagA(10331, alpha, false, false, row.surface, 9), row.so)
            << row.surface;
    }
}

TEST(SpecialSo, DialogRulesUnderFlagB) {
    EXPECT_DOUBLE_EQ(SpecialSoForFlagB(145, QStringLiteral("Β")), 0.90);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagB(145, QStringLiteral("Γ")), 0.70);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagB(186, QStringLiteral("Α")), 0.70);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagB(186, QStringLiteral("Δ")), 0.65);
    EXPECT_DOUBLE_EQ(SpecialSoForFlagB(277, QStringLiteral("Ζ")), 0.80);
    // SpecialSoBefore1923 keeps 0.80 at 500 and raises it to 1.12, which is 0.80 × 1.4, at 1000.
    EXPECT_DOUBLE_EQ(SpecialSoBefore1923(0.80, 500), 0.80);
    EXPECT_DOUBLE_EQ(SpecialSoBefore1923(0.80, 1000), 1.12);
}

}  // namespace
}  // namespace korvel::refdata::test
