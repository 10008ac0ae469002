/*
 * Tests how a calculation date selects the reference tables and folder, which zone-price
 * corrections apply for a table, date, area and zone, and what ZoneLookup returns from the
 * fixture's sets. The date rows show four periods: the DBCnst11 zones through 2015/05/20, DBCnst16
 * from the next day, Zones_2018 from 2019/01/01, and DBCnst22 from 2022/01/01. ZoneLookup looks up
 * zones and Σ.Α.Ο. rows by area and name or by code, and throws ReferenceDataError when a set is
 * absent.
 */
#include "refdata/ReferenceSets.h"
#include "refdata/ZoneLookup.h"

#include "test_location_fixture.h"

#include <gtest/gtest.h>

namespace korvel::refdata::test {
namespace {

// The tables and folder a date should select; the folder is given for program code 123.
struct DatedTables {
    const char* date;
    const char* zones;
    const char* tsao;
    const char* dimoi;
    const char* folder;
};

// Each cut-off belongs to the earlier period; the next day to the later one.
const DatedTables kDatedTables[] = {
    {"", "DBCnst11\\Zones.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB", "DBCnst11\\0123"},
    {"2015/05/20", "DBCnst11\\Zones.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB",
     "DBCnst11\\0123"},
    {"2015/05/21", "DBCnst16\\Zones.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB",
     "DBCnst16\\0123"},
    {"2018/12/31", "DBCnst16\\Zones.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB",
     "DBCnst16\\0123"},
    {"2019/01/01", "DBCnst16\\Zones_2018.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB",
     "DBCnst16\\0123"},
    {"2021/12/31", "DBCnst16\\Zones_2018.DB", "DBCnst16\\TSAO.DB", "DBCnst16\\Dimoi.DB",
     "DBCnst16\\0123"},
    {"2022/01/01", "DBCnst22\\Zones.DB", "DBCnst22\\TSAO.DB", "DBCnst22\\Dimoi.DB",
     "DBCnst22\\0123"},
};

TEST(ReferenceSets, TablesAndFolderFollowTheCalculationDate) {
    // The empty date falls into the earliest period. In that period TSAO and Dimoi still come from
    // DBCnst16 while the zones come from DBCnst11.
    for (const DatedTables& row : kDatedTables) {
        const QString date = QLatin1String(row.date);
        SCOPED_TRACE(row.date);
        EXPECT_EQ(ZonesTableFor(date), QString::fromUtf8(row.zones));
        EXPECT_EQ(TsaoTableFor(date), QString::fromUtf8(row.tsao));
        EXPECT_EQ(DimoiTableFor(date), QString::fromUtf8(row.dimoi));
        EXPECT_EQ(ReferenceSetFolder(123, date), QString::fromUtf8(row.folder));
    }
}

TEST(ReferenceSets, ProgramCodeFillsFourPlaces) {
    // The program code is padded to four digits, and a five-digit code is kept whole.
    // BlocksTableFor appends DBSqr.DB to the folder of its date.
    EXPECT_EQ(ReferenceSetFolder(7, QStringLiteral("2016/01/01")),
              QStringLiteral("DBCnst16\\0007"));
    EXPECT_EQ(ReferenceSetFolder(1234, QStringLiteral("2016/01/01")),
              QStringLiteral("DBCnst16\\1234"));
    EXPECT_EQ(ReferenceSetFolder(12345, QStringLiteral("2016/01/01")),
              QStringLiteral("DBCnst16\\12345"));
    EXPECT_EQ(BlocksTableFor(94, QStringLiteral("2023/03/01")),
              QStringLiteral("DBCnst22\\0094\\DBSqr.DB"));
}

struct Correction {
    const char* table;
    const char* date;
    int dimCode;
    const char16_t* zone;
    int expected;
};

// Stored price 1234 unless a correction is in force.
const Correction kCorrections[] = {
    {"DBCnst16\\Zones.DB", "2016/06/07", 94, u"Α", 1234},
    {"DBCnst16\\Zones.DB", "2016/06/08", 94, u"Α", 3600},
    {"DBCnst16\\Zones.DB", "2018/12/31", 97, u"ΣΤ", 2550},
    {"DBCnst16\\Zones.DB", "2019/01/01", 94, u"Α", 1234},
    {"DBCnst16\\Zones.DB", "2016/06/08", 94, u"Β", 1234},
    {"DBCnst16\\Zones.DB", "2016/06/08", 95, u"Α", 1234},
    {"DBCnst16\\Zones_2018.DB", "2019/10/01", 94, u"Α", 1234},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", 94, u"Α", 3750},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", 1, u"ΚΕ", 3250},
    {"DBCnst16\\Zones_2018.DB", "2019/12/17", 370, u"ΣΤ", 1234},
    {"DBCnst16\\Zones_2018.DB", "2019/12/18", 370, u"ΣΤ", 950},
    {"DBCnst16\\Zones_2018.DB", "2030/01/01", 1199, u"Β", 950},
    // the table's name is compared exactly
    {"DBCnst16\\zones_2018.DB", "2019/10/02", 94, u"Α", 1234},
    {"DBCnst22\\Zones.DB", "2022/01/01", 94, u"Α", 1234},
};

// A correction applies only when the table name, date range, area and zone all match; otherwise
// the stored 1234 comes back. One correction has no end date: area 1199 still reads 950 in 2030.
TEST(ZonePriceCorrections, ApplyOnlyToTheirTableAndDates) {
    for (const Correction& row : kCorrections) {
        SCOPED_TRACE(std::string(row.table) + " " + row.date);
        EXPECT_EQ(CorrectedZonePrice(QString::fromUtf8(row.table), QLatin1String(row.date),
                                     row.dimCode, QString::fromUtf16(row.zone), 1234),
                  row.expected);
    }
}

using ZoneLookupTest = LocationFixture;

// zse holds ΣΕ in hundredths (120 for 1.2), and zso keeps the raw −1 marker.
TEST_F(ZoneLookupTest, FindsZonesByKeyAndByCode) {
    const ZoneLookup lookup(ZonesTableFor(QStringLiteral("2016/01/01")),
                            TsaoTableFor(QStringLiteral("2016/01/01")));
    const std::optional<ZoneRecord> alpha = lookup.FindZone(94, QStringLiteral("Α"));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->code, 1);
    EXPECT_EQ(alpha->zonePrice, 3000);
    EXPECT_EQ(alpha->zse, 120);
    EXPECT_FALSE(alpha->isLinear());
    EXPECT_TRUE(lookup.FindZone(94, QStringLiteral("Δ"))->isLinear());
    EXPECT_EQ(lookup.FindZone(94, QStringLiteral("Ε"))->zso, -1);

