/*
 * Computes a property's location coefficients (zone, zone price, ΣΕ, Σ.Α.Ο., Τ.Σ.Α.Ο., ΣΟ, ΤΟ, Κ)
 * from the zones of its street frontages and the boxes ticked in a FrontageSelection. TickBox and
 * ApplyTickRules keep the T (position), D (building) and O (plot) tick groups consistent with the
 * streets that exist. Computation::run chooses a zone entry per ticked side, asking
 * PositionQuestion at most once per side and storing the answer in the selection. It then picks
 * the zone, the ΣΕ by entity type and the Σ.Α.Ο., and obtains ΤΟ and Κ from the coefficient file.
 * ComputeLocation loads the block and frontages from LocationTables and formats the result;
 * ComputeYearColumns repeats it for other dated table sets.
 */
#include "refdata/LocationEngine.h"

#include "common/NumberFormat.h"
#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSoRules.h"

#include <algorithm>
#include <cmath>

namespace korvel::refdata {
namespace {

// Zone names, including the linear mark, are cut to 12 characters.
constexpr int kZoneNameLength = 12;
// A corner designation, including the corner mark, is cut to 10 characters.
constexpr int kCornerDesignationLength = 10;
const QString kLinearMark = QStringLiteral(" Γραμμική");
const QString kCornerMark = QStringLiteral(" Γωνιακό");
const QString kTownPlanning = QStringLiteral("ΠΟΛΕΟΔΟΜΙΑ");

// Box numbers count from 1; the Building group, and any value outside the switch, selects the
// building boxes.
bool& Box(FrontageTicks& ticks, TickId::Group group, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    switch (group) {
        case TickId::Group::Position:
            return ticks.position[index];
        case TickId::Group::Plot:
            return ticks.plot[index];
        case TickId::Group::Building:
            break;
    }
    return ticks.building[index];
}

// A side without a street name cannot be ticked and gets no entry chosen.
bool HasStreet(const FrontageZones& zones, int side) {
    return !zones.side(side).streetName.isEmpty();
}

// The area code and designation pairs whose Τ.Σ.Α.Ο. the special-Σ.Α.Ο. dialog supplies.
bool IsSpecialSaoCase(int asCode, const QString& designation) {
    // Any designation starting with 'D' counts; otherwise only the listed exact pairs and the XXXV
    // designation in area codes 16200 to 16399 do. The comparison is case-sensitive.
    if (designation.startsWith(u'D')) {
        return true;
    }
    struct Pair {
        int asCode;
        const char* designation;
    };
    static constexpr Pair kPairs[] = {{41, "XXXV*"},  {187, "XXXV"},  {189, "XXXII"},
                                      {190, "XXXII"}, {190, "XXXIV"}, {190, "XXXVI"}};
    for (const Pair& pair : kPairs) {
        if (pair.asCode == asCode && designation == QLatin1String(pair.designation)) {
            return true;
        }
    }
    return asCode >= 16200 && asCode <= 16399 && designation == QLatin1String("XXXV");
}

// Area code 58, designation "XXIIα": the Τ.Σ.Α.Ο. is 0.185 and is shown with three decimals.
bool IsThreeDecimalTsao(int asCode, const QString& designation) {
    return asCode == 58 && designation == QStringLiteral("XXIIα");
}

// Example: a linear zone named "ABCDEFGH" becomes "ABCDEFGH Γρα" after the mark is added and the
// text is cut to 12 characters.
QString ZoneNameOf(const ZoneEntry& entry) {
    return (entry.linear ? entry.name + kLinearMark : entry.name).left(kZoneNameLength);
}

// One run of ComputeLocationCoefficients.
class Computation {
public:
    // Holds references only; selection_ is written during run (chosen entries and stored answers),
    // so it must outlive the computation.
    Computation(FrontageSelection& selection, const FrontageZones& zones, int entType,
                const LocationContext& context, PositionQuestion& question)
        : selection_(selection),
          zones_(zones),
          entType_(entType),
          context_(context),
          question_(question) {}

