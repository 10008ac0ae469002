/*
 * Turns a saved worksheet's Details image into the texts of the detail panel. Each sheet type 1..5
 * keeps its area, floor and special-conditions entries at different value slots, so FloorText(),
 * SpecialConditionsText() and AreaText() switch on the type to pick the slot and its code table.
 * DetailTexts() gathers those lines together with the owner, location and value fields. Any
 * unknown type gives empty lines.
 */
#include "lists/SheetDetailTexts.h"

#include "sheets/DetailsImage.h"

namespace korvel::lists {
namespace {

using sheets::DetailsImage;
namespace details = sheets::details;

// Field n of the worksheet's value area (its entries in storage order).
QString ValueSlot(const DetailsImage& image, int n) {
    // Value entries are kField15 apart and 15 characters wide; e.g. slot 2 is read at kValueArea +
    // 2 × kField15.
    return image.text(details::kValueArea + details::kField15 * n, 15);
}

QString AreaName(const DetailsImage& image, int n) {
    // Area names start 51 apart, and 50 characters of each are read; slots 0..4 are region through
    // settlement.
    return image.text(details::kAreaNames + 51 * n, 50);
}

// Listed building or expropriation, as the buildings, storage rooms and parking spaces record it.
QString BuildingStatus(const QString& code) {
    if (code == QLatin1String("1")) {
        return QStringLiteral("Διατηρητέο");
    }
    if (code == QLatin1String("2")) {
        return QStringLiteral("Απαλλοτριωτέο");
    }
    return QString();
}

QString PlotCharacterisation(const QString& code) {
    // Codes 1 and 2 share one text; any code outside 1..5 gives an empty line.
    if (code == QLatin1String("1") || code == QLatin1String("2")) {
        return QStringLiteral("Δεν είναι οικοδομήσιμο");
    }
    if (code == QLatin1String("3")) {
        return QStringLiteral("Απαλλοτριωτέο");
    }
    if (code == QLatin1String("4")) {
        return QStringLiteral("Τελεί υπό αναστολή οικοδομικών αδειών");
    }
    if (code == QLatin1String("5")) {
        return QStringLiteral("Είναι δεσμευμένο");
    }
    return QString();
}

// The floor as typed on a building's worksheet.
QString TypedFloor(const QString& floor) {
    if (floor.isEmpty()) {
        return QString();
    }
    if (floor == QLatin1String("99")) {
        return QStringLiteral("Υπόγειο");
    }
    if (floor == QLatin1String("0")) {
        return QStringLiteral("Ισόγειο");
    }
    // Any other non-empty entry gets the ordinal ending; e.g. "3" becomes "3ος".
    return floor + QStringLiteral("ος");
}

// The parking space's position: the first ticked of its five positions.
QString ParkingPosition(const DetailsImage& image) {
    static constexpr const char16_t* kPositions[5] = {u"Υπόγειο", u"Ισόγειο", u"Όροφο",
                                                      u"Ακάλυπτο χώρο", u"Πυλωτή"};
    for (int n = 0; n < 5; ++n) {
        // The five flags follow one another from kFlagArea, in the order of kPositions; the first
        // ticked wins and none ticked gives empty text.
        if (image.flag(details::kFlagArea + n)) {
            return QString::fromUtf16(kPositions[n]);
        }
    }
    return QString();
}

}  // namespace

QString SheetTitle(int entType) {
    switch (entType) {
        case 1: return QStringLiteral("Κατοικία - Διαμέρισμα");
        case 2: return QStringLiteral("Επαγγελματική στέγη");
        case 3: return QStringLiteral("Οικόπεδο");
        case 4: return QStringLiteral("Αποθήκη");
        case 5: return QStringLiteral("Θέση στάθμευσης");
        default: return QString();
    }
}

QString FloorText(const sheets::SheetRecord& record) {
    const DetailsImage& image = record.details;
    switch (record.entType) {
        case 1:
        case 2:
            return TypedFloor(ValueSlot(image, 0));
        case 4:
            // A storage room has a single flag: ticked means ground floor, otherwise basement.
            return image.flag(details::kFlagArea) ? QStringLiteral("Ισόγειο")
                                                  : QStringLiteral("Υπόγειο");
        case 5:
            return ParkingPosition(image);
        default:
            return QString();
    }
}

QString SpecialConditionsText(const sheets::SheetRecord& record) {
    const DetailsImage& image = record.details;
    switch (record.entType) {
        case 1: return BuildingStatus(ValueSlot(image, 5));
        case 2: return BuildingStatus(ValueSlot(image, 7));
        case 3: return PlotCharacterisation(ValueSlot(image, 2));
        case 4:
        case 5: return BuildingStatus(ValueSlot(image, 3));
        default: return QString();
    }
}

QString AreaText(const sheets::SheetRecord& record) {
    switch (record.entType) {
        case 1:
        case 3: return ValueSlot(record.details, 1);
        case 2: return ValueSlot(record.details, 2);
        case 4:
        case 5: return ValueSlot(record.details, 0);
        default: return QString();
    }
}

SheetDetailTexts DetailTexts(const sheets::SheetRecord& record) {
    const DetailsImage& image = record.details;
    SheetDetailTexts texts;
    // The blank is always inserted, so an image without names still gives a one-blank owner line.
    texts.lbYpoxreos1 =
        image.ownerSurname() + QLatin1Char(' ') + image.text(details::kOwnerFirstName, 15);
    texts.lb1 = AreaName(image, 0);
    texts.lb2 = AreaName(image, 1);
    texts.lb3 = AreaName(image, 2);
    texts.lb4 = AreaName(image, 3);
    texts.lb5 = AreaName(image, 4);
    texts.lb6 = image.text(details::kMainStreet, 50) + QLatin1Char(' ') +
                image.text(details::kStreetNumber, 10);
    texts.lb7 = AreaText(record);
    texts.lb8 = FloorText(record);
    texts.lb9 = SpecialConditionsText(record);
    texts.lb10 = image.text(details::kOwnerValue, 15);
    const QString share = image.text(details::kShareText, 7);
    // A share of "50" shows as "50%"; an empty share gives an empty line rather than a lone "%".
    texts.lbPososto1 = share.isEmpty() ? QString() : share + QLatin1Char('%');
    texts.lbAxiaMer1 = image.text(details::kOwnerShareValue, 15);
    return texts;
}

}  // namespace korvel::lists
