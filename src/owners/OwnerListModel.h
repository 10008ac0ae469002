#pragma once

#include "owners/OwnerRecord.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace korvel::owners {

// The two orders of the owner list: by tax number (index "AFMIdx") or by surname or company
// name (index "BigNameIdx").
enum class OwnerListIndex { ByAFM, ByBigName };
QString OwnerListIndexName(OwnerListIndex index);

// The owners of the register in the order of the chosen index, with the nearest-match search of
// the list's quick search. Deleted owners (IsActive 0) are not listed.
class OwnerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColumnAFM,
        ColumnBigName,
        ColumnName,
        ColumnFBigName,
        ColumnFName,
        ColumnHPhone,
        ColumnMobilePhone,
        ColumnEmail,
        ColumnFax,
        ColumnCustType,
        ColumnCode,
        ColumnCount
    };

    explicit OwnerListModel(QObject* parent = nullptr);

    // Reads the active owners of the register file; false with `error` when it cannot be read
    // (a missing register lists nothing and is not an error).
    bool load(QString* error = nullptr);
    // Lists the given owners (the active ones among them).
    void setOwners(std::vector<OwnerRecord> owners);

    OwnerListIndex index() const { return index_; }
    void setIndex(OwnerListIndex index);

    // The first row at or after `text` in the order of the index, compared without regard to
    // case or Greek accents; the last row when every key comes before it; -1 when empty.
    int nearestRow(const QString& text) const;

    const OwnerRecord& ownerAt(int row) const { return entries_[static_cast<size_t>(row)].owner; }
    int rowOfCode(int code) const;
    // Takes a deleted owner out of the list.
    void removeRowAt(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    using QAbstractTableModel::index;

private:
    struct Entry {
        OwnerRecord owner;
        QString key;  // the index column folded for comparison
    };
    void sortEntries();

    std::vector<Entry> entries_;
    OwnerListIndex index_ = OwnerListIndex::ByAFM;
};

// A text folded for the quick search: capitals without accents or diaeresis, final sigma as Σ.
QString FoldForSearch(const QString& text);

}  // namespace korvel::owners
