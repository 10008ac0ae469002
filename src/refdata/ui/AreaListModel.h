#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QString>

#include <array>
#include <vector>

namespace korvel::refdata {

// One area of the list: its code and the names of region, regional unit, municipality,
// municipal/local community and settlement.
struct AreaListRow {
    int asCode = 0;
    std::array<QString, 5> names{};
};

// Where a search found its text: the grid column, the zero-based offset and the length.
struct AreaSearchHit {
    int row = -1;
    int column = 0;
    int offset = 0;
    int length = 0;
};

// The rows of the area list as the grid shows them: the hidden code, the five names and the
// hidden search-hit marker ("column;offset;length"), with the searched cell in bold blue.
class AreaListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCodeColumn = 0;
    static constexpr int kRegionColumn = 1;
    static constexpr int kRegionalUnitColumn = 2;
    static constexpr int kMunicipalityColumn = 3;
    static constexpr int kCommunityColumn = 4;
    static constexpr int kSettlementColumn = 5;
    static constexpr int kMarkerColumn = 6;
    static constexpr int kColumnCount = 7;

    explicit AreaListModel(QObject* parent = nullptr);

    void setRows(std::vector<AreaListRow> rows);
    const AreaListRow& area(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Sorts the leading rows whose cell in `column` is not empty, ascending, comparing texts
    // without regard to case by the system's locale; rows of equal text keep their order.
    void sortRowsByColumn(int column);

    // The first row, from `startRow` forward (or backward down to the first row), one of whose
    // `columns` holds `text`, the columns tried in the order given; the hit, or row −1.
    AreaSearchHit search(const QString& text, const QList<int>& columns, int startRow,
                         bool forward) const;
    // Clears every row's marker and marks the hit's cell.
    void markHit(const AreaSearchHit& hit);

    // The fonts of the grid: data cells, and the cell a search found.
    static QFont CellFont();
    static QFont HitFont();

private:
    std::vector<AreaListRow> rows_;
    std::vector<QString> markers_;
    int markedRow_ = -1;
    QFont cellFont_;
    QFont hitFont_;
};

}  // namespace korvel::refdata
