/*
 * Holds the active owners of the register as a Qt table model, sorted by a folded key of the
 * chosen index column. load reads the register through ReadOwners, and setOwners keeps only the
 * active rows. sortEntries builds each entry's key with FoldForSearch and sorts by that key,
 * breaking ties by code. nearestRow binary-searches the folded search text in that same order, so
 * the keys must be rebuilt whenever the index or the rows change; setIndex and setOwners both
 * rebuild them inside a model reset.
 */
#include "owners/OwnerListModel.h"

#include "data/DataModules.h"
#include "owners/OwnerRegister.h"

#include <algorithm>

namespace korvel::owners {

QString OwnerListIndexName(OwnerListIndex index) {
    return index == OwnerListIndex::ByAFM ? QStringLiteral("AFMIdx")
                                          : QStringLiteral("BigNameIdx");
}

// Upper-casing first turns lower-case accented letters into accented capitals, which the switch
// then maps to plain capitals, so "Άννα" becomes "ΆΝΝΑ" and then "ΑΝΝΑ".
QString FoldForSearch(const QString& text) {
    QString folded = text.toUpper();
    for (QChar& c : folded) {
        switch (c.unicode()) {
            case 0x0386: c = QChar(0x0391); break;  // Ά
            case 0x0388: c = QChar(0x0395); break;  // Έ
            case 0x0389: c = QChar(0x0397); break;  // Ή
            case 0x038A: case 0x03AA: c = QChar(0x0399); break;  // Ί Ϊ
            case 0x038C: c = QChar(0x039F); break;  // Ό
            case 0x038E: case 0x03AB: c = QChar(0x03A5); break;  // Ύ Ϋ
            case 0x038F: c = QChar(0x03A9); break;  // Ώ
            default: break;
        }
    }
    return folded;
}

OwnerListModel::OwnerListModel(QObject* parent) : QAbstractTableModel(parent) {}

bool OwnerListModel::load(QString* error) {
    std::vector<OwnerRecord> owners;
    // When the register file does not exist, owners stays empty and the load still succeeds.
    if (data::TfiFiles::OwnerRegisterExists()) {
        auto connection = data::TfiFiles().openOwnerRegisterForReading(error);
        if (!connection) {
            setOwners({});
            return false;
        }
        QString readError;
        owners = ReadOwners(connection->database(), OwnerFilter::ActiveOnly, &readError);
        // ReadOwners reports failure only through its error text, so a non-empty text is what
        // tells a failed read from an empty register.
        if (!readError.isEmpty()) {
            if (error != nullptr) {
                *error = readError;
            }
            // The list is emptied on failure instead of keeping rows from an earlier load.
            setOwners({});
            return false;
        }
    }
    setOwners(std::move(owners));
    return true;
}

void OwnerListModel::setOwners(std::vector<OwnerRecord> owners) {
    beginResetModel();
    entries_.clear();
    entries_.reserve(owners.size());
    for (OwnerRecord& owner : owners) {
        // load already reads only active owners, but setOwners is public, so rows given to it
        // directly are filtered again here.
        if (owner.isActive == 1) {
            entries_.push_back({std::move(owner), QString()});
        }
    }
    sortEntries();
    endResetModel();
}

void OwnerListModel::setIndex(OwnerListIndex index) {
    // Choosing the same index causes no reset, so the view keeps its current row.
    if (index == index_) {
        return;
    }
    beginResetModel();
    index_ = index;
    sortEntries();
    endResetModel();
}

void OwnerListModel::sortEntries() {
    for (Entry& entry : entries_) {
        // The keys are rebuilt from the current index on every sort, so they always match the
        // order being used.
        entry.key = FoldForSearch(index_ == OwnerListIndex::ByAFM ? entry.owner.afm
                                                                  : entry.owner.bigName);
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        const int byKey = QString::compare(a.key, b.key);
        // Ties on the folded key go by code, so owners with the same surname always appear in the
        // same order.
        return byKey != 0 ? byKey < 0 : a.owner.code < b.owner.code;
    });
}

int OwnerListModel::nearestRow(const QString& text) const {
    if (entries_.empty()) {
        return -1;
    }
    const QString wanted = FoldForSearch(text);
    // lower_bound needs the same order as the sort above. With keys "ΑΛΦΑ", "ΒΗΤΑ", "ΓΑΜΑ", the
    // text "βη" folds to "ΒΗ" and lands on row 1, while "Ω" comes after every key and gives the
    // last row, 2.
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), wanted,
        [](const Entry& entry, const QString& key) { return QString::compare(entry.key, key) < 0; });
    if (found == entries_.end()) {
        return static_cast<int>(entries_.size()) - 1;
    }
    return static_cast<int>(found - entries_.begin());
}

int OwnerListModel::rowOfCode(int code) const {
    // A linear scan, because code is not the sort key.
    for (size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].owner.code == code) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void OwnerListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

int OwnerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int OwnerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OwnerListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end and roles other than display and edit give an empty value.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    const OwnerRecord& owner = ownerAt(index.row());
    switch (index.column()) {
        case ColumnAFM: return owner.afm;
        case ColumnBigName: return owner.bigName;
        case ColumnName: return owner.name;
        case ColumnFBigName: return owner.fBigName;
        case ColumnFName: return owner.fName;
        case ColumnHPhone: return owner.hPhone;
        case ColumnMobilePhone: return owner.mobilePhone;
        case ColumnEmail: return owner.email;
        case ColumnFax: return owner.fax;
        case ColumnCustType: return owner.custType;
        case ColumnCode: return owner.code;
        default: return QVariant();
    }
}

QVariant OwnerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ColumnAFM: return QStringLiteral("Α.Φ.Μ.");
        case ColumnBigName: return QStringLiteral("Επώνυμο - ία");
        case ColumnName: return QStringLiteral("Όνομα");
        case ColumnFBigName: return QStringLiteral("Επώνυμο Πατέρα");
        case ColumnFName: return QStringLiteral("Όνομα Πατέρα");
        case ColumnHPhone: return QStringLiteral("Τηλέφωνο");
        case ColumnMobilePhone: return QStringLiteral("Κινητό");
        case ColumnEmail: return QStringLiteral("E-mail");
        case ColumnFax: return QStringLiteral("Fax");
        case ColumnCustType: return QStringLiteral("Ιδιότητα");
        case ColumnCode: return QStringLiteral("Κωδικός");
        default: return QVariant();
    }
}

}  // namespace korvel::owners
