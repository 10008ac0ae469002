#pragma once

#include "refdata/BlockData.h"
#include "refdata/PositionAnswers.h"
#include "refdata/ZoneLookup.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The location coefficients of a property: from the frontages ticked on a city block, the zone
// and its price Τ.Ζ., ΣΕ, the Σ.Α.Ο. with its Τ.Σ.Α.Ο., ΣΟ, ΤΟ and Κ for one sheet type, their
// texts as the city-block dialog shows them, and the same location in the four valuation
// periods.
namespace korvel::refdata {

class CoefficientFile;
class SpecialSoRules;

// The sheet types (EntType).
inline constexpr int kResidence = 1;
inline constexpr int kProfessionalPremises = 2;
inline constexpr int kPlot = 3;
inline constexpr int kStorage = 4;
inline constexpr int kParking = 5;

// The 17 frontage ticks: position T1..T3, building frontages D1..D7, plot frontages O1..O7.
struct FrontageTicks {
    std::array<bool, 3> position{};
    std::array<bool, 7> building{};
    std::array<bool, 7> plot{};

    bool t(int number) const { return position[static_cast<std::size_t>(number - 1)]; }
    bool d(int number) const { return building[static_cast<std::size_t>(number - 1)]; }
    bool o(int number) const { return plot[static_cast<std::size_t>(number - 1)]; }
    bool anyFrontage() const;
};

// One tick box by its name ("T1".."T3", "D1".."D7", "O1".."O7").
struct TickId {
    enum class Group { Position, Building, Plot };
    Group group = Group::Building;
    int number = 1;
};
std::optional<TickId> ParseTick(const QString& name);
// The names of the ticked boxes, T1..T3, D1..D7, O1..O7 in that order.
QStringList TickNames(const FrontageTicks& ticks);

// The user's frontage ticks with, per frontage side, the chosen zone entry (0 none) and the
// position answer (0 while the side was not asked).
struct FrontageSelection {
    FrontageTicks ticks;
    std::array<int, kSideCount> chosenEntry{};
    std::array<int, kSideCount> answer{};

    // A new block: D1, O1 and T1 ticked, nothing chosen or asked.
    void reset();
};

// Ticking one box, as a click in the city-block dialog: a side without a street name cannot be
// ticked; a side unticks D7 (O7), D7 (O7) unticks the sides, for professional premises only while
// T1 or T3 is ticked; the position boxes of professional premises are one choice.
void TickBox(FrontageSelection& selection, TickId box, const FrontageZones& zones, int entType);
// The rules every computation starts from: sides without a street name are unticked, and an
// unticked side loses its chosen entry.
void ApplyTickRules(FrontageSelection& selection, const FrontageZones& zones);
// Ticks built by ticking the boxes in the given order from none.
void TickBoxesInOrder(FrontageSelection& selection, const std::vector<TickId>& boxes,
                      const FrontageZones& zones, int entType);

// What the worksheet takes over from the location.
struct LocationCoefficients {
    int entType = 0;
    QString zoneName;  // at most 12 characters
    int zonePrice = 0;
    double se = 0.0;
    QString sao;
    double tsao = 0.0;
    double so = 0.0;
    int to = 0;  // thousandths
    double k = 0.0;
    bool flagA = false;   // special ΣΟ by plot size (area codes 768, 769, 770, 10331)
    bool flagB = false;   // special ΣΟ by settlement age (area codes 145, 186, 277)
    double baseSo = 0.0;  // the block's ΣΟ after the special-ΣΟ rules
    int zoneSide = 0;     // the frontage side whose zone the property takes
};

// The services the computation reads besides the block: the special-ΣΟ rule table and the TO/K
// grids (null: every TO/K lookup fails).
struct LocationContext {
    int asCode = 0;
    int blockCode = 0;
    SpecialSoRules* rules = nullptr;
    const CoefficientFile* coefficients = nullptr;
};

// The location coefficients of the ticked frontages for the sheet type. Sides with a split zone
// designation, or with two ΣΕ values, are asked through `question` once; the answers and the
// chosen entries are kept in `selection`.
LocationCoefficients ComputeLocationCoefficients(FrontageSelection& selection,
                                                 const FrontageZones& zones, int entType,
                                                 const LocationContext& context,
                                                 PositionQuestion& question);

// ΤΟ in thousandths from the TO grid; 0 when Τ.Σ.Α.Ο. is 0; `currentTo` when the lookup fails.
int ComputeTO(double tsao, int zonePrice, int currentTo, const CoefficientFile* coefficients);
// Κ from the K grid; 0 when Τ.Σ.Α.Ο. is 0 or the lookup fails.
double ComputeK(double tsao, double se, const CoefficientFile* coefficients);

// The eight coefficient texts edZoni, edTZ, edSE, edSAO, edTSAO, edSO, edTO, edK.
struct LocationTexts {
    QString zoni;
    QString tz;
    QString se;
    QString sao;
    QString tsao;
    QString so;
    QString to;
    QString k;
};
LocationTexts DisplayTexts(const LocationCoefficients& coefficients, int asCode);

// The tables of one municipality in the set of one date.
class LocationTables {
public:
    // Raises ReferenceDataError when a table is missing.
    LocationTables(const QString& date, int programCode);

    const QString& date() const { return date_; }
    const ZoneLookup& zones() const { return zones_; }
    const BlockTable& blocks() const { return blocks_; }

private:
    QString date_;
    ZoneLookup zones_;
    BlockTable blocks_;
};

// One location to compute: the area, the main street (plain road code), the block and the sheet.
struct LocationRequest {
    QString date;
    int asCode = 0;
    int programCode = 0;
    int mainRoadCode = 0;
    int blockCode = 0;
    int entType = 0;
};

struct LocationOutcome {
    bool found = false;
    FrontageZones zones;
    LocationCoefficients coefficients;
    LocationTexts texts;
};

// Loads the block, builds its frontage zones and computes the coefficients. With `boxes`, the
// ticks are first rebuilt by ticking those boxes in order on the new block; otherwise the
// selection's ticks are used as they are. A block that is not found gives found = false.
LocationOutcome ComputeLocation(const LocationRequest& request, const LocationTables& tables,
                                FrontageSelection& selection, PositionQuestion& question,
                                const LocationContext& services,
                                const std::vector<TickId>* boxes = nullptr);

// The valuation periods whose coefficients a worksheet keeps side by side.
inline constexpr int kYearColumnCount = 4;
// "2015", "2016", "2018", "2022".
QString YearColumnSuffix(int column);
// The date each column is computed with: "2015/01/01", "2016/01/01", "2019/01/01", "2022/01/01".
QString YearColumnDate(int column);
// The column of a calculation date (0..3).
int YearColumnFor(const QString& date);

// The four columns of a location: the calculation date's own column is `own`; each other
// column repeats the computation with its fixed date, the same ticks and answers (sides asked
// anew go through `question`). A column whose set or block table is not installed stays empty.
std::array<LocationTexts, kYearColumnCount> ComputeYearColumns(const LocationRequest& request,
                                                               const FrontageSelection& selection,
                                                               const LocationTexts& own,
                                                               PositionQuestion& question,
                                                               const LocationContext& services);

}  // namespace korvel::refdata