    LocationCoefficients run();

private:
    int answer(int side, PositionMode mode);
    int chooseEntry(int side);
    const ZoneEntry& chosen(int side) const;
    double sideSe(int side);
    std::vector<int> tickedSides(const std::array<bool, 7>& boxes) const;
    double largestSe(const std::vector<int>& sides);
    double smallestSe(const std::vector<int>& sides);
    void chooseZone(LocationCoefficients& result);
    void takeZone(LocationCoefficients& result, const ZoneEntry& entry, int side);
    double professionalSe(const FrontageTicks& ticks);
    void chooseSao(const FrontageTicks& ticks, LocationCoefficients& result) const;

    FrontageSelection& selection_;
    const FrontageZones& zones_;
    int entType_;
    const LocationContext& context_;
    PositionQuestion& question_;
    // The entry chooseZone settled on; its ΣΕ is used when box O7 is ticked.
    ZoneEntry zoneEntry_;
};

// An answer of 0 means not asked yet, so each side is asked at most once until the selection is
// reset. An answer below 1 or above the six-position count is replaced by kDefaultPositionAnswer
// and stored.
int Computation::answer(int side, PositionMode mode) {
    int& kept = selection_.answer[static_cast<std::size_t>(side - 1)];
    if (kept == 0) {
        kept = question_.AskPosition(side, mode);
        if (kept < 1 || kept > PositionAnswerCount(PositionMode::SixPositions)) {
            kept = kDefaultPositionAnswer;
        }
    }
    return kept;
}

// With entry 3 or 4 present, the position question decides: six positions when entry 4 exists,
// else three. Otherwise block entry 1 and designated entry 2 compete. Entry 1 wins when entry 2 is
// absent or entry 1 is linear. A linear entry 2 wins when entry 1 costs as much or more. Otherwise
// the dearer entry wins (block 1500 against designated 1800 gives 2), and at equal prices the
// higher ΣΕ wins, ties going to 1.
int Computation::chooseEntry(int side) {
    const FrontageSide& frontage = zones_.side(side);
    if (frontage.entry(4).present() || frontage.entry(3).present()) {
        const PositionMode mode =
            frontage.entry(4).present() ? PositionMode::SixPositions : PositionMode::ThreePositions;
        std::array<CandidateZone, kZoneEntryCount> candidates{};
        for (int number = 1; number <= kZoneEntryCount; ++number) {
            const ZoneEntry& entry = frontage.entry(number);
            candidates[static_cast<std::size_t>(number - 1)] = {entry.present(), entry.zonePrice,
                                                                entry.se};
        }
        return ChooseEntryByPosition(mode, answer(side, mode), candidates);
    }
    const ZoneEntry& block = frontage.entry(1);
    const ZoneEntry& designated = frontage.entry(2);
    if (!designated.present() || block.linear) {
        return 1;
    }
    if (designated.linear && block.zonePrice >= designated.zonePrice) {
        return 2;
    }
    if (designated.zonePrice != block.zonePrice) {
        return designated.zonePrice > block.zonePrice ? 2 : 1;
    }
    return designated.se > block.se ? 2 : 1;
}

// A side with no chosen entry (0) falls back to entry 1.
const ZoneEntry& Computation::chosen(int side) const {
    const int entry = selection_.chosenEntry[static_cast<std::size_t>(side - 1)];
    return zones_.side(side).entry(entry < 1 ? 1 : entry);
}

// The ΣΕ of a ticked side: its side coefficient, else the ΣΕ of its zone; a negative side
// coefficient −ABCD holds A.B and C.D for the two sides of an axis.
double Computation::sideSe(int side) {
    // Examples: 125 gives 1.25. -1208 gives first 1.2 and second 0.8; answer 1 takes 1.2, answer 2
    // takes 0.8, and any other answer takes 0.8 for storage or parking and 1.2 otherwise. The
    // question is asked in three-position mode unless an answer is already stored.
    const int coefficient = zones_.side(side).sideCoefficient;
    if (coefficient > 0) {
        return coefficient / 100.0;
    }
    if (coefficient == 0) {
        return chosen(side).se;
    }
    const int digits = -coefficient;
    const double first = (digits / 100) / 10.0;
    const double second = (digits % 100) / 10.0;
    switch (answer(side, PositionMode::ThreePositions)) {
        case 1:
            return first;
        case 2:
            return second;
        default:
            return entType_ == kStorage || entType_ == kParking ? std::min(first, second)
                                                                : std::max(first, second);
    }
}

// Only sides 1 to kSideCount are listed; box 7 is never included.
std::vector<int> Computation::tickedSides(const std::array<bool, 7>& boxes) const {
    std::vector<int> sides;
    for (int side = 1; side <= kSideCount; ++side) {
        if (boxes[static_cast<std::size_t>(side - 1)]) {
            sides.push_back(side);
        }
    }
    return sides;
}

// An empty list gives 0.0.
double Computation::largestSe(const std::vector<int>& sides) {
    double largest = 0.0;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const double se = sideSe(sides[index]);
        largest = index == 0 ? se : std::max(largest, se);
    }
    return largest;
}

// An empty list gives 0.0.
double Computation::smallestSe(const std::vector<int>& sides) {
    double smallest = 0.0;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const double se = sideSe(sides[index]);
        smallest = index == 0 ? se : std::min(smallest, se);
    }
    return smallest;
}

