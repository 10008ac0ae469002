/*
 * Answers zone and ΣΑΟ lookups on two opened reference tables and applies fixed zone price
 * corrections. The constructor prepares four statements once. Each Find method binds its
 * parameters, runs the statement, converts only the first row with ReadZone or ReadSao, and calls
 * finish so that the same statement can be run again. CorrectedZonePrice stands apart from the
 * lookups: it takes a table name and date from the caller and overrides a stored price from
 * kPriceCorrections.
 */
#include "refdata/ZoneLookup.h"

#include "refdata/ReferenceQuery.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/ValueRanges.h"

#include <QSqlError>
#include <QVariant>

#include <cmath>
#include <iterator>

namespace korvel::refdata {
namespace {

// Columns are read by position, so they must follow the order of kZoneColumns.
ZoneRecord ReadZone(const QSqlQuery& query) {
    ZoneRecord record;
    record.dimCode = query.value(0).toInt();
    record.zone = query.value(1).toString();
    record.code = query.value(2).toInt();
    record.linear = query.value(3).toString();
    // A price outside the range the builder allows comes from a damaged or foreign table; it
    // is refused rather than wrapped into a negative price.
    const double price = query.value(4).toDouble();
    // The negated test also rejects NaN. An accepted price is rounded to the nearest whole euro,
    // so 1250.5 becomes 1251, and the bound keeps it within int.
    if (!(price >= 0.0 && price <= kZonePriceMaximum)) {
        throw ReferenceDataError(
            QStringLiteral("Η τιμή ζώνης %1 της ζώνης «%2» είναι εκτός ορίων (0 έως %3).")
                .arg(query.value(4).toString(), record.zone)
                .arg(kZonePriceMaximum, 0, 'f', 0));
    }
    record.zonePrice = static_cast<int>(std::lround(price));
    record.zse = query.value(5).toInt();
    record.zso = query.value(6).toInt();
    record.tso = query.value(7).toInt();
    return record;
}

// Reads by position in the order of kSaoColumns.
SaoRecord ReadSao(const QSqlQuery& query) {
    SaoRecord record;
    record.dimCode = query.value(0).toInt();
    record.sao = query.value(1).toString();
    record.code = query.value(2).toInt();
    record.saoPrice = query.value(3).toInt();
    return record;
}

const QString kZoneColumns =
    QStringLiteral("DimCode, Zone, Code, Linear, ZonePrice, ZSE, ZSO, TSO");
const QString kSaoColumns = QStringLiteral("DimCode, SAO, Code, SAOPrice");

// An official correction of a zone price, in force from `firstDay` to `lastDay` (inclusive;
// empty = open) for zones read from `zonesTable`.
struct PriceCorrection {
    const char* zonesTable;
    const char* firstDay;
    const char* lastDay;
    int dimCode;
    // Held as UTF-16 so that Greek zone names compare through QString::fromUtf16.
    const char16_t* zone;
    int price;
};

// Later rows of one table override earlier ones.
constexpr PriceCorrection kPriceCorrections[] = {
    {"DBCnst16\\Zones.DB", "2016/06/08", "2018/12/31", 94, u"Α", 3600},
    {"DBCnst16\\Zones.DB", "2016/06/08", "2018/12/31", 94, u"Γ", 3250},
    {"DBCnst16\\Zones.DB", "2016/06/08", "2018/12/31", 97, u"Β", 3150},
    {"DBCnst16\\Zones.DB", "2016/06/08", "2018/12/31", 97, u"ΣΤ", 2550},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 1, u"ΚΕ", 3250},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 55, u"Ε", 2000},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 94, u"Α", 3750},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 94, u"Β", 4700},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 94, u"Γ", 3300},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 94, u"Δ", 3350},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 97, u"Α", 3950},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 97, u"Β", 3100},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 97, u"ΣΤ", 2800},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 1196, u"Α", 900},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 1232, u"Α", 850},
    {"DBCnst16\\Zones_2018.DB", "2019/10/02", "", 4225, u"Α", 1000},
    {"DBCnst16\\Zones_2018.DB", "2019/12/18", "", 370, u"ΣΤ", 950},
    {"DBCnst16\\Zones_2018.DB", "2019/12/18", "", 1197, u"Α", 1100},
    {"DBCnst16\\Zones_2018.DB", "2019/12/18", "", 1198, u"Α", 800},
    {"DBCnst16\\Zones_2018.DB", "2019/12/18", "", 1199, u"Β", 950},
};

}  // namespace

// Accepts both Latin N and Greek capital Nu as the linear mark.
bool ZoneRecord::isLinear() const {
    return linear == QStringLiteral("N") || linear == QStringLiteral("Ν");
}

