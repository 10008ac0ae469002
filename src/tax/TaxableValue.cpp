#include "tax/TaxableValue.h"

#include "common/NumberFormat.h"
#include "tax/EnfiaCoefficients.h"

#include <algorithm>
#include <array>

namespace korvel::tax {
namespace {

// Residence floor table, one row per ΣΕ band; columns: basement, ground floor, floors 1 to 5,
// 6 and above.
constexpr std::array<std::array<double, 8>, 4> kResidenceFloor{{
    {0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25},  // ΣΕ above 0, below 1,5
    {0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25},  // 1,5 up to below 3
    {0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25},  // 3 up to below 5
    {0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25},  // 5 and above
}};
constexpr int kBasementColumn = 0;
constexpr int kGroundColumn = 1;
constexpr int kTopColumn = 7;

// Professional-premises floor table for the floors above the ground floor; columns: floors 1 to 4,
// 5 and above.
constexpr std::array<std::array<double, 5>, 4> kPremisesFloor{{
    {1.20, 1.25, 1.30, 1.30, 1.35},  // ΣΕ below 1,5
    {1.35, 1.30, 1.30, 1.30, 1.35},  // 1,5 up to below 3
    {1.40, 1.35, 1.30, 1.30, 1.35},  // 3 up to below 5
    {1.45, 1.40, 1.35, 1.35, 1.35},  // 5 and above
}};

// Parking-space floor table; columns: basement, ground floor, other floor.
constexpr std::array<std::array<double, 3>, 4> kParkingFloor{{
    {0.20, 0.30, 0.25},  // ΣΕ exactly 1
    {0.25, 0.35, 0.30},  // any other ΣΕ up to 2
    {0.30, 0.40, 0.35},  // above 2 up to 3
    {0.35, 0.45, 0.40},  // above 3
}};

constexpr double kAuxiliaryWeight = 0.2;

// The ΣΕ band of the residence and premises floor tables: below 1,5; below 3; below 5; above.
int CommercialityBand(double SE) {
    if (SE < 1.5) {
        return 0;
    }
    if (SE < 3) {
        return 1;
    }
    return SE < 5 ? 2 : 3;
}

// Column of a floor above the ground floor, the floors compared as text: "1" to "N" have their own
// column, every text greater than "N" or longer than one character the last.
int TextFloorColumn(QStringView floorText, QChar lastOwnFloor) {
    if (floorText.size() > 1 || (floorText.size() == 1 && floorText.front() > lastOwnFloor)) {
        return lastOwnFloor.unicode() - u'0';
    }
    if (floorText.size() == 1 && floorText.front() >= u'1') {
        return floorText.front().unicode() - u'1';
    }
    return -1;
}

// When only auxiliary spaces are given they are valued as the main area.
void MoveAuxiliaryToMainArea(double& area, double& auxArea) {
    if (area == 0) {
        area = auxArea;
        auxArea = 0;
    }
}

// Years of age of the building for the taxable value: two years of grace, never negative.
int TaxableAgeYears(int taxYear, int permitYear) {
    // Worked out in 64 bits: a permit year far in the past must not overflow the difference.
    const long long years = static_cast<long long>(taxYear) - permitYear - 2;
    return static_cast<int>(std::clamp(years, 0LL, 10000LL));
}

// An age coefficient from its table of five-year bands (1 to 5 years, 6 to 10, ...), the last
// band open-ended; a building of age 0 counts 1,00.
template <std::size_t BandCount>
double AgeBandCoefficient(int years, const std::array<double, BandCount>& table) {
    if (years == 0) {
        return 1.00;
    }
    return table[std::min(static_cast<std::size_t>((years - 1) / 5), BandCount - 1)];
}

double ResidenceAgeCoefficient(int years) {
    static constexpr std::array<double, 6> kBands{0.90, 0.80, 0.75, 0.70, 0.65, 0.60};
    return AgeBandCoefficient(years, kBands);
}

double GroundFloorPremisesAgeCoefficient(int years) {
    static constexpr std::array<double, 4> kBands{0.95, 0.90, 0.85, 0.80};
    return AgeBandCoefficient(years, kBands);
}

double AncillaryAgeCoefficient(int years) {
    static constexpr std::array<double, 6> kBands{0.95, 0.90, 0.85, 0.80, 0.75, 0.70};
    return AgeBandCoefficient(years, kBands);
}

double ResidenceAreaCoefficient(double area) {
    if (area <= 25) {
        return 1.05;
    }
    if (area <= 100) {
        return 1.00;
    }
    if (area <= 200) {
        return 1.05;
    }
    if (area <= 300) {
        return 1.10;
    }
    return area <= 500 ? 1.20 : 1.30;
}

double PremisesAreaCoefficient(double weightedArea) {
    if (weightedArea <= 25) {
        return 1.10;
    }
    if (weightedArea <= 50) {
        return 1.05;
    }
    if (weightedArea <= 100) {
        return 1.00;
    }
    if (weightedArea <= 200) {
        return 0.90;
    }
    return weightedArea <= 300 ? 0.85 : 0.80;
}

// Frontage coefficient from the marks: none, one, more.
double MarksCoefficient(int markedFrontages, double none, double one, double more) {
    if (markedFrontages == 0) {
        return none;
    }
    return markedFrontages == 1 ? one : more;
}

// Co-ownership: a share other than the whole held in full or bare ownership.
double CoOwnershipCoefficient(double share, int ownershipCode) {
    const bool sharedKind =
        ownershipCode == 1 || ownershipCode == 2 || ownershipCode == 5 || ownershipCode == 6;
    return share != 100 && sharedKind ? 0.90 : 1.00;
}

double ResidenceValue(const EnfiaInput& input, int taxYear) {
    double frontage = MarksCoefficient(MarkedFrontages(input.marks), 0.80, 1.00, 1.05);
    const double floor = ResidenceFloorCoefficient(input.SE, input.floorText).value_or(1.00);
    double area = input.area;
    double auxArea = input.auxArea;
    MoveAuxiliaryToMainArea(area, auxArea);
    const double areaCoefficient = ResidenceAreaCoefficient(area);
    double age = ResidenceAgeCoefficient(TaxableAgeYears(taxYear, input.permitYear));
    double special = 1.00;
    if (input.specialCode == u"3") {  // listed building
        special = 0.80;
    } else if (input.specialCode == u"1") {  // declared for expropriation
        special = 0.75;
        frontage = 1.00;
    } else if (input.specialCode == u"99") {  // unfinished building
        special = 0.40;
        age = 1.00;
    }
    const double coOwnership = CoOwnershipCoefficient(input.share, input.ownershipCode);
    const double zonePrice = input.zonePrice;
    const double buildingValue =
        area * zonePrice * frontage * floor * areaCoefficient * age * special * coOwnership;
    const double auxiliaryValue =
        auxArea * kAuxiliaryWeight * zonePrice * frontage * floor * age * special * coOwnership;
    return buildingValue + auxiliaryValue;
}

double PremisesValue(const EnfiaInput& input, int taxYear) {
    const int marked = MarkedFrontages(input.marks);
    double frontage = MarksCoefficient(marked, 0.60, 1.00, 1.08);
    const double floor = PremisesFloorCoefficient(input.SE, input.floorText, marked).value_or(1.00);
    double area = input.area;
    double auxArea = input.auxArea;
    MoveAuxiliaryToMainArea(area, auxArea);
    const double weightedArea = area + RoundToField(auxArea * kAuxiliaryWeight, 2);
    const double areaCoefficient = PremisesAreaCoefficient(weightedArea);
    const int years = TaxableAgeYears(taxYear, input.permitYear);
    double age = input.floorText == u"0" ? GroundFloorPremisesAgeCoefficient(years)
                                         : ResidenceAgeCoefficient(years);
    double special = 1.00;
    if (input.specialCode == u"3") {
        special = 0.80;
    } else if (input.specialCode == u"1") {
        special = 0.75;
        frontage = 1.00;
    } else if (input.specialCode == u"99") {
        special = 0.50;
        age = 1.00;
    }
    const double coOwnership = CoOwnershipCoefficient(input.share, input.ownershipCode);
    const double zonePrice = input.zonePrice;
    return weightedArea * zonePrice * frontage * floor * areaCoefficient * age * special *
           coOwnership;
}

// Storage rooms and parking spaces: weighted area, floor, age, special status, co-ownership.
double AncillaryValue(const EnfiaInput& input, int taxYear, double floor) {
    double area = input.area;
    double auxArea = input.auxArea;
    MoveAuxiliaryToMainArea(area, auxArea);
    const double weightedArea = area + auxArea * kAuxiliaryWeight;
    double age = AncillaryAgeCoefficient(TaxableAgeYears(taxYear, input.permitYear));
    double special = 1.00;
    if (input.specialCode == u"3") {
        special = 0.80;
    } else if (input.specialCode == u"1") {
        special = 0.75;
    } else if (input.specialCode == u"99") {
        special = 0.80;
        age = 1.00;
    }
    const double coOwnership = CoOwnershipCoefficient(input.share, input.ownershipCode);
    const double zonePrice = input.zonePrice;
    return weightedArea * zonePrice * floor * age * special * coOwnership;
}

}  // namespace

std::optional<double> ResidenceFloorCoefficient(double SE, QStringView floorText) {
    if (SE <= 0) {
        return std::nullopt;
    }
    int column = -1;
    if (IsBasementText(floorText)) {
        column = kBasementColumn;
    } else {
        bool isNumber = false;
        const int floor = floorText.toInt(&isNumber);
        if (!isNumber || floor < 0) {
            return std::nullopt;
        }
        if (floor == 99) {
            column = kBasementColumn;
        } else {
            column = std::min(kGroundColumn + floor, kTopColumn);
        }
    }
    return kResidenceFloor[CommercialityBand(SE)][column];
}

std::optional<double> PremisesFloorCoefficient(double SE, QStringView floorText,
                                               int markedFrontages) {
    if (floorText == u"0") {
        return markedFrontages == 0 ? SE * 0.8 : SE;
    }
    if (IsBasementText(floorText)) {
        return SE * 0.5;
    }
    const int column = TextFloorColumn(floorText, u'4');
    if (column < 0) {
        return std::nullopt;
    }
    return kPremisesFloor[CommercialityBand(SE)][column];
}

std::optional<double> StorageFloorCoefficient(double SE, QStringView floorText) {
    if (floorText == u"0") {
        return SE * 0.3;
    }
    if (IsBasementText(floorText)) {
        return SE * 0.15;
    }
    const int column = TextFloorColumn(floorText, u'5');
    if (column < 0 || SE <= 0) {
        return std::nullopt;
    }
    // Floors 1 and above of the residence floor table.
    return kResidenceFloor[CommercialityBand(SE)][kGroundColumn + 1 + column];
}

double ParkingFloorCoefficient(double SE, QStringView floorText) {
    int row = 3;
    if (SE == 1) {
        row = 0;
    } else if (SE <= 2) {
        row = 1;
    } else if (SE <= 3) {
        row = 2;
    }
    int column = 2;
    if (IsBasementText(floorText)) {
        column = 0;
    } else if (floorText == u"0") {
        column = 1;
    }
    return kParkingFloor[row][column];
}

double TaxableBuildingPart(const EnfiaInput& input, int taxYear) {
    double value = 0;
    switch (input.category) {
        case 1:
        case 2:
            value = ResidenceValue(input, taxYear);
            break;
        case 3:
            value = PremisesValue(input, taxYear);
            break;
        case 5:
            // Only the storage-room sheet values a storage room.
            if (input.sheetNumber != 4) {
                return 0;
            }
            value = AncillaryValue(
                input, taxYear, StorageFloorCoefficient(input.SE, input.floorText).value_or(1.00));
            break;
        case 6:
            value =
                AncillaryValue(input, taxYear, ParkingFloorCoefficient(input.SE, input.floorText));
            break;
        default:
            return 0;
    }
    return ReduceToOwnersRight(value, input.share, input.ownershipCode, input.birthYear, taxYear);
}

double TaxablePlotPart(const EnfiaInput& input, int taxYear, double totalBuiltArea) {
    double unitPrice = input.TO;
    if (input.SE > 1) {
        unitPrice =
            input.TSAO > 0 ? input.TO + input.TO / input.TSAO * input.K * (input.SE - 1) : 0;
    }
    const double frontage = MarksCoefficient(MarkedFrontages(input.marks), 0.80, 1.00, 1.08);
    double special = 1.00;
    if (input.specialCode == u"5") {
        special = 0.60;
    } else if (input.specialCode == u"6" || input.specialCode == u"2") {
        special = 0.80;
    } else if (input.specialCode == u"4") {
        special = 0.90;
    }
    // Utilisation: the part of the plot's building allowance not yet built.
    double utilisation = 1;
    if (totalBuiltArea != 0 && input.TSAO > 0) {
        utilisation = RoundToField(1 - totalBuiltArea / (input.TSAO * input.plotArea), 5);
        utilisation = std::max(utilisation, 0.0);
    }
    const double coOwnership = CoOwnershipCoefficient(input.plotShare, input.plotOwnershipCode);
    const double value =
        input.plotArea * input.SO * unitPrice * frontage * special * utilisation * coOwnership;
    return ReduceToOwnersRight(value, input.plotShare, input.plotOwnershipCode, input.plotBirthYear,
                               taxYear);
}

}  // namespace korvel::tax
