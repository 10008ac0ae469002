/*
 * Tests the data layer under the location engine: splitting zone designations, decoding block
 * records, listing a street's blocks with their street names rotated to that street, writing the
 * list into a scratch table, and building FrontageZones. FrontageTest::build creates
 * LocationTables for a date, loads the block, and passes the tables' zone and block lookups into
 * BuildFrontageZones. The frontage tests check side order, the entries per side, the Σ.Α.Ο. pair,
 * and zone prices corrected by date.
 */
#include "data/UserTables.h"
#include "refdata/BlockData.h"
#include "refdata/ReferenceSets.h"

#include "test_location_fixture.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace korvel::refdata::test {
namespace {

struct SplitCase {
    const char16_t* designation;
    QStringList parts;
};

// "$" and "&" separate parts, and "#" shares the leading digits, so 123Α#Β gives 123Α and 123Β.
// "——" becomes the block-zone code given as the second argument. A plain list is cut at three
// parts, and Α$——$Δ stops after the expanded mark with two parts.
TEST(ZoneDesignation, SplitsAndExpandsItsMarks) {
    const SplitCase cases[] = {
        {u"Α", {QStringLiteral("Α")}},
        {u"Α$Β", {QStringLiteral("Α"), QStringLiteral("Β")}},
        {u"Α&Β", {QStringLiteral("Α"), QStringLiteral("Β")}},
        {u"123Α#Β", {QStringLiteral("123Α"), QStringLiteral("123Β")}},
        {u"——$Γ", {QStringLiteral("ΚΕ"), QStringLiteral("Γ")}},
        {u"Α$——", {QStringLiteral("Α"), QStringLiteral("ΚΕ")}},
        {u"Α$——$Δ", {QStringLiteral("Α"), QStringLiteral("ΚΕ")}},
        {u"Α$Β$Γ", {QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("Γ")}},
        {u"Α$Β$Γ$Δ", {QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("Γ")}},
    };
    for (const SplitCase& row : cases) {
        const QString designation = QString::fromUtf16(row.designation);
        SCOPED_TRACE(designation.toStdString());
        EXPECT_EQ(SplitZoneDesignation(designation, QStringLiteral("ΚΕ")), row.parts);
    }
}

using BlockDataTest = LocationFixture;

TEST_F(BlockDataTest, LoadsAndDecodesABlock) {
    const BlockTable table(BlocksTableFor(94, QStringLiteral("2016/01/01")),
                           StreetsTableFor(94, QStringLiteral("2016/01/01")));
    const std::optional<BlockRecord> block = table.LoadBlock(94, 2);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->municipalityCode(), 94);
    EXPECT_EQ(block->blockCode(), 2);
    // Road codes are read by side number starting at 1; block 2 has three sides, so side 4 reads
    // 0.
    EXPECT_EQ(block->roadCode(1), 100);
    EXPECT_EQ(block->roadCode(4), 0);
    EXPECT_EQ(block->blockZoneCode(), 2);
    EXPECT_EQ(block->zoneCode(2), 12);
    EXPECT_EQ(block->sideCoefficient(3), -1512);
    EXPECT_EQ(block->sideCoefficient(1), 0);
    EXPECT_EQ(block->firstSaoCode(1), 3);

    EXPECT_FALSE(table.LoadBlock(94, 99));
    EXPECT_FALSE(table.LoadBlock(95, 2));
    // codes outside 16 bits are refused, not wrapped round onto another block
    EXPECT_FALSE(table.LoadBlock(94 + 65536, 2));
    EXPECT_FALSE(table.LoadBlock(94, 2 + 65536));
}

