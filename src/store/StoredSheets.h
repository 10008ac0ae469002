#pragma once

#include "sheets/SheetRecord.h"

#include <QString>

#include <vector>

// Worksheets in the sheet store by their key (EntType, AA) for the batch tools: a new sheet
// stored under a description that no other sheet has, a stored sheet read back, the stored
// sheets listed and one deleted. Rows are written by the store's own row writer, the one the
// worksheet windows save through.
namespace korvel::store {

enum class StoreSheetResult {
    Stored,            // written; `aa` is the row's number
    NoDescription,     // an empty description
    DescriptionInUse,  // another stored sheet has the description and replacing was not asked
    StorageFailure,    // the store could not be created, opened or written
};

struct StoreSheetOutcome {
    StoreSheetResult result = StoreSheetResult::StorageFailure;
    int aa = 0;
    bool replaced = false;  // the row of the same description was written over (same AA)
    QString storageError;
};

// Stores the record as a new sheet of its type. A description that a stored sheet of any type
// already has is refused, as "save as" refuses it, unless `replace` is true: then that row (the
// first in AA order) is written over and keeps its AA. The look-up and the write are one
// transaction; the store is created from its template when missing.
StoreSheetOutcome StoreNewSheet(const sheets::SheetRecord& record, bool replace);

// The message a refusal shows the user (empty for Stored and StorageFailure).
QString StoreSheetMessage(StoreSheetResult result);

// Reads the stored sheet (entType, aa) into the record, the owner refreshed from the register
// as when a window reopens it. False when there is no such sheet (`error` set when the store
// failed).
bool ReadStoredSheet(int entType, int aa, sheets::SheetRecord& record, QString* error = nullptr);

// The columns of one stored sheet, as the lists show them.
struct StoredSheetSummary {
    int entType = 0;
    int aa = 0;
    QString description;
    QString ownerAfm;
    QString ownerName;
    QString objectiveValue;  // AntikeimenikiAxia
    QString taxableValue;    // ForologiteaAxiaEnfia
    QString mainTax;         // KyriosForosEnfia
    QString calcDate;        // DD/MM/YYYY
};

// The stored sheets in AA order, of one type (0: every type) and of one owner's tax number
// (empty: every owner). An absent store lists nothing.
std::vector<StoredSheetSummary> ListStoredSheets(int entType, const QString& afm,
                                                 QString* error = nullptr);

enum class DeleteSheetResult { Deleted, NotFound, StorageFailure };

// Deletes the stored sheet (entType, aa) in one transaction.
DeleteSheetResult DeleteStoredSheet(int entType, int aa, QString* error = nullptr);

}  // namespace korvel::store
