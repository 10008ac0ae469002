#include "lists/SavedSheetListModel.h"

#include "data/DataModules.h"
#include "owners/OwnerListModel.h"
#include "sheets/SheetStore.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <unordered_map>

namespace korvel::lists {
namespace {

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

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
    const bool deleted = query.numRowsAffected() > 0;
    if (!transaction.commit()) {
        SetError(error, store.lastError().text());
        return false;
    }
    return deleted;
}

}  // namespace

SavedSheetListModel::SavedSheetListModel(QObject* parent) : QAbstractTableModel(parent) {}

SavedSheetListModel::~SavedSheetListModel() = default;

bool SavedSheetListModel::open(int entType, QString* error) {
    beginResetModel();
    entries_.clear();
    store_.reset();
    typeFilter_ = entType >= 1 && entType <= 5 ? entType : 0;
    bool opened = true;
    QString failure;
    if (data::TfiFiles::SheetStoreExists()) {
        store_ = data::TfiFiles().openSheetStoreForWriting(error);
        opened = store_ != nullptr;
    }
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
    std::unordered_map<int, int> typeOfSheet;
    QSqlQuery types(store_->database());
    types.setForwardOnly(true);
    if (typeFilter_ > 0) {
        types.prepare(QStringLiteral(
            "SELECT AA, EntType FROM EntosAS WHERE EntType = :EntType ORDER BY EntType, AA"));
        types.bindValue(QStringLiteral(":EntType"), typeFilter_);
    } else {
        types.prepare(QStringLiteral("SELECT AA, EntType FROM EntosAS ORDER BY EntType, AA"));
    }
    if (!types.exec()) {
        SetError(error, types.lastError().text());
        return false;
    }
    while (types.next()) {
        typeOfSheet.emplace(types.value(0).toInt(), types.value(1).toInt());
    }

    QSqlQuery descriptions(store_->database());
    descriptions.setForwardOnly(true);
    if (!descriptions.exec(
            QStringLiteral("SELECT AA, EntypoDescr FROM EntosAS ORDER BY EntypoDescr"))) {
        SetError(error, descriptions.lastError().text());
        return false;
    }
    entries_.reserve(typeOfSheet.size());
    while (descriptions.next()) {
        const int aa = descriptions.value(0).toInt();
        const auto type = typeOfSheet.find(aa);
        if (type == typeOfSheet.end()) {
            continue;
        }
        Entry entry;
        entry.aa = aa;
        entry.entType = type->second;
        entry.description = descriptions.value(1).toString();
        entry.key = owners::FoldForSearch(entry.description);
        entries_.push_back(std::move(entry));
    }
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
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), wanted,
        [](const Entry& entry, const QString& key) { return QString::compare(entry.key, key) < 0; });
    if (found == entries_.end()) {
        return static_cast<int>(entries_.size()) - 1;
    }
    return static_cast<int>(found - entries_.begin());
}

int SavedSheetListModel::rowOfSheet(int aa) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [aa](const Entry& entry) { return entry.aa == aa; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

bool SavedSheetListModel::readRow(int row, sheets::SheetRecord& record, QString* error) const {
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
    const auto store = data::TfiFiles().openSheetStoreForWriting(error);
    return store && DeleteSheet(store->database(), entType, aa, error);
}

bool LoadStoredSheet(int entType, int aa, sheets::SheetRecord& record, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    return store && ReadSheet(store->database(), aa, entType, record, error);
}

}  // namespace korvel::lists
