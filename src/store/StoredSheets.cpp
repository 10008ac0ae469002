/*
 * Stores, reads, lists and deletes worksheet rows of the sheet store's EntosAS table, keyed by
 * entry type and AA number. Saving a new sheet opens the store for writing, starts a writing
 * transaction and locks the table before it looks up the description, so the look-up and the row
 * write see the same table. A clash is refused or, when replacing, the lowest-numbered matching
 * row is written over. Reading goes through the store's sheet loader, listing builds a filtered
 * query, and deleting runs one DELETE inside a transaction; callers get result values and the
 * store's error text.
 */
#include "store/StoredSheets.h"

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "sheets/SheetStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace korvel::store {
namespace {

// Callers may pass a null error pointer; the text is then dropped.
void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

StoreSheetOutcome StoreNewSheet(const sheets::SheetRecord& record, bool replace) {
    StoreSheetOutcome outcome;
    // A description of spaces alone counts as none, and it is refused before the store is opened.
    if (record.entypoDescr.trimmed().isEmpty()) {
        outcome.result = StoreSheetResult::NoDescription;
        return outcome;
    }
    const auto store = data::TfiFiles().openSheetStoreForWriting(&outcome.storageError);
    if (!store) {
        return outcome;
    }
    QSqlDatabase& database = store->database();
    data::TransactionGuard transaction(database, data::TransactionGuard::Kind::Writing);
    if (!transaction.started()) {
        outcome.storageError = database.lastError().text();
        return outcome;
    }
    // Other seats' saves wait until this one is over, so that two of them never both find a
    // description free.
    if (!data::LockForWriting(database, QStringLiteral("EntosAS"), &outcome.storageError)) {
        return outcome;
    }
    // The description as the row keeps it (cut to 50), so that the look-up finds what the
    // write would clash with.
    // The lowest number is taken here rather than with ORDER BY ... LIMIT 1, which a server
    // without fresh statistics may answer by reading the whole store in number order.
    QSqlQuery lookup(database);
    lookup.setForwardOnly(true);
    lookup.prepare(QStringLiteral("SELECT AA FROM EntosAS WHERE EntypoDescr = :descr"));
    lookup.bindValue(QStringLiteral(":descr"), record.entypoDescr.left(50));
    if (!lookup.exec()) {
        outcome.storageError = lookup.lastError().text();
        return outcome;
    }
    // Zero marks "no row found" here, so this relies on stored AA numbers being nonzero.
    int aa = 0;
    while (lookup.next()) {
        const int number = lookup.value(0).toInt();
        // Several rows may share a description, and the loop keeps the smallest AA: rows 7, 3 and
        // 12 give 3.
        aa = aa == 0 ? number : std::min(aa, number);
    }
    // The look-up's result set is released before the write runs on the same connection.
    lookup.finish();
    if (aa != 0) {
        if (!replace) {
            outcome.result = StoreSheetResult::DescriptionInUse;
            return outcome;
        }
        // With replace, aa keeps the found number and goes to the writer, so that row is written
        // over; without a match aa stays 0.
        outcome.replaced = true;
    }
    // aa is passed by address, and outcome.aa reports whatever it holds after the write.
    if (sheets::WriteSheetRow(database, record.entType, record, &aa, &outcome.storageError) !=
        sheets::SheetWrite::Written) {
        return outcome;
    }
    // Every early return leaves outcome.result at its StorageFailure default unless a refusal set
    // it, so Stored is reported only after a successful commit.
    if (!transaction.commit()) {
        outcome.storageError = database.lastError().text();
        return outcome;
    }
    outcome.result = StoreSheetResult::Stored;
    outcome.aa = aa;
    return outcome;
}

// Only the two refusals have a text for the user; StorageFailure's text travels in storageError
// instead.
QString StoreSheetMessage(StoreSheetResult result) {
    switch (result) {
        case StoreSheetResult::NoDescription:
            return QStringLiteral(
                "Δεν έχετε δώσει περιγραφή της ιδιοκτησίας. Μία σύντομη περιγραφή βοηθάει στην "
                "αναζήτηση και κατηγοριοποίηση των δηλώσεων");
        case StoreSheetResult::DescriptionInUse:
            return QStringLiteral(
                "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή "
                "ιδιοκτησίας που να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");
        case StoreSheetResult::Stored:
        case StoreSheetResult::StorageFailure:
            break;
    }
    return QString();
}

bool ReadStoredSheet(int entType, int aa, sheets::SheetRecord& record, QString* error) {
    sheets::SheetRecord read;
    // The loader finds the sheet by AA alone. A row of another entry type under that number counts
    // as no such sheet, and the caller's record is left as it was.
    if (!sheets::LoadSheet(aa, read, error) || read.entType != entType) {
        return false;
    }
    record = read;
    return true;
}

std::vector<StoredSheetSummary> ListStoredSheets(int entType, const QString& afm,
                                                 QString* error) {
    std::vector<StoredSheetSummary> sheets;
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return sheets;
    }
    QString statement = QStringLiteral(
        "SELECT EntType, AA, EntypoDescr, IdioktitisAFM, IdioktitisName, AntikeimenikiAxia,"
        " ForologiteaAxiaEnfia, KyriosForosEnfia, CalcDate FROM EntosAS WHERE 1 = 1");
    // The base clause WHERE 1 = 1 lets each filter be appended with AND whether or not the other
    // one is present.
    if (entType != 0) {
        statement += QStringLiteral(" AND EntType = :type");
    }
    if (!afm.isEmpty()) {
        statement += QStringLiteral(" AND IdioktitisAFM = :afm");
    }
    statement += QStringLiteral(" ORDER BY AA");
    QSqlQuery query(store->database());
    query.setForwardOnly(true);
    query.prepare(statement);
    // Values are bound under the same conditions that added their placeholders, so every
    // placeholder in the text has a value.
    if (entType != 0) {
        query.bindValue(QStringLiteral(":type"), entType);
    }
    if (!afm.isEmpty()) {
        query.bindValue(QStringLiteral(":afm"), afm);
    }
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return sheets;
    }
    while (query.next()) {
        StoredSheetSummary sheet;
        sheet.entType = query.value(0).toInt();
        sheet.aa = query.value(1).toInt();
        sheet.description = query.value(2).toString();
        sheet.ownerAfm = query.value(3).toString();
        sheet.ownerName = query.value(4).toString();
        sheet.objectiveValue = query.value(5).toString();
        sheet.taxableValue = query.value(6).toString();
        sheet.mainTax = query.value(7).toString();
        sheet.calcDate = query.value(8).toString();
        sheets.push_back(sheet);
    }
    return sheets;
}

DeleteSheetResult DeleteStoredSheet(int entType, int aa, QString* error) {
    // An absent store answers NotFound before anything is opened for writing.
    if (!data::TfiFiles::SheetStoreExists()) {
        return DeleteSheetResult::NotFound;
    }
    const auto store = data::TfiFiles().openSheetStoreForWriting(error);
    if (!store) {
        return DeleteSheetResult::StorageFailure;
    }
    QSqlDatabase& database = store->database();
    data::TransactionGuard transaction(database);
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM EntosAS WHERE EntType = :type AND AA = :aa"));
    query.bindValue(QStringLiteral(":type"), entType);
    query.bindValue(QStringLiteral(":aa"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return DeleteSheetResult::StorageFailure;
    }
    // No row with this key gives NotFound, returned without a commit.
    if (query.numRowsAffected() < 1) {
        return DeleteSheetResult::NotFound;
    }
    if (!transaction.commit()) {
        SetError(error, database.lastError().text());
        return DeleteSheetResult::StorageFailure;
    }
    return DeleteSheetResult::Deleted;
}

}  // namespace korvel::store
