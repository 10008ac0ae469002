#pragma once

#include "owners/OwnerRecord.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// The rules of the owner register (Tables/Contacts.DB): every owner has a tax number that no
// other owner, active or deleted, shares; codes are given in increasing order; a deleted owner
// keeps its row with IsActive 0, so that worksheets referring to it keep working.
namespace korvel::owners {

// Which owners a read returns: every row, or only those not deleted (IsActive = 1).
enum class OwnerFilter { AnyOwner, ActiveOnly };

// The code of the first owner (in code order) with exactly this tax number; 0 when the number
// is empty or no owner has it. The number is bound as a value, so any character in it is safe.
int FindOwnerCodeByAFM(QSqlDatabase& ownerRegister, const QString& afm);
// The same on the register file of the working folder; 0 when the register does not exist.
int FindOwnerCodeByAFM(const QString& afm);

// The owner with this code, or nothing.
std::optional<OwnerRecord> ReadOwner(QSqlDatabase& ownerRegister, int code,
                                     OwnerFilter filter = OwnerFilter::AnyOwner);
std::optional<OwnerRecord> ReadOwner(int code, OwnerFilter filter = OwnerFilter::AnyOwner);

// Every owner of the register in code order; empty with `error` set when it cannot be read.
std::vector<OwnerRecord> ReadOwners(QSqlDatabase& ownerRegister, OwnerFilter filter,
                                    QString* error = nullptr);

// The code the next new owner gets: the last code plus 1, or 1 in an empty register.
int NextOwnerCode(QSqlDatabase& ownerRegister);

// Why a save was refused; Saved when the row was written.
enum class OwnerSaveResult {
    Saved,
    MissingAFM,      // no tax number typed
    AFMGiven,        // a new owner with the tax number of a stored owner
    AFMChanged,      // a stored owner changed to the tax number of another owner
    OwnerNotFound,   // the stored owner being changed is no longer in the register
    StorageFailure,  // the register could not be created, opened or written
};

struct OwnerSaveOutcome {
    OwnerSaveResult result = OwnerSaveResult::StorageFailure;
    int code = 0;           // the code of the saved owner
    QString storageError;   // the table engine's message on StorageFailure
};

// Saves the owner: a new one when owner.code is 0, otherwise the stored owner with that code.
// Creates the register from its template when it is missing. Writes IsActive 1 and NomikiMorfi
// 0, and for a legal person no first or father's name; nothing is written on a refusal.
OwnerSaveOutcome SaveOwner(const OwnerRecord& owner);

// The message that tells the user why a save was refused (empty for Saved and StorageFailure).
QString OwnerSaveMessage(OwnerSaveResult result, int custType);

// The message shown after a successful save.
QString OwnerSavedMessage();

// Marks the owner deleted (IsActive 0), keeping its row. False with `error` on failure.
bool DeactivateOwner(int code, QString* error = nullptr);
// Takes a deleted owner back into use (IsActive 1). False with `error` on failure.
bool ReactivateOwner(int code, QString* error = nullptr);

// Makes sure the register file exists, creating it from its template (or, without a template,
// with the register's own layout). False with `error` when neither works.
bool EnsureOwnerRegister(QString* error = nullptr);

}  // namespace korvel::owners
