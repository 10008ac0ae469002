#pragma once

#include "data/SqlConnection.h"
#include "sheets/SheetRecord.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

// The saved-sheet list: the sheets of the store in the order of their descriptions (the store's
// description index), optionally of one sheet type only, with the quick search that moves to the
// first description at or after the typed letters. Only the type, number and description of each
// row are held; a row's whole record is read from the store when it becomes current, so the list
// stays quick on a store of many thousands of sheets.
namespace korvel::lists {

class SavedSheetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnEntypoDescr, ColumnEntType, ColumnCount };

    explicit SavedSheetListModel(QObject* parent = nullptr);
    ~SavedSheetListModel() override;

    // Opens the sheet store of the working folder and lists its sheets, of type `entType` only
    // when it is 1..5. The store stays open while the model lives. False with `error` when the
    // store cannot be read; a missing store lists nothing and `error` stays empty.
    bool open(int entType = 0, QString* error = nullptr);
    bool isOpen() const { return store_ != nullptr; }
    int typeFilter() const { return typeFilter_; }

    // The first row whose description comes at or after `text` in the list's order (compared
    // without regard to case or accents); the last row when every description comes before it;
    // -1 when the list is empty.
    int nearestRow(const QString& text) const;
    int rowOfSheet(int aa) const;

    int aaAt(int row) const { return entries_.at(static_cast<size_t>(row)).aa; }
    int entTypeAt(int row) const { return entries_.at(static_cast<size_t>(row)).entType; }
    const QString& descriptionAt(int row) const {
        return entries_.at(static_cast<size_t>(row)).description;
    }

    // Reads the sheet of the row from the store into the record (with the owner refreshed from
    // the register); false when the row is gone or the store failed (`error` says why then).
    bool readRow(int row, sheets::SheetRecord& record, QString* error = nullptr) const;

    // Deletes the sheet of the row from the store and from the list; false with `error` when
    // the store refused.
    bool deleteRow(int row, QString* error = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        int aa = 0;
        int entType = 0;
        QString description;
        QString key;  // the description folded for ordering and search
    };

    bool readEntries(QString* error);

    std::unique_ptr<data::SqlConnection> store_;
    std::vector<Entry> entries_;
    int typeFilter_ = 0;
};

// Deletes the saved sheet (EntType, AA) from the store of the working folder; false when there
// was no such row, or the store refused (`error` says why then).
bool DeleteStoredSheet(int entType, int aa, QString* error = nullptr);

// Reads the saved sheet (EntType, AA) into the record; false when there is no such row.
bool LoadStoredSheet(int entType, int aa, sheets::SheetRecord& record, QString* error = nullptr);

}  // namespace korvel::lists
