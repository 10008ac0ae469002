#pragma once

#include "data/SqlConnection.h"
#include "refdata/Scrambling.h"

#include <QSqlQuery>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A city block (Ο.Τ.) of the block table "DBSqr", decoded, and the frontage zones built from
// it: per side the candidate zones, the side coefficient and the Σ.Α.Ο. designations that the
// location coefficients are computed from. Also the list of the blocks that touch a street.
namespace korvel::refdata {

class ZoneLookup;

inline constexpr int kSideCount = 6;
inline constexpr int kZoneEntryCount = 4;

// One decoded row of the block table (F1..F33). Sides are numbered 1..6.
struct BlockRecord {
    BlockFields fields{};

    int field(int number) const { return fields[static_cast<std::size_t>(number - 1)]; }
    int municipalityCode() const { return field(kBlockMunicipalityField); }
    int blockCode() const { return field(kBlockCodeField); }
    int roadCode(int side) const { return field(kFirstRoadField + side - 1); }
    int blockZoneCode() const { return field(kBlockZoneField); }
    int zoneCode(int side) const { return field(kBlockZoneField + side); }
    int sideCoefficient(int side) const { return field(kFirstSideCoefficientField + side - 1); }
    int firstSaoCode(int side) const { return field(kFirstSaoField + side - 1); }
    int secondSaoCode(int side) const { return field(kFirstSaoField + kSideCount + side - 1); }
};

// One zone a frontage side may lie in. An entry with an empty name is absent.
struct ZoneEntry {
    QString name;  // the zone's first 4 characters
    bool linear = false;
    int zonePrice = 0;
    double se = 0.0;
    // ΣΟ as a decimal, or the raw negative special-ΣΟ marker with its companion value.
    double so = 0.0;
    int soCompanion = 0;
    int dimCode = 0;

    bool present() const { return !name.isEmpty(); }
};

// One frontage position of a block: a side with a road, counted from the searched street.
struct FrontageSide {
    int blockSide = 0;  // the side of the block row (1..6); 0 for an empty position
    QString streetName;
    // Entry 1 is the block's own zone; entries 2..4 come from the side's zone designation.
    std::array<ZoneEntry, kZoneEntryCount> entries{};
    bool split = false;
    // ΣΕ × 100 of the side; 0 none, negative two ΣΕ values −ABCD for the two sides of an axis.
    int sideCoefficient = 0;
    QString firstSao;
    double firstTsao = 0.0;
    QString secondSao;
    double secondTsao = 0.0;

    const ZoneEntry& entry(int number) const {
        return entries[static_cast<std::size_t>(number - 1)];
    }
    // The highest entry number present (1..4), 0 when even entry 1 is absent.
    int lastPresentEntry() const;
};

// The six frontage positions of a block, position 1 the searched (main) street.
struct FrontageZones {
    std::array<FrontageSide, kSideCount> sides{};

    const FrontageSide& side(int position) const {
        return sides[static_cast<std::size_t>(position - 1)];
    }
};

// One row of the list of blocks that touch a street: the six street names rotated so that the
// searched street comes first, the block's keys and the stored road code of the matching side.
struct BlockListRow {
    std::array<QString, kSideCount> streets{};
    int municipalityCode = 0;
    int blockCode = 0;
    int storedRoadCode = 0;
    int matchingSide = 0;
};

// The block table and the street table of one municipality in one dated set, open for as long
// as the object lives. Opening a missing table raises ReferenceDataError.
class BlockTable {
public:
    // Relative names as BlocksTableFor and StreetsTableFor give them.
    BlockTable(const QString& blocksTable, const QString& streetsTable);
    ~BlockTable();
    BlockTable(const BlockTable&) = delete;
    BlockTable& operator=(const BlockTable&) = delete;

    // The decoded block (municipality code, block code); nothing when it is not in the table
    // or when either code lies outside the 16-bit range.
    std::optional<BlockRecord> LoadBlock(long long municipalityCode, long long blockCode) const;

    // The plain name of a road of the municipality, at most 30 characters; empty for road
    // code 0 or a road the street table does not hold.
    QString StreetName(int municipalityCode, int roadCode) const;

    // Every block that touches the road, side by side (a block touching it on two sides is
    // listed twice); with `onlyBlock` other than 0, that block only.
    std::vector<BlockListRow> ListBlocksOfStreet(int municipalityCode, int roadCode,
                                                 int onlyBlock = 0) const;

private:
    std::unique_ptr<data::SqlConnection> blocks_;
    std::unique_ptr<data::SqlConnection> streets_;
    std::unique_ptr<QSqlQuery> blockByKey_;
    std::unique_ptr<QSqlQuery> streetByCode_;
    std::array<std::unique_ptr<QSqlQuery>, kSideCount> blocksBySide_;
};

// Where a block's zones are read: the area code of the property, the calculation date and the
// zone and Σ.Α.Ο. tables in force on it.
struct FrontageSource {
    int asCode = 0;
    QString date;
    const ZoneLookup* zones = nullptr;
    const BlockTable* streets = nullptr;
};

// The frontage zones of a block for a sheet type, the sides taken in a cycle that starts at the
// first side on the main road (side 1 when none is).
FrontageZones BuildFrontageZones(const BlockRecord& block, int mainRoadCode, int entType,
                                 const FrontageSource& source);

// The zone designation of a side rewritten into its parts (at most three): "——" stands for
// the block zone's name, "&" for "$", "#" for "$" and the designation's first three
// characters again ("123Α#Β" gives "123Α" and "123Β").
QStringList SplitZoneDesignation(const QString& designation, const QString& blockZoneName);

// Writes the rows of a block list into the scratch block table (TempSqr), replacing what it
// held; false with the engine's message on failure.
bool WriteScratchBlockRows(QSqlDatabase& database, const std::vector<BlockListRow>& rows,
                           QString* error = nullptr);

}  // namespace korvel::refdata
