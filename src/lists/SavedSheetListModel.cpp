/*
 * Lists the saved sheets of the working folder's store as a flat Qt table model, and loads or
 * deletes single sheets by type and number. open() clears the model, opens the store for writing
 * and fills entries_ through readEntries(), which reads two index queries through ReadIndex().
 * ReadIndex() uses the raw SQLite connection when there is one and otherwise reads through the SQL
 * module. The store handle stays open in store_ for readRow() and deleteRow(), which read or
 * delete one row through ReadSheet() and DeleteSheet(). The free functions at the end open a store
 * of their own for each call.
 */
#include "lists/SavedSheetListModel.h"

#include "data/DataModules.h"
#include "owners/OwnerListModel.h"
#include "sheets/SheetStore.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace korvel::lists {
namespace {

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// Takes the number before the type, unlike DeleteSheet(). Returns false with `error` untouched
// when no row matches, so callers can tell a missing sheet from a failed query.
bool ReadSheet(QSqlDatabase& store, int aa, int entType, sheets::SheetRecord& record,
               QString* error) {
    QSqlQuery query(store);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT * FROM EntosAS WHERE EntType = :EntType AND AA = :AA"));
    query.bindValue(QStringLiteral(":EntType"), entType);
    query.bindValue(QStringLiteral(":AA"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    if (!query.next()) {
        return false;
    }
    sheets::ReadSheetRow(query.record(), record);
    return true;
}

// Deletes one row in a transaction of its own; false when there was none or the store refused.
bool DeleteSheet(QSqlDatabase& store, int entType, int aa, QString* error) {
    data::TransactionGuard transaction(store);
    if (!transaction.started()) {
        SetError(error, store.lastError().text());
        return false;
    }
    QSqlQuery query(store);
    query.prepare(QStringLiteral("DELETE FROM EntosAS WHERE EntType = :EntType AND AA = :AA"));
    query.bindValue(QStringLiteral(":EntType"), entType);
    query.bindValue(QStringLiteral(":AA"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    // Counted before the commit so that a DELETE matching nothing still commits and reports false
    // with no error text; deleteRow() relies on that empty text.
    const bool deleted = query.numRowsAffected() > 0;
    if (!transaction.commit()) {
        SetError(error, store.lastError().text());
        return false;
    }
    return deleted;
}

// The SQLite connection behind a database of the SQL module; null for any other engine.
sqlite3* SqliteHandle(QSqlDatabase& database) {
    // The SQLite driver of the SQL module hands out its connection as a QVariant holding a
    // `sqlite3*`; the type name check keeps other drivers' handles from being cast.
    const QVariant handle = database.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    return nullptr;
}

// Deleter for the unique_ptr in ReadIndex(), so the prepared statement is finalized on every
// return path, including the error after stepping.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Runs a query without outside values whose rows are (number, number, text) and hands each row
// to `row`. It reads through SQLite's own interface, which on a hundred thousand rows is several
// times quicker than reading value by value through the SQL module.
bool ReadIndex(QSqlDatabase& database, const QString& sql, QString* error,
               const std::function<void(int, int, const QString&)>& row) {
    sqlite3* connection = SqliteHandle(database);
    if (connection == nullptr) {
        // The office's server: the rows come through the SQL module, read forward only.
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(sql)) {
            SetError(error, query.lastError().text());
            return false;
        }
        // Only the description query has a third column; for the two-column type query the text
        // argument is left empty.
        const bool withText = query.record().count() > 2;
        while (query.next()) {
            row(query.value(0).toInt(), query.value(1).toInt(),
                withText ? query.value(2).toString() : QString());
        }
        return true;
    }
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), static_cast<int>(text.size()), &prepared,
                           nullptr) != SQLITE_OK) {
        SetError(error, QString::fromUtf8(sqlite3_errmsg(connection)));
        return false;
    }
    // Held only for finalization; `prepared` stays the pointer used for stepping and reading
    // columns.
    const std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(prepared);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 2));
        row(sqlite3_column_int(prepared, 0), sqlite3_column_int(prepared, 1),
            chars != nullptr ? QString::fromUtf8(chars, sqlite3_column_bytes(prepared, 2))
                             : QString());
    }
    // The loop ends on the first result that is not a row; anything but SQLITE_DONE means the read
    // stopped early and is reported as a failure.
    if (step != SQLITE_DONE) {
        SetError(error, QString::fromUtf8(sqlite3_errmsg(connection)));
        return false;
    }
    return true;
}

}  // namespace

SavedSheetListModel::SavedSheetListModel(QObject* parent) : QAbstractTableModel(parent) {}

SavedSheetListModel::~SavedSheetListModel() = default;

bool SavedSheetListModel::open(int entType, QString* error) {
    // The reset brackets every change to entries_ and store_, including the failure path, so views
    // never see a half-filled list.
    beginResetModel();
    entries_.clear();
    store_.reset();
    // Any type outside 1..5 (0, negative, 6) means no filter, and the type query then lists every
    // type.
    typeFilter_ = entType >= 1 && entType <= 5 ? entType : 0;
    bool opened = true;
    QString failure;
    // A missing store is not an error: store_ stays null, nothing is read, and open() returns true
    // with an empty list.
    if (data::TfiFiles::SheetStoreExists()) {
        store_ = data::TfiFiles().openSheetStoreForWriting(error);
        opened = store_ != nullptr;
    }
    // On a failed read the half-read entries and the store are dropped together, so isOpen() is
    // false after any failure.
    if (store_ && !readEntries(&failure)) {
        SetError(error, failure);
        entries_.clear();
        store_.reset();
        opened = false;
    }
    endResetModel();
    return opened;
}