void Computation::takeZone(LocationCoefficients& result, const ZoneEntry& entry, int side) {
    zoneEntry_ = entry;
    result.zoneName = ZoneNameOf(entry);
    result.zonePrice = entry.zonePrice;
    result.so = entry.so;
    result.zoneSide = side;
}

// The zone of the property: the dearest chosen zone among the ticked building frontages, an
// earlier side keeping it at equal prices. Without a ticked side the block zone of the main
// street supplies it (its designated zone when the block zone is linear).
void Computation::chooseZone(LocationCoefficients& result) {
    // The building ticks read here come from selection_ directly; run's local copy differs only in
    // its position boxes.
    int zoneSide = 0;
    for (int side = 1; side <= kSideCount; ++side) {
        if (selection_.ticks.d(side) &&
            (zoneSide == 0 || chosen(side).zonePrice > chosen(zoneSide).zonePrice)) {
            zoneSide = side;
        }
    }
    if (zoneSide != 0) {
        takeZone(result, chosen(zoneSide), zoneSide);
        return;
    }
    const FrontageSide& main = zones_.side(1);
    // Side 1 is reported as the zone side for this fallback.
    takeZone(result, main.entry(1).linear ? main.entry(2) : main.entry(1), 1);
}

// Professional premises (and plots, always on the ground floor): ΣΕ by the position of the
// premises.
double Computation::professionalSe(const FrontageTicks& ticks) {
    // O7 gives 1.0. With T1, D7 averages the ΣΕ of the ticked plot sides (1.2 and 0.9 give 1.05,
    // none gives 0.0), and otherwise the largest over the building sides is taken. T3 takes the
    // largest over the plot sides; with no position ticked the ΣΕ is 0.0.
    if (ticks.o(7)) {
        return 1.0;
    }
    if (ticks.t(1)) {
        if (ticks.d(7)) {
            const std::vector<int> sides = tickedSides(ticks.plot);
            double sum = 0.0;
            for (const int side : sides) {
                sum += sideSe(side);
            }
            return sides.empty() ? 0.0 : sum / static_cast<double>(sides.size());
        }
        return largestSe(tickedSides(ticks.building));
    }
    if (ticks.t(2)) {
        // Below ground: no ΣΕ (an atrium or arcade does not count); the zone stays as chosen.
        return 0.0;
    }
    if (ticks.t(3)) {
        return largestSe(tickedSides(ticks.plot));
    }
    return 0.0;
}

