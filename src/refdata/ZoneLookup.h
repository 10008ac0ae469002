#pragma once

#include "data/SqlConnection.h"

#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

// Lookups in the zone table (Zones) and the Σ.Α.Ο. table (TSAO) of one dated set, and the
// official corrections of zone prices that were published after a set was issued.
namespace korvel::refdata {

// One row of the zone table.
struct ZoneRecord {
    int dimCode = 0;
    QString zone;
    int code = 0;
    QString linear;
    int zonePrice = 0;  // Τ.Ζ., whole euros per m²
    int zse = 0;        // ΣΕ × 100
    int zso = 0;        // ΣΟ × 100, or a negative special-ΣΟ marker
    int tso = 0;        // companion value of a special-ΣΟ marker

    // "N" (Latin) or "Ν" (Greek capital Nu) marks a linear zone.
    bool isLinear() const;
};

// One row of the Σ.Α.Ο. table.
struct SaoRecord {
    int dimCode = 0;
    QString sao;
    int code = 0;
    int saoPrice = 0;  // Τ.Σ.Α.Ο. × 100
};

// The zone and Σ.Α.Ο. tables of one dated set, open for as long as the object lives. Opening a
// missing table raises ReferenceDataError.
class ZoneLookup {
public:
    // Relative names as ZonesTableFor and TsaoTableFor give them.
    ZoneLookup(const QString& zonesTable, const QString& tsaoTable);
    ~ZoneLookup();
    ZoneLookup(const ZoneLookup&) = delete;
    ZoneLookup& operator=(const ZoneLookup&) = delete;

    // The zone (area code, name); a row whose zone price is 0 counts as not found.
    std::optional<ZoneRecord> FindZone(int asCode, const QString& zone) const;
    // The zone of a zone code; nothing for a code of 0 or less.
    std::optional<ZoneRecord> FindZoneByCode(int code) const;
    // The Σ.Α.Ο. row (area code, designation).
    std::optional<SaoRecord> FindSao(int asCode, const QString& designation) const;
    // The Σ.Α.Ο. row of a Σ.Α.Ο. code; nothing for a code of 0 or less.
    std::optional<SaoRecord> FindSaoByCode(int code) const;

    const QString& zonesTableName() const { return zonesTableName_; }

private:
    QString zonesTableName_;
    std::unique_ptr<data::SqlConnection> zones_;
    std::unique_ptr<data::SqlConnection> tsao_;
    std::unique_ptr<QSqlQuery> zoneByName_;
    std::unique_ptr<QSqlQuery> zoneByCode_;
    std::unique_ptr<QSqlQuery> saoByName_;
    std::unique_ptr<QSqlQuery> saoByCode_;
};

// The zone price that applies to a zone read from the zone table `zonesTableName` (exactly as
// ZonesTableFor names it) on `date`: the official correction when one is in force, else the
// stored price.
int CorrectedZonePrice(const QString& zonesTableName, const QString& date, int dimCode,
                       const QString& zone, int storedPrice);

}  // namespace korvel::refdata