ZoneLookup::ZoneLookup(const QString& zonesTable, const QString& tsaoTable)
    : zonesTableName_(zonesTable),
      zones_(OpenReferenceSetTable(zonesTable)),
      tsao_(OpenReferenceSetTable(tsaoTable)) {
    const QString zonesFrom = QStringLiteral(" FROM %1 ").arg(QLatin1String(schema::kZonesTable));
    // Placeholders are positional and bound by index in the Find methods. The by-code statements
    // stop at the first row.
    zoneByName_ =
        PrepareReferenceQuery(*zones_, QStringLiteral("SELECT ") + kZoneColumns + zonesFrom +
                                           QStringLiteral("WHERE DimCode = ? AND Zone = ?"));
    zoneByCode_ =
        PrepareReferenceQuery(*zones_, QStringLiteral("SELECT ") + kZoneColumns + zonesFrom +
                                           QStringLiteral("WHERE Code = ? LIMIT 1"));
    const QString saoFrom = QStringLiteral(" FROM %1 ").arg(QLatin1String(schema::kTsaoTable));
    saoByName_ = PrepareReferenceQuery(*tsao_, QStringLiteral("SELECT ") + kSaoColumns + saoFrom +
                                                   QStringLiteral("WHERE DimCode = ? AND SAO = ?"));
    saoByCode_ = PrepareReferenceQuery(*tsao_, QStringLiteral("SELECT ") + kSaoColumns + saoFrom +
                                                   QStringLiteral("WHERE Code = ? LIMIT 1"));
}

ZoneLookup::~ZoneLookup() = default;

// Only the first matching row is used. A zone whose price rounds to 0, such as a stored 0.4, is
// reported as missing.
std::optional<ZoneRecord> ZoneLookup::FindZone(int asCode, const QString& zone) const {
    zoneByName_->bindValue(0, asCode);
    zoneByName_->bindValue(1, zone);
    RunReferenceQuery(*zoneByName_);
    std::optional<ZoneRecord> found;
    if (zoneByName_->next()) {
        ZoneRecord record = ReadZone(*zoneByName_);
        if (record.zonePrice != 0) {
            found = std::move(record);
        }
    }
    zoneByName_->finish();
    return found;
}

std::optional<ZoneRecord> ZoneLookup::FindZoneByCode(int code) const {
    // Codes of 0 or below are answered without a query. Unlike FindZone, a zero price here is
    // still returned as found.
    if (code <= 0) {
        return std::nullopt;
    }
    zoneByCode_->bindValue(0, code);
    RunReferenceQuery(*zoneByCode_);
    std::optional<ZoneRecord> found;
    if (zoneByCode_->next()) {
        found = ReadZone(*zoneByCode_);
    }
    zoneByCode_->finish();
    return found;
}

std::optional<SaoRecord> ZoneLookup::FindSao(int asCode, const QString& designation) const {
    saoByName_->bindValue(0, asCode);
    saoByName_->bindValue(1, designation);
    RunReferenceQuery(*saoByName_);
    std::optional<SaoRecord> found;
    if (saoByName_->next()) {
        found = ReadSao(*saoByName_);
    }
    saoByName_->finish();
    return found;
}

std::optional<SaoRecord> ZoneLookup::FindSaoByCode(int code) const {
    // Same early return, and the code match is whichever row the table yields first.
    if (code <= 0) {
        return std::nullopt;
    }
    saoByCode_->bindValue(0, code);
    RunReferenceQuery(*saoByCode_);
    std::optional<SaoRecord> found;
    if (saoByCode_->next()) {
        found = ReadSao(*saoByCode_);
    }
    saoByCode_->finish();
    return found;
}

// Every row is scanned and each match overwrites price, so the last matching row wins. With no
// match the stored price comes back unchanged.
int CorrectedZonePrice(const QString& zonesTableName, const QString& date, int dimCode,
                       const QString& zone, int storedPrice) {
    int price = storedPrice;
    for (const PriceCorrection& correction : kPriceCorrections) {
        // The table name must match character for character, including its backslash separator.
        if (zonesTableName != QLatin1String(correction.zonesTable) ||
            correction.dimCode != dimCode || zone != QString::fromUtf16(correction.zone)) {
            continue;
        }
        // Dates compare as text, so the order holds only if date uses the table's zero-padded
        // year/month/day form. The first day itself is in force.
        if (date < QLatin1String(correction.firstDay)) {
            continue;
        }
        // An empty lastDay means no end; otherwise the last day is inclusive.
        if (*correction.lastDay != '\0' && date > QLatin1String(correction.lastDay)) {
            continue;
        }
        price = correction.price;
    }
    return price;
}

}  // namespace korvel::refdata
