/*
 * Fills each page of a worksheet's form from its record. FillPage first writes the page code on
 * every page, then picks a filler by form and page number: the first page of every form gets the
 * owner and the location, and the later pages read value slots, flags and working coefficients
 * from the Details image through SheetValues. Fillers only set texts, ticks and circles on the
 * PrintPage; fitting and drawing come after. The public helpers give page counts, titles, class
 * names, layout resource paths, page codes and the perimeter text.
 */
#include "printing/SheetPages.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "printing/PrintPage.h"
#include "sheets/LocationState.h"
#include "sheets/Ownership.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

// The page files are compiled into this library; a static library must register them itself.
static void RegisterPageFiles() { Q_INIT_RESOURCE(printing_pages); }

namespace korvel::printing {
namespace {

using sheets::DetailsImage;
namespace details = sheets::details;

// Indexed by form number with index 0 unused: form 1 has 3 pages, forms 2 and 3 have 4, forms 4
// and 5 have 2.
constexpr std::array<int, 6> kPageCounts = {0, 3, 4, 4, 2, 2};

// The worksheet's values as the pages read them from the Details image: value slots, flags and
// the working location coefficients, all texts as the worksheet showed them.
class SheetValues {
public:
    // Only a reference to the image is kept, so a SheetValues must not outlive the record it was
    // built from.
    explicit SheetValues(const DetailsImage& image) : image_(image) {}

    // Slot k is a 15-character text starting kField15 * k past kValueArea, so slots sit one stride
    // apart.
    QString slot(int k) const {
        return image_.text(details::kValueArea + details::kField15 * k, 15);
    }
    bool flag(int k) const { return image_.flag(details::kFlagArea + k); }
    bool filled(int k) const { return !slot(k).isEmpty(); }
    // A slot read as a number, thousands points removed; an empty or unreadable slot counts 0.
    double number(int k) const { return Number(slot(k)); }
    // A slot read as a whole number (a floor); 0 when empty or unreadable.
    int whole(int k) const { return ParseInteger(slot(k).trimmed()).value_or(0); }

    // Coefficient rows use the same stride from kWorkingCoefficients; rows 1, 2, 4, 5, 6 and 7
    // have named accessors below, and row 3 has none.
    QString coefficient(int row) const {
        return image_.text(details::kWorkingCoefficients + details::kField15 * row, 15);
    }
    QString zonePrice() const { return coefficient(1); }
    QString se() const { return coefficient(2); }
    QString tsao() const { return coefficient(4); }
    QString so() const { return coefficient(5); }
    QString to() const { return coefficient(6); }
    QString k() const { return coefficient(7); }

