/*
 * Keeps worksheets as rows of the EntosAS table and reads them back into SheetRecord values.
 * WriteSheetRow binds the record's columns into an INSERT for a new row (AA 0) or an UPDATE of row
 * AA. SaveSheetChecked runs that write inside a writing transaction with the table locked, after
 * an optional free-description check and a stamp comparison; SaveSheet is the same call with no
 * checks. SheetRowStamp hashes the stored columns: ReadSheetRow keeps that stamp in the record, a
 * later checked save passes it back as openedStamp, and the save returns the stamp of the row as
 * now stored. Reading also refreshes the owner block from the owner register when the image holds
 * an owner code.
 */
#include "sheets/SheetStore.h"

#include "common/Dates.h"
#include "data/DataModules.h"
#include "data/SqlConnection.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace korvel::sheets {
namespace {

// The error text is optional throughout: a null pointer means the caller does not want it, and in
// this file only failures set it.
void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// Binds the nine placeholders that both the INSERT and the UPDATE use, so the two statements
// always store the same columns. The three value columns come from the image's results 0, 1 and 2,
// and the date goes through SwapDateOrder before it is bound.
void BindRowValues(QSqlQuery& query, int entType, const SheetRecord& record) {
    const DetailsImage& image = record.details;
    query.bindValue(QStringLiteral(":EntType"), entType);
    // Cut to 50 characters, the same cut the description lookup in SaveSheetChecked and
    // ReadSheetRow make, so a longer description is compared in its stored form.
    query.bindValue(QStringLiteral(":EntypoDescr"), record.entypoDescr.left(50));
    query.bindValue(QStringLiteral(":IdioktitisAFM"), image.ownerAfm());
    query.bindValue(QStringLiteral(":IdioktitisName"), image.ownerSurname());
    query.bindValue(QStringLiteral(":AntikeimenikiAxia"), image.result(0));
    query.bindValue(QStringLiteral(":ForologiteaAxiaEnfia"), image.result(1));
    query.bindValue(QStringLiteral(":KyriosForosEnfia"), image.result(2));
    query.bindValue(QStringLiteral(":CalcDate"), SwapDateOrder(image.calcDate()));
    query.bindValue(QStringLiteral(":Details"), image.toByteArray());
}

// Refreshes the owner block from the register when the register has the owner's code.
void RefreshOwner(SheetRecord& record) {
    // A code of 0 or below means the owner was not taken from the register. In that case, or when
    // there is no register, the owner block read from the row stays as stored.
    const int code = record.details.ownerCode();
    if (code <= 0 || !data::TfiFiles::OwnerRegisterExists()) {
        return;
    }
    // A register that cannot be opened is passed over without an error: the sheet still loads,
    // with its stored owner.
    const auto registerConnection = data::TfiFiles().openOwnerRegisterForReading();
    if (!registerConnection) {
        return;
    }
    QSqlQuery query(registerConnection->database());
    query.prepare(QStringLiteral("SELECT * FROM Contacts WHERE Code = :code"));
    query.bindValue(QStringLiteral(":code"), code);
    // Only the first matching register row is copied. No match leaves the stored owner block
    // unchanged.
    if (query.exec() && query.next()) {
        RefreshOwnerFromRegister(query.record(), record.details);
    }
}

// The stamp of the stored row `aa`: empty when there is no such row, nothing on failure.
std::optional<QByteArray> StoredRowStamp(QSqlDatabase& database, int aa, QString* error) {
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM EntosAS WHERE AA = :AA"));
    query.bindValue(QStringLiteral(":AA"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return std::nullopt;
    }
    // The empty array can stand for "no row" because a SHA-256 result is never empty (32 bytes),
    // so callers tell a deleted row from a real stamp with isEmpty().
    return query.next() ? SheetRowStamp(query.record()) : QByteArray();
}

}  // namespace

// The caller's *aa selects the statement. It is written only on the new-row path, after the INSERT
// succeeded. An UPDATE that touches no row reports RowMissing rather than Failed.
SheetWrite WriteSheetRow(QSqlDatabase& store, int entType, const SheetRecord& record, int* aa,
                         QString* error) {
    QSqlQuery query(store);
    const bool isNew = *aa == 0;
    if (isNew) {
        query.prepare(QStringLiteral(
            "INSERT INTO EntosAS (EntType, EntypoDescr, IdioktitisAFM, IdioktitisName,"
            " AntikeimenikiAxia, ForologiteaAxiaEnfia, KyriosForosEnfia, CalcDate, Details)"
            " VALUES (:EntType, :EntypoDescr, :IdioktitisAFM, :IdioktitisName,"
            " :AntikeimenikiAxia, :ForologiteaAxiaEnfia, :KyriosForosEnfia, :CalcDate, :Details)"));
    } else {
        query.prepare(QStringLiteral(
            "UPDATE EntosAS SET EntType = :EntType, EntypoDescr = :EntypoDescr,"
            " IdioktitisAFM = :IdioktitisAFM, IdioktitisName = :IdioktitisName,"
            " AntikeimenikiAxia = :AntikeimenikiAxia,"
            " ForologiteaAxiaEnfia = :ForologiteaAxiaEnfia, KyriosForosEnfia = :KyriosForosEnfia,"
            " CalcDate = :CalcDate, Details = :Details WHERE AA = :AA"));
        // Only the UPDATE has the :AA placeholder. For the INSERT the table assigns the number,
        // which is read back through lastInsertId below.
        query.bindValue(QStringLiteral(":AA"), *aa);
    }
    BindRowValues(query, entType, record);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return SheetWrite::Failed;
    }
    if (isNew) {
        *aa = query.lastInsertId().toInt();
        return SheetWrite::Written;
    }
    // Zero affected rows means no row had that AA, for example because it was deleted after the
    // sheet was opened.
    return query.numRowsAffected() > 0 ? SheetWrite::Written : SheetWrite::RowMissing;
}

