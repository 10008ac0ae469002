/*
 * Tests the location calculation end to end: which zone a side supplies, the Σ.Α.Ο., ΣΟ, ΤΟ and K
 * values, the position questions for split sides, the tick rules, the year columns and the display
 * texts. The plain TEST cases build FrontageZones by hand with Zone and OneSide and call
 * ComputeLocationCoefficients directly. The TEST_F cases go through LocationFixture::locate, which
 * parses box names into ticks and runs ComputeLocation over area 94's built reference sets. Case
 * tables run in loops under SCOPED_TRACE, so a failing row reports its own label.
 */
#include "common/NumberFormat.h"
#include "refdata/LocationEngine.h"

#include "test_location_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::refdata::test {
namespace {

// Builds one candidate zone entry; fields not set here keep ZoneEntry's defaults, and so falls
// back to 0.6 when the caller gives none.
ZoneEntry Zone(const char16_t* name, int price, double se, bool linear = false, double so = 0.6) {
    ZoneEntry entry;
    entry.name = QString::fromUtf16(name);
    entry.zonePrice = price;
    entry.se = se;
    entry.linear = linear;
    entry.so = so;
    return entry;
}

// One street with the given block zone and side zone.
FrontageZones OneSide(const ZoneEntry& block, const ZoneEntry& side) {
    // Only side position 0 is filled. entries[0] holds the block zone and entries[1] the side's
    // designated zone, the same order that entry(1) and entry(2) show in the frontage tests.
    FrontageZones zones;
    zones.sides[0].blockSide = 1;
    zones.sides[0].streetName = QStringLiteral("ΟΔΟΣ");
    zones.sides[0].entries[0] = block;
    zones.sides[0].entries[1] = side;
    return zones;
}

// One row of the zone-choice table: a label for SCOPED_TRACE, the two candidates, and the zone
// name expected back.
struct TwoZoneCase {
    const char* name;
    ZoneEntry block;
    ZoneEntry side;
    const char16_t* zone;
};

// The rows pin down the order of the rules. An empty side zone leaves the block zone. A higher
// price wins even against a higher ΣΕ (1900 at 1.5 loses to 2000 at 1.0). ΣΕ decides only when
// prices are equal, and a full tie keeps the block zone. A linear candidate wins whatever its
// price, and its name gets " Γραμμική" appended.
TEST(ZoneChoice, TwoCandidatesOfASide) {
    const TwoZoneCase cases[] = {
        {"no designated zone", Zone(u"Α", 2000, 1.0), ZoneEntry{}, u"Α"},
        {"higher price", Zone(u"Α", 2000, 1.0), Zone(u"Β", 2100, 1.0), u"Β"},
        {"lower price", Zone(u"Α", 2000, 1.0), Zone(u"Β", 1900, 1.5), u"Α"},
        {"equal price, higher ΣΕ", Zone(u"Α", 2000, 1.0), Zone(u"Β", 2000, 1.1), u"Β"},
        {"equal price and ΣΕ", Zone(u"Α", 2000, 1.0), Zone(u"Β", 2000, 1.0), u"Α"},
        {"linear block zone", Zone(u"Α", 2000, 1.0, true), Zone(u"Β", 2500, 1.0), u"Α Γραμμική"},
        {"cheaper linear side zone", Zone(u"Α", 2000, 1.0), Zone(u"Β", 1500, 1.0, true),
         u"Β Γραμμική"},
        {"dearer linear side zone", Zone(u"Α", 2000, 1.0), Zone(u"Β", 2500, 1.0, true),
         u"Β Γραμμική"},
    };
    for (const TwoZoneCase& row : cases) {
        SCOPED_TRACE(row.name);
        const FrontageZones zones = OneSide(row.block, row.side);
        FrontageSelection selection;
        // reset() brings the selection to its starting state; the asked-once test below shows that
        // it also clears the stored position answers.
        selection.reset();
        GivenPositionAnswers answers;
        // An empty LocationContext and an empty answer set are enough here, because no candidate
        // is split and no area-specific Σ.Α.Ο. rule applies.
        const LocationCoefficients result =
            ComputeLocationCoefficients(selection, zones, kResidence, {}, answers);
        EXPECT_EQ(result.zoneName, QString::fromUtf16(row.zone));
    }
}

// Across sides, price picks the side and ties go to the earlier side. Ticking sides 2 and 3 gives
// Β (2000 beats Γ at 1000), reported as side 2. Ticking sides 1 and 2 gives Α: prices tie at 2000,
// and Β's higher ΣΕ of 1.4 does not break the tie here. Only building ticks take part, because the
// single plot tick on side 1 does not pull the first result to Α.
TEST(ZoneChoice, DearestTickedSideSuppliesTheZoneEarlierOnTies) {
    FrontageZones zones = OneSide(Zone(u"Α", 2000, 1.0), ZoneEntry{});
    zones.sides[1] = zones.sides[0];
    zones.sides[1].entries[0] = Zone(u"Β", 2000, 1.4);
    zones.sides[2] = zones.sides[0];
    zones.sides[2].entries[0] = Zone(u"Γ", 1000, 1.4);
    FrontageSelection selection;
    selection.ticks.building = {false, true, true, false, false, false, false};
    selection.ticks.plot = {true, false, false, false, false, false, false};
    GivenPositionAnswers answers;
    LocationCoefficients result =
        ComputeLocationCoefficients(selection, zones, kResidence, {}, answers);
    EXPECT_EQ(result.zoneName, QStringLiteral("Β"));
    EXPECT_EQ(result.zoneSide, 2);
    selection.ticks.building = {true, true, false, false, false, false, false};
    result = ComputeLocationCoefficients(selection, zones, kResidence, {}, answers);
    EXPECT_EQ(result.zoneName, QStringLiteral("Α"));
    EXPECT_EQ(result.zoneSide, 1);
    // a long linear name is cut to 12 characters
    zones.sides[0].entries[0] = Zone(u"ΚΕΝΤΡ", 5000, 1.0, true);
    result = ComputeLocationCoefficients(selection, zones, kResidence, {}, answers);
    EXPECT_EQ(result.zoneName, QStringLiteral("ΚΕΝΤΡ Γραμμι"));
}

using LocationTest = LocationFixture;

TEST_F(LocationTest, ResidenceOnTheMainStreet) {
    // Boxes T1, D1 and O1 tick the ground-floor position together with side 1 in both the building
    // group and the plot group.
    const LocationOutcome outcome =
        locate(QStringLiteral("2016/01/01"), 1, kResidence, {"T1", "D1", "O1"});
    ASSERT_TRUE(outcome.found);
    const LocationCoefficients& c = outcome.coefficients;
    EXPECT_EQ(c.zoneName, QStringLiteral("Α"));
    EXPECT_EQ(c.zonePrice, 3000);
    EXPECT_DOUBLE_EQ(c.se, 1.2);
    // the side offers XXX (1,00) and XXV (0,60): the smaller
    EXPECT_EQ(c.sao, QStringLiteral("XXV"));
    EXPECT_DOUBLE_EQ(c.tsao, 0.6);
    EXPECT_DOUBLE_EQ(c.so, 0.8);
    // ΤΟ and K are read from the coefficient grid, with Τ.Σ.Α.Ο. 0.6 given as 600 thousandths. ΤΟ
    // also takes the zone price (3000), and K takes ΣΕ 1.2 as 120 hundredths; K's grid value is
    // divided by 100.
    EXPECT_EQ(c.to, *coefficients().toValue(600, 3000));
    EXPECT_DOUBLE_EQ(c.k, *coefficients().kValue(600, 120) / 100.0);
    EXPECT_FALSE(c.flagA || c.flagB);

    const LocationTexts& t = outcome.texts;
    EXPECT_EQ(t.zoni, QStringLiteral("Α"));
    // The texts use a dot for thousands and a comma for decimals: 3000 becomes "3.000" and 1.2
    // becomes "1,20". ΤΟ is shown in thousands with three decimals.
    EXPECT_EQ(t.tz, QStringLiteral("3.000"));
    EXPECT_EQ(t.se, QStringLiteral("1,20"));
    EXPECT_EQ(t.sao, QStringLiteral("XXV"));
    EXPECT_EQ(t.tsao, QStringLiteral("0,60"));
    EXPECT_EQ(t.so, QStringLiteral("0,80"));
    EXPECT_EQ(t.to, FormatNumber(c.to / 1000.0, 3));
    EXPECT_EQ(t.k, FormatNumber(c.k, 2));
}

// One row of the Σ.Α.Ο. table: the boxes to tick, the expected designation and the expected
// Τ.Σ.Α.Ο.
struct SaoCase {
    const char* name;
    QStringList boxes;
    const char16_t* sao;
    double tsao;
};

// For a residence, the plot ticks decide the Σ.Α.Ο. Two consecutive sides make a corner
// designation. Sides that are not consecutive, or three sides, give ΠΟΛΕΟΔΟΜΙΑ at 0. A single side
// gives that side's own designation.
TEST_F(LocationTest, SaoFollowsThePlotFrontages) {
    const SaoCase cases[] = {
        {"corner of consecutive sides", {"D1", "O1", "O2"}, u"XX Γωνιακό", 1.2},
        {"two sides apart", {"D1", "O1", "O3"}, u"ΠΟΛΕΟΔΟΜΙΑ", 0.0},
        {"three sides", {"D1", "O1", "O2", "O3"}, u"ΠΟΛΕΟΔΟΜΙΑ", 0.0},
        {"one side", {"D1", "O3"}, u"XXXV", 0.8},
        {"building ticks do not count", {"D2", "O4"}, u"XXV", 0.6},
    };
    for (const SaoCase& row : cases) {
        SCOPED_TRACE(row.name);
        const LocationOutcome outcome =
            locate(QStringLiteral("2016/01/01"), 1, kResidence, row.boxes);
        EXPECT_EQ(outcome.coefficients.sao, QString::fromUtf16(row.sao));
        EXPECT_DOUBLE_EQ(outcome.coefficients.tsao, row.tsao);
        // Whenever Τ.Σ.Α.Ο. comes out as 0, ΤΟ and K drop to 0 as well and the Τ.Σ.Α.Ο. text stays
        // empty, instead of showing "0,00".
        if (row.tsao == 0.0) {
            EXPECT_EQ(outcome.coefficients.to, 0);
            EXPECT_DOUBLE_EQ(outcome.coefficients.k, 0.0);
            EXPECT_EQ(outcome.texts.tsao, QString());
        }
    }
    // a plot takes its Σ.Α.Ο. from the building ticks (its only frontage group)
    const LocationOutcome plot = locate(QStringLiteral("2016/01/01"), 1, kPlot, {"D1", "D2", "O3"});
    EXPECT_EQ(plot.coefficients.sao, QStringLiteral("XX Γωνιακό"));
}

TEST_F(LocationTest, NegativeSaoPriceGivesNoToAndNoK) {
    // block 2, side 1: the only designation XL is priced −50
    const LocationOutcome outcome =
        locate(QStringLiteral("2016/01/01"), 2, kResidence, {"D1", "O1"});
    // The negative price is read as 0, so the outcome matches the multi-side case above:
    // ΠΟΛΕΟΔΟΜΙΑ, with empty ΤΟ and K texts.
    EXPECT_DOUBLE_EQ(outcome.coefficients.tsao, 0.0);
    EXPECT_EQ(outcome.coefficients.sao, QStringLiteral("ΠΟΛΕΟΔΟΜΙΑ"));
    EXPECT_EQ(outcome.coefficients.to, 0);
    EXPECT_DOUBLE_EQ(outcome.coefficients.k, 0.0);
    EXPECT_EQ(outcome.texts.to, QString());
    EXPECT_EQ(outcome.texts.k, QString());
    // searched by road 200, the designation D12 of that side stays for the special-Σ.Α.Ο.
    // dialog
    const LocationOutcome special = locate(QStringLiteral("2016/01/01"), 2, kPlot, {"D1"}, {}, 200);
    EXPECT_EQ(special.coefficients.sao, QStringLiteral("D12"));
    EXPECT_DOUBLE_EQ(special.coefficients.tsao, 0.0);
}

TEST_F(LocationTest, ZeroSoReadsAsSeventyHundredths) {
    // block 1, fourth side: zones Β (ΣΟ 0) and Η at equal price and ΣΕ, so Β
    const LocationOutcome outcome =
        locate(QStringLiteral("2016/01/01"), 1, kResidence, {"D4", "O4"});
    EXPECT_EQ(outcome.coefficients.zoneName, QStringLiteral("Β"));
    // The 0.70 is substituted during the coefficient calculation and not at display time.
    // DisplayTexts leaves a ΣΟ of 0 as an empty text (see DisplayRules), yet here the text reads
    // "0,70".
    EXPECT_DOUBLE_EQ(outcome.coefficients.so, 0.70);
    EXPECT_EQ(outcome.texts.so, QStringLiteral("0,70"));
}

// Answers map a side position to the choice given for it. An empty map means the side's question
// goes unanswered.
struct AnswerCase {
    const char* name;
    QStringList boxes;
    std::map<int, int> answers;
    const char16_t* zone;
    int price;
};

// Side 1 of block 2 carries the two-part designation 123Α#Β, and side 2 carries the three-part
// Α$Γ$Ε. The answer picks which entry supplies the zone. Left of the axis, including no answer,
// falls back to the block zone Β at 2500. Right of the axis and on the axis both give 123Β at
// 5000.
TEST_F(LocationTest, SplitSidesAskThePosition) {
    const AnswerCase cases[] = {
        {"123Α#Β unanswered: left of the axis", {"D1", "O1"}, {}, u"Β", 2500},
        {"123Α#Β right of the axis", {"D1", "O1"}, {{1, 2}}, u"Β", 5000},
        {"123Α#Β on the axis", {"D1", "O1"}, {{1, 3}}, u"Β", 5000},
        {"four zones, middle part: ΣΕ does not count", {"D2", "O2"}, {{2, 2}}, u"Β", 2500},
        {"four zones, both axes", {"D2", "O2"}, {{2, 6}}, u"Α", 3000},
        {"four zones, right part", {"D2", "O2"}, {{2, 3}}, u"Ε", 2800},
    };
    for (const AnswerCase& row : cases) {
        SCOPED_TRACE(row.name);
        const LocationOutcome outcome =
            locate(QStringLiteral("2016/01/01"), 2, kResidence, row.boxes, row.answers);
        EXPECT_EQ(outcome.coefficients.zoneName, QString::fromUtf16(row.zone));
        EXPECT_EQ(outcome.coefficients.zonePrice, row.price);
    }
}

// Counts the questions, answering as told.
class CountingQuestion : public PositionQuestion {
public:
    int AskPosition(int side, PositionMode mode) override {
        asked.emplace_back(side, mode);
        return 2;
    }
    std::vector<std::pair<int, PositionMode>> asked;
};

// The first call uses the reset selection and asks only side 1, whose designation has two parts,
// so it uses three positions. After side 2 is ticked, the second call asks only side 2, in
// six-position mode, and does not ask side 1 again. Side 1's answer 2 was stored in
// selection.answer[0] and resolved to entry 3 (123Β, 5000).
TEST_F(LocationTest, ASideIsAskedOnceUntilTheTicksAreReset) {
    const LocationTables tables(QStringLiteral("2016/01/01"), 94);
    // The fields follow locate's order: date, two area codes of 94, main road 100, block 2 and
    // sheet type.
    const LocationRequest request{QStringLiteral("2016/01/01"), 94, 94, 100, 2, kResidence};
    FrontageSelection selection;
    selection.reset();
    CountingQuestion question;
    ComputeLocation(request, tables, selection, question, context());
    selection.ticks.building[1] = true;
    selection.ticks.plot[1] = true;
    const LocationOutcome outcome =
        ComputeLocation(request, tables, selection, question, context());
    const std::vector<std::pair<int, PositionMode>> expected{{1, PositionMode::ThreePositions},
                                                             {2, PositionMode::SixPositions}};
    EXPECT_EQ(question.asked, expected);
    EXPECT_EQ(selection.answer[0], 2);
    EXPECT_EQ(selection.chosenEntry[0], 3);
    EXPECT_EQ(outcome.coefficients.zonePrice, 5000);
    selection.reset();
    // The stored answer goes back to 0, so a later calculation would ask side 1 again.
    EXPECT_EQ(selection.answer[0], 0);
}

struct SeCase {
    const char* name;
    int entType;
    QStringList boxes;
    std::map<int, int> answers;
    double se;
};

// For block 1, the positions have ΣΕ 1.2, 1.5, 1.5 and 1.3. A residence takes the largest over its
// plot sides (max(1.2, 1.5) = 1.5), while storage and parking take the smallest (1.2; min(1.5,
// 1.3) = 1.3). For premises the T position decides the group. On the ground floor the building
// sides are used, and with D7 the plot sides are averaged: (1.2 + 1.5) / 2 = 1.35. Below ground
// gives 0. An upper floor takes the largest plot side, max(1.2, 1.3) = 1.3.
TEST_F(LocationTest, SeBySheetType) {
    // Block 1 sides from road 100: 1 zone Α ΣΕ 1,20; 2 coefficient 1,50; 3 zone Γ ΣΕ 1,50;
    // 4 zone Β ΣΕ 1,30. Block 2 side 3: coefficient −1512 (1,5 and 1,2 about an axis).
    const struct {
        const char* name;
        int block;
        SeCase row;
    } cases[] = {
        {"", 1, {"residence: the largest", kResidence, {"D1", "O1", "O2"}, {}, 1.5}},
        {"", 1, {"residence, blind: the zone's", kResidence, {"D2", "O7"}, {}, 1.0}},
        {"", 1, {"residence without plot ticks", kResidence, {"D1"}, {}, 0.0}},
        {"", 1, {"storage: the smallest", kStorage, {"D1", "O1", "O2"}, {}, 1.2}},
        {"", 1, {"parking: the smallest", kParking, {"D1", "O2", "O4"}, {}, 1.3}},
        {"",
         1,
         {"premises ground floor: building sides",
          kProfessionalPremises,
          {"T1", "D2", "D4", "O1"},
          {},
          1.5}},
        {"",
         1,
         {"premises atrium: average of plot sides",
          kProfessionalPremises,
          {"T1", "D7", "O1", "O2"},
          {},
          1.35}},
        {"",
         1,
         {"premises atrium without plot sides", kProfessionalPremises, {"T1", "D7"}, {}, 0.0}},
        {"", 1, {"premises below ground", kProfessionalPremises, {"T2", "D1", "O2"}, {}, 0.0}},
        {"",
         1,
         {"premises upper floor: plot sides",
          kProfessionalPremises,
          {"T3", "D1", "O1", "O4"},
          {},
          1.3}},
        {"", 1, {"premises blind plot", kProfessionalPremises, {"T1", "D1", "O7"}, {}, 1.0}},
        {"", 1, {"plot: as premises on the ground floor", kPlot, {"T3", "D1", "D2"}, {}, 1.5}},
        {"", 2, {"axis, left", kResidence, {"D3", "O3"}, {{3, 1}}, 1.5}},
        {"", 2, {"axis, right", kResidence, {"D3", "O3"}, {{3, 2}}, 1.2}},
        {"", 2, {"on the axis: the larger", kResidence, {"D3", "O3"}, {{3, 3}}, 1.5}},
        {"", 2, {"storage on the axis: the smaller", kStorage, {"D3", "O3"}, {{3, 3}}, 1.2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row.name);
        const LocationOutcome outcome = locate(QStringLiteral("2016/01/01"), test.block,
                                               test.row.entType, test.row.boxes, test.row.answers);
        // EXPECT_NEAR is used because averaged values such as 1.35 need not be exact in binary
        // floating point.
        EXPECT_NEAR(outcome.coefficients.se, test.row.se, 1e-12);
    }
}

TEST_F(LocationTest, StorageAndParkingGetNoSaoSoToOrK) {
    // Storage and parking still get the zone and its price (3000). Σ.Α.Ο., ΣΟ and ΤΟ are left
    // empty or zero, and the ΣΟ text is empty.
    for (const int entType : {kStorage, kParking}) {
        const LocationOutcome outcome =
            locate(QStringLiteral("2016/01/01"), 1, entType, {"D1", "O1"});
        EXPECT_EQ(outcome.coefficients.zonePrice, 3000);
        EXPECT_TRUE(outcome.coefficients.sao.isEmpty());
        EXPECT_DOUBLE_EQ(outcome.coefficients.so, 0.0);
        EXPECT_EQ(outcome.coefficients.to, 0);
        EXPECT_EQ(outcome.texts.so, QString());
    }
    // parking in a closed ground-floor space: the zone of the first ticked side
    const LocationOutcome closed =
        locate(QStringLiteral("2016/01/01"), 1, kParking, {"T2", "D3", "D1", "O1"});
    EXPECT_EQ(closed.coefficients.zoneName, QStringLiteral("Α"));
}

TEST_F(LocationTest, NoFrontageClearsTheResult) {
    // Only a plot tick is set and there is no building side, so a residence gets an empty zone, a
    // price of 0 and an empty price text.
    const LocationOutcome outcome = locate(QStringLiteral("2016/01/01"), 1, kResidence, {"O1"});
    EXPECT_TRUE(outcome.coefficients.zoneName.isEmpty());
    EXPECT_EQ(outcome.coefficients.zonePrice, 0);
    EXPECT_EQ(outcome.texts.tz, QString());
    // premises below ground go on without a frontage, in the main street's block zone
    const LocationOutcome below =
        locate(QStringLiteral("2016/01/01"), 1, kProfessionalPremises, {"T2", "O1"});
    EXPECT_EQ(below.coefficients.zonePrice, 2500);
    // with "no frontage" ticked the main street's block zone supplies the zone
    const LocationOutcome blind = locate(QStringLiteral("2016/01/01"), 1, kResidence, {"D7", "O1"});
    EXPECT_EQ(blind.coefficients.zoneName, QStringLiteral("Β"));
    EXPECT_EQ(blind.coefficients.zonePrice, 2500);
}

TEST_F(LocationTest, SpecialSoMarkerFromTheRuleTable) {
    // block 3: block zone Ε carries −1; Τ.Σ.Α.Ο. 0,60 lies above the first rule's 0,50
    const LocationOutcome outcome = locate(QStringLiteral("2016/01/01"), 3, kPlot, {"D1"});
    // The −1 marker in the block zone's ΣΟ is resolved through the fixture's SpecialSoRules using
    // this plot's Τ.Σ.Α.Ο. Both so and baseSo come out as 0.90.
    EXPECT_EQ(outcome.coefficients.zoneName, QStringLiteral("Ε"));
    EXPECT_DOUBLE_EQ(outcome.coefficients.so, 0.90);
    EXPECT_DOUBLE_EQ(outcome.coefficients.baseSo, 0.90);
}

// One row of the tick-rule table: the boxes clicked in order, and the tick names that must remain
// after the rules run.
struct TickCase {
    const char* name;
    int block;
    int entType;
    QStringList boxes;
    QStringList ticks;
};

// D7 and the numbered sides of the same group exclude each other, and the later click wins. For
// premises the T positions are a single choice, except that below ground the sides may stay
// together with D7. Sides without a street name (block 3, road 600) and positions beyond the
// block's sides are dropped.
TEST_F(LocationTest, TickRules) {
    const TickCase cases[] = {
        {"a side unticks D7", 1, kResidence, {"D7", "D3"}, {"D3"}},
        {"D7 unticks the sides", 1, kResidence, {"D1", "D2", "D7"}, {"D7"}},
        {"the same for the plot group", 1, kResidence, {"O1", "O7", "O2"}, {"O2"}},
        {"premises below ground keep sides with D7",
         1,
         kProfessionalPremises,
         {"T2", "D1", "D7"},
         {"T2", "D1", "D7"}},
        {"premises on the ground floor",
         1,
         kProfessionalPremises,
         {"T1", "D1", "D7"},
         {"T1", "D7"}},
        {"premises positions are one choice", 1, kProfessionalPremises, {"T1", "T3"}, {"T3"}},
        {"other sheets keep several positions", 1, kResidence, {"T1", "T3"}, {"T1", "T3"}},
        {"a side without a street", 3, kResidence, {"D1", "D2", "O2"}, {"D1"}},
        {"a side beyond the block", 1, kResidence, {"D5", "O6"}, {}},
    };
    for (const TickCase& row : cases) {
        SCOPED_TRACE(row.name);
        const LocationOutcome outcome =
            locate(QStringLiteral("2016/01/01"), row.block, row.entType, row.boxes);
        // selection_ is the fixture member that locate clears and then passes to ComputeLocation,
        // so it holds the ticks as the rules left them.
        EXPECT_EQ(TickNames(selection_.ticks), row.ticks);
    }
    // ParseTick refuses T4 and D8, which lie beyond the ranges used above (T1–T3, D1–D7), as well
    // as an unknown group letter and a letter with no number.
    EXPECT_FALSE(ParseTick(QStringLiteral("T4")));
    EXPECT_FALSE(ParseTick(QStringLiteral("D8")));
    EXPECT_FALSE(ParseTick(QStringLiteral("X1")));
    EXPECT_FALSE(ParseTick(QStringLiteral("D")));
}

TEST_F(LocationTest, BlockNotFound) {
    // Area 94 has no block 77, so found is false and the texts stay empty.
    const LocationOutcome outcome = locate(QStringLiteral("2016/01/01"), 77, kResidence, {"D1"});
    EXPECT_FALSE(outcome.found);
    EXPECT_TRUE(outcome.texts.zoni.isEmpty());
}

TEST_F(LocationTest, YearColumnsRepeatTheLocationWithFixedDates) {
    const QString date = QStringLiteral("2019/11/01");
    const LocationOutcome own = locate(date, 1, kResidence, {"D1", "O1"});
    // the calculation date's own column carries the price corrections of 2019/10/02 (area 94:
    // Α 3750, Β 4700), the fixed date of its period does not
    EXPECT_EQ(own.texts.zoni, QStringLiteral("Β"));
    EXPECT_EQ(own.texts.tz, QStringLiteral("4.700"));
    GivenPositionAnswers answers;
    const LocationRequest request{date, 94, 94, 100, 1, kResidence};
    // The own texts are passed in. columns[2], the period that 2019/11/01 falls in, repeats own's
    // 4.700, which includes the correction. The other columns are recomputed at their fixed dates:
    // 3.000 from the 2016 set and 3.200 from the 2022 set.
    const std::array<LocationTexts, kYearColumnCount> columns =
        ComputeYearColumns(request, selection_, own.texts, answers, context());
    EXPECT_EQ(columns[0].zoni, QString());  // no 2011 set installed
    EXPECT_EQ(columns[1].tz, QStringLiteral("3.000"));
    EXPECT_EQ(columns[2].tz, QStringLiteral("4.700"));
    EXPECT_EQ(columns[3].tz, QStringLiteral("3.200"));
    EXPECT_EQ(columns[3].sao, QStringLiteral("XXV"));

    // The column cut-offs match the reference-set periods: through 2015/05/20 is column 0, the
    // next day starts column 1, and 2019/01/01 and 2022/01/01 start columns 2 and 3.
    EXPECT_EQ(YearColumnFor(QStringLiteral("2015/05/20")), 0);
    EXPECT_EQ(YearColumnFor(QStringLiteral("2015/05/21")), 1);
    EXPECT_EQ(YearColumnFor(QStringLiteral("2019/01/01")), 2);
    EXPECT_EQ(YearColumnFor(QStringLiteral("2022/01/01")), 3);
}

TEST(LocationTexts, DisplayRules) {
    LocationCoefficients c;
    c.zoneName = QStringLiteral("Α");
    c.zonePrice = 12500;
    c.se = 1.25;
    c.sao = QStringLiteral("XXIIα");
    c.tsao = 0.185;
    c.so = 0.0;
    c.to = 1234567;
    c.k = 0.004;
    // DisplayTexts takes the area code, which controls the Τ.Σ.Α.Ο. precision. Area 58 keeps three
    // decimals ("0,185"), while area 59 rounds to two ("0,19"). A ΣΟ of 0 and a K of 0.004 both
    // give empty texts. ΤΟ 1234567 is shown in thousands as "1.234,567".
    LocationTexts t = DisplayTexts(c, 58);
    EXPECT_EQ(t.tz, QStringLiteral("12.500"));
    EXPECT_EQ(t.se, QStringLiteral("1,25"));
    EXPECT_EQ(t.tsao, QStringLiteral("0,185"));
    EXPECT_EQ(t.so, QString());
    EXPECT_EQ(t.to, QStringLiteral("1.234,567"));
    EXPECT_EQ(t.k, QString());
    c.se = 1.255;
    t = DisplayTexts(c, 59);
    // ΣΕ keeps a third decimal when one is present: 1.25 shows as "1,25" but 1.255 shows as
    // "1,255".
    EXPECT_EQ(t.se, QStringLiteral("1,255"));
    EXPECT_EQ(t.tsao, QStringLiteral("0,19"));
}

// The designation on its own gives no price here, because no TSAO table is involved. Area 58
// supplies 0.185 for XXIIα, area 41 keeps XXXV*, and area 42 turns the same XXXV* into ΠΟΛΕΟΔΟΜΙΑ.
TEST(LocationCoefficientsTsao, AreaFiftyEightXxiiaGetsItsValue) {
    FrontageZones zones = OneSide(Zone(u"Α", 2000, 1.0), ZoneEntry{});
    zones.sides[0].firstSao = QStringLiteral("XXIIα");
    FrontageSelection selection;
    selection.reset();
    GivenPositionAnswers answers;
    LocationContext area58;
    area58.asCode = 58;
    EXPECT_DOUBLE_EQ(
        ComputeLocationCoefficients(selection, zones, kResidence, area58, answers).tsao, 0.185);
    LocationContext area41;
    area41.asCode = 41;
    zones.sides[0].firstSao = QStringLiteral("XXXV*");
    EXPECT_EQ(ComputeLocationCoefficients(selection, zones, kResidence, area41, answers).sao,
              QStringLiteral("XXXV*"));
    area41.asCode = 42;
    EXPECT_EQ(ComputeLocationCoefficients(selection, zones, kResidence, area41, answers).sao,
              QStringLiteral("ΠΟΛΕΟΔΟΜΙΑ"));
}

}  // namespace
}  // namespace korvel::refdata::test