TEST_F(BlockDataTest, ListsEveryBlockOfAStreetRotatedToIt) {
    const BlockTable table(BlocksTableFor(94, QStringLiteral("2016/01/01")),
                           StreetsTableFor(94, QStringLiteral("2016/01/01")));
    // Rows come ordered by matching side, then by block, which gives
    // {{2,1},{3,1},{4,1},{1,3},{4,3}}. streets[0] is always the searched street.
    const std::vector<BlockListRow> rows = table.ListBlocksOfStreet(94, 100);
    std::vector<std::pair<int, int>> blocks;
    for (const BlockListRow& row : rows) {
        blocks.emplace_back(row.blockCode, row.matchingSide);
        EXPECT_EQ(row.streets[0], QStringLiteral("ΟΔΟΣ ΑΛΦΑ"));
        EXPECT_EQ(row.municipalityCode, 94);
        EXPECT_EQ(row.storedRoadCode, *ScrambleRoadCode(100));
    }
    // block 4 touches the street on sides 1 and 3 and is listed twice
    const std::vector<std::pair<int, int>> expected{{2, 1}, {3, 1}, {4, 1}, {1, 3}, {4, 3}};
    EXPECT_EQ(blocks, expected);

    // block 1: sides 300, 400, 100, 200 read from the searched street on, in cyclic order
    const std::array<QString, 6> block1{
        QStringLiteral("ΟΔΟΣ ΑΛΦΑ"),  QStringLiteral("ΟΔΟΣ ΒΗΤΑ"), QString(), QString(),
        QStringLiteral("ΟΔΟΣ ΓΑΜΜΑ"), QStringLiteral("ΟΔΟΣ ΔΕΛΤΑ")};
    EXPECT_EQ(rows[3].streets, block1);
    // a road missing from the street table gets an empty name
    EXPECT_EQ(rows[1].streets[1], QString());

    // The third argument narrows the list to block 4. only[1] is its side-3 match, so slot 4 holds
    // side 1 (road 100) and slot 5 holds side 2 (road 500).
    const std::vector<BlockListRow> only = table.ListBlocksOfStreet(94, 100, 4);
    ASSERT_EQ(only.size(), 2U);
    EXPECT_EQ(only[1].streets[4], QStringLiteral("ΟΔΟΣ ΑΛΦΑ"));
    EXPECT_EQ(only[1].streets[5], QStringLiteral("125"));
    // An unknown road and a negative road both give an empty list, not an error.
    EXPECT_TRUE(table.ListBlocksOfStreet(94, 700).empty());
    EXPECT_TRUE(table.ListBlocksOfStreet(94, -1).empty());
}