// Σ.Α.Ο. and Τ.Σ.Α.Ο. from the ticked plot frontages (given as building ticks).
void Computation::chooseSao(const FrontageTicks& ticks, LocationCoefficients& result) const {
    // valueOf takes a side's second designation only when it exists and has the smaller Τ.Σ.Α.Ο.
    // (first 0.8, second 0.6 gives the second).
    struct SideSao {
        QString designation;
        double tsao = 0.0;
    };
    const auto valueOf = [&](int side) {
        const FrontageSide& frontage = zones_.side(side);
        if (!frontage.secondSao.isEmpty() && frontage.secondTsao < frontage.firstTsao) {
            return SideSao{frontage.secondSao, frontage.secondTsao};
        }
        return SideSao{frontage.firstSao, frontage.firstTsao};
    };
    const std::vector<int> sides = tickedSides(ticks.building);
    const bool anySecond =
        std::any_of(zones_.sides.begin(), zones_.sides.end(),
                    [](const FrontageSide& side) { return !side.secondSao.isEmpty(); });
    const bool tickedWithout = std::any_of(sides.begin(), sides.end(), [&](int side) {
        return zones_.side(side).firstSao.isEmpty() && zones_.side(side).secondSao.isEmpty();
    });
    // Town planning with Τ.Σ.Α.Ο. 0 is kept for every case not matched below: no ticked side,
    // three or more, or two that are not consecutive.
    SideSao outcome{kTownPlanning, 0.0};
    if (tickedWithout) {
        // a ticked side without a designation: town planning decides
    } else if (!anySecond) {
        // When no side has a second designation, side 1's first designation applies whatever is
        // ticked.
        outcome = {zones_.side(1).firstSao, zones_.side(1).firstTsao};
    } else if (sides.size() == 1) {
        outcome = valueOf(sides[0]);
    } else if (sides.size() == 2 && sides[1] == sides[0] + 1) {
        // A corner plot: the larger value of the two streets.
        const SideSao first = valueOf(sides[0]);
        const SideSao second = valueOf(sides[1]);
        // At equal values the lower-numbered side is kept.
        outcome = second.tsao > first.tsao ? second : first;
        outcome.designation = (outcome.designation + kCornerMark).left(kCornerDesignationLength);
    }
    // A zero Τ.Σ.Α.Ο. keeps its designation only in the three-decimal case, where it becomes
    // 0.185, or in a special-Σ.Α.Ο. case; any other designation becomes town planning.
    if (outcome.tsao == 0.0) {
        if (IsThreeDecimalTsao(context_.asCode, outcome.designation)) {
            outcome.tsao = 0.185;
        } else if (!IsSpecialSaoCase(context_.asCode, outcome.designation)) {
            outcome.designation = kTownPlanning;
        }
    }
    result.sao = outcome.designation;
    result.tsao = outcome.tsao;
}

LocationCoefficients Computation::run() {
    LocationCoefficients result;
    result.entType = entType_;
    // Works on a copy, so forcing a plot to position T1 alone does not change the caller's ticks.
    FrontageTicks ticks = selection_.ticks;
    if (entType_ == kPlot) {
        ticks.position = {true, false, false};
    }
    const bool anyBuilding = std::any_of(ticks.building.begin(), ticks.building.end(),
                                         [](bool ticked) { return ticked; });
    // With no building tick nothing is computed and only entType is set, except for professional
    // premises ticked T2.
    if (!anyBuilding && !(entType_ == kProfessionalPremises && ticks.t(2))) {
        return result;
    }

    // Every side ticked in D or O gets an entry, which may ask the position question; the others
    // are reset to 0 so chosen() falls back to entry 1.
    for (int side = 1; side <= kSideCount; ++side) {
        const bool ticked = ticks.d(side) || ticks.o(side);
        selection_.chosenEntry[static_cast<std::size_t>(side - 1)] = ticked ? chooseEntry(side) : 0;
    }
    chooseZone(result);

    // Residences take the largest ΣΕ of the ticked plot sides and storage or parking the smallest,
    // both using the zone's own ΣΕ when O7 is ticked; the other types go through professionalSe.
    switch (entType_) {
        case kResidence:
            result.se = ticks.o(7) ? zoneEntry_.se : largestSe(tickedSides(ticks.plot));
            break;
        case kStorage:
        case kParking:
            result.se = ticks.o(7) ? zoneEntry_.se : smallestSe(tickedSides(ticks.plot));
            break;
        default:
            result.se = professionalSe(ticks);
            break;
    }
    // Only the zone name and price change here; the zone side and ΣΟ stay as chooseZone set them.
    if (entType_ == kParking && ticks.t(2)) {
        // In a closed ground-floor space: the zone of the first ticked side.
        const std::vector<int> sides = tickedSides(ticks.building);
        if (!sides.empty()) {
            result.zoneName = ZoneNameOf(chosen(sides.front()));
            result.zonePrice = chosen(sides.front()).zonePrice;
        }
    }
    // Storage and parking stop here with ΣΟ 0, so their Σ.Α.Ο., Τ.Σ.Α.Ο., ΤΟ and Κ keep their
    // default values.
    if (entType_ == kStorage || entType_ == kParking) {
        result.so = 0.0;
        return result;
    }

    // Σ.Α.Ο. follows the plot frontages; a plot's frontages are its building ticks.
    FrontageTicks saoTicks = ticks;
    // Residences and professional premises take Σ.Α.Ο. from their plot ticks; the other types keep
    // their building ticks.
    if (entType_ == kResidence || entType_ == kProfessionalPremises) {
        saoTicks.building = ticks.plot;
    }
    chooseSao(saoTicks, result);

    // A current ΤΟ of 0 means a missing file or a failed lookup gives 0.
    result.to = ComputeTO(result.tsao, result.zonePrice, 0, context_.coefficients);
    // Special ΣΟ rules apply when any D or O box is ticked in the caller's selection, with an
    // empty rule set when the context has none. Otherwise only a negative ΣΟ is lifted to 0.
    if (selection_.ticks.anyFrontage()) {
        SpecialSoRules noRules(std::vector<SpecialSoRule>{});
        const SpecialSoOutcome special =
            ApplySpecialSo(result.so, context_.asCode, result.zoneName, result.tsao,
                           context_.blockCode, context_.rules ? *context_.rules : noRules);
        result.so = special.so;
        result.flagA = special.flagA;
        result.flagB = special.flagB;
    } else if (result.so < 0.0) {
        result.so = 0.0;
    }
    // baseSo records the ΣΟ after the special rules.
    result.baseSo = result.so;
    result.k = ComputeK(result.tsao, result.se, context_.coefficients);
    return result;
}