    // a zone priced 0 counts as not found; so does another area's zone
    EXPECT_FALSE(lookup.FindZone(94, QStringLiteral("Ζ")));
    EXPECT_FALSE(lookup.FindZone(95, QStringLiteral("Α")));

    // Code 11 returns the whole designation 123Α#Β, unsplit. Codes 0, −3 and 999 all find nothing.
    const std::optional<ZoneRecord> designation = lookup.FindZoneByCode(11);
    ASSERT_TRUE(designation);
    EXPECT_EQ(designation->zone, QStringLiteral("123Α#Β"));
    EXPECT_FALSE(lookup.FindZoneByCode(0));
    EXPECT_FALSE(lookup.FindZoneByCode(-3));
    EXPECT_FALSE(lookup.FindZoneByCode(999));
}

TEST_F(ZoneLookupTest, FindsSaoRowsByKeyAndByCode) {
    const ZoneLookup lookup(ZonesTableFor(QStringLiteral("2022/06/01")),
                            TsaoTableFor(QStringLiteral("2022/06/01")));
    EXPECT_EQ(lookup.FindSaoByCode(1)->sao, QStringLiteral("XXXV"));
    // FindSao returns the negative price as stored; the frontage build turns it into a Τ.Σ.Α.Ο. of
    // 0.
    EXPECT_EQ(lookup.FindSao(94, QStringLiteral("XL"))->saoPrice, -50);
    EXPECT_FALSE(lookup.FindSao(94, QStringLiteral("XXXVI")));
    EXPECT_FALSE(lookup.FindSaoByCode(0));
}

TEST_F(ZoneLookupTest, MissingSetIsReportedAsAReferenceError) {
    // The fixture has no 2011 set.
    EXPECT_THROW(ZoneLookup(ZonesTableFor(QStringLiteral("2014/01/01")),
                            TsaoTableFor(QStringLiteral("2014/01/01"))),
                 ReferenceDataError);
    EXPECT_THROW(LocationTables(QStringLiteral("2016/01/01"), 95), ReferenceDataError);
}

}  // namespace
}  // namespace korvel::refdata::test
