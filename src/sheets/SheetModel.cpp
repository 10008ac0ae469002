/*
 * Holds the state every worksheet shares and connects window field names to it. The constructor
 * binds each shared field into a name-to-pointer table and registers handlers by name. When a
 * window reports an edit through entryChanged, that name's handler runs, then recalculateSheet
 * recomputes the value, the owner's share, the ENFIA input and the result labels through the
 * derived sheet's virtual steps. captureSheet and showSheet copy the same state to and from
 * fixed-width slots of a DetailsImage, using the derived sheet's flag and value layouts for its
 * own fields. Derived sheets add, replace or unbind fields and handlers after the base constructor
 * has run.
 */
#include "sheets/SheetModel.h"

#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SafeNumbers.h"
#include "sheets/Ownership.h"

#include <algorithm>
#include <cmath>

namespace korvel::sheets {
namespace {

// Start offset of each period's coefficient column in the Details image, indexed like history; the
// rows of a column lie kField15 apart.
constexpr std::array<int, kPeriodCount> kHistoryOffsets = {
    details::kHistory2015, details::kHistory2016, details::kHistory2018, details::kHistory2022};

// A zone price as the property tax takes it: a whole number, halves to even. A price beyond
// the 32-bit range (no zone has one; the reference data refuses it) is held at the range's
// end rather than wrapped round to a negative price.
int WholeZonePrice(double price) {
    // In the default rounding mode nearbyint sends halves to even, so 1250.5 gives 1250 and 1251.5
    // gives 1252; ClampToInt then bounds the result.
    return ClampToInt(std::nearbyint(price));
}

}  // namespace

// The extra slot lets coefficient n sit at index n; slot 0 is never bound, and coefficientCount()
// subtracts it again. The handlers registered here call virtual methods only when entryChanged
// runs, after the derived sheet is fully built.
SheetModel::SheetModel(int entType, int coefficientCount)
    : entType_(entType), coefficients_(static_cast<size_t>(coefficientCount) + 1) {
    bindCommonFields();
}

void SheetModel::bindCommonFields() {
    // Binds edSynt1..edSyntN to the field of the coefficient with the same number.
    for (int n = 1; n <= coefficientCount(); ++n) {
        bind(QStringLiteral("edSynt%1").arg(n), &coefficients_[static_cast<size_t>(n)].field);
    }
    bind(QStringLiteral("edAxia"), &axia);
    bind(QStringLiteral("edAxiameridioy"), &axiaMeridioy);
    bind(QStringLiteral("edbasikosEnfia"), &basikosEnfia);
    bind(QStringLiteral("edAxiaEnfia"), &axiaEnfia);
    bind(QStringLiteral("edSymplEnfia"), &symplEnfia);
    bind(QStringLiteral("edAxiesCalcDate"), &calcDate);
    bind(QStringLiteral("edFyaaCode"), &sheetNumber);

    bind(QStringLiteral("edCustCode"), &owner.code);
    bind(QStringLiteral("edBigName1"), &owner.surname);
    bind(QStringLiteral("edName1"), &owner.firstName);
    bind(QStringLiteral("edFName1"), &owner.fatherName);
    bind(QStringLiteral("edAFM1"), &owner.afm);
    bind(QStringLiteral("edAddress1"), &owner.address);
    bind(QStringLiteral("edZipCity1"), &owner.city);
    bind(QStringLiteral("edPososto1"), &owner.share);
    bind(QStringLiteral("cbKyriotita1"), &owner.kind);
    bind(QStringLiteral("edEpikDate1"), &owner.birthDate);
    bind(QStringLiteral("edAge1"), &owner.age);
    bind(QStringLiteral("edDekata1"), &owner.tenths);

    bind(QStringLiteral("edPeriferia"), &location.region);
    bind(QStringLiteral("edPerEnotita"), &location.regionalUnit);
    bind(QStringLiteral("edDimos"), &location.municipality);
    bind(QStringLiteral("edDimEnotita"), &location.municipalUnit);
    bind(QStringLiteral("edOikismos"), &location.settlement);
    bind(QStringLiteral("edOdos1"), &location.mainStreet);
    bind(QStringLiteral("edNumber"), &location.streetNumber);
    // The five extra streets take the names edOdos2 to edOdos6, after edOdos1 for the main street.
    for (int n = 0; n < 5; ++n) {
        bind(QStringLiteral("edOdos%1").arg(n + 2), &location.otherStreets[static_cast<size_t>(n)]);
    }
    bind(QStringLiteral("edDimosCode"), &location.areaCode);
    bind(QStringLiteral("edProgramCode"), &location.programCode);
    bind(QStringLiteral("edDromosCode"), &location.streetCode);
    bind(QStringLiteral("edOTCode"), &location.blockCode);

    bind(QStringLiteral("edZoni"), &working.zone);
    bind(QStringLiteral("edTZ"), &working.zonePrice);
    bind(QStringLiteral("edSE"), &working.se);
    bind(QStringLiteral("edSAO"), &working.saoCode);
    bind(QStringLiteral("edTSAO"), &working.tsao);
    bind(QStringLiteral("edSO"), &working.so);
    bind(QStringLiteral("edTO"), &working.to);
    bind(QStringLiteral("edK"), &working.k);
    // Each history cell's name is its row's field name plus the period's suffix, so every period's
    // column can be edited under its own names.
    for (int period = 0; period < kPeriodCount; ++period) {
        const QString suffix = PeriodSuffix(static_cast<Period>(period));
        for (int row = 0; row < CoefficientColumn::RowCount; ++row) {
            bind(CoefficientColumn::FieldNames()[static_cast<size_t>(row)] + suffix,
                 &history[static_cast<size_t>(period)].texts[static_cast<size_t>(row)]);
        }
    }

    // The empty handler still makes entryChanged return true and recalculate, so a new share
    // updates the share value and ENFIA.
    on({QStringLiteral("edPososto1")}, [] {});
    // Both the kind and the birth date feed the usufructuary's age and tenths.
    on({QStringLiteral("cbKyriotita1"), QStringLiteral("edEpikDate1")},
       [this] { deriveUsufruct(); });
    // A new date can fall in another period, so the working coefficients are taken from that
    // period's column before the coefficient handlers are replayed on them.
    on({QStringLiteral("edAxiesCalcDate")}, [this] {
        selectZoneColumn();
        replayCoefficients();
    });
    // A hand edit of any working coefficient replays all coefficient handlers. QHash::insert in
    // on() replaces an earlier handler for the same name, so a derived sheet can override these.
    on({QStringLiteral("edTZ"), QStringLiteral("edSE"), QStringLiteral("edTSAO"),
        QStringLiteral("edSO"), QStringLiteral("edTO"), QStringLiteral("edK")},
       [this] { replayCoefficients(); });
}

// Only the name binding is dropped; the vector slot stays, and hasCoefficient and shownPanels skip
// the number through missing_.
void SheetModel::removeCoefficient(int n) {
    missing_.push_back(n);
    fields_.remove(QStringLiteral("edSynt%1").arg(n));
}

// False for 0, for numbers past the count and for removed numbers; a number removed twice is just
// listed twice.
bool SheetModel::hasCoefficient(int n) const {
    return n >= 1 && n <= coefficientCount() &&
           std::find(missing_.begin(), missing_.end(), n) == missing_.end();
}

// Panel names come in ascending coefficient order, only for present coefficients whose shown flag
// is set.
QStringList SheetModel::shownPanels() const {
    QStringList names;
    for (int n = 1; n <= coefficientCount(); ++n) {
        if (hasCoefficient(n) && coefficient(n).shown) {
            names.append(QStringLiteral("pnSynt%1").arg(n));
        }
    }
    return names;
}

// An unknown name yields a null bool*, so every typed getter below returns null for it.
SheetModel::FieldRef SheetModel::field(const QString& name) {
    return fields_.value(name, FieldRef(static_cast<bool*>(nullptr)));
}

bool* SheetModel::flagField(const QString& name) {
    const FieldRef ref = field(name);
    // Returns the pointer only when the variant holds this type; a field bound as another type
    // gives null.
    return std::holds_alternative<bool*>(ref) ? std::get<bool*>(ref) : nullptr;
}

int* SheetModel::choiceField(const QString& name) {
    const FieldRef ref = field(name);
    return std::holds_alternative<int*>(ref) ? std::get<int*>(ref) : nullptr;
}

NumberField* SheetModel::numberField(const QString& name) {
    const FieldRef ref = field(name);
    return std::holds_alternative<NumberField*>(ref) ? std::get<NumberField*>(ref) : nullptr;
}

QString* SheetModel::textField(const QString& name) {
    const FieldRef ref = field(name);
    return std::holds_alternative<QString*>(ref) ? std::get<QString*>(ref) : nullptr;
}

// Returns false without any change for a name not bound as a flag. Only ticking clears the
// siblings; unticking leaves the rest of the group alone, so a group can end with none ticked.
bool SheetModel::setFlag(const QString& name, bool ticked) {
    bool* flag = flagField(name);
    if (flag == nullptr) {
        return false;
    }
    if (ticked) {
        // Siblings not bound as flags are skipped.
        for (const QString& sibling : radioGroups_.value(name)) {
            if (bool* other = flagField(sibling)) {
                *other = false;
            }
        }
    }
    *flag = ticked;
    return true;
}

// Each name maps to all the other names of the group; a name put into a later group loses its
// earlier sibling list.
void SheetModel::bindRadioGroup(const QStringList& names) {
    for (const QString& name : names) {
        QStringList siblings = names;
        siblings.removeAll(name);
        radioGroups_.insert(name, siblings);
    }
}

// Other members of the name's group still list it as a sibling; setFlag then finds no flag for it
// and skips it.
void SheetModel::unbind(const QString& name) {
    fields_.remove(name);
    handlers_.remove(name);
    radioGroups_.remove(name);
}

// Every name gets its own copy of the same callable.
void SheetModel::on(const QStringList& names, std::function<void()> derive) {
    for (const QString& name : names) {
        handlers_.insert(name, derive);
    }
}

// The handler runs before recalculateSheet, so the results see the coefficients it has just set.
bool SheetModel::entryChanged(const QString& name) {
    const auto handler = handlers_.constFind(name);
    if (handler == handlers_.constEnd()) {
        return false;
    }
    (*handler)();
    recalculateSheet();
    return true;
}

// The column is chosen through ValuationPeriod; enfiaBase reads history itself through
// EnfiaPeriod, so ENFIA does not read the working coefficients.
void SheetModel::selectZoneColumn() {
    const CoefficientColumn& column = history[static_cast<size_t>(ValuationPeriod(calcDate))];
    working.zone = column.texts[CoefficientColumn::Zone];
    // Number fields take the stored texts through showText; the zone and the SAO code are plain
    // texts copied as they are.
    working.zonePrice.showText(column.texts[CoefficientColumn::ZonePrice]);
    working.se.showText(column.texts[CoefficientColumn::SE]);
    working.saoCode = column.texts[CoefficientColumn::SaoCode];
    working.tsao.showText(column.texts[CoefficientColumn::Tsao]);
    working.so.showText(column.texts[CoefficientColumn::SO]);
    working.to.showText(column.texts[CoefficientColumn::TO]);
    working.k.showText(column.texts[CoefficientColumn::K]);
}

void SheetModel::deriveUsufruct() {
    // A kind outside the enumeration falls to the default branch and is handled like full
    // ownership.
    switch (static_cast<OwnershipKind>(owner.kind)) {
        case OwnershipKind::BareOwnership:
        case OwnershipKind::Usufruct: {
            owner.birthDateShown = owner.ageShown = owner.tenthsShown = true;
            // UsufructAge takes the calculation date first and the birth date second, each passed
            // through SwapDateOrder.
            const int age = UsufructAge(SwapDateOrder(calcDate), SwapDateOrder(owner.birthDate));
            owner.age.set(age);
            // An age below 1 gives 0 tenths; otherwise the fraction times ten is rounded with
            // halves away from zero, so a fraction of 0.35 gives 4.
            owner.tenths.set(age < 1 ? 0.0 : std::round(UsufructFraction(owner.kind, age) * 10.0));
            break;
        }
        case OwnershipKind::BareOwnershipLegalPerson:
        case OwnershipKind::UsufructLegalPerson:
            owner.birthDateShown = owner.ageShown = false;
            owner.tenthsShown = true;
            owner.birthDate.clear();
            owner.age.clear();
            // A legal person has no birth date, so the fraction is taken at age 0 while the birth
            // date and age are cleared and hidden.
            owner.tenths.set(std::round(UsufructFraction(owner.kind, 0) * 10.0));
            break;
        case OwnershipKind::Full:
        default:
            // Full ownership, and any unknown kind, hides and clears all three usufruct fields.
            owner.birthDateShown = owner.ageShown = owner.tenthsShown = false;
            owner.birthDate.clear();
            owner.age.clear();
            owner.tenths.clear();
            break;
    }
}

// The order matters: the whole value feeds the share value, and prepareEnfiaInput runs after both
// result fields are set. The age field's value is clamped to int before ShareValue reads it, and
// the taxable label adds the building and plot parts.
void SheetModel::recalculateSheet() {
    const double value = computeSheetValue();
    axia.set(value);
    const double shareValue =
        ShareValue(value, owner.share, owner.kind, ClampToInt(owner.age.value()));
    axiaMeridioy.set(shareValue);
    lbAntikeimenikiAxia = FormatMoney(shareValue);
    enfiaInput = prepareEnfiaInput();
    enfiaResult = tax::ComputeEnfia(enfiaInput);
    lbKyriosForos = FormatMoney(enfiaResult.mainTax);
    lbForologiteaAxia = FormatMoney(enfiaResult.taxableBuilding + enfiaResult.taxablePlot);
}

// Fills only the common part; the caller adds ownership, plot and floor data. The input's
// sheetNumber receives the sheet type entType_, and group is always 1.
tax::EnfiaInput SheetModel::enfiaBase(int category) const {
    tax::EnfiaInput input;
    input.calcDate = calcDate;
    input.sheetNumber = entType_;
    input.marks = frontage.enfiaMarks();
    input.frontageCount = frontage.buildingFrontageCount();
    input.group = 1;
    input.category = category;
    input.dimos = location.municipality;
    const Period period = EnfiaPeriod(calcDate);
    const CoefficientColumn& column = history[static_cast<size_t>(period)];
    input.zonePrice = WholeZonePrice(column.number(CoefficientColumn::ZonePrice));
    // In the 2022 period the 2018 zone price is also passed as the previous price; other periods
    // leave prevZonePrice at the EnfiaInput default.
    if (period == Period::From2022) {
        input.prevZonePrice = WholeZonePrice(
            history[static_cast<size_t>(Period::From2018)].number(CoefficientColumn::ZonePrice));
    }
    input.SE = column.number(CoefficientColumn::SE);
    input.TSAO = column.number(CoefficientColumn::Tsao);
    input.SO = column.number(CoefficientColumn::SO);
    input.TO = column.number(CoefficientColumn::TO);
    input.K = column.number(CoefficientColumn::K);
    return input;
}

// The ownership code is the kind's list position plus one, so kind 0 gives code 1; the birth year
// is the first four characters of the "YYYY/MM/DD" date.
void SheetModel::fillEnfiaOwnership(tax::EnfiaInput& input) const {
    input.ownershipCode = owner.kind + 1;
    input.share = OwnershipShare(owner.share).percent();
    if (!owner.birthDate.isEmpty()) {
        input.birthYear = owner.birthDate.left(4);
    }
}

void SheetModel::fillEnfiaPlot(tax::EnfiaInput& input, double plotArea,
                               double totalBuiltArea) const {
    // A zero, negative or NaN area leaves the plot fields untouched. The plot copies the ownership
    // already in input, so fillEnfiaOwnership must run first.
    if (!(plotArea > 0.0)) {
        return;
    }
    input.plotArea = plotArea;
    input.plotOwnershipCode = input.ownershipCode;
    input.plotShare = input.share;
    input.plotBirthYear = input.birthYear;
    input.totalBuiltArea = totalBuiltArea;
}

// With value 100000 and cost 20000 the coefficient becomes 0.8 and 80000 is returned; a cost at or
// above the value, or a value of 0 or less, gives 0. A cost of 0, a negative cost or NaN returns
// the value and leaves the coefficient as it was. The result uses the field's value after the
// field's own rounding.
double SheetModel::ApplyRepairCost(double value, double repairCost, Coefficient& repair) {
    if (!(repairCost > 0.0)) {
        return value;
    }
    double remaining = value > 0.0 ? 1.0 - repairCost / value : 0.0;
    repair.field.set(remaining < 0.0 ? 0.0 : remaining);
    if (repair.value() < 0.0) {
        repair.field.clear();
    }
    repair.shown = true;
    return value * repair.value();
}

QString SheetModel::BuildingSpecialCode(int specialStatus, int completionStage) {
    // The completion stage is checked first, so an unfinished listed building still gets "99"; any
    // status other than 1 or 2 gives an empty code.
    if (completionStage > 0) {
        return QStringLiteral("99");
    }
    if (specialStatus == 1) {
        return QStringLiteral("3");
    }
    if (specialStatus == 2) {
        return QStringLiteral("1");
    }
    return QString();
}

void SheetModel::SetEnfiaFloor(tax::EnfiaInput& input, const QString& floorText) {
    const QString text = floorText.trimmed();
    // " 3 " gives 3 and "3", "99" gives -1, and an empty or unreadable text gives 0 and "0".
    input.floorNumber = text == QStringLiteral("99") ? -1 : ParseInteger(text).value_or(0);
    input.floorText =
        input.floorNumber == -1 ? QStringLiteral("Υ") : QString::number(input.floorNumber);
}

int SheetModel::YearOf(const QString& storedDate) {
    // "2015/06/01" gives 2015; an unreadable year also gives 0.
    return storedDate.isEmpty() ? 0 : ParseInteger(storedDate.left(4)).value_or(0);
}

int SheetModel::permitAge(const QString& permitDate) const {
    // Both dates pass through SwapDateOrder, and the calculation date goes first.
    return BuildingAge(SwapDateOrder(calcDate), SwapDateOrder(permitDate));
}

// Reads the table directly so that a const method can use it; flags and unknown names give an
// empty text, since flags are kept in the flag area instead.
QString SheetModel::storedText(const QString& name) const {
    const FieldRef ref = fields_.value(name, FieldRef(static_cast<bool*>(nullptr)));
    if (const auto number = std::get_if<NumberField*>(&ref)) {
        return (*number)->text();
    }
    if (const auto choice = std::get_if<int*>(&ref)) {
        return QString::number(**choice);
    }
    if (const auto text = std::get_if<QString*>(&ref)) {
        return **text;
    }
    return QString();
}

// A choice whose text is not an integer becomes 0; flag fields and unknown names stay as they are.
void SheetModel::showStoredText(const QString& name, const QString& text) {
    const FieldRef ref = field(name);
    if (const auto number = std::get_if<NumberField*>(&ref)) {
        (*number)->showText(text);
    } else if (const auto choice = std::get_if<int*>(&ref)) {
        **choice = ParseInteger(text.trimmed()).value_or(0);
    } else if (const auto value = std::get_if<QString*>(&ref)) {
        **value = text;
    }
}

// The sheet type, number and description go into the record itself, everything else into its
// Details image. Area names and other streets sit 51 bytes apart with texts of up to 50, and the
// four codes sit 26 apart with texts of up to 25.
void SheetModel::captureSheet(SheetRecord& record) const {
    using namespace details;
    record.entType = entType_;
    record.aa = sheetNumber;
    record.entypoDescr = description.left(50);
    DetailsImage& image = record.details;

    image.setBytes(kLocationState, kLocationStateSize, locationState.toByteArray());
    const std::array<QString, 5> areaNames = {location.region, location.regionalUnit,
                                              location.municipality, location.municipalUnit,
                                              location.settlement};
    // Both five-element arrays share the loop index: region through settlement, and edOdos2
    // through edOdos6.
    for (int n = 0; n < 5; ++n) {
        image.setText(kAreaNames + 51 * n, 50, areaNames[static_cast<size_t>(n)]);
        image.setText(kOtherStreets + 51 * n, 50, location.otherStreets[static_cast<size_t>(n)]);
    }
    image.setText(kMainStreet, 50, location.mainStreet);
    image.setText(kStreetNumber, 10, location.streetNumber);
    for (int period = 0; period < kPeriodCount; ++period) {
        for (int row = 0; row < CoefficientColumn::RowCount; ++row) {
            image.setText(kHistoryOffsets[static_cast<size_t>(period)] + kField15 * row, 15,
                          history[static_cast<size_t>(period)].texts[static_cast<size_t>(row)]);
        }
    }

    image.setInt32(kOwnerCode, owner.code);
    image.setText(kOwnerSurname, 40, owner.surname);
    image.setText(kOwnerFirstName, 15, owner.firstName);
    image.setText(kOwnerFatherName, 15, owner.fatherName);
    image.setText(kOwnerAfm, 12, owner.afm);
    image.setText(kOwnerAddress, 40, owner.address);
    image.setText(kOwnerCity, 40, owner.city);
    image.setText(kShareText, 7, owner.share);
    image.setInt32(kOwnershipKind, owner.kind);
    image.setText(kBirthDate, 10, owner.birthDate);
    // Age and tenths are stored as whole numbers, cast from the fields' values.
    image.setInt32(kUsufructAge, static_cast<std::int32_t>(owner.age.value()));
    image.setInt32(kTenths, static_cast<std::int32_t>(owner.tenths.value()));
    image.setText(kOwnerValue, 15, axia.text());
    image.setText(kOwnerShareValue, 15, axiaMeridioy.text());

    // Places with an empty name are skipped and keep what the image already held; a name not bound
    // as a flag stores false. Names past kFlagAreaSize are not stored.
    const QStringList flags = flagLayout();
    for (int n = 0; n < flags.size() && n < kFlagAreaSize; ++n) {
        if (flags[n].isEmpty()) {
            continue;
        }
        // flagField is not const, hence the cast; it only looks the name up.
        const bool* flag = const_cast<SheetModel*>(this)->flagField(flags[n]);
        image.setFlag(kFlagArea + n, flag != nullptr && *flag);
    }

    // The order must match the eight reads in showSheet.
    const std::array<QString, 8> workingTexts = {
        working.zone,        working.zonePrice.text(), working.se.text(), working.saoCode,
        working.tsao.text(), working.so.text(),        working.to.text(), working.k.text()};
    for (int n = 0; n < 8; ++n) {
        image.setText(kWorkingCoefficients + kField15 * n, 15,
                      workingTexts[static_cast<size_t>(n)]);
    }

    // Each value-layout place is written as text through storedText, so number fields keep their
    // shown text.
    const QStringList values = valueLayout();
    for (int n = 0; n < values.size() && n < kValueAreaFields; ++n) {
        if (!values[n].isEmpty()) {
            image.setText(kValueArea + kField15 * n, 15, storedText(values[n]));
        }
    }

    // Frontage ticks are stored one flag per index.
    for (int index = 0; index < FrontageSelection::kSize; ++index) {
        image.setFlag(kFrontage + index, frontage.isTicked(index));
    }
    const std::array<QString, 4> codes = {location.areaCode, location.programCode,
                                          location.streetCode, location.blockCode};
    for (int n = 0; n < 4; ++n) {
        image.setText(kCodes + 26 * n, 25, codes[static_cast<size_t>(n)]);
    }
    image.setText(kCalcDate, 10, calcDate);
    // The result labels are stored as formatted text, and showSheet puts them back without
    // recalculating.
    image.setText(kResults, 15, lbAntikeimenikiAxia);
    image.setText(kResults + kField15, 15, lbForologiteaAxia);
    image.setText(kResults + 2 * kField15, 15, lbKyriosForos);
}

// Mirrors captureSheet slot for slot. No handler runs and nothing is recalculated, so the results
// shown are the stored ones, and the record's sheet type is not read back.
void SheetModel::showSheet(const SheetRecord& record) {
    using namespace details;
    const DetailsImage& image = record.details;
    sheetNumber = record.aa;
    description = record.entypoDescr.left(50);

    locationState.assign(image.bytes(kLocationState, kLocationStateSize));
    location.region = image.text(kAreaNames, 50);
    location.regionalUnit = image.text(kAreaNames + 51, 50);
    location.municipality = image.text(kAreaNames + 102, 50);
    location.municipalUnit = image.text(kAreaNames + 153, 50);
    location.settlement = image.text(kAreaNames + 204, 50);
    for (int n = 0; n < 5; ++n) {
        location.otherStreets[static_cast<size_t>(n)] = image.text(kOtherStreets + 51 * n, 50);
    }
    location.mainStreet = image.text(kMainStreet, 50);
    location.streetNumber = image.text(kStreetNumber, 10);
    for (int period = 0; period < kPeriodCount; ++period) {
        for (int row = 0; row < CoefficientColumn::RowCount; ++row) {
            history[static_cast<size_t>(period)].texts[static_cast<size_t>(row)] =
                image.text(kHistoryOffsets[static_cast<size_t>(period)] + kField15 * row, 15);
        }
    }

    owner.code = image.int32(kOwnerCode);
    owner.surname = image.text(kOwnerSurname, 40);
    owner.firstName = image.text(kOwnerFirstName, 15);
    owner.fatherName = image.text(kOwnerFatherName, 15);
    owner.afm = image.text(kOwnerAfm, 12);
    owner.address = image.text(kOwnerAddress, 40);
    owner.city = image.text(kOwnerCity, 40);
    owner.share = image.text(kShareText, 7);
    // A stored kind outside 0..4 is clamped, so 7 becomes 4 and -1 becomes 0.
    owner.kind = std::clamp(image.int32(kOwnershipKind), 0, 4);
    owner.birthDate = image.text(kBirthDate, 10);
    owner.age.set(image.int32(kUsufructAge));
    owner.tenths.set(image.int32(kTenths));
    axia.showText(image.text(kOwnerValue, 15));
    axiaMeridioy.showText(image.text(kOwnerShareValue, 15));

    const QStringList flags = flagLayout();
    for (int n = 0; n < flags.size() && n < kFlagAreaSize; ++n) {
        // Empty or unbound names give no flag and are skipped.
        if (bool* flag = flagField(flags[n])) {
            *flag = image.flag(kFlagArea + n);
        }
    }

    working.zone = image.text(kWorkingCoefficients, 15);
    working.zonePrice.showText(image.text(kWorkingCoefficients + kField15, 15));
    working.se.showText(image.text(kWorkingCoefficients + 2 * kField15, 15));
    working.saoCode = image.text(kWorkingCoefficients + 3 * kField15, 15);
    working.tsao.showText(image.text(kWorkingCoefficients + 4 * kField15, 15));
    working.so.showText(image.text(kWorkingCoefficients + 5 * kField15, 15));
    working.to.showText(image.text(kWorkingCoefficients + 6 * kField15, 15));
    working.k.showText(image.text(kWorkingCoefficients + 7 * kField15, 15));

    const QStringList values = valueLayout();
    // Empty places are skipped, as in captureSheet.
    for (int n = 0; n < values.size() && n < kValueAreaFields; ++n) {
        if (!values[n].isEmpty()) {
            showStoredText(values[n], image.text(kValueArea + kField15 * n, 15));
        }
    }

    for (int index = 0; index < FrontageSelection::kSize; ++index) {
        frontage.setTicked(index, image.flag(kFrontage + index));
    }
    location.areaCode = image.text(kCodes, 25);
    location.programCode = image.text(kCodes + 26, 25);
    location.streetCode = image.text(kCodes + 52, 25);
    location.blockCode = image.text(kCodes + 78, 25);
    // The calculation date comes back as text only; the working coefficients come from their own
    // slots, not from selectZoneColumn.
    calcDate = image.text(kCalcDate, 10);
    lbAntikeimenikiAxia = image.text(kResults, 15);
    lbForologiteaAxia = image.text(kResults + kField15, 15);
    lbKyriosForos = image.text(kResults + 2 * kField15, 15);
}

}  // namespace korvel::sheets