// Blank when the formatted text equals the given zero text exactly, so the zero text must match
// FormatNumber's output.
QString TrimmedZero(const QString& text, const QString& zero) {
    return text == zero ? QString() : text;
}

}  // namespace

// Box 7 of either group counts; position boxes do not.
bool FrontageTicks::anyFrontage() const {
    const auto ticked = [](bool box) { return box; };
    return std::any_of(building.begin(), building.end(), ticked) ||
           std::any_of(plot.begin(), plot.end(), ticked);
}

// Accepts a letter and one digit: T1 to T3, D1 to D7, O1 to O7. "T4", "D0", "d1" and "D12" all
// give nullopt.
std::optional<TickId> ParseTick(const QString& name) {
    if (name.size() != 2 || !name[1].isDigit()) {
        return std::nullopt;
    }
    const int number = name[1].digitValue();
    TickId tick;
    tick.number = number;
    switch (name[0].unicode()) {
        case u'T':
            tick.group = TickId::Group::Position;
            return number >= 1 && number <= 3 ? std::optional<TickId>(tick) : std::nullopt;
        case u'D':
            tick.group = TickId::Group::Building;
            break;
        case u'O':
            tick.group = TickId::Group::Plot;
            break;
        default:
            return std::nullopt;
    }
    return number >= 1 && number <= 7 ? std::optional<TickId>(tick) : std::nullopt;
}

// Lists the names in the order T, D, O, each readable by ParseTick; ticks T1, D2 and O7 give "T1",
// "D2", "O7".
QStringList TickNames(const FrontageTicks& ticks) {
    QStringList names;
    for (int number = 1; number <= 3; ++number) {
        if (ticks.t(number)) {
            names << QStringLiteral("T%1").arg(number);
        }
    }
    for (int number = 1; number <= 7; ++number) {
        if (ticks.d(number)) {
            names << QStringLiteral("D%1").arg(number);
        }
    }
    for (int number = 1; number <= 7; ++number) {
        if (ticks.o(number)) {
            names << QStringLiteral("O%1").arg(number);
        }
    }
    return names;
}

// The default selection is T1, D1 and O1. Stored answers are cleared too, so the position
// questions are asked again.
void FrontageSelection::reset() {
    ticks = FrontageTicks{};
    ticks.position[0] = true;
    ticks.building[0] = true;
    ticks.plot[0] = true;
    chosenEntry = {};
    answer = {};
}

