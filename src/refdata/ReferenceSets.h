#pragma once

#include "data/SqlConnection.h"

#include <QString>

#include <memory>
#include <stdexcept>

// The choice of the dated reference set and of its table variants by calculation date. Dates are
// "YYYY/MM/DD" texts compared as texts; an empty date lies before every date, and a date equal to
// a cut-off belongs to the earlier period.
namespace korvel::refdata {

// A reference table or file that is missing or cannot be read. The message names the file and
// tells the user what to do; the operation in progress stops.
class ReferenceDataError : public std::runtime_error {
public:
    explicit ReferenceDataError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// The last day of the valuation periods that begin 2011, 2016 and 2018.
inline constexpr const char* kEndOf2011Period = "2015/05/20";
inline constexpr const char* kEndOf2016Period = "2018/12/31";
inline constexpr const char* kEndOf2018Period = "2021/12/31";

// "DBCnst11", "DBCnst16" or "DBCnst22" for the date.
QString SetFolderFor(const QString& date);

// The set folder of the date followed by the program code in four places, blanks of the first
// three places written as "0": program code 123 on "2016/01/01" gives "DBCnst16\0123".
QString ReferenceSetFolder(int programCode, const QString& date);

// The zone, Σ.Α.Ο. and area tables that apply on the date ("DBCnst16\Zones_2018.DB").
QString ZonesTableFor(const QString& date);
QString TsaoTableFor(const QString& date);
QString DimoiTableFor(const QString& date);

// The street table "Dromoi" and the city-block table "DBSqr" of a municipality on the date.
QString StreetsTableFor(int programCode, const QString& date);
QString BlocksTableFor(int programCode, const QString& date);

// Opens a reference table of the working folder read-only; a missing or unreadable file raises
// ReferenceDataError.
std::unique_ptr<data::SqlConnection> OpenReferenceSetTable(const QString& relativeName);

}  // namespace korvel::refdata