// Runs the checked save with default checks (descriptionMustBeFree false, empty openedStamp) and
// no stamp output. Neither check runs, so DescriptionInUse and ChangedElsewhere cannot come back;
// they are folded into Failed with the rest.
SheetWrite SaveSheet(const SheetRecord& record, int entType, int* aa, QString* error) {
    switch (SaveSheetChecked(record, entType, SheetSaveChecks{}, aa, nullptr, error)) {
        case SheetSave::Written:
            return SheetWrite::Written;
        case SheetSave::RowMissing:
            return SheetWrite::RowMissing;
        case SheetSave::DescriptionInUse:
        case SheetSave::ChangedElsewhere:
        case SheetSave::Failed:
            break;
    }
    return SheetWrite::Failed;
}

// Steps run in a fixed order: open, transaction, table lock, checks, write, stamp re-read, commit.
// Every early return leaves without committing. *aa and *stamp are written only after the commit
// succeeded, so a failed save leaves the caller's values as they were.
SheetSave SaveSheetChecked(const SheetRecord& record, int entType, const SheetSaveChecks& checks,
                           int* aa, QByteArray* stamp, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForWriting(error);
    if (!store) {
        return SheetSave::Failed;
    }
    QSqlDatabase& database = store->database();
    data::TransactionGuard transaction(database, data::TransactionGuard::Kind::Writing);
    if (!transaction.started()) {
        SetError(error, database.lastError().text());
        return SheetSave::Failed;
    }
    // The lock is taken before any check so that another writer cannot change the table between
    // the checks and the write below.
    if (!data::LockForWriting(database, QStringLiteral("EntosAS"), error)) {
        return SheetSave::Failed;
    }
    if (checks.descriptionMustBeFree) {
        // No LIMIT: a server without fresh statistics would then rather read the table from
        // the start than use the description index.
        QSqlQuery lookup(database);
        lookup.setForwardOnly(true);
        lookup.prepare(
            QStringLiteral("SELECT AA FROM EntosAS WHERE EntypoDescr = :descr"));
        lookup.bindValue(QStringLiteral(":descr"), record.entypoDescr.left(50));
        if (!lookup.exec()) {
            SetError(error, lookup.lastError().text());
            return SheetSave::Failed;
        }
        // Any row with this description counts, whatever its AA, including the row being saved.
        if (lookup.next()) {
            return SheetSave::DescriptionInUse;
        }
    }
    // The stamp check runs only for an existing row and only when a stamp from opening is given. A
    // new row, or an empty stamp, is written regardless of what is stored.
    if (*aa != 0 && !checks.openedStamp.isEmpty()) {
        const std::optional<QByteArray> current = StoredRowStamp(database, *aa, error);
        if (!current) {
            return SheetSave::Failed;
        }
        if (current->isEmpty()) {
            return SheetSave::RowMissing;
        }
        // A different stamp means some stored column changed since the sheet was read, for
        // instance because another seat saved it; nothing is written.
        if (*current != checks.openedStamp) {
            return SheetSave::ChangedElsewhere;
        }
    }
    // A local copy keeps *aa untouched until the commit.
    int rowNumber = *aa;
    const SheetWrite outcome = WriteSheetRow(database, entType, record, &rowNumber, error);
    if (outcome == SheetWrite::RowMissing) {
        return SheetSave::RowMissing;
    }
    if (outcome != SheetWrite::Written) {
        return SheetSave::Failed;
    }
    QByteArray written;
    if (stamp != nullptr) {
        // The stamp is read back from the stored row rather than computed from the record, so it
        // matches what ReadSheetRow would compute from the same row. It is read inside the
        // transaction, while other writers are still held off.
        const std::optional<QByteArray> read = StoredRowStamp(database, rowNumber, error);
        if (!read) {
            return SheetSave::Failed;
        }
        written = *read;
    }
    if (!transaction.commit()) {
        SetError(error, database.lastError().text());
        return SheetSave::Failed;
    }
    *aa = rowNumber;
    if (stamp != nullptr) {
        *stamp = written;
    }
    return SheetSave::Written;
}