// Boxes are only ever set here, never cleared directly. For professional premises a position
// replaces the others; for other types positions accumulate.
void TickBox(FrontageSelection& selection, TickId box, const FrontageZones& zones, int entType) {
    FrontageTicks& ticks = selection.ticks;
    if (box.group == TickId::Group::Position) {
        if (entType == kProfessionalPremises) {
            ticks.position = {};
        }
        Box(ticks, box.group, box.number) = true;
        return;
    }
    std::array<bool, 7>& boxes = box.group == TickId::Group::Building ? ticks.building : ticks.plot;
    // A side box is ignored when the side has no street, and ticking one clears box 7 of its
    // group.
    if (box.number <= kSideCount) {
        if (!HasStreet(zones, box.number)) {
            return;
        }
        boxes[static_cast<std::size_t>(box.number - 1)] = true;
        boxes[6] = false;
    } else {
        boxes[6] = true;
        // Box 7 clears the side boxes except for professional premises with neither T1 nor T3
        // ticked, so the order of TickBox calls changes the result.
        if (entType != kProfessionalPremises || ticks.t(1) || ticks.t(3)) {
            std::fill(boxes.begin(), boxes.begin() + kSideCount, false);
        }
    }
    // Stored answers survive; only chosen entries of fully unticked sides are cleared.
    ApplyTickRules(selection, zones);
}

void ApplyTickRules(FrontageSelection& selection, const FrontageZones& zones) {
    FrontageTicks& ticks = selection.ticks;
    for (int side = 1; side <= kSideCount; ++side) {
        const auto index = static_cast<std::size_t>(side - 1);
        if (!HasStreet(zones, side)) {
            ticks.building[index] = false;
            ticks.plot[index] = false;
        }
        if (!ticks.building[index] && !ticks.plot[index]) {
            selection.chosenEntry[index] = 0;
        }
    }
}

// Starts from no ticks at all rather than reset()'s defaults, so only the listed boxes end up
// ticked; stored answers are kept.
void TickBoxesInOrder(FrontageSelection& selection, const std::vector<TickId>& boxes,
                      const FrontageZones& zones, int entType) {
    selection.ticks = FrontageTicks{};
    for (const TickId& box : boxes) {
        TickBox(selection, box, zones, entType);
    }
    ApplyTickRules(selection, zones);
}

LocationCoefficients ComputeLocationCoefficients(FrontageSelection& selection,
                                                 const FrontageZones& zones, int entType,
                                                 const LocationContext& context,
                                                 PositionQuestion& question) {
    return Computation(selection, zones, entType, context, question).run();
}

int ComputeTO(double tsao, int zonePrice, int currentTo, const CoefficientFile* coefficients) {
    if (tsao == 0.0) {
        return 0;
    }
    if (coefficients == nullptr) {
        return currentTo;
    }
    const std::optional<int> value =
        coefficients->toValue(static_cast<int>(std::lround(tsao * 1000)), zonePrice);
    return value ? *value : currentTo;
}

// Example: Τ.Σ.Α.Ο. 0.175 and ΣΕ 1.05 look up (175, 105), and a cell value of 98 hundredths gives
// 0.98. Any failure gives 0.0.
double ComputeK(double tsao, double se, const CoefficientFile* coefficients) {
    if (tsao == 0.0 || coefficients == nullptr) {
        return 0.0;
    }
    const std::optional<int> value = coefficients->kValue(
        static_cast<int>(std::lround(tsao * 1000)), static_cast<int>(std::lround(se * 100)));
    return value ? *value / 100.0 : 0.0;
}

// A zero zone price, ΤΟ, Τ.Σ.Α.Ο., ΣΟ or Κ shows as blank text. ΤΟ is held in thousandths and
// shown with three decimals, and Τ.Σ.Α.Ο. gets three decimals only in the IsThreeDecimalTsao case.
LocationTexts DisplayTexts(const LocationCoefficients& coefficients, int asCode) {
    LocationTexts texts;
    texts.zoni = coefficients.zoneName;
    texts.tz = coefficients.zonePrice == 0 ? QString() : FormatNumber(coefficients.zonePrice, 0);
    texts.se = TrimTrailingZeros(FormatNumber(coefficients.se, 3), 1);
    texts.sao = coefficients.sao;
    if (IsThreeDecimalTsao(asCode, coefficients.sao)) {
        texts.tsao = TrimmedZero(FormatNumber(coefficients.tsao, 3), QStringLiteral("0,000"));
    } else {
        texts.tsao = TrimmedZero(FormatNumber(coefficients.tsao, 2), QStringLiteral("0,00"));
    }
    texts.so = TrimmedZero(FormatNumber(coefficients.so, 2), QStringLiteral("0,00"));
    texts.to = coefficients.to == 0 ? QString() : FormatNumber(coefficients.to / 1000.0, 3);
    texts.k = TrimmedZero(FormatNumber(coefficients.k, 2), QStringLiteral("0,00"));
    return texts;
}

