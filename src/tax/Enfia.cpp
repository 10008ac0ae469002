#include "tax/Enfia.h"

#include "tax/EnfiaCoefficients.h"
#include "tax/EnfiaRateTables.h"
#include "tax/TaxableValue.h"

#include <QStringView>

#include <algorithm>

namespace korvel::tax {
namespace {

constexpr int kPlotCategory = 4;
constexpr double kAuxiliarySpaceCoefficient = 0.1;  // Σ.Β.Χ.

bool IsBuildingCategory(int category) {
    return category == 1 || category == 2 || category == 3 || category == 5 || category == 6;
}

// A building is taxed only with an area, a permit year and an owner's right, and its plot only
// with the plot's own right; a plot alone needs its area and right.
bool IsComplete(const EnfiaInput& input) {
    if (input.category == kPlotCategory) {
        return input.plotArea > 0 && input.plotOwnershipCode > 0 && input.plotShare > 0;
    }
    if (!IsBuildingCategory(input.category)) {
        return false;
    }
    const bool hasArea = input.area > 0 || input.auxArea > 0;
    const bool plotRight =
        !(input.plotArea > 0) || (input.plotOwnershipCode > 0 && input.plotShare != 0);
    return hasArea && input.permitYear > 0 && input.ownershipCode > 0 && input.share > 0 &&
           plotRight;
}

// Building tax before the reduction to the owner's right: a main part and an auxiliary part.
double BuildingTax(const EnfiaInput& input, QStringView yearText, int taxYear) {
    const double base =
        BaseTaxPerSquareMetre(yearText, input.zonePrice, input.prevZonePrice, input.dimos);
    const double age = TaxAgeCoefficient(taxYear, input.permitYear);
    const double floor = TaxFloorCoefficient(input.category, input.floorNumber, input.floorText);
    const double frontage =
        TaxFrontageCoefficient(input.frontageCount, MarkedFrontages(input.marks));
    double mainPart = 0;
    double auxiliaryPart = 0;
    switch (input.category) {
        case 1:
        case 3:
            mainPart = input.area * base * age * floor * frontage;
            auxiliaryPart = input.auxArea * base * age * floor * kAuxiliarySpaceCoefficient;
            break;
        case 2: {
            const double detached = DetachedHouseCoefficient(input.category);
            mainPart = input.area * base * age * detached * frontage;
            auxiliaryPart = input.auxArea * base * age * detached * kAuxiliarySpaceCoefficient;
            break;
        }
        case 5:
        case 6:
            mainPart = input.area * base * age * floor * kAuxiliarySpaceCoefficient;
            auxiliaryPart = input.auxArea * base * age * floor * kAuxiliarySpaceCoefficient;
            break;
        default:
            break;
    }
    return mainPart + auxiliaryPart;
}

// Plot tax before the reduction to the owner's right.
double PlotTax(const EnfiaInput& input, QStringView yearText, int taxYear, double totalBuiltArea) {
    const double frontage = PlotTaxFrontageCoefficient(MarkedFrontages(input.marks));
    double rate = 0;
    if (input.plotArea > 0 && input.SE > 0 && input.TSAO > 0 && input.SO > 0) {
        double unitPrice = input.TO;
        if (input.SE > 1) {
            unitPrice = input.TO + input.TO / input.TSAO * input.K * (input.SE - 1);
        }
        const double unitValue = input.SO * unitPrice * frontage;
        rate = RateInBands(PlotRateBands(yearText), unitValue);
    }
    // The taxed plot area is what the buildings on it do not use up; buildings of a hundred years
    // and more use none.
    double taxedArea = input.plotArea;
    if (totalBuiltArea > 0) {
        const bool youngBuilding = input.permitYear == 0 || taxYear - input.permitYear < 100;
        taxedArea = youngBuilding && input.TSAO > 0 && input.plotArea > 0
                        ? input.plotArea - totalBuiltArea / input.TSAO
                        : 0;
    }
    taxedArea = std::max(taxedArea, 0.0);
    return taxedArea * rate;
}

}  // namespace

EnfiaResult ComputeEnfia(const EnfiaInput& input) {
    EnfiaResult result;
    if (!IsComplete(input)) {
        return result;
    }
    const QStringView yearText = QStringView(input.calcDate).left(4);
    const int taxYear = yearText.toInt();

    if (input.category != kPlotCategory) {
        result.buildingTax = ReduceToOwnersRight(BuildingTax(input, yearText, taxYear), input.share,
                                                 input.ownershipCode, input.birthYear, taxYear);
        result.taxableBuilding = TaxableBuildingPart(input, taxYear);
    }
    if (input.plotArea > 0) {
        // Without a total built area the building's own area is the built area of the plot.
        const double totalBuiltArea = input.totalBuiltArea == 0 ? input.area : input.totalBuiltArea;
        result.plotTax =
            ReduceToOwnersRight(PlotTax(input, yearText, taxYear, totalBuiltArea), input.plotShare,
                                input.plotOwnershipCode, input.plotBirthYear, taxYear);
        result.taxablePlot = TaxablePlotPart(input, taxYear, totalBuiltArea);
    }
    result.mainTax = result.buildingTax + result.plotTax;
    result.taxableValue = result.taxableBuilding + result.taxablePlot;
    return result;
}

}  // namespace korvel::tax
