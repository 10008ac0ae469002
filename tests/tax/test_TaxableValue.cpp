/*
 * Tests the taxable-value side of the Enfia code. It covers four floor-coefficient tables keyed by
 * ΣΕ and the floor text, then TaxableBuildingPart and TaxablePlotPart on records changed one field
 * at a time. The residence, premises and storage tables return an optional, read through OrNone,
 * while the parking table returns a plain double. The building rows start from PlainResidence
 * worth 100.000, so each expected value over 100.000 is the factor of its one change.
 */
#include "tax/TaxableValue.h"

#include <gtest/gtest.h>

namespace korvel::tax {
namespace {

struct FloorRow {
    double SE;
    const char* floorText;
    double expected;  // -1: the table names no coefficient
};

// The coefficient, or -1 when the table names none.
double OrNone(std::optional<double> coefficient) {
    return coefficient.value_or(-1);
}

TEST(ResidenceFloorCoefficient, EveryBandAndFloor) {
    // Υ, Y and 99 all read as basement and give 0.60. At ΣΕ 1,2 the ground floor is 0.90, and
    // upper floors climb by 0.05 from 1.00 to a cap of 1.25 from the sixth. A higher ΣΕ raises the
    // ground and first floors (1.30 and 1.20 at 5). ΣΕ 0, an empty text, -2 or a letter give no
    // coefficient.
    const FloorRow rows[] = {
        {1.2, "Υ", 0.60}, {1.2, "Y", 0.60}, {1.2, "99", 0.60}, {1.2, "0", 0.90}, {1.2, "1", 1.00},
        {1.2, "2", 1.05}, {1.2, "3", 1.10}, {1.2, "4", 1.15},  {1.2, "5", 1.20}, {1.2, "6", 1.25},
        {1.2, "7", 1.25}, {1.5, "0", 1.20}, {1.5, "1", 1.10},  {2.9, "2", 1.05}, {3, "0", 1.25},
        {3, "1", 1.15},   {4.9, "2", 1.10}, {5, "0", 1.30},    {5, "1", 1.20},   {5, "2", 1.15},
        {5, "3", 1.15},   {7, "Υ", 0.60},   {0, "1", -1},      {1.2, "", -1},    {1.2, "-2", -1},
        {1.2, "A", -1},
    };
    for (const FloorRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "ΣΕ " << row.SE << " floor " << row.floorText);
        EXPECT_EQ(OrNone(ResidenceFloorCoefficient(row.SE, QString::fromUtf8(row.floorText))),
                  row.expected);
    }
}

TEST(PremisesFloorCoefficient, GroundBasementAndUpperFloorsComparedAsText) {
    struct Row {
        double SE;
        const char* floorText;
        int marks;
        double expected;
    };
    // The ground floor also depends on the marks: at ΣΕ 2 it is 1.6 without one and 2.0 with one.
    // A basement is 1.0. The first floor gives 1.20 at ΣΕ 1 and 1.45 at ΣΕ 5. Floors from the
    // fifth at ΣΕ 1, or from the third at ΣΕ 5, give 1.35, including 10 and 12.
    const Row rows[] = {
        {2.0, "0", 0, 1.6},  {2.0, "0", 1, 2.0},  {2.0, "Υ", 1, 1.0},   {2.0, "Y", 0, 1.0},
        {1.0, "1", 0, 1.20}, {1.0, "2", 0, 1.25}, {1.0, "3", 0, 1.30},  {1.0, "4", 0, 1.30},
        {1.0, "5", 0, 1.35}, {1.0, "9", 0, 1.35}, {1.0, "10", 0, 1.35}, {1.5, "1", 0, 1.35},
        {2.9, "2", 0, 1.30}, {3.0, "1", 0, 1.40}, {3.0, "2", 0, 1.35},  {5.0, "1", 0, 1.45},
        {5.0, "2", 0, 1.40}, {5.0, "3", 0, 1.35}, {5.0, "4", 0, 1.35},  {5.0, "12", 0, 1.35},
        {1.0, "", 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "ΣΕ " << row.SE << " floor " << row.floorText);
        EXPECT_DOUBLE_EQ(
            OrNone(PremisesFloorCoefficient(row.SE, QString::fromUtf8(row.floorText), row.marks)),
            row.expected);
    }
}

TEST(StorageFloorCoefficient, GroundBasementAndUpperFloors) {
    // At ΣΕ 2 the ground floor gives 0.6 and the basement 0.3. At ΣΕ 1,2 upper floors give 1.00 on
    // the first, 1.20 on the fifth and 1.25 from the sixth.
    const FloorRow rows[] = {
        {2.0, "0", 0.6},  {2.0, "Υ", 0.3},  {2.0, "Y", 0.3},   {1.2, "1", 1.00}, {1.2, "5", 1.20},
        {1.2, "6", 1.25}, {1.2, "9", 1.25}, {1.2, "10", 1.25}, {5, "1", 1.20},   {3, "2", 1.10},
    };
    for (const FloorRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "ΣΕ " << row.SE << " floor " << row.floorText);
        EXPECT_DOUBLE_EQ(OrNone(StorageFloorCoefficient(row.SE, QString::fromUtf8(row.floorText))),
                         row.expected);
    }
}