TEST_F(BlockDataTest, ScratchTableReceivesTheList) {
    const BlockTable table(BlocksTableFor(94, QStringLiteral("2016/01/01")),
                           StreetsTableFor(94, QStringLiteral("2016/01/01")));
    korvel::test::TemporaryWorkingFolder scratchFolder;
    data::SqlConnection scratch(scratchFolder.file(QStringLiteral("TempSqr.db")));
    ASSERT_TRUE(data::CreateScratchBlockSchema(scratch.database()));
    QString error;
    ASSERT_TRUE(
        WriteScratchBlockRows(scratch.database(), table.ListBlocksOfStreet(94, 100), &error))
        << error.toStdString();
    ASSERT_TRUE(
        WriteScratchBlockRows(scratch.database(), table.ListBlocksOfStreet(94, 300), &error));
    // the second list replaced the first: blocks 1 and 2 of road 300
    QSqlQuery query(scratch.database());
    // Code2 is the block code, and Dromos1 and Dromos2 are the first two street slots. For road
    // 300, block 1 matches at side 1, so its next side (400) follows. Block 2 has no side after
    // 300, so Dromos2 holds an empty string.
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT Code2, Dromos1, Dromos2 FROM TempSqr ORDER BY AA")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("ΟΔΟΣ ΓΑΜΜΑ"));
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("ΟΔΟΣ ΔΕΛΤΑ"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
    EXPECT_EQ(query.value(2).toString(), QString(""));
    EXPECT_FALSE(query.next());
}

class FrontageTest : public LocationFixture {
protected:
    // tables_ is a member rather than a local, so the tables whose zone and block lookups go into
    // the build context stay alive after the call. Each call replaces it with a set for the new
    // date.
    FrontageZones build(const QString& date, int block, int entType, int mainRoad = 100) {
        tables_ = std::make_unique<LocationTables>(date, 94);
        const std::optional<BlockRecord> record = tables_->blocks().LoadBlock(94, block);
        EXPECT_TRUE(record);
        return BuildFrontageZones(*record, mainRoad, entType,
                                  {94, date, &tables_->zones(), &tables_->blocks()});
    }
    std::unique_ptr<LocationTables> tables_;
};

TEST_F(FrontageTest, SidesStartAtTheMainStreetAndSkipEmptySides) {
    const FrontageZones zones = build(QStringLiteral("2016/01/01"), 1, kResidence);
    // The main road 100 is block side 3, so the positions run 3, 4, 1, 2. Positions 5 and 6 have
    // no side and read 0.
    const int expectedSides[] = {3, 4, 1, 2, 0, 0};
    for (int position = 1; position <= 6; ++position) {
        EXPECT_EQ(zones.side(position).blockSide, expectedSides[position - 1]) << position;
    }
    EXPECT_EQ(zones.side(1).streetName, QStringLiteral("ΟΔΟΣ ΑΛΦΑ"));
    EXPECT_EQ(zones.side(5).streetName, QString());
    // entry 1 is the block zone, entry 2 the side's zone
    EXPECT_EQ(zones.side(1).entry(1).name, QStringLiteral("Β"));
    EXPECT_EQ(zones.side(1).entry(2).name, QStringLiteral("Α"));
    EXPECT_EQ(zones.side(1).entry(2).zonePrice, 3000);
    EXPECT_DOUBLE_EQ(zones.side(1).entry(2).se, 1.2);
    EXPECT_DOUBLE_EQ(zones.side(1).entry(2).so, 0.8);
    EXPECT_TRUE(zones.side(2).entry(2).linear);
    EXPECT_FALSE(zones.side(1).split);
    // The side coefficient is stored in hundredths: 150 here is the ΣΕ 1,50 listed for position 2
    // in the engine tests.
    EXPECT_EQ(zones.side(2).sideCoefficient, 150);
    EXPECT_EQ(zones.side(1).firstSao, QStringLiteral("XXX"));
    EXPECT_DOUBLE_EQ(zones.side(1).firstTsao, 1.0);
    EXPECT_EQ(zones.side(1).secondSao, QStringLiteral("XXV"));
    EXPECT_DOUBLE_EQ(zones.side(1).secondTsao, 0.6);

    // searched by road 300, the cycle starts at side 1
    EXPECT_EQ(build(QStringLiteral("2016/01/01"), 1, kResidence, 300).side(1).blockSide, 1);
}

TEST_F(FrontageTest, SplitDesignationsGiveUpToFourEntries) {
    // Entry 1 stays the block zone, and the split parts fill entries 2 to 4. The two parts of
    // 123Α#Β end at entry 3, while Α$Γ$Ε reaches entry 4. The prefix 123 is kept as each entry's
    // dimCode, so those zones are priced from area 123.
    const FrontageZones zones = build(QStringLiteral("2016/01/01"), 2, kResidence);
    // 123Α#Β: zones Α and Β of area 123
    const FrontageSide& prefixed = zones.side(1);
    EXPECT_TRUE(prefixed.split);
    EXPECT_EQ(prefixed.entry(2).name, QStringLiteral("Α"));
    EXPECT_EQ(prefixed.entry(2).zonePrice, 1800);
    EXPECT_EQ(prefixed.entry(2).dimCode, 123);
    EXPECT_EQ(prefixed.entry(3).name, QStringLiteral("Β"));
    EXPECT_EQ(prefixed.entry(3).zonePrice, 5000);
    EXPECT_FALSE(prefixed.entry(4).present());
    EXPECT_EQ(prefixed.lastPresentEntry(), 3);
    // Α$Γ$Ε: three zones of the area itself
    EXPECT_EQ(zones.side(2).lastPresentEntry(), 4);
    EXPECT_EQ(zones.side(2).entry(4).name, QStringLiteral("Ε"));
    // The stored −1 is carried as the ΣΟ unchanged; the engine's special-ΣΟ rules read this marker
    // later.
    EXPECT_DOUBLE_EQ(zones.side(2).entry(4).so, -1.0);
    // ——$Γ: the block zone Β, then Γ
    EXPECT_EQ(zones.side(3).entry(2).name, QStringLiteral("Β"));
    EXPECT_EQ(zones.side(3).entry(3).name, QStringLiteral("Γ"));
    // a negative Σ.Α.Ο. price reads as 0
    EXPECT_EQ(zones.side(1).firstSao, QStringLiteral("XL"));
    EXPECT_DOUBLE_EQ(zones.side(1).firstTsao, 0.0);
}

TEST_F(FrontageTest, StorageAndParkingCarryNoSao) {
    // Even without a Σ.Α.Ο. pair, the zone entries are still filled for storage and parking.
    const FrontageZones zones = build(QStringLiteral("2016/01/01"), 1, kStorage);
    EXPECT_TRUE(zones.side(1).firstSao.isEmpty());
    EXPECT_TRUE(zones.side(1).secondSao.isEmpty());
    EXPECT_EQ(zones.side(1).entry(2).name, QStringLiteral("Α"));
}

// The corrected price applies from 2016/06/08 through 2018/12/31 (3600). The 2018 set then gives
// its stored 3100 until a second correction from 2019/10/02 (3750), and the 2022 set brings 3200.
TEST_F(FrontageTest, ZonePricesAreCorrectedByDate) {
    // Area 94 zone Α: stored 3000 (2016 set) and 3100 (2018 set).
    const struct {
        const char* date;
        int price;
    } cases[] = {{"2016/06/07", 3000}, {"2016/06/08", 3600}, {"2018/12/31", 3600},
                 {"2019/01/01", 3100}, {"2019/10/01", 3100}, {"2019/10/02", 3750},
                 {"2022/01/01", 3200}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.date);
        EXPECT_EQ(build(QLatin1String(row.date), 1, kResidence).side(1).entry(2).zonePrice,
                  row.price);
    }
}

}  // namespace
}  // namespace korvel::refdata::test
