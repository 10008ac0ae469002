/*
 * Reads city blocks from the block table and builds the frontage zones that the location
 * coefficients use. BlockTable prepares all its queries once in the constructor: one by block key,
 * one per side matching that side's road field, and one for street names. Each lookup binds, runs,
 * reads and finishes its query so it can run again. ListBlocksOfStreet queries every side in turn
 * and rotates the street names so the matching side comes first; WriteScratchBlockRows stores such
 * a list in TempSqr in one transaction. BuildFrontageZones walks the sides from the main road,
 * filling entry 1 with the block's zone and entries 2 to 4 from the side's split designation.
 */
#include "refdata/BlockData.h"

#include "refdata/NameEncoding.h"
#include "refdata/ReferenceQuery.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/ZoneLookup.h"

#include <QHash>
#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace korvel::refdata {
namespace {

// Street names of the block list and the frontage are cut to this many characters.
constexpr int kStreetNameLength = 30;
// A zone entry carries the first characters of the zone name only.
constexpr int kEntryNameLength = 4;
// A zone designation may name a zone of another area by a three-digit area-code prefix; the
// zone name after the prefix has at most 10 characters.
constexpr int kAreaPrefixLength = 3;
constexpr int kPrefixedZoneLength = 10;
// Three parts fill entries 2 to 4 of a side; any further parts are dropped.
constexpr int kMaximumDesignationParts = 3;

const QString kBlockZoneMark = QStringLiteral("——");

// Codes outside the signed 16-bit range give no block and no list, without any query being run.
bool Fits16(long long value) {
    return value >= -32768 && value <= 32767;
}

// Yields "F1, F2, ..." in field order, so ReadBlock can read column i as field i+1.
QString BlockColumns() {
    QStringList columns;
    for (int field = 1; field <= schema::kBlockFieldCount; ++field) {
        columns << QStringLiteral("F%1").arg(field);
    }
    return columns.join(QStringLiteral(", "));
}

// The stored columns are decoded by UnscrambleBlockRow before any accessor of BlockRecord reads
// them.
BlockRecord ReadBlock(const QSqlQuery& query) {
    BlockFields stored{};
    for (int field = 0; field < schema::kBlockFieldCount; ++field) {
        stored[static_cast<std::size_t>(field)] = query.value(field).toInt();
    }
    return BlockRecord{UnscrambleBlockRow(stored)};
}

// Example: zse 250 gives se 2.5 and zso 150 gives so 1.5, while zso −3 stays −3 and brings tso as
// its companion. The price is corrected for the zone table and the calculation date.
ZoneEntry EntryOf(const ZoneRecord& record, const FrontageSource& source) {
    ZoneEntry entry;
    entry.name = record.zone.left(kEntryNameLength);
    entry.linear = record.isLinear();
    entry.zonePrice = CorrectedZonePrice(source.zones->zonesTableName(), source.date,
                                         record.dimCode, record.zone, record.zonePrice);
    entry.se = record.zse / 100.0;
    if (record.zso >= 0) {
        entry.so = record.zso / 100.0;
    } else {
        entry.so = record.zso;
        entry.soCompanion = record.tso;
    }
    entry.dimCode = record.dimCode;
    return entry;
}

// A part of a zone designation: a zone of the property's area, or failing that a zone of the
// area named by the part's three-digit prefix.
std::optional<ZoneRecord> FindDesignatedZone(const QString& part, const FrontageSource& source) {
    // The whole part is first looked up as a zone of the property's own area.
    if (auto zone = source.zones->FindZone(source.asCode, part)) {
        return zone;
    }
    bool numeric = false;
    const int areaCode = part.left(kAreaPrefixLength).toInt(&numeric);
    // Example: "123Β" looks up zone "Β" in area 123. A part that is only "123", or that has a
    // non-numeric prefix, finds nothing.
    if (!numeric || part.size() <= kAreaPrefixLength) {
        return std::nullopt;
    }
    return source.zones->FindZone(areaCode, part.mid(kAreaPrefixLength, kPrefixedZoneLength));
}

// The smaller Τ.Σ.Α.Ο. of a designation: SAOPrice / 100, a negative price read as 0.
void ReadSao(int code, const FrontageSource& source, QString* designation, double* tsao) {
    // Both outputs are reset first, so an unknown code leaves an empty designation and a Τ.Σ.Α.Ο.
    // of 0.
    designation->clear();
    *tsao = 0.0;
    const std::optional<SaoRecord> byCode = source.zones->FindSaoByCode(code);
    if (!byCode) {
        return;
    }
    *designation = byCode->sao;
    // The code only names the designation; its price is found by that name within the property's
    // area.
    if (const std::optional<SaoRecord> row = source.zones->FindSao(source.asCode, byCode->sao)) {
        *tsao = row->saoPrice < 0 ? 0.0 : row->saoPrice / 100.0;
    }
}

}  // namespace