// Hashes nine named columns with SHA-256. AA is left out, so the stamp does not depend on the row
// number. Byte-array values enter as stored and others as UTF-8 text, so a null value and an empty
// text feed the same bytes.
QByteArray SheetRowStamp(const QSqlRecord& row) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* column :
         {"EntType", "EntypoDescr", "IdioktitisAFM", "IdioktitisName", "AntikeimenikiAxia",
          "ForologiteaAxiaEnfia", "KyriosForosEnfia", "CalcDate", "Details"}) {
        const QVariant value = row.value(QString::fromLatin1(column));
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray
                                     ? value.toByteArray()
                                     : value.toString().toUtf8();
        // Each value with its length, so that no two different rows run together alike.
        hash.addData(QByteArray::number(bytes.size()) + ':');
        // For example, "ab" then "c" feeds "2:ab1:c", while "a" then "bc" feeds "1:a2:bc", so the
        // two hash differently.
        hash.addData(bytes);
    }
    return hash.result();
}

// The Details image must be assigned before RefreshOwner, which reads the owner code from it. The
// stamp is taken from the row before the refresh, so an owner refreshed from the register changes
// the shown owner but not the stamp.
void ReadSheetRow(const QSqlRecord& row, SheetRecord& record) {
    record.entType = row.value(QStringLiteral("EntType")).toInt();
    record.aa = row.value(QStringLiteral("AA")).toInt();
    record.entypoDescr = row.value(QStringLiteral("EntypoDescr")).toString().left(50);
    record.details.assign(row.value(QStringLiteral("Details")).toByteArray());
    record.rowStamp = SheetRowStamp(row);
    RefreshOwner(record);
}

// Returns false both when there is no such row and when the store or query fails; the error is set
// only on failure. On either false the record is left untouched.
bool LoadSheet(int aa, SheetRecord& record, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return false;
    }
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT * FROM EntosAS WHERE AA = :AA"));
    query.bindValue(QStringLiteral(":AA"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    if (!query.next()) {
        return false;
    }
    ReadSheetRow(query.record(), record);
    return true;
}

// The description is bound as given; the window passes text from a field limited to 50 characters.
// A failed query also returns false, so callers tell failure from a free description by the error
// text, as SheetWindow::descriptionFree does.
bool DescriptionInUse(const QString& description, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return false;
    }
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT AA FROM EntosAS WHERE EntypoDescr = :descr"));
    query.bindValue(QStringLiteral(":descr"), description);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    return query.next();
}

// Each part is written at its fixed owner offset with rooms of 40, 15, 15, 12, 40 and 40. The
// address joins HOdos and HNum with one space, and the city joins HDimos, HDimDiam and HZip the
// same way. An empty part still leaves its space: street "Main" with no number becomes "Main ".
void RefreshOwnerFromRegister(const QSqlRecord& owner, DetailsImage& image) {
    const auto text = [&owner](const char* column) {
        return owner.value(QString::fromLatin1(column)).toString();
    };
    const QChar blank = u' ';
    image.setInt32(details::kOwnerCode, owner.value(QStringLiteral("Code")).toInt());
    image.setText(details::kOwnerSurname, 40, text("BigName"));
    image.setText(details::kOwnerFirstName, 15, text("Name"));
    image.setText(details::kOwnerFatherName, 15, text("FName"));
    image.setText(details::kOwnerAfm, 12, text("AFM"));
    image.setText(details::kOwnerAddress, 40, text("HOdos") + blank + text("HNum"));
    image.setText(details::kOwnerCity, 40,
                  text("HDimos") + blank + text("HDimDiam") + blank + text("HZip"));
}

}  // namespace korvel::sheets
