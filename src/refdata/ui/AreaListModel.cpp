/*
 * Keeps the area list rows with a parallel vector of marker strings, one per row, and serves them
 * to a Qt view as a seven-column table. setRows replaces both vectors and drops any mark.
 * sortRowsByColumn reorders rows and markers together and carries the marked row to its new
 * position. search walks the cells from a start row and returns the first match, which markHit
 * stores on that row as "column;offset;length". data reads the marker's first field to paint that
 * one cell in the hit font and blue, and every other cell in the plain font and black.
 */
#include "refdata/ui/AreaListModel.h"

#include <QCollator>
#include <QColor>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace korvel::refdata {
namespace {

// Indexed by column, so the hidden code and marker columns get empty captions.
const char* const kHeaders[AreaListModel::kColumnCount] = {
    "", "Περιφέρεια", "Περιφερειακή ενότητα", "Δήμος", "Δημοτική/Τοπική Κοινότητα ", "Οικισμός",
    ""};

}  // namespace

// The fonts belong to the model, not to statics: a font must not outlive the application object.
AreaListModel::AreaListModel(QObject* parent)
    : QAbstractTableModel(parent), cellFont_(CellFont()), hitFont_(HitFont()) {}

// A full reset, not row inserts, because rows and markers are replaced together; markers get one
// empty entry per row so cellText and data can index both vectors with the same row.
void AreaListModel::setRows(std::vector<AreaListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    markers_.assign(rows_.size(), QString());
    markedRow_ = -1;
    endResetModel();
}

// Column 0 gives the code, column 6 the marker, and columns 1 to 5 map to names[0] to names[4], so
// column 3 (municipality) reads names[2]; row and column are not range-checked and must be valid.
QString AreaListModel::cellText(int row, int column) const {
    const AreaListRow& area = rows_[static_cast<std::size_t>(row)];
    if (column == kCodeColumn) {
        return QString::number(area.asCode);
    }
    if (column == kMarkerColumn) {
        return markers_[static_cast<std::size_t>(row)];
    }
    return area.names[static_cast<std::size_t>(column - 1)];
}

// A table model has no child rows or columns, so any valid parent gets 0.
int AreaListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AreaListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QFont AreaListModel::CellFont() {
    QFont font;
    font.setPointSize(8);
    return font;
}

QFont AreaListModel::HitFont() {
    QFont font;
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

QVariant AreaListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // A cell is the hit only on the marked row and only when the marker's first ';' field equals
    // its column; for marker "3;4;5" only column 3 is drawn bold and blue, and offset and length
    // are not used here.
    const bool hit = index.row() == markedRow_ &&
                     markers_[static_cast<std::size_t>(index.row())].section(u';', 0, 0) ==
                         QString::number(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return cellText(index.row(), index.column());
        case Qt::FontRole:
            return hit ? hitFont_ : cellFont_;
        case Qt::ForegroundRole:
            return hit ? QColor(Qt::blue) : QColor(Qt::black);
        default:
            return {};
    }
}

QVariant AreaListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers in 0..6 have data; vertical headers and out-of-range sections return
    // an empty variant.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromUtf8(kHeaders[section]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

void AreaListModel::sortRowsByColumn(int column) {
    // Only the name columns 1 to 5 can be sorted; the code and marker columns are ignored.
    if (column <= kCodeColumn || column >= kMarkerColumn) {
        return;
    }
    const auto nameIndex = static_cast<std::size_t>(column - 1);
    std::size_t count = 0;
    // Counts the leading run of rows whose cell is non-empty; the first empty cell ends the sort
    // range, and that row and every later one keep their places.
    while (count < rows_.size() && !rows_[count].names[nameIndex].isEmpty()) {
        ++count;
    }
    QCollator collator{QLocale::system()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One collation key per row, computed once, so the comparisons below do not collate the texts
    // again.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (std::size_t row = 0; row < count; ++row) {
        keys.push_back(collator.sortKey(rows_[row].names[nameIndex]));
    }
    // Sorting an index permutation, not the rows, lets rows and markers be moved together
    // afterwards; stable_sort keeps rows with equal text in their old order.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        return keys[left].compare(keys[right]) < 0;
    });

    beginResetModel();
    std::vector<AreaListRow> sorted;
    std::vector<QString> sortedMarkers;
    sorted.reserve(rows_.size());
    sortedMarkers.reserve(rows_.size());
    // The mark follows its row: if old row 4 lands at position 1, markedRow_ becomes 1; a marked
    // row past the sorted run keeps its index, and -1 stays -1.
    int newMarkedRow = -1;
    for (std::size_t position = 0; position < count; ++position) {
        if (static_cast<int>(order[position]) == markedRow_) {
            newMarkedRow = static_cast<int>(position);
        }
        sorted.push_back(std::move(rows_[order[position]]));
        sortedMarkers.push_back(std::move(markers_[order[position]]));
    }
    for (std::size_t row = count; row < rows_.size(); ++row) {
        if (static_cast<int>(row) == markedRow_) {
            newMarkedRow = static_cast<int>(row);
        }
        sorted.push_back(std::move(rows_[row]));
        sortedMarkers.push_back(std::move(markers_[row]));
    }
    rows_ = std::move(sorted);
    markers_ = std::move(sortedMarkers);
    markedRow_ = newMarkedRow;
    endResetModel();
}

AreaSearchHit AreaListModel::search(const QString& text, const QList<int>& columns, int startRow,
                                    bool forward) const {
    AreaSearchHit hit;
    if (text.isEmpty()) {
        return hit;
    }
    const int count = rowCount();
    const int step = forward ? 1 : -1;
    // Walks rows until the index leaves 0..count-1, so a startRow out of range finds nothing;
    // within a row the columns are tried in the order given, and the first case-sensitive match
    // wins.
    for (int row = startRow; row >= 0 && row < count; row += step) {
        for (int column : columns) {
            const qsizetype offset = cellText(row, column).indexOf(text, 0, Qt::CaseSensitive);
            if (offset >= 0) {
                hit.row = row;
                hit.column = column;
                hit.offset = static_cast<int>(offset);
                hit.length = static_cast<int>(text.size());
                return hit;
            }
        }
    }
    return hit;
}

// Only one row carries a marker: the old one is cleared and repainted first, and a hit with row -1
// only clears.
void AreaListModel::markHit(const AreaSearchHit& hit) {
    if (markedRow_ >= 0) {
        markers_[static_cast<std::size_t>(markedRow_)].clear();
        Q_EMIT dataChanged(index(markedRow_, 0), index(markedRow_, kColumnCount - 1));
    }
    markedRow_ = hit.row;
    if (hit.row >= 0) {
        markers_[static_cast<std::size_t>(hit.row)] =
            QStringLiteral("%1;%2;%3").arg(hit.column).arg(hit.offset).arg(hit.length);
        Q_EMIT dataChanged(index(hit.row, 0), index(hit.row, kColumnCount - 1));
    }
}

}  // namespace korvel::refdata