// Scans down from entry 4, so gaps do not matter: with entries 1 and 3 present the result is 3.
int FrontageSide::lastPresentEntry() const {
    for (int number = kZoneEntryCount; number >= 1; --number) {
        if (entry(number).present()) {
            return number;
        }
    }
    return 0;
}

BlockTable::BlockTable(const QString& blocksTable, const QString& streetsTable)
    : blocks_(OpenReferenceSetTable(blocksTable)), streets_(OpenReferenceSetTable(streetsTable)) {
    const QString select = QStringLiteral("SELECT ") + BlockColumns() +
                           QStringLiteral(" FROM %1 ").arg(QLatin1String(schema::kBlocksTable));
    // F1 holds the municipality and F2 the block code, matching the bind order in LoadBlock.
    blockByKey_ =
        PrepareReferenceQuery(*blocks_, select + QStringLiteral("WHERE F1 = ? AND F2 = ?"));
    // blocksBySide_[i] filters on the road field of side i+1.
    for (int side = 1; side <= kSideCount; ++side) {
        blocksBySide_[static_cast<std::size_t>(side - 1)] = PrepareReferenceQuery(
            *blocks_,
            select + QStringLiteral("WHERE F1 = ? AND F%1 = ?").arg(kFirstRoadField + side - 1));
    }
    // LIMIT 1 takes the first row when a road code occurs more than once.
    streetByCode_ =
        PrepareReferenceQuery(*streets_, QStringLiteral("SELECT F2 FROM %1 WHERE F1 = ? AND F3 = ? "
                                                        "LIMIT 1")
                                             .arg(QLatin1String(schema::kStreetsTable)));
}

BlockTable::~BlockTable() = default;

std::optional<BlockRecord> BlockTable::LoadBlock(long long municipalityCode,
                                                 long long blockCode) const {
    if (!Fits16(municipalityCode) || !Fits16(blockCode)) {
        return std::nullopt;
    }
    blockByKey_->bindValue(0, static_cast<int>(municipalityCode));
    blockByKey_->bindValue(1, static_cast<int>(blockCode));
    RunReferenceQuery(*blockByKey_);
    std::optional<BlockRecord> found;
    if (blockByKey_->next()) {
        found = ReadBlock(*blockByKey_);
    }
    // Releases the result so the prepared query can be bound and run again on the next call.
    blockByKey_->finish();
    return found;
}

QString BlockTable::StreetName(int municipalityCode, int roadCode) const {
    if (roadCode <= 0) {
        return QString();
    }
    streetByCode_->bindValue(0, municipalityCode);
    streetByCode_->bindValue(1, roadCode);
    RunReferenceQuery(*streetByCode_);
    QString name;
    if (streetByCode_->next()) {
        // The stored name is decoded before it is cut to 30 characters.
        name = DecodeName(streetByCode_->value(0).toString()).left(kStreetNameLength);
    }
    streetByCode_->finish();
    return name;
}

