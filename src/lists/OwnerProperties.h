#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The properties by owner: the owners of the register and, for one owner, the saved worksheets
// whose owner tax number is the owner's, with their three result amounts.
namespace korvel::lists {

struct PropertyOwner {
    int code = 0;
    QString afm;
    QString bigName;
    QString name;
};

// A saved worksheet of an owner, with the result amounts as the store keeps their texts
// ("123.456,78 €").
struct OwnerSheet {
    int entType = 0;
    int aa = 0;
    QString entypoDescr;
    QString antikeimenikiAxia;
    QString kyriosForosEnfia;
    QString forologiteaAxiaEnfia;
};

// Every owner of the register (deleted ones too, so that their saved sheets stay reachable), by
// surname or company name and then first name, compared without regard to case or accents.
// A missing register gives none; false with `error` when it cannot be read.
bool ReadPropertyOwners(std::vector<PropertyOwner>* owners, QString* error = nullptr);

// The first owner of the register with this tax number (the lowest code); false when none.
bool FindOwnerByAfm(const QString& afm, PropertyOwner* owner, QString* error = nullptr);

// The saved worksheets whose owner tax number is `afm`, in the store's key order (sheet type,
// then number). The tax number is a bound value, so any text, quotes included, only ever
// matches itself. A missing store gives none; false with `error` when it cannot be read.
bool ReadOwnerSheets(const QString& afm, std::vector<OwnerSheet>* sheets,
                     QString* error = nullptr);

// The owners grid: tax number, surname or company name, first name.
class PropertyOwnersModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnAFM, ColumnBigName, ColumnName, ColumnCount };

    explicit PropertyOwnersModel(QObject* parent = nullptr);

    bool load(QString* error = nullptr);
    const PropertyOwner& ownerAt(int row) const { return owners_.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<PropertyOwner> owners_;
};

// The sheets grid of one owner: description and the three amounts, right-aligned.
class OwnerSheetsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColumnEntypoDescr,
        ColumnAntikeimenikiAxia,
        ColumnKyriosForosEnfia,
        ColumnForologiteaAxiaEnfia,
        ColumnCount
    };

    explicit OwnerSheetsModel(QObject* parent = nullptr);

    // Lists the sheets of the owner with this tax number.
    bool load(const QString& afm, QString* error = nullptr);
    // Lists nothing.
    void clear();
    const QString& afm() const { return afm_; }
    const OwnerSheet& sheetAt(int row) const { return sheets_.at(static_cast<size_t>(row)); }
    const std::vector<OwnerSheet>& sheets() const { return sheets_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString afm_;
    std::vector<OwnerSheet> sheets_;
};

}  // namespace korvel::lists
