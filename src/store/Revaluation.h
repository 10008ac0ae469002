#pragma once

#include "sheets/SheetRecord.h"
#include "store/SheetLocation.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The re-evaluation of stored worksheets at a new calculation date: what changes for each
// client when new zone prices are published. Every stored worksheet is reopened as a window
// reopens it, its location computed again from its stored block and ticks with the reference
// set in force at the new date, then every coefficient replayed and the results recalculated.
// Nothing stored changes.
namespace korvel::store {

// The three results a worksheet stores, in their storage order.
enum ResultIndex { kObjectiveValue = 0, kTaxableValue = 1, kMainTax = 2 };
inline constexpr int kResultCount = 3;

struct RevaluedSheet {
    int entType = 0;
    int aa = 0;
    QString description;
    QString ownerAfm;
    QString ownerName;
    QString storedCalcDate;                     // "YYYY/MM/DD"
    std::array<QString, kResultCount> storedTexts;  // as the store keeps them
    std::array<QString, kResultCount> newTexts;     // as the worksheet shows them at the new date
    std::array<double, kResultCount> storedValues{};
    std::array<double, kResultCount> newValues{};
    Relocation location = Relocation::NoBlock;
    QString note;  // why the location was not computed again, or why the sheet was not read

    // True when a result text differs from the stored one (compared as the store keeps texts).
    bool changed() const;
};

// True for a calculation date "YYYY/MM/DD" that exists.
bool IsCalculationDate(const QString& text);

// The amount a money text shows ("1.234,56 €" is 1234.56); 0 for an empty text.
double MoneyValue(const QString& text);

// One stored worksheet re-evaluated at `date`.
RevaluedSheet RevalueSheet(const sheets::SheetRecord& record, const QString& date,
                           LocationServices& services);

using RevaluationProgress = std::function<void(int done, int total)>;

struct RevaluationRun {
    bool ok = false;
    QString error;
    std::vector<RevaluedSheet> sheets;  // in AA order
};

// Every worksheet of the working folder's store re-evaluated at `date`; the store is only read.
// An absent store gives an empty run.
RevaluationRun RevalueStoredSheets(const QString& date, const RevaluationProgress& progress = {});

// The re-evaluation as a spreadsheet file (.xlsx): one row per worksheet with the stored and the
// new objective value, taxable value and main tax and their differences. False with `error`
// when the file cannot be written.
bool WriteRevaluationWorkbook(const QString& filePath, const QString& date,
                              const std::vector<RevaluedSheet>& sheets, QString* error = nullptr);

}  // namespace korvel::store
