/*
 * Tests the storage sheet, type 4, and the parking sheet, type 5. It covers the position
 * coefficient from the rgThesi choice and the se value, worked values with repair costs, and age
 * and completion coefficients. It also checks the ENFIA floor and category each type produces. One
 * test builds a model with CreateSheetModel to check that replay keeps a coefficient set by hand
 * when no position value can be computed.
 */
#include "SheetTestSupport.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

using test::Reopened;

TEST(StorageSheetTest, PositionTimesCommerciality) {
    const struct {
        const char* position;
        double se;
        double coefficient;
    } cases[] = {{"rgThesi1", 1.0, 0.30}, {"rgThesi1", 1.234, 0.37}, {"rgThesi2", 2.0, 0.50},
                 {"rgThesi3", 1.0, 0.20}, {"rgThesi4", 2.0, 0.30},   {"rgThesi5", 2.0, 0.15}};
    for (const auto& c : cases) {
        const auto sheet =
            Reopened(4, "2020/01/01", {{"edTZ", 1000}, {"edSE", c.se}}, {{c.position, true}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), c.coefficient) << c.position << c.se;
    }
}

// With zone price 1000 and se 1.0, area 10 at position 1 gives 3000. A repair of 300 lowers it to
// 2700, and one of 5000 gives 0 with label "0,00 €". A zone price of 1 with no entries gives 0,
// and pnSynt7 is the only panel shown.
TEST(StorageSheetTest, WorkedValues) {
    const struct {
        const char* name;
        test::Entries entries;
        double value;
        const char* label;
    } cases[] = {
        {"ground floor", {{"rgThesi1", true}, {"edEpifaneia", 10.0}}, 3000, "3.000,00 €"},
        {"with repair",
         {{"rgThesi1", true}, {"edEpifaneia", 10.0}, {"edDapani", 300.0}},
         2700,
         "2.700,00 €"},
        {"repair beyond the value",
         {{"rgThesi1", true}, {"edEpifaneia", 10.0}, {"edDapani", 5000.0}},
         0,
         "0,00 €"},
    };
    for (const auto& c : cases) {
        const auto sheet = Reopened(4, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.0}}, c.entries);
        EXPECT_DOUBLE_EQ(sheet->axia.value(), c.value) << c.name;
        EXPECT_EQ(sheet->lbAntikeimenikiAxia, QString::fromUtf8(c.label)) << c.name;
    }
    const auto tiny = Reopened(4, "2020/01/01", {{"edTZ", 1}}, {});
    EXPECT_DOUBLE_EQ(tiny->axia.value(), 0.0);
    EXPECT_EQ(tiny->shownPanels(), QStringList{QStringLiteral("pnSynt7")});
}

// Permit 2000/01/15 against date 2010/08/15 gives coefficient 4 at 0.90, and stage 2 gives
// coefficient 7 at 0.85. The ENFIA fields come out as special code "99", floor -1, floor text "Υ",
// category 5 and permit year 2000.
TEST(StorageSheetTest, AgeCompletionAndEnfiaCodes) {
    const auto sheet = Reopened(4, "2010/08/15", {{"edTZ", 1000}, {"edSE", 1.0}},
                                {{"edAdeiaDate", "2000/01/15"},
                                 {"cbApoperatosi", 2},
                                 {"cbEidikes", 1},
                                 {"rgThesi2", true}});
    EXPECT_DOUBLE_EQ(sheet->coefficient(4).value(), 0.90);
    EXPECT_DOUBLE_EQ(sheet->coefficient(7).value(), 0.85);
    EXPECT_EQ(sheet->enfiaInput.specialCode, QStringLiteral("99"));
    EXPECT_EQ(sheet->enfiaInput.floorNumber, -1);
    EXPECT_EQ(sheet->enfiaInput.floorText, QStringLiteral("Υ"));
    EXPECT_EQ(sheet->enfiaInput.category, 5);
    EXPECT_EQ(sheet->enfiaInput.permitYear, 2000);
}

// A coefficient set by hand to 0.4 survives replay with no position chosen. It survives again when
// position 1 is chosen while se is 0.
TEST(StorageSheetTest, WithoutPositionTheCoefficientKeepsItsValue) {
    auto sheet = CreateSheetModel(4, QStringLiteral("2020/01/01"));
    sheet->working.zonePrice.set(1000);
    sheet->coefficient(1).field.set(0.4);
    sheet->replayCoefficients();
    EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), 0.4);
    sheet->setFlag(QStringLiteral("rgThesi1"), true);
    sheet->working.se.set(0);
    sheet->entryChanged(QStringLiteral("rgThesi1"));
    EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), 0.4);
}

// Parking bands: rgThesi2 gives 0.35 at se 1.001, 0.40 at 3.0 and 0.45 at 3.5. rgThesi4 stays at
// 0.10 for both se 0.5 and se 9.0.
TEST(ParkingSheetTest, PositionByCommercialityBand) {
    const struct {
        const char* position;
        double se;
        double coefficient;
    } cases[] = {{"rgThesi1", 1.0, 0.20}, {"rgThesi2", 1.001, 0.35}, {"rgThesi2", 3.0, 0.40},
                 {"rgThesi2", 3.5, 0.45}, {"rgThesi3", 2.0, 0.30},   {"rgThesi5", 5.0, 0.15},
                 {"rgThesi4", 0.5, 0.10}, {"rgThesi4", 9.0, 0.10}};
    for (const auto& c : cases) {
        const auto sheet =
            Reopened(5, "2020/01/01", {{"edTZ", 1000}, {"edSE", c.se}}, {{c.position, true}});
        EXPECT_DOUBLE_EQ(sheet->coefficient(1).value(), c.coefficient) << c.position << c.se;
    }
}

// Position 1 with area 12 at zone price 1000 and se 1.0 is worth 2400. Parking has no coefficient
// 3, so the sheet reports no such coefficient and no field edSynt3.
TEST(ParkingSheetTest, ValueAndEnfiaFloor) {
    const auto basement = Reopened(5, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.0}},
                                   {{"rgThesi1", true}, {"edEpifaneia", 12.0}});
    EXPECT_DOUBLE_EQ(basement->axia.value(), 2400);
    EXPECT_FALSE(basement->hasCoefficient(3));
    EXPECT_EQ(basement->numberField(QStringLiteral("edSynt3")), nullptr);
    EXPECT_EQ(basement->enfiaInput.floorText, QStringLiteral("Υ"));
    EXPECT_EQ(basement->enfiaInput.category, 6);
    const struct {
        const char* position;
        int floor;
        const char* text;
    } floors[] = {{"rgThesi3", 1, "1"}, {"rgThesi2", 0, "0"}, {"rgThesi5", 0, "0"}};
    // Positions 3, 2 and 5 give ENFIA floor numbers 1, 0 and 0, with the same digits as floor
    // text.
    for (const auto& f : floors) {
        const auto sheet = Reopened(5, "2020/01/01", {{"edTZ", 1000}}, {{f.position, true}});
        EXPECT_EQ(sheet->enfiaInput.floorNumber, f.floor);
        EXPECT_EQ(sheet->enfiaInput.floorText, QString::fromLatin1(f.text));
    }
}

}  // namespace
}  // namespace korvel::sheets
