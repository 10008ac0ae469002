#include "tax/EnfiaCoefficients.h"

namespace korvel::tax {

int MarkedFrontages(const std::array<QString, 4>& marks) {
    int count = 0;
    for (const QString& mark : marks) {
        if (!mark.isEmpty()) {
            ++count;
        }
    }
    return count;
}

bool IsBasementText(QStringView floorText) {
    return floorText == u"Y" || floorText == u"Υ";
}

double TaxAgeCoefficient(int taxYear, int permitYear) {
    const int years = taxYear - permitYear;
    // Buildings permitted before 1930 and less than a hundred years old.
    if (permitYear < 1930 && years < 100) {
        return 0.80;
    }
    if (years <= 4) {
        return 1.25;
    }
    if (years <= 9) {
        return 1.20;
    }
    if (years <= 14) {
        return 1.15;
    }
    if (years <= 19) {
        return 1.10;
    }
    if (years <= 25) {
        return 1.05;
    }
    if (years <= 100) {
        return 1.00;
    }
    return 0.60;
}

double TaxFloorCoefficient(int category, int floorNumber, QStringView floorText) {
    if (category == 2) {
        return 1.00;
    }
    if (IsBasementText(floorText)) {
        return 0.98;
    }
    if (floorText.isEmpty() || floorText == u"0" || floorNumber == 1) {
        return 1.00;
    }
    if (floorNumber >= 6) {
        return 1.03;
    }
    if (floorNumber >= 4) {
        return 1.02;
    }
    if (floorNumber >= 2) {
        return 1.01;
    }
    // A floor the table does not name (a negative floor other than the basement) is taxed as the
    // ground floor.
    return 1.00;
}

double DetachedHouseCoefficient(int category) {
    return category == 2 ? 1.02 : 1.00;
}

double TaxFrontageCoefficient(int frontageCount, int markedFrontages) {
    const int count = frontageCount != 0 ? frontageCount : markedFrontages;
    if (count <= 0) {
        return 1.00;
    }
    return count == 1 ? 1.01 : 1.02;
}

double PlotTaxFrontageCoefficient(int markedFrontages) {
    if (markedFrontages == 0) {
        return 0.80;
    }
    return markedFrontages == 1 ? 1.00 : 1.08;
}

namespace {

// Tenths of the full value that the usufruct is worth, by the usufructuary's age.
int UsufructTenths(QStringView birthYear, int taxYear) {
    if (birthYear == u"ΝΠ" || birthYear == u"Ν.Π.") {
        return 8;
    }
    if (birthYear.isEmpty()) {
        return 10;
    }
    const int age = taxYear - birthYear.toInt();
    if (age <= 20) {
        return 8;
    }
    if (age <= 30) {
        return 7;
    }
    if (age <= 40) {
        return 6;
    }
    if (age <= 50) {
        return 5;
    }
    if (age <= 60) {
        return 4;
    }
    if (age <= 70) {
        return 3;
    }
    if (age <= 80) {
        return 2;
    }
    return 1;
}

}  // namespace

int OwnerTenths(int ownershipCode, QStringView birthYear, int taxYear) {
    switch (ownershipCode) {
        case 2:  // bare ownership: what the usufruct leaves
            return 10 - UsufructTenths(birthYear, taxYear);
        case 3:  // usufruct
        case 4:  // bare ownership with a legal-person usufructuary
            return UsufructTenths(birthYear, taxYear);
        default:  // full ownership, usufruct of a legal person
            return 10;
    }
}

double ReduceToOwnersRight(double value, double share, int ownershipCode, QStringView birthYear,
                           int taxYear) {
    return value * share / 100 * OwnerTenths(ownershipCode, birthYear, taxYear) / 10;
}

}  // namespace korvel::tax