TEST(ParkingFloorCoefficient, ByCommercialityBand) {
    // Floor 1 gives 0.25 at ΣΕ 1 but 0.30 at 1,01, so the bound 1 belongs to the lower band. At ΣΕ
    // 3 the ground floor gives 0.40 and the first floor 0.35. An empty floor text still gets a
    // value: 0.40 at ΣΕ 4.
    const FloorRow rows[] = {
        {1, "Υ", 0.20}, {1, "0", 0.30},    {1, "1", 0.25},    {0.8, "Υ", 0.25},
        {2, "0", 0.35}, {1.01, "1", 0.30}, {2.01, "Y", 0.30}, {3, "0", 0.40},
        {3, "1", 0.35}, {3.01, "Υ", 0.35}, {4, "0", 0.45},    {4, "", 0.40},
    };
    for (const FloorRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "ΣΕ " << row.SE << " floor " << row.floorText);
        EXPECT_EQ(ParkingFloorCoefficient(row.SE, QString::fromUtf8(row.floorText)), row.expected);
    }
}

// A residence of 100 m², zone price 1.000, ΣΕ 1,2, first floor, one frontage, permitted in the tax
// year, in full ownership: every taxable-value coefficient is 1, value 100.000.
EnfiaInput PlainResidence() {
    EnfiaInput input;
    input.calcDate = QStringLiteral("2020/03/01");
    input.sheetNumber = 1;
    input.category = 1;
    input.marks[0] = QStringLiteral("X");
    input.floorNumber = 1;
    input.floorText = QStringLiteral("1");
    input.area = 100;
    input.permitYear = 2020;
    input.ownershipCode = 1;
    input.share = 100;
    input.zonePrice = 1000;
    input.SE = 1.2;
    return input;
}

