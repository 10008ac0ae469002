#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The coefficients of the ENFIA building tax and the reduction of a value to the owner's right.
// Each is one small rule of the tax, named as on the official computation.
namespace korvel::tax {

// Number of non-empty frontage marks.
int MarkedFrontages(const std::array<QString, 4>& marks);

// True for the basement floor text, "Y" (Latin) or "Υ" (Greek).
bool IsBasementText(QStringView floorText);

// Age coefficient (Σ.Παλ.) from the tax year and the permit year.
double TaxAgeCoefficient(int taxYear, int permitYear);

// Floor coefficient (Σ.ορ.) of the building tax.
double TaxFloorCoefficient(int category, int floorNumber, QStringView floorText);

// Detached-house coefficient (Σ.Μονοκ.).
double DetachedHouseCoefficient(int category);

// Frontage coefficient (Σ.Προσ.) of the building tax: the frontage count, or the marks when the
// count is 0.
double TaxFrontageCoefficient(int frontageCount, int markedFrontages);

// Frontage coefficient of the plot tax, from the marks.
double PlotTaxFrontageCoefficient(int markedFrontages);

// Tenths of the full right held by the owner, from the ownership code and the usufructuary's birth
// year ("ΝΠ" or "Ν.Π." for a legal person).
int OwnerTenths(int ownershipCode, QStringView birthYear, int taxYear);

// A value reduced to the owner's right: value × share / 100 × tenths / 10.
double ReduceToOwnersRight(double value, double share, int ownershipCode, QStringView birthYear,
                           int taxYear);

}  // namespace korvel::tax
