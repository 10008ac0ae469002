/*
 * Reopens each stored worksheet, moves its location and coefficients to a new calculation date and
 * recalculates its three results, keeping the stored and the new texts and amounts side by side.
 * RevalueStoredSheets checks the date and reads the store row by row in AA order. It hands each
 * record to RevalueSheet, and one LocationServices is shared across the whole run so reference
 * tables are loaded once. The store itself is only queried, never written.
 */
#include "store/Revaluation.h"

#include "common/NumberFormat.h"
#include "data/DataModules.h"
#include "sheets/SheetModels.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace korvel::store {
namespace {

// Stored result texts are compared only up to this many characters, so a longer new text whose
// first 15 characters match the stored one counts as unchanged.
constexpr int kStoredTextRoom = 15;

}  // namespace

bool RevaluedSheet::changed() const {
    for (int n = 0; n < kResultCount; ++n) {
        if (storedTexts[static_cast<std::size_t>(n)] !=
            newTexts[static_cast<std::size_t>(n)].left(kStoredTextRoom)) {
            return true;
        }
    }
    return false;
}

// The text must be exactly ten characters and parse as year/month/day naming a real day; a day
// past the month's end fails the parse.
bool IsCalculationDate(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("yyyy/MM/dd")).isValid();
}

double MoneyValue(const QString& text) {
    QString plain = text;
    // Dropping '.' removes thousands separators and leaves the decimal comma for ParseNumber:
    // "1.234,56 €" becomes "1234,56". A text that does not parse, or is empty, counts as 0.
    plain.remove(u'€').remove(u'.');
    return ParseNumber(plain.trimmed()).value_or(0.0);
}

RevaluedSheet RevalueSheet(const sheets::SheetRecord& record, const QString& date,
                           LocationServices& services) {
    RevaluedSheet sheet;
    sheet.entType = record.entType;
    sheet.aa = record.aa;
    sheet.description = record.entypoDescr;
    sheet.ownerAfm = record.details.ownerAfm();
    sheet.ownerName = record.details.ownerSurname();
    sheet.storedCalcDate = record.details.calcDate();
    for (int n = 0; n < kResultCount; ++n) {
        sheet.storedTexts[static_cast<std::size_t>(n)] = record.details.result(n);
    }

    auto model = sheets::CreateSheetModel(record.entType, sheet.storedCalcDate);
    if (!model) {
        sheet.note = QStringLiteral("Άγνωστος τύπος εντύπου %1").arg(record.entType);
        // With no model for the type, the stored texts stand as the new ones, so the sheet shows
        // no difference.
        sheet.newTexts = sheet.storedTexts;
    } else {
        model->showSheet(record);
        // calcDate is set after showSheet has loaded the record and before the replay, so the
        // replayed ages are counted to the new date.
        model->calcDate = date;
        sheet.location = RelocateSheet(*model, date, services, &sheet.note);
        // The new date's column replaces the working coefficients when it holds a zone price;
        // coefficients typed in by hand, without a located block, are kept.
        const sheets::CoefficientColumn& column =
            model->history[static_cast<std::size_t>(sheets::ValuationPeriod(date))];
        if (!column.texts[sheets::CoefficientColumn::ZonePrice].trimmed().isEmpty()) {
            model->selectZoneColumn();
        }
        // The replay also counts the usufructuary's age and the building's age to the new date.
        model->replayCoefficients();
        model->recalculateSheet();
        sheet.newTexts = {model->lbAntikeimenikiAxia, model->lbForologiteaAxia,
                          model->lbKyriosForos};
    }
    for (int n = 0; n < kResultCount; ++n) {
        const auto index = static_cast<std::size_t>(n);
        sheet.storedValues[index] = MoneyValue(sheet.storedTexts[index]);
        sheet.newValues[index] = MoneyValue(sheet.newTexts[index]);
    }
    return sheet;
}

RevaluationRun RevalueStoredSheets(const QString& date, const RevaluationProgress& progress) {
    RevaluationRun run;
    if (!IsCalculationDate(date)) {
        run.error = QStringLiteral("Η ημερομηνία υπολογισμού \"%1\" δεν είναι έγκυρη "
                                   "(ΕΕΕΕ/ΜΜ/ΗΗ)")
                        .arg(date);
        return run;
    }
    // An absent store is a success with no sheets; a store that exists but cannot be opened leaves
    // ok false with the error the open reported.
    if (!data::TfiFiles::SheetStoreExists()) {
        run.ok = true;
        return run;
    }
    const auto store = data::TfiFiles().openSheetStoreForReading(&run.error);
    if (!store) {
        return run;
    }
    QSqlQuery count(store->database());
    int total = 0;
    // A failed count leaves total at 0; only the reservation and the progress total use it.
    if (count.exec(QStringLiteral("SELECT COUNT(*) FROM EntosAS")) && count.next()) {
        total = count.value(0).toInt();
    }
    QSqlQuery query(store->database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT EntType, AA, EntypoDescr, Details FROM EntosAS ORDER BY AA"))) {
        run.error = query.lastError().text();
        return run;
    }
    // One services object for the whole run caches tables per date and program, and opens the
    // coefficient file and rules only once.
    LocationServices services;
    run.sheets.reserve(static_cast<std::size_t>(total));
    while (query.next()) {
        sheets::SheetRecord record;
        record.entType = query.value(0).toInt();
        record.aa = query.value(1).toInt();
        record.entypoDescr = query.value(2).toString().left(50);
        record.details.assign(query.value(3).toByteArray());
        run.sheets.push_back(RevalueSheet(record, date, services));
        // Called after each sheet with the number done so far, so the last call gets (total,
        // total) when the count matched the rows read.
        if (progress) {
            progress(static_cast<int>(run.sheets.size()), total);
        }
    }
    run.ok = true;
    return run;
}

}  // namespace korvel::store