TEST(TaxableBuildingPart, ResidenceCoefficients) {
    struct Row {
        const char* name;
        void (*change)(EnfiaInput&);
        double expected;
    };
    // Age counts from two years after the permit, so a 2013 permit in 2020 is age 5 and gives
    // 0.90. Area 501 gives 501 × 1.000 × 1,3 = 651.300. An auxiliary 50 m² adds 50 × 1.000 / 5.
    // Half of full ownership gives 45.000, a further 0,9 beyond the half. Code 3 born 1960 gives
    // 100.000 × 50 % × 4/10 = 20.000, with no such factor.
    const Row rows[] = {
        {"plain", [](EnfiaInput&) {}, 100000},
        {"no frontage", [](EnfiaInput& in) { in.marks = {}; }, 80000},
        {"two frontages", [](EnfiaInput& in) { in.marks[3] = QStringLiteral("X"); }, 105000},
        {"expropriation keeps frontage at 1",
         [](EnfiaInput& in) {
             in.marks = {};
             in.specialCode = QStringLiteral("1");
         },
         75000},
        {"listed", [](EnfiaInput& in) { in.specialCode = QStringLiteral("3"); }, 80000},
        {"unfinished ignores age",
         [](EnfiaInput& in) {
             in.specialCode = QStringLiteral("99");
             in.permitYear = 1950;
         },
         40000},
        {"age 5", [](EnfiaInput& in) { in.permitYear = 2013; }, 90000},
        {"age 6", [](EnfiaInput& in) { in.permitYear = 2012; }, 80000},
        {"age 10", [](EnfiaInput& in) { in.permitYear = 2008; }, 80000},
        {"age 11", [](EnfiaInput& in) { in.permitYear = 2007; }, 75000},
        {"age 16", [](EnfiaInput& in) { in.permitYear = 2002; }, 70000},
        {"age 21", [](EnfiaInput& in) { in.permitYear = 1997; }, 65000},
        {"age 26", [](EnfiaInput& in) { in.permitYear = 1992; }, 60000},
        {"two years of grace", [](EnfiaInput& in) { in.permitYear = 2018; }, 100000},
        {"area 25", [](EnfiaInput& in) { in.area = 25; }, 26250},
        {"area 200", [](EnfiaInput& in) { in.area = 200; }, 210000},
        {"area 300", [](EnfiaInput& in) { in.area = 300; }, 330000},
        {"area 500", [](EnfiaInput& in) { in.area = 500; }, 600000},
        {"area 501", [](EnfiaInput& in) { in.area = 501; }, 651300},
        {"auxiliary at a fifth, without area coefficient", [](EnfiaInput& in) { in.auxArea = 50; },
         110000},
        {"co-owned full ownership", [](EnfiaInput& in) { in.share = 50; }, 45000},
        {"co-owned usufruct is not reduced by co-ownership",
         [](EnfiaInput& in) {
             in.ownershipCode = 3;
             in.share = 50;
             in.birthYear = QStringLiteral("1960");
         },
         20000},
        {"basement", [](EnfiaInput& in) { in.floorText = QStringLiteral("Υ"); }, 60000},
        {"detached house uses the floor table too",
         [](EnfiaInput& in) {
             in.category = 2;
             in.floorText = QStringLiteral("0");
         },
         90000},
        {"empty floor leaves the floor out", [](EnfiaInput& in) { in.floorText.clear(); }, 100000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnfiaInput input = PlainResidence();
        row.change(input);
        EXPECT_NEAR(TaxableBuildingPart(input, 2020), row.expected, 1e-6);
    }
}

TEST(TaxableBuildingPart, NoBuildingPartForAPlot) {
    EnfiaInput input = PlainResidence();
    input.category = 4;
    // Category 4 yields no building part, whatever the area.
    EXPECT_EQ(TaxableBuildingPart(input, 2020), 0);
}

TEST(TaxablePlotPart, UtilisationRoundedToFiveDecimals) {
    EnfiaInput input;
    input.plotArea = 300;
    input.plotOwnershipCode = 1;
    input.plotShare = 100;
    input.marks[0] = QStringLiteral("X");
    input.SE = 1;
    input.TSAO = 0.8;
    input.SO = 1;
    input.TO = 1000;
    // 1 − 100 / 240 = 0,583333… → 0,58333.
    EXPECT_NEAR(TaxablePlotPart(input, 2020, 100), 300 * 1000 * 0.58333, 1e-6);
    // A third argument of 0 makes no utilisation cut, leaving 300 m² × 1.000.
    EXPECT_NEAR(TaxablePlotPart(input, 2020, 0), 300000, 1e-6);
}

TEST(TaxablePlotPart, SpecialStatusCodes) {
    struct Row {
        const char* code;
        double expected;
    };
    // Each code scales the base of 100 m² × ΤΟ 10 = 1.000. Code 3 lowers the building part to 0.80
    // above, yet here it leaves the plot at 1.00, as an empty code does.
    const Row rows[] = {{"5", 0.60}, {"6", 0.80}, {"2", 0.80},
                        {"4", 0.90}, {"3", 1.00}, {"", 1.00}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EnfiaInput input;
        input.plotArea = 100;
        input.plotOwnershipCode = 1;
        input.plotShare = 100;
        input.marks[0] = QStringLiteral("X");
        input.SE = 1;
        input.SO = 1;
        input.TO = 10;
        input.specialCode = QString::fromUtf8(row.code);
        EXPECT_NEAR(TaxablePlotPart(input, 2020, 0), 1000 * row.expected, 1e-9);
    }
}

}  // namespace
}  // namespace korvel::tax