std::vector<BlockListRow> BlockTable::ListBlocksOfStreet(int municipalityCode, int roadCode,
                                                         int onlyBlock) const {
    std::vector<BlockListRow> rows;
    // The road field is stored scrambled, so the searched code is scrambled the same way. A code
    // that cannot be scrambled gives an empty list.
    const std::optional<std::int16_t> storedRoad = ScrambleRoadCode(roadCode);
    if (!storedRoad || !Fits16(municipalityCode)) {
        return rows;
    }
    // Names are cached for this call only, since neighbouring blocks repeat the same streets;
    // empty names are cached too.
    QHash<int, QString> names;
    const auto nameOf = [&](int road) {
        const auto known = names.constFind(road);
        if (known != names.constEnd()) {
            return *known;
        }
        const QString name = StreetName(municipalityCode, road);
        names.insert(road, name);
        return name;
    };
    // A block touching the road on two sides matches two side queries and so yields two rows.
    for (int side = 1; side <= kSideCount; ++side) {
        QSqlQuery& query = *blocksBySide_[static_cast<std::size_t>(side - 1)];
        query.bindValue(0, municipalityCode);
        query.bindValue(1, static_cast<int>(*storedRoad));
        RunReferenceQuery(query);
        std::vector<BlockRecord> blocks;
        while (query.next()) {
            BlockRecord block = ReadBlock(query);
            // With onlyBlock set, the other blocks are read but dropped.
            if (onlyBlock == 0 || block.blockCode() == onlyBlock) {
                blocks.push_back(block);
            }
        }
        query.finish();
        // The blocks of one side in block-code order, as the side's index lists them.
        std::stable_sort(blocks.begin(), blocks.end(),
                         [](const BlockRecord& a, const BlockRecord& b) {
                             return a.blockCode() < b.blockCode();
                         });
        for (const BlockRecord& block : blocks) {
            BlockListRow row;
            for (int offset = 0; offset < kSideCount; ++offset) {
                // Example: matching side 3 gives names from sides 3, 4, 5, 6, 1, 2 in that order.
                const int blockSide = (side - 1 + offset) % kSideCount + 1;
                row.streets[static_cast<std::size_t>(offset)] = nameOf(block.roadCode(blockSide));
            }
            row.municipalityCode = block.municipalityCode();
            row.blockCode = block.blockCode();
            // The scrambled code is kept, as the table stores it.
            row.storedRoadCode = *storedRoad;
            row.matchingSide = side;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Example: "——&12" with block zone "Α1" becomes "Α1$12", giving "Α1" and "12". With "12——",
// everything from the mark on is replaced, giving "12Α1". The prefix that "#" repeats is taken
// after the "——" substitution.
QStringList SplitZoneDesignation(const QString& designation, const QString& blockZoneName) {
    QString text = designation;
    const qsizetype mark = text.indexOf(kBlockZoneMark);
    if (mark == 0) {
        text = blockZoneName + text.mid(kBlockZoneMark.size());
    } else if (mark > 0) {
        text = text.left(mark) + blockZoneName;
    }
    text.replace(u'&', u'$');
    const QString areaPrefix = text.left(kAreaPrefixLength);
    text.replace(QStringLiteral("#"), QStringLiteral("$") + areaPrefix);
    QStringList parts = text.split(u'$');
    while (parts.size() > kMaximumDesignationParts) {
        parts.removeLast();
    }
    return parts;
}

FrontageZones BuildFrontageZones(const BlockRecord& block, int mainRoadCode, int entType,
                                 const FrontageSource& source) {
    FrontageZones frontage;
    // Without a main road, or when no side carries it, the cycle starts at side 1.
    int startSide = 1;
    for (int side = 1; side <= kSideCount; ++side) {
        if (mainRoadCode > 0 && block.roadCode(side) == mainRoadCode) {
            startSide = side;
            break;
        }
    }
    const std::optional<ZoneRecord> blockZone = source.zones->FindZoneByCode(block.blockZoneCode());
    // Σ.Α.Ο. designations are read only for sheet types 1 to 3.
    const bool withSao = entType >= 1 && entType <= 3;
    // Sides without a road are skipped, so positions fill from 1 without gaps and the trailing
    // ones keep blockSide 0.
    int position = 0;
    for (int offset = 0; offset < kSideCount; ++offset) {
        const int blockSide = (startSide - 1 + offset) % kSideCount + 1;
        if (block.roadCode(blockSide) <= 0) {
            continue;
        }
        FrontageSide& side = frontage.sides[static_cast<std::size_t>(position++)];
        side.blockSide = blockSide;
        // Without a street table, the street name stays empty.
        if (source.streets != nullptr) {
            side.streetName =
                source.streets->StreetName(block.municipalityCode(), block.roadCode(blockSide));
        }
        if (blockZone) {
            side.entries[0] = EntryOf(*blockZone, source);
        }
        if (const std::optional<ZoneRecord> designation =
                source.zones->FindZoneByCode(block.zoneCode(blockSide))) {
            const QStringList parts =
                SplitZoneDesignation(designation->zone, blockZone ? blockZone->zone : QString());
            side.split = parts.size() > 1;
            for (qsizetype part = 0; part < parts.size(); ++part) {
                if (const std::optional<ZoneRecord> zone =
                        FindDesignatedZone(parts[part], source)) {
                    // Part 0 fills entry 2. A part whose zone is not found leaves its entry
                    // absent, so gaps can occur.
                    side.entries[static_cast<std::size_t>(part + 1)] = EntryOf(*zone, source);
                }
            }
        }
        side.sideCoefficient = block.sideCoefficient(blockSide);
        if (withSao) {
            ReadSao(block.firstSaoCode(blockSide), source, &side.firstSao, &side.firstTsao);
            // With second code 0, the second designation stays empty and its Τ.Σ.Α.Ο. stays 0.
            if (block.secondSaoCode(blockSide) != 0) {
                ReadSao(block.secondSaoCode(blockSide), source, &side.secondSao, &side.secondTsao);
            }
        }
    }
    return frontage;
}

bool WriteScratchBlockRows(QSqlDatabase& database, const std::vector<BlockListRow>& rows,
                           QString* error) {
    const auto fail = [&](const QSqlQuery& query) {
        if (error != nullptr) {
            *error = query.lastError().text();
        }
        return false;
    };
    // The delete and all inserts run inside one transaction that is committed only after every row
    // is written; an early return skips the commit.
    data::TransactionGuard transaction(database);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("DELETE FROM TempSqr"))) {
        return fail(query);
    }
    if (!query.prepare(QStringLiteral("INSERT INTO TempSqr (Dromos1, Dromos2, Dromos3, Dromos4, "
                                      "Dromos5, Dromos6, Code1, Code2, DromCode) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        return fail(query);
    }
    for (const BlockListRow& row : rows) {
        for (int side = 0; side < kSideCount; ++side) {
            // An empty name is stored as an empty text: the table holds no NULL names.
            const QString& name = row.streets[static_cast<std::size_t>(side)];
            query.bindValue(side, name.isNull() ? QStringLiteral("") : name);
        }
        // Positions 6 to 8 follow the column list: Code1, Code2, DromCode.
        query.bindValue(6, row.municipalityCode);
        query.bindValue(7, row.blockCode);
        query.bindValue(8, row.storedRoadCode);
        if (!query.exec()) {
            return fail(query);
        }
    }
    if (!transaction.commit()) {
        // A commit failure is reported with the connection's message, since no query failed.
        if (error != nullptr) {
            *error = database.lastError().text();
        }
        return false;
    }
    return true;
}

}  // namespace korvel::refdata