// Reads type, number and description of every listed sheet from the store's two indexes (the
// key index by type and number, the description index), never touching the rows themselves with
// their Details images, so that listing stays quick however large the store grows.
bool SavedSheetListModel::readEntries(QString* error) {
    // First pass: sheet number to type for the sheets of the filtered type. The second pass keeps
    // only the numbers found here, which is how the type filter reaches the description query.
    std::unordered_map<int, int> typeOfSheet;
    // The type is a number 1..5 of the program's own, never a text from outside.
    const QString types =
        typeFilter_ > 0
            ? QStringLiteral("SELECT AA, EntType FROM EntosAS WHERE EntType = %1 ORDER BY EntType, AA")
                  .arg(typeFilter_)
            : QStringLiteral("SELECT AA, EntType FROM EntosAS ORDER BY EntType, AA");
    if (!ReadIndex(store_->database(), types, error,
                   [&typeOfSheet](int aa, int entType, const QString&) {
                       typeOfSheet.emplace(aa, entType);
                   })) {
        return false;
    }
    entries_.reserve(typeOfSheet.size());
    // Second pass in the store's description order; each description whose number passed the first
    // pass becomes one entry, with its key filled in afterwards.
    if (!ReadIndex(store_->database(),
                   QStringLiteral("SELECT AA, 0, EntypoDescr FROM EntosAS ORDER BY EntypoDescr"),
                   error, [this, &typeOfSheet](int aa, int, const QString& description) {
                       const auto type = typeOfSheet.find(aa);
                       if (type != typeOfSheet.end()) {
                           entries_.push_back({aa, type->second, description, QString()});
                       }
                   })) {
        return false;
    }
    for (Entry& entry : entries_) {
        entry.key = owners::FoldForSearch(entry.description);
    }
    // The stable sort orders by folded key; descriptions that fold alike keep the store's
    // description order. nearestRow() depends on entries_ staying sorted by key.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.key, b.key) < 0;
    });
    return true;
}

int SavedSheetListModel::nearestRow(const QString& text) const {
    if (entries_.empty()) {
        return -1;
    }
    const QString wanted = owners::FoldForSearch(text);
    // Binary search for the first key not before the folded text; e.g. with keys a, c, e,
    // searching for "b" gives row 1 and "f" falls past the end.
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), wanted,
        [](const Entry& entry, const QString& key) { return QString::compare(entry.key, key) < 0; });
    if (found == entries_.end()) {
        return static_cast<int>(entries_.size()) - 1;
    }
    return static_cast<int>(found - entries_.begin());
}

int SavedSheetListModel::rowOfSheet(int aa) const {
    // Linear search by number only; with several types listed, the first entry with that number in
    // list order is returned.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [aa](const Entry& entry) { return entry.aa == aa; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

bool SavedSheetListModel::readRow(int row, sheets::SheetRecord& record, QString* error) const {
    // Bounds and store checks first, since aaAt() and entTypeAt() use at() and would throw on a
    // bad row.
    if (!store_ || row < 0 || row >= rowCount()) {
        return false;
    }
    return ReadSheet(store_->database(), aaAt(row), entTypeAt(row), record, error);
}

bool SavedSheetListModel::deleteRow(int row, QString* error) {
    if (!store_ || row < 0 || row >= rowCount()) {
        return false;
    }
    QString failure;
    // Only a failure with error text stops the removal; a false result without text means the row
    // was already gone.
    if (!DeleteSheet(store_->database(), entTypeAt(row), aaAt(row), &failure) &&
        !failure.isEmpty()) {
        SetError(error, failure);
        return false;
    }
    // A row that another window deleted in the meantime leaves the list as well.
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    return true;
}

int SavedSheetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int SavedSheetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SavedSheetListModel::data(const QModelIndex& index, int role) const {
    // Edit role is served like the display role, so editors and sorting proxies see the same
    // values.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    switch (index.column()) {
        case ColumnEntypoDescr: return descriptionAt(index.row());
        case ColumnEntType: return entTypeAt(index.row());
        default: return QVariant();
    }
}

QVariant SavedSheetListModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ColumnEntypoDescr: return QStringLiteral("Περιγραφή");
        case ColumnEntType: return QStringLiteral("Έντυπο");
        default: return QVariant();
    }
}

bool DeleteStoredSheet(int entType, int aa, QString* error) {
    if (!data::TfiFiles::SheetStoreExists()) {
        return false;
    }
    // Opens a store for this one call; it closes when `store` goes out of scope.
    const auto store = data::TfiFiles().openSheetStoreForWriting(error);
    return store && DeleteSheet(store->database(), entType, aa, error);
}

bool LoadStoredSheet(int entType, int aa, sheets::SheetRecord& record, QString* error) {
    // Opened for reading without the existence check of DeleteStoredSheet(); a missing store shows
    // up as a failed open.
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    return store && ReadSheet(store->database(), aa, entType, record, error);
}

}  // namespace korvel::lists
