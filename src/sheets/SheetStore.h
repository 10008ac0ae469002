#pragma once

#include "sheets/SheetRecord.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// The sheet store (table EntosAS, one row per saved worksheet) and the owner refresh from the
// owner register when a saved worksheet is read back.
namespace korvel::sheets {

enum class SheetWrite {
    Written,     // the row was written (and, for a new row, its AA handed back)
    RowMissing,  // no row has the sheet number: nothing was written
    Failed,      // the table engine refused; the error says why
};

// Writes the record into the store: into the row whose AA is `*aa`, or, when `*aa` is 0, into a
// new row whose AA is then handed back in `*aa`. The row's columns come from the record: the
// sheet type `entType`, the description, the owner's tax number and name, the three result
// texts, the calculation date as DD/MM/YYYY, and the 3442 bytes of the Details image.
SheetWrite WriteSheetRow(QSqlDatabase& store, int entType, const SheetRecord& record, int* aa,
                         QString* error = nullptr);

// Saves the record in the store of the working folder, creating the store from its template when
// it is missing; one transaction.
SheetWrite SaveSheet(const SheetRecord& record, int entType, int* aa, QString* error = nullptr);

// Why a checked save wrote nothing; Written when it wrote.
enum class SheetSave {
    Written,
    RowMissing,        // the sheet's row was deleted meanwhile
    DescriptionInUse,  // a stored sheet has the description, and it had to be free
    ChangedElsewhere,  // another seat saved the sheet after it was opened here
    Failed,            // the table engine refused; the error says why
};

struct SheetSaveChecks {
    // The description must not be that of any stored sheet (a new sheet, "save as").
    bool descriptionMustBeFree = false;
    // The stamp of the row when the sheet was opened (SheetRecord::rowStamp): a row that no
    // longer matches it was saved by someone else since, and is not written over. Empty: the
    // row is written whatever it holds.
    QByteArray openedStamp;
};

// Saves as SaveSheet does, with the checks made inside the save's own transaction while other
// writers are held off, so that two seats cannot both pass them. On Written `*aa` is the row's
// number and `*stamp` (when given) the stamp of the row as now stored.
SheetSave SaveSheetChecked(const SheetRecord& record, int entType, const SheetSaveChecks& checks,
                           int* aa, QByteArray* stamp = nullptr, QString* error = nullptr);

// A fingerprint of everything a stored row holds (type, description, owner, results, date and
// the Details image): equal stamps, equal rows. Columns are found by name, in any letter case.
QByteArray SheetRowStamp(const QSqlRecord& row);

// Reads a row of the store (or of a query over it) into the record: type, AA, description (cut
// to 50), the Details image (a shorter blob clears the rest of the image) and the row's stamp.
// When the
// owner code is above 0 and the owner register exists, the owner block is refreshed from the
// register's row of that code.
void ReadSheetRow(const QSqlRecord& row, SheetRecord& record);

// Reads the saved worksheet with AA `aa`; false (with `error` when the store failed) when there
// is none.
bool LoadSheet(int aa, SheetRecord& record, QString* error = nullptr);

// True when some saved worksheet of any type has this description.
bool DescriptionInUse(const QString& description, QString* error = nullptr);

// Copies an owner register row into the owner block of the image: code, surname, first name,
// father's name, tax number, address (street and number) and city (municipality, municipal unit,
// postcode), each cut to its room.
void RefreshOwnerFromRegister(const QSqlRecord& owner, DetailsImage& image);

}  // namespace korvel::sheets