    // An empty or unreadable text gives 0, so the comparisons with 0 and 1 below treat a missing
    // coefficient like a zero.
    static double Number(const QString& text) {
        return ParseNumber(RemoveDots(text)).value_or(0.0);
    }

private:
    const DetailsImage& image_;
};

// A value worked out on the page, in the number format with 2 decimals.
QString Derived(double value) { return FormatNumber(value, 2); }
// The same, shown only when above 0.
QString DerivedAboveZero(double value) { return value > 0.0 ? Derived(value) : QString(); }

QString Label(const char* name) { return QString::fromLatin1(name); }

// Ticks the rows of a list, each by its own condition.
void TickRows(PrintPage& page, int firstRow, std::initializer_list<bool> conditions) {
    // The first condition ticks firstRow, the next firstRow + 1, and so on; a false condition
    // disables its row.
    int row = firstRow;
    for (const bool ticked : conditions) {
        page.tick(row++, ticked);
    }
}

// Ticks one row of an area band: the first band whose upper bound holds the area, or the last
// band above every bound; no row for an area of 0 or less.
void TickAreaBand(PrintPage& page, int firstRow, const std::vector<double>& upperBounds,
                  double area) {
    // There is one band more than there are bounds: the bounds {25, 100, 200, 300, 500} give six
    // rows, an area of 150 chooses band 2 (the third row) and 600 chooses band 5 (the sixth).
    const int bands = static_cast<int>(upperBounds.size()) + 1;
    int chosen = -1;
    if (area > 0.0) {
        chosen = bands - 1;
        for (int band = 0; band < bands - 1; ++band) {
            if (area <= upperBounds[static_cast<size_t>(band)]) {
                chosen = band;
                break;
            }
        }
    }
    // Every band row is written, so rows not chosen are disabled even if something enabled them
    // earlier.
    for (int band = 0; band < bands; ++band) {
        page.tick(firstRow + band, band == chosen);
    }
}

// A slot's text when the slot is filled, else the other slot's.
double AreaOf(const SheetValues& values, int slot, int fallbackSlot) {
    // An empty primary slot falls back to the other; when both are empty or unreadable the area is
    // 0 and no band row is ticked.
    return values.filled(slot) ? values.number(slot) : values.number(fallbackSlot);
}

void FillOwnerAndLocation(PrintPage& page, const sheets::SheetRecord& record) {
    const DetailsImage& image = record.details;
    sheets::LocationState location;
    // The region, municipality and street names come from a LocationState loaded from its
    // fixed-size byte range of the image.
    location.assign(image.bytes(details::kLocationState, details::kLocationStateSize));

    page.setText(Label("qlBigName1"), image.text(details::kOwnerSurname, 40));
    page.setText(Label("qlName1"), image.text(details::kOwnerFirstName, 15));
    page.setText(Label("qlFName1"), image.text(details::kOwnerFatherName, 15));
    page.setText(Label("qlAFM1"), image.text(details::kOwnerAfm, 12));
    page.setText(Label("qlAdress1"), image.text(details::kOwnerAddress, 40));
    page.setText(Label("qlZipCity1"), image.text(details::kOwnerCity, 40));
    const QString share = image.text(details::kShareText, 7);
    // The ownership label follows the share only when a share text exists; the kind is passed to
    // OwnershipLabel as its decimal text.
    page.setText(Label("qlPososto1"),
                 share.isEmpty()
                     ? QString()
                     : share + u' ' +
                           sheets::OwnershipLabel(
                               QString::number(image.int32(details::kOwnershipKind))));
    page.setText(Label("qlAxia1"), image.text(details::kOwnerValue, 15));
    page.setText(Label("qlAxiaMeridioy1"), image.text(details::kOwnerShareValue, 15));
    page.setText(Label("qlDOY"), image.text(details::kTaxOffice, 40));
    page.setText(Label("qlEtos"), image.text(details::kYear, 4));
    page.setText(Label("qlNomos"), location.regionalUnit());
    page.setText(Label("qlDimos"), location.municipality());
    page.setText(Label("qlsqrAdress"), location.municipalUnit() + QStringLiteral("  ") +
                                           TextBeforeStar(location.mainStreet()) + u' ' +
                                           image.text(details::kStreetNumber, 10));
    page.setText(Label("qlPerimetros"), PerimeterText(image));
}

// Form 1, page 2: zone price, frontage, the commercial coefficient by floor, the area band.
void FillForm1Page2(PrintPage& page, const SheetValues& values) {
    // setAlways keeps the zone price enabled even when the page shows it empty.
    page.setAlways(Label("ql101"), values.zonePrice());
    page.tick(102, values.flag(0));
    page.tick(103, values.flag(1));
    page.tick(104, values.flag(3));
    page.tick(105, values.flag(2));
    // The commercial coefficient, its value and its circle appear only when slot 10 holds a value.
    const bool commercial = values.filled(10);
    page.setText(Label("qlSE"), commercial ? values.se() : QString());
    page.setText(Label("ql106"), commercial ? values.slot(10) : QString());
    const int floor = values.whole(0);
    // Floors below -1 draw no circle. Floor 99 and floors 0 to 5 each have their own x; -1 and
    // floors above 5 share the default. The y comes from the band of the coefficient: below 1.5,
    // below 3, below 5, or else. Floor 2 with a coefficient of 2.4 circles the point (291, 477).
    if (commercial && floor >= -1) {
        double x = 442;
        switch (floor) {
        case 99: x = 165; break;
        case 0: x = 215; break;
        case 1: x = 255; break;
        case 2: x = 291; break;
        case 3: x = 328; break;
        case 4: x = 365; break;
        case 5: x = 400; break;
        default: break;
        }
        const double se = SheetValues::Number(values.se());
        const double y = se < 1.5 ? 451 : se < 3 ? 477 : se < 5 ? 503 : 529;
        page.circle(QPointF(x, y));
    }
    page.setText(Label("ql107"), values.slot(11));
    page.tick(108, values.flag(5));
    // The area of slot 2, or else slot 11, ticks one of rows 109 to 114.
    TickAreaBand(page, 109, {25, 100, 200, 300, 500}, AreaOf(values, 2, 11));
}

// Form 1, page 3: age, completion, the special status, the other coefficients, the value.
void FillForm1Page3(PrintPage& page, const SheetValues& values) {
    const bool age = values.filled(4);
    page.setText(Label("qlPalaiotita"), age ? values.slot(4) : QString());
    page.setText(Label("ql115"), age ? values.slot(14) : QString());
    // These rows compare exact texts, so only the strings "0,80" and "0,75" tick them; the same
    // number written differently ticks neither.
    page.tick(116, values.slot(15) == QLatin1String("0,80"));
    page.tick(117, values.slot(15) == QLatin1String("0,75"));
    page.setText(Label("ql118"), values.slot(16));
    const QString special = values.slot(7);
    // A special status of "0" ticks row 119; any other non-empty value is printed in ql120
    // instead, and an empty one does neither.
    page.tick(119, special == QLatin1String("0"));
    page.setText(Label("ql120"),
                 !special.isEmpty() && special != QLatin1String("0") ? special : QString());
    TickRows(page, 121,
             {values.flag(6), values.flag(7), values.flag(8), values.flag(9), values.flag(10),
              values.flag(11), values.flag(12)});
    page.setAlways(Label("ql128"), values.slot(23));
}

// Form 2, page 2: zone price, frontage and the commercial coefficient by floor.
void FillForm2Page2(PrintPage& page, const SheetValues& values) {
    page.setAlways(Label("ql201"), values.zonePrice());
    TickRows(page, 202,
             {values.flag(0), values.flag(1), values.flag(6), values.flag(2), values.flag(3),
              values.flag(4), values.flag(5)});
    // Every floor-dependent label and mark is cleared first, so only the branch chosen below
    // leaves values in the table.
    for (int n = 1; n <= 9; ++n) {
        page.setText(QStringLiteral("qlSE%1").arg(n), QString());
    }
    for (const char* name : {"ql209", "ql211", "ql213"}) {
        page.setText(Label(name), QString());
    }
    page.tick(210, false);
    page.tick(212, false);

    const int floor = values.whole(0);
    // Without a coefficient in slot 12, or with a floor below -1, the page keeps only the cleared
    // table.
    if (!values.filled(12) || floor < -1) {
        return;
    }
    const QString se = values.se();
    const QString coefficient = values.slot(12);
    if (floor == 0) {
        for (const char* name : {"qlSE1", "qlSE2", "qlSE3", "ql209"}) {
            page.setText(Label(name), se);
        }
        page.tick(210, values.flag(9));
    } else if (floor == 99) {
        page.setText(Label("qlSE4"), se);
        if (values.flag(7)) {
            page.setText(Label("qlSE5"), se);
            page.setText(Label("qlSE6"), coefficient);
            page.setText(Label("ql211"), coefficient);
        }
        if (values.flag(8)) {
            page.setText(Label("qlSE7"), se);
            page.setText(Label("qlSE8"), coefficient);
            page.setText(Label("ql211"), coefficient);
        }
        page.tick(212, values.flag(9));
    } else {
        page.setText(Label("qlSE9"), se);
        page.setText(Label("ql213"), coefficient);
        // The floor columns of the table: 1st to 4th, and the 5th for the 5th floor and above.
        constexpr std::array<double, 5> columns = {226, 272, 318, 363, 429};
        // Floor -1 fills the labels but draws no circle. Floors 1 to 4 take their own column and
        // floors of 5 or more the last one, so floor 7 uses x = 429, and a coefficient of 3.2
        // gives y = 926.
        if (floor >= 1) {
            const double x = columns[static_cast<size_t>(std::min(floor, 5) - 1)];
            const double number = SheetValues::Number(se);
            const double y = number < 1.5 ? 874 : number < 3 ? 900 : number < 5 ? 926 : 952;
            page.circle(QPointF(x, y));
        }
    }
}

// Form 2, page 3: the shop-window depth, the mezzanine, the area band.
void FillForm2Page3(PrintPage& page, const SheetValues& values) {
    // kb stays 0 unless the window depth applies, and a kb of 0 rules out the split further down.
    double kb = 0.0;
    // The window depth counts only when slot 0 is exactly "0"; kb is twice the square of slot 1,
    // so a depth of 4 gives 32.
    if (values.filled(1) && values.slot(0) == QLatin1String("0")) {
        const double front = values.number(1);
        kb = 2.0 * front * front;
        page.setText(Label("qlKB1"), values.slot(1));
        page.setText(Label("qlKB2"), values.slot(1));
        page.setText(Label("qlKB3"), Derived(kb));
    } else {
        page.setText(Label("qlKB1"), QString());
        page.setText(Label("qlKB2"), QString());
        page.setText(Label("qlKB3"), QString());
    }
    double area = 0.0;
    QString areaText;
    if (values.filled(2)) {
        area = values.number(2);
        // With flag 10 the area is cut by a tenth and printed as worked out, so 50 becomes 45;
        // otherwise the slot's own text is shown.
        if (values.flag(10)) {
            area *= 0.9;
            areaText = Derived(area);
        } else {
            areaText = values.slot(2);
        }
    }
    page.setText(Label("qlE1"), areaText);
    // With a split the first kb counts in full and the rest at half: kb 32 and area 80 give 32 +
    // 48 / 2 = 56. Without a split the area goes into qlE2 alone.
    const bool split = kb > 0.0 && area > kb;
    page.setText(Label("qlE2"), split ? QString() : areaText);
    const QString kbText = split ? Derived(kb) : QString();
    const QString weighted = split ? Derived(kb + (area - kb) / 2.0) : QString();
    page.setText(Label("qlKB4"), kbText);
    page.setText(Label("qlKB5"), kbText);
    page.setText(Label("qlE3"), split ? areaText : QString());
    page.setText(Label("qlE4"), weighted);
    page.setText(Label("qlE5"), weighted);

    const bool loft = values.filled(3);
    // The mezzanine counts at 30 per cent of slot 3, so 20 gives 6.
    const QString loftPart = loft ? Derived(values.number(3) * 0.3) : QString();
    page.setText(Label("qlE6"), loft ? values.slot(3) : QString());
    page.setText(Label("qlE7"), loftPart);
    page.setText(Label("qlE8"), loftPart);

    const QString sizeCoefficient = values.filled(2) ? values.slot(14) : QString();
    page.setText(Label("qlE9"), sizeCoefficient);
    page.setText(Label("ql214"), sizeCoefficient);
    page.tick(215, values.flag(11));
    // The area of slot 4, or else slot 14, ticks one of rows 216 to 221 against the bounds 25, 50,
    // 100, 200 and 300.
    TickAreaBand(page, 216, {25, 50, 100, 200, 300}, AreaOf(values, 4, 14));
}

// Form 2, page 4: age, completion, the special status, the other coefficients, the value.
void FillForm2Page4(PrintPage& page, const SheetValues& values) {
    page.setAlways(Label("qlPalaiotita"), values.slot(6));
    page.setAlways(Label("ql222"), values.slot(17));
    page.tick(223, values.slot(7) == QLatin1String("1"));
    page.tick(224, values.slot(7) == QLatin1String("2"));
    // Slot 19 prints only when slot 8 is filled.
    page.setText(Label("ql225"), values.filled(8) ? values.slot(19) : QString());
    const QString special = values.slot(9);
    page.tick(226, special == QLatin1String("0"));
    // A non-zero special status prints the coefficient of slot 20 rather than the status text
    // itself.
    page.setText(Label("ql227"),
                 !special.isEmpty() && special != QLatin1String("0") ? values.slot(20) : QString());
    TickRows(page, 228,
             {values.flag(12), values.flag(13), values.flag(14), values.flag(15), values.flag(16),
              values.flag(17), values.flag(18), values.flag(19)});
    page.setText(Label("ql236"), values.slot(27));
}

// Form 3, page 2: the plot's unit price from the zone, the frontage, the frontage length.
void FillForm3Page2(PrintPage& page, const SheetValues& values) {
    page.setAlways(Label("qlTZ1"), values.zonePrice());
    page.setAlways(Label("qlSAO1"), values.tsao());
    page.setAlways(Label("qlTO1"), values.to());
    page.setAlways(Label("qlSE1"), values.se());
    page.setAlways(Label("qlK1"), values.k());
    page.setAlways(Label("ql301"), values.so());

    const double se = SheetValues::Number(values.se());
    const double to = SheetValues::Number(values.to());
    const double tsao = SheetValues::Number(values.tsao());
    const double k = SheetValues::Number(values.k());
    // A coefficient of exactly 1 shows the plain difference from slot 11, and above 1 shows the
    // commercial breakdown. Below 1, including an empty text read as 0, neither is filled and the
    // difference stays empty.
    const bool plain = se == 1.0;
    const bool commercial = se > 1.0;
    page.setText(Label("qlTO2"), plain ? values.slot(11) : QString());
    QString difference = plain ? values.slot(11) : QString();
    page.setText(Label("qlTO3"), commercial ? values.to() : QString());
    page.setText(Label("qlTO4"), commercial ? values.to() : QString());
    page.setText(Label("qlSAO2"), commercial ? values.tsao() : QString());
    page.setText(Label("qlK2"), commercial ? values.k() : QString());
    page.setText(Label("qlSE2"), commercial ? Derived(se - 1.0) : QString());
    const bool commercialPart = commercial && tsao > 0.0;
    // The commercial part is to / tsao * k * (se - 1): to 200, tsao 2, k 1 and se 1.5 give 50. A
    // tsao of 0 skips the division, and then slot 11's text is kept only if se was exactly 1.
    page.setText(Label("qlTO5"),
                 commercialPart ? Derived(to / tsao * k * (se - 1.0)) : QString());
    if (commercialPart) {
        difference = values.slot(12);
    }
    page.setText(Label("qlDTO"), difference);
    page.setText(Label("ql302"), difference);

    // Flags 3 and 2 tick rows 305 and 306, in that order.
    TickRows(page, 303, {values.flag(0), values.flag(1), values.flag(3), values.flag(2)});

    double kb = 0.0;
    if (values.filled(0)) {
        const double front = values.number(0);
        // For the plot, kb is three times the square of the frontage, so a frontage of 5 gives 75.
        kb = 3.0 * front * front;
    }
    page.setText(Label("qlKB1"), values.filled(0) ? values.slot(0) : QString());
    page.setText(Label("qlKB2"), values.filled(0) ? values.slot(0) : QString());
    page.setText(Label("qlKB3"), values.filled(0) ? Derived(kb) : QString());

    const bool hasArea = values.filled(1);
    const double area = values.number(1);
    // Same split as in form 2: an area of 115 with kb 75 gives 75 + 40 / 2 = 95; an empty area
    // never splits.
    const bool split = hasArea && kb > 0.0 && area > kb;
    page.setText(Label("qlEpifania"), values.slot(1));
    page.setText(Label("qlE1"), hasArea && !split ? values.slot(1) : QString());
    page.setText(Label("ql307"), hasArea && !split ? values.slot(1) : QString());
    const QString kbText = split ? Derived(kb) : QString();
    const QString weighted = split ? Derived(kb + (area - kb) / 2.0) : QString();
    page.setText(Label("qlKB4"), kbText);
    page.setText(Label("qlKB5"), kbText);
    page.setText(Label("qlE2"), split ? values.slot(1) : QString());
    page.setText(Label("qlE3"), weighted);
    page.setText(Label("ql308"), weighted);
}

// Form 3, page 3: the special status and the plot's built-on parts above and at ground level.
void FillForm3Page3(PrintPage& page, const SheetValues& values) {
    const QString special = values.slot(2);
    // Only an exact "1" to "5" ticks a row; any other text leaves rows 309 to 313 all disabled.
    TickRows(page, 309,
             {special == QLatin1String("1"), special == QLatin1String("2"),
              special == QLatin1String("3"), special == QLatin1String("4"),
              special == QLatin1String("5")});

    const double tsao = SheetValues::Number(values.tsao());
    const double se = SheetValues::Number(values.se());
    const double area = values.number(1);
    const bool first = values.flag(5);
    // Flag 5 wins, so with both flags set only the first block is filled and the second is
    // cleared.
    const bool second = !first && values.flag(6);

    page.setText(Label("qlK11"), first ? values.slot(3) : QString());
    page.setText(Label("qlK12"), first ? values.slot(4) : QString());
    page.setText(Label("qlK13"), first ? values.se() : QString());
    page.setText(Label("qlk14"), first ? values.slot(5) : QString());
    page.setText(Label("qlK21"), first ? values.slot(1) : QString());
    QString k22;
    QString k23;
    if (first) {
        // Slot 8 is used when above 0, else slot 5, and per unit of area it is added to tsao: tsao
        // 1.2, g 30 and area 100 give 1.5. Without an area g itself is used, and a result of 0 or
        // less prints nothing.
        const double g = values.number(8) > 0.0 ? values.number(8) : values.number(5);
        k22 = DerivedAboveZero(area > 0.0 ? tsao + g / area : g);
        const double h = values.number(7) > 0.0 ? values.number(7) : values.number(4);
        k23 = DerivedAboveZero(area > 0.0 ? h / area : h);
    }
    page.setText(Label("qlK22"), k22);
    page.setText(Label("qlK23"), k23);
    page.setText(Label("qlK24"), first ? Derived(se - 1.0) : QString());
    page.setText(Label("ql314A"), first ? values.slot(17) : QString());
    page.setText(Label("ql314"), first ? values.slot(17) : QString());

    page.setText(Label("qlK31"), second ? values.slot(6) : QString());
    page.setText(Label("qlK32"), second ? values.slot(7) : QString());
    page.setText(Label("qlK33"), second ? values.se() : QString());
    page.setText(Label("qlK34"), second ? values.slot(8) : QString());
    page.setText(Label("qlK41"), second ? values.slot(1) : QString());
    QString k42;
    QString k43;
    if (second) {
        // The second block reads slots 8 and 7 directly, with no fallback to other slots.
        k42 = DerivedAboveZero(area > 0.0 ? values.number(8) / area + tsao : values.number(8));
        k43 = DerivedAboveZero(area > 0.0 ? values.number(7) / area : values.number(7));
    }
    page.setText(Label("qlK42"), k42);
    page.setText(Label("qlK43"), k43);
    page.setText(Label("qlK44"), second ? Derived(se - 1.0) : QString());
    page.setText(Label("ql315A"), second ? values.slot(17) : QString());
    page.setText(Label("ql315"), second ? values.slot(17) : QString());
}

// Form 3, page 4: the remaining coefficients and the value.
void FillForm3Page4(PrintPage& page, const SheetValues& values) {
    page.tick(316, values.flag(7));
    const bool coverage = values.filled(9);
    // Slot 9 decides whether the coverage row shows slot 9, the area and the coefficient of slot
    // 19 together.
    page.setText(Label("qlK51"), coverage ? values.slot(9) : QString());
    page.setText(Label("qlK61"), coverage ? values.slot(1) : QString());
    page.setText(Label("ql317"), coverage ? values.slot(19) : QString());
    // A filled slot 10 both ticks row 318 and prints slot 20.
    const bool airRights = values.filled(10);
    page.tick(318, airRights);
    page.setText(Label("ql319"), airRights ? values.slot(20) : QString());
    page.setText(Label("ql320"), values.slot(22));
}

// Form 4, page 2: the storage room's position, age, completion and other coefficients.
void FillForm4Page2(PrintPage& page, const SheetValues& values) {
    page.setAlways(Label("ql401"), values.zonePrice());
    page.setAlways(Label("qlSE"), values.se());
    int position = -1;
    // The first set flag among 0 to 3 picks the position and later flags are ignored. Position n
    // fills qlSE(2n + 1), qlSE(2n + 2) and ql(402 + n), so n = 2 fills qlSE5, qlSE6 and ql404; the
    // other positions are cleared.
    for (int n = 0; n < 4 && position < 0; ++n) {
        if (values.flag(n)) {
            position = n;
        }
    }
    for (int n = 0; n < 4; ++n) {
        const bool chosen = n == position;
        page.setText(QStringLiteral("qlSE%1").arg(2 * n + 1), chosen ? values.se() : QString());
        page.setText(QStringLiteral("qlSE%1").arg(2 * n + 2), chosen ? values.slot(6) : QString());
        page.setText(QStringLiteral("ql%1").arg(402 + n), chosen ? values.slot(6) : QString());
    }
    // Row 406 is ticked only when none of the four positions is set.
    page.tick(406, position < 0 && values.flag(4));
    page.setAlways(Label("ql407"), values.slot(7));
    const bool age = values.filled(2);
    page.setText(Label("qlPalaiotita"), age ? values.slot(2) : QString());
    page.setText(Label("ql409"), age ? values.slot(9) : QString());
    // Only the exact texts "1" and "2" tick rows 410 and 411.
    page.tick(410, values.slot(3) == QLatin1String("1"));
    page.tick(411, values.slot(3) == QLatin1String("2"));
    page.setText(Label("ql412"), values.filled(4) ? values.slot(11) : QString());
    const QString completion = values.slot(5);
    // The completion text ticks at most one of rows 413 to 416, and only for the exact values "0"
    // to "3".
    TickRows(page, 413,
             {completion == QLatin1String("0"), completion == QLatin1String("1"),
              completion == QLatin1String("2"), completion == QLatin1String("3")});
    TickRows(page, 418,
             {values.flag(7), values.flag(8), values.flag(9), values.flag(10), values.flag(11)});
    page.setText(Label("ql423"), values.slot(16));
}

// Form 5, page 2: the parking space's position, age, completion and other coefficients.
void FillForm5Page2(PrintPage& page, const SheetValues& values) {
    page.setAlways(Label("ql501"), values.zonePrice());
    page.setAlways(Label("qlSE"), values.se());
    // Any of flags 0 to 2 prints slot 6 in ql502 and keeps rows 503 and 504 unticked whatever
    // flags 3 and 4 say.
    const bool covered = values.flag(0) || values.flag(1) || values.flag(2);
    page.setText(Label("ql502"), covered ? values.slot(6) : QString());
    page.tick(503, !covered && values.flag(3));
    page.tick(504, !covered && values.flag(4));
    page.setAlways(Label("ql505"), values.slot(7));
    const bool age = values.filled(2);
    page.setText(Label("qlPalaiotita"), age ? values.slot(2) : QString());
    page.setText(Label("ql506"), age ? values.slot(9) : QString());
    page.tick(507, values.slot(3) == QLatin1String("1"));
    page.tick(508, values.slot(3) == QLatin1String("2"));
    page.setText(Label("ql509"), values.filled(4) ? values.slot(11) : QString());
    const QString completion = values.slot(5);
    // As on form 4, only the exact values "0" to "3" tick one of rows 510 to 513.
    TickRows(page, 510,
             {completion == QLatin1String("0"), completion == QLatin1String("1"),
              completion == QLatin1String("2"), completion == QLatin1String("3")});
    TickRows(page, 514,
             {values.flag(7), values.flag(8), values.flag(9), values.flag(10), values.flag(11)});
    page.setText(Label("ql519"), values.slot(16));
}

}  // namespace

int PageCount(int form) {
    // Forms outside 1..5 have no pages, which also keeps the table index in range.
    return form >= 1 && form <= 5 ? kPageCounts[static_cast<size_t>(form)] : 0;
}

QString PageTitle(int form, int page) {
    return QStringLiteral("Φ.Υ.Α.Α.(%1) Σελ.%2").arg(form).arg(page);
}

QString PageClassName(int form, int page) {
    // Page 1 of form 2 gives TfiPrintFYAA2_1 and page 3 gives TfiPrintFYAA2_22: after "_2" the
    // page is counted from the second page.
    return page == 1 ? QStringLiteral("TfiPrintFYAA%1_1").arg(form)
                     : QStringLiteral("TfiPrintFYAA%1_2%2").arg(form).arg(page - 1);
}

QString PageLayoutFile(int form, int page) {
    // The static initialiser registers the compiled page files once, on first use, before any path
    // into them is opened.
    static const bool registered = (RegisterPageFiles(), true);
    Q_UNUSED(registered);
    // The stem follows the class-name scheme, so form 3, page 4 reads
    // :/printing/pages/fyaa3_23.json.
    const QString stem = page == 1 ? QStringLiteral("fyaa%1_1").arg(form)
                                   : QStringLiteral("fyaa%1_2%2").arg(form).arg(page - 1);
    return QStringLiteral(":/printing/pages/%1.json").arg(stem);
}

QString PageCode(const QString& description, int page) {
    // An empty description gives a single blank, which setAlways keeps enabled but draw skips as
    // blank text.
    return description.isEmpty() ? QStringLiteral(" ")
                                 : description + QStringLiteral("/%1").arg(page);
}

QString PerimeterText(const DetailsImage& image) {
    QStringList streets;
    streets.append(TextBeforeStar(image.text(details::kMainStreet, 50)));
    for (int n = 0; n < 5; ++n) {
        streets.append(TextBeforeStar(image.text(details::kOtherStreets + 51 * n, 50)));
    }
    QString text = streets.join(QStringLiteral(" - "));
    // The five other streets always join, so empty ones would leave trailing " - " pieces;
    // chopping blanks and dashes from the end removes them, while a text of a lone "-" stays.
    // Empty streets in the middle keep their separators.
    while (!text.isEmpty() &&
           (text.back() == u' ' || (text.back() == u'-' && text.size() > 1))) {
        text.chop(1);
    }
    return text;
}

void FillPage(PrintPage& page, const sheets::SheetRecord& record) {
    // Every page gets its code first, including pairs of form and page that have no filler below.
    page.setAlways(Label("qlCode"), PageCode(record.entypoDescr, page.page()));
    const SheetValues values(record.details);
    // The key is form * 10 + page, so form 3, page 2 is 32; page 1 of every form shares the owner
    // and location fill, and any other pair fills nothing more.
    switch (page.form() * 10 + page.page()) {
    case 11:
    case 21:
    case 31:
    case 41:
    case 51: FillOwnerAndLocation(page, record); break;
    case 12: FillForm1Page2(page, values); break;
    case 13: FillForm1Page3(page, values); break;
    case 22: FillForm2Page2(page, values); break;
    case 23: FillForm2Page3(page, values); break;
    case 24: FillForm2Page4(page, values); break;
    case 32: FillForm3Page2(page, values); break;
    case 33: FillForm3Page3(page, values); break;
    case 34: FillForm3Page4(page, values); break;
    case 42: FillForm4Page2(page, values); break;
    case 52: FillForm5Page2(page, values); break;
    default: break;
    }
}

}  // namespace korvel::printing
