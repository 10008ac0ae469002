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

// Reads a row of the store (or of a query over it) into the record: type, AA, description (cut
// to 50) and the Details image (a shorter blob clears the rest of the image). When the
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