// Zone and Τ.Σ.Α.Ο. tables are chosen by date alone; block and street tables by program code and
// date.
LocationTables::LocationTables(const QString& date, int programCode)
    : date_(date),
      zones_(ZonesTableFor(date), TsaoTableFor(date)),
      blocks_(BlocksTableFor(programCode, date), StreetsTableFor(programCode, date)) {}

// A missing block returns an outcome with found false and default values. When boxes are given
// they replace the selection's ticks before computing. The context is copied so the request's area
// and block codes can be set without changing the caller's.
LocationOutcome ComputeLocation(const LocationRequest& request, const LocationTables& tables,
                                FrontageSelection& selection, PositionQuestion& question,
                                const LocationContext& services, const std::vector<TickId>* boxes) {
    LocationOutcome outcome;
    const std::optional<BlockRecord> block =
        tables.blocks().LoadBlock(request.asCode, request.blockCode);
    if (!block) {
        return outcome;
    }
    outcome.found = true;
    const FrontageSource source{request.asCode, request.date, &tables.zones(), &tables.blocks()};
    outcome.zones = BuildFrontageZones(*block, request.mainRoadCode, request.entType, source);
    if (boxes != nullptr) {
        TickBoxesInOrder(selection, *boxes, outcome.zones, request.entType);
    }
    LocationContext context = services;
    context.asCode = request.asCode;
    context.blockCode = request.blockCode;
    outcome.coefficients =
        ComputeLocationCoefficients(selection, outcome.zones, request.entType, context, question);
    outcome.texts = DisplayTexts(outcome.coefficients, request.asCode);
    return outcome;
}

// Out-of-range columns are clamped to the first or last suffix.
QString YearColumnSuffix(int column) {
    static const char* const kSuffixes[kYearColumnCount] = {"2015", "2016", "2018", "2022"};
    return QLatin1String(kSuffixes[std::clamp(column, 0, kYearColumnCount - 1)]);
}

// Dates are written as YYYY/MM/DD so that plain string comparison in YearColumnFor follows date
// order.
QString YearColumnDate(int column) {
    static const char* const kDates[kYearColumnCount] = {"2015/01/01", "2016/01/01", "2019/01/01",
                                                         "2022/01/01"};
    return QLatin1String(kDates[std::clamp(column, 0, kYearColumnCount - 1)]);
}

// Compares strings, so the date must use the same fixed-width form as the period-end constants.
int YearColumnFor(const QString& date) {
    if (date <= QLatin1String(kEndOf2011Period)) {
        return 0;
    }
    if (date <= QLatin1String(kEndOf2016Period)) {
        return 1;
    }
    if (date <= QLatin1String(kEndOf2018Period)) {
        return 2;
    }
    return 3;
}

// The request's own column reuses its texts without recomputing. Any other column stays empty when
// its set folder or block table is missing or the block is not found. Each column works on its own
// copy of the selection, so chosen entries and new answers do not reach the caller, but questions
// can be asked again for sides without a stored answer.
std::array<LocationTexts, kYearColumnCount> ComputeYearColumns(const LocationRequest& request,
                                                               const FrontageSelection& selection,
                                                               const LocationTexts& own,
                                                               PositionQuestion& question,
                                                               const LocationContext& services) {
    std::array<LocationTexts, kYearColumnCount> columns{};
    const int ownColumn = YearColumnFor(request.date);
    for (int column = 0; column < kYearColumnCount; ++column) {
        if (column == ownColumn) {
            columns[static_cast<std::size_t>(column)] = own;
            continue;
        }
        LocationRequest dated = request;
        dated.date = YearColumnDate(column);
        if (!data::WorkingFolder::Exists(SetFolderFor(dated.date)) ||
            !data::WorkingFolder::Exists(BlocksTableFor(dated.programCode, dated.date))) {
            continue;
        }
        const LocationTables tables(dated.date, dated.programCode);
        FrontageSelection saved = selection;
        const LocationOutcome outcome = ComputeLocation(dated, tables, saved, question, services);
        if (outcome.found) {
            columns[static_cast<std::size_t>(column)] = outcome.texts;
        }
    }
    return columns;
}

}  // namespace korvel::refdata
