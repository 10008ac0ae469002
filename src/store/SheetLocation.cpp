/*
 * Links worksheets to the location engine. LocateSheet places a worksheet from answers given for a
 * block and fills every period's coefficient column. RelocateSheet recomputes only the new date's
 * column from the block codes and frontage ticks the sheet already stores. Both use
 * LocationServices, which caches tables per date and program and opens the coefficient file and
 * special rules once, so a run over many sheets pays that cost once. Frontage flags are translated
 * between the worksheet's named ticks and the engine's three arrays.
 */
#include "store/SheetLocation.h"

#include "data/WorkingFolder.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"

namespace korvel::store {
namespace {

using refdata::ReferenceDataError;

// The engine's ticks from the worksheet's frontage flags (T1..T3, D1..D7, O1..O7).
refdata::FrontageTicks TicksOf(const sheets::FrontageSelection& frontage) {
    // Names map to indices: T1..T3 fill position[0..2], D1..D7 fill building[0..6] and O1..O7 fill
    // plot[0..6]; e.g. D4 sets building[3].
    refdata::FrontageTicks ticks;
    for (int n = 1; n <= 3; ++n) {
        ticks.position[static_cast<std::size_t>(n - 1)] =
            frontage.isTicked(sheets::FrontageSelection::IndexOf(QStringLiteral("T%1").arg(n)));
    }
    for (int n = 1; n <= 7; ++n) {
        ticks.building[static_cast<std::size_t>(n - 1)] =
            frontage.isTicked(sheets::FrontageSelection::IndexOf(QStringLiteral("D%1").arg(n)));
        ticks.plot[static_cast<std::size_t>(n - 1)] =
            frontage.isTicked(sheets::FrontageSelection::IndexOf(QStringLiteral("O%1").arg(n)));
    }
    return ticks;
}

// This is the reverse direction: each tick name the engine reports is ticked on a fresh selection,
// so flags it does not report end up unticked.
sheets::FrontageSelection FrontageOf(const refdata::FrontageTicks& ticks) {
    sheets::FrontageSelection frontage;
    for (const QString& name : refdata::TickNames(ticks)) {
        frontage.tick(name);
    }
    return frontage;
}

// Empty or non-numeric text gives 0, which RelocateSheet treats as no block.
int CodeOf(const QString& text) {
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    return ok ? code : 0;
}

}  // namespace

const refdata::LocationTables& LocationServices::tables(const QString& date, int programCode) {
    // operator[] inserts an empty slot for a new key, which is filled next. The tables sit behind
    // a unique_ptr, so the returned reference stays valid while the services live, even as the map
    // grows.
    auto& slot = tables_[{date, programCode}];
    if (!slot) {
        slot = std::make_unique<refdata::LocationTables>(date, programCode);
    }
    return *slot;
}

refdata::LocationContext LocationServices::context(int asCode, int blockCode) {
    // The file is opened on first use. A failure throws and leaves it unset, so the next call
    // tries again.
    if (!coefficients_) {
        QString error;
        coefficients_ = refdata::OpenCoefficientFile(
            data::WorkingFolder::Resolve(refdata::schema::Set2016Folder()) + u'/', &error);
        if (!coefficients_) {
            throw ReferenceDataError(
                QStringLiteral("Το αρχείο συντελεστών ΤΟ/Κ δεν διαβάζεται: %1").arg(error));
        }
    }
    if (!rules_) {
        rules_ = std::make_unique<refdata::SpecialSoRules>(refdata::schema::SpecialSoRelativeName());
    }
    // The context points into this object's rules and coefficients, so it must not outlive the
    // services.
    return refdata::LocationContext{asCode, blockCode, rules_.get(), &*coefficients_};
}

sheets::CoefficientColumn ColumnOf(const refdata::LocationTexts& texts) {
    // Decimal points become commas for the worksheet; e.g. "1.5" becomes "1,5".
    const auto decimalComma = [](QString value) { return value.replace(u'.', u','); };
    sheets::CoefficientColumn column;
    column.texts = {texts.zoni,
                    texts.tz,
                    decimalComma(texts.se),
                    texts.sao,
                    decimalComma(texts.tsao),
                    decimalComma(texts.so),
                    QString(texts.to).remove(u'.'),
                    decimalComma(texts.k)};
    return column;
}

bool LocateSheet(sheets::SheetModel& model, const SheetLocationInput& input,
                 LocationServices& services) {
    refdata::LocationRequest request;
    request.date = model.calcDate;
    request.asCode = input.asCode;
    request.programCode = input.programCode;
    request.mainRoadCode = input.roadCode;
    request.blockCode = input.blockCode;
    request.entType = model.entType();
    // Only this path passes the caller's answers and boxes to the engine; RelocateSheet answers
    // nothing.
    refdata::GivenPositionAnswers answers(input.answers);
    const refdata::LocationContext context = services.context(input.asCode, input.blockCode);
    refdata::FrontageSelection selection;
    const refdata::LocationOutcome outcome =
        refdata::ComputeLocation(request, services.tables(request.date, request.programCode),
                                 selection, answers, context, &input.boxes);
    // When the block is not found the model is left untouched.
    if (!outcome.found) {
        return false;
    }
    const std::array<refdata::LocationTexts, refdata::kYearColumnCount> columns =
        refdata::ComputeYearColumns(request, selection, outcome.texts, answers, context);
    // Every period column is replaced, not only the one for the calculation date.
    for (int column = 0; column < sheets::kPeriodCount; ++column) {
        model.history[static_cast<std::size_t>(column)] =
            ColumnOf(columns[static_cast<std::size_t>(column)]);
    }
    model.location.areaCode = QString::number(input.asCode);
    model.location.programCode = QString::number(input.programCode);
    model.location.streetCode = QString::number(input.roadCode);
    model.location.blockCode = QString::number(input.blockCode);
    model.locationState.setAreaCode(input.asCode);
    model.locationState.setProgramCode(input.programCode);
    model.locationState.setStreetCode(input.roadCode);
    // The ticks are written back as the engine left them.
    model.frontage = FrontageOf(selection.ticks);
    // The zone column is chosen only after the history has been filled, so it reads the new
    // columns.
    model.selectZoneColumn();
    return true;
}

Relocation RelocateSheet(sheets::SheetModel& model, const QString& date,
                         LocationServices& services, QString* note) {
    const int blockCode = CodeOf(model.location.blockCode);
    // Sheets without a numeric block keep their coefficients as stored.
    if (blockCode == 0) {
        return Relocation::NoBlock;
    }
    refdata::LocationRequest request;
    request.date = date;
    request.asCode = CodeOf(model.location.areaCode);
    request.programCode = CodeOf(model.location.programCode);
    request.mainRoadCode = CodeOf(model.location.streetCode);
    request.blockCode = blockCode;
    request.entType = model.entType();
    refdata::FrontageSelection selection;
    selection.ticks = TicksOf(model.frontage);
    refdata::GivenPositionAnswers answers;
    try {
        const refdata::LocationContext context = services.context(request.asCode, blockCode);
        const refdata::LocationOutcome outcome = refdata::ComputeLocation(
            request, services.tables(date, request.programCode), selection, answers, context);
        if (!outcome.found) {
            if (note != nullptr) {
                *note = QStringLiteral("Το Ο.Τ. %1 δεν υπάρχει στα στοιχεία της %2")
                            .arg(blockCode)
                            .arg(date);
            }
            return Relocation::NotFound;
        }
        // Only the column for the date's period is replaced; the other periods and the stored
        // frontage ticks stay as they were.
        model.history[static_cast<std::size_t>(sheets::ValuationPeriod(date))] =
            ColumnOf(outcome.texts);
        return Relocation::Recomputed;
    } catch (const ReferenceDataError& error) {
        if (note != nullptr) {
            *note = QString::fromStdString(error.what());
        }
        return Relocation::NotFound;
    }
}

}  // namespace korvel::store
