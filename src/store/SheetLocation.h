#pragma once

#include "refdata/CoefficientFile.h"
#include "refdata/LocationEngine.h"
#include "refdata/SpecialSoRules.h"
#include "sheets/CoefficientHistory.h"
#include "sheets/SheetModel.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The location step of a worksheet without its window: a city block's coefficients for the
// worksheet's calculation date and the four valuation periods, taken into the worksheet as the
// city-block dialog's OK takes them; and a stored worksheet's location computed again, from its
// stored block and ticks, with the reference set in force at another date.
namespace korvel::store {

// What the location computations read besides the block: the TO/K file and the special-ΣΟ rules
// of the working folder, and the tables of each municipality, read once and kept.
class LocationServices {
public:
    LocationServices() = default;
    LocationServices(const LocationServices&) = delete;
    LocationServices& operator=(const LocationServices&) = delete;

    // The tables of a municipality on a date; raises refdata::ReferenceDataError when a table
    // is missing.
    const refdata::LocationTables& tables(const QString& date, int programCode);
    // The services for one property; raises refdata::ReferenceDataError when the TO/K file
    // cannot be read.
    refdata::LocationContext context(int asCode, int blockCode);

private:
    std::optional<refdata::CoefficientFile> coefficients_;
    std::unique_ptr<refdata::SpecialSoRules> rules_;
    std::map<std::pair<QString, int>, std::unique_ptr<refdata::LocationTables>> tables_;
};

// A column of the worksheet's history from the texts the location gives: decimal points become
// commas in ΣΕ, Τ.ΣΑΟ, ΣΟ and Κ, and the thousands points of ΤΟ go.
sheets::CoefficientColumn ColumnOf(const refdata::LocationTexts& texts);

// One location as the location step chooses it: area and program code, the main street's plain
// road code, the block, the frontage boxes in the order they are ticked, and the answers to the
// position question by side (a side asked without an answer takes answer 1).
struct SheetLocationInput {
    int asCode = 0;
    int programCode = 0;
    int roadCode = 0;
    int blockCode = 0;
    std::vector<refdata::TickId> boxes;
    std::map<int, int> answers;
};

// Locates the worksheet on the block at its calculation date: the codes, the ticks, the four
// history columns and the working coefficients of the date's column. False (the worksheet
// unchanged) when the block is not found; raises refdata::ReferenceDataError when a table of the
// date's set is missing. The caller replays and recalculates.
bool LocateSheet(sheets::SheetModel& model, const SheetLocationInput& input,
                 LocationServices& services);

// How a stored worksheet's location fared at a new date.
enum class Relocation {
    Recomputed,  // the block was found; the date's column holds the new coefficients
    NoBlock,     // the worksheet has no stored block: its coefficients are kept
    NotFound,    // the block or its tables are not in the date's set: coefficients kept
};

// Computes the stored worksheet's location again at `date` from its stored area, program, street
// and block codes and its frontage ticks (sides asked take answer 1), into the history column of
// the date's valuation period. `note` says why a location was not found.
Relocation RelocateSheet(sheets::SheetModel& model, const QString& date,
                         LocationServices& services, QString* note = nullptr);

}  // namespace korvel::store
