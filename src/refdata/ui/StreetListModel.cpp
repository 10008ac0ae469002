/*
 * Holds one municipality's streets as a three-column table for views and finds the nearest stored
 * name by binary search. Free helpers add and strip the block mark that follows purely numeric
 * names, and decide which characters a street search accepts.
 */
#include "refdata/ui/StreetListModel.h"

#include "refdata/NameEncoding.h"

#include <algorithm>

namespace korvel::refdata {
namespace {

const QString kBlockMark = QStringLiteral(" (Ο.Τ.)");

}  // namespace

QString DisplayedStreetName(const QString& storedName) {
    const QString name = DecodeName(storedName);
    bool number = false;
    // A name that parses entirely as an integer once trimmed, such as "  124 ", counts as a block
    // and gets the mark. The untrimmed decoded name is what gets returned.
    name.trimmed().toLongLong(&number);
    return number ? name + kBlockMark : name;
}

QString WithoutBlockMark(const QString& shownName) {
    QString name = shownName;
    name.remove(kBlockMark);
    return name.trimmed();
}

bool IsStreetSearchCharacter(QChar c) {
    return c == u' ' || c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'Α' && c <= u'Ω');
}

StreetListModel::StreetListModel(QObject* parent) : QAbstractTableModel(parent) {}

void StreetListModel::setRows(std::vector<StreetRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int StreetListModel::nearestMatch(const QString& storedText) const {
    if (rows_.empty()) {
        return -1;
    }
    // lower_bound needs rows_ to be sorted ascending by storedName, as QString compares them.
    // setRows does not sort, so callers must pass the rows already in that order.
    const auto found = std::lower_bound(
        rows_.begin(), rows_.end(), storedText,
        [](const StreetRow& row, const QString& text) { return row.storedName < text; });
    // With rows "A" and "C" and the text "D", no row is not lower, so the last row (1) is returned
    // instead of -1.
    if (found == rows_.end()) {
        return static_cast<int>(rows_.size()) - 1;
    }
    return static_cast<int>(found - rows_.begin());
}

int StreetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StreetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant StreetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    // street() does not check bounds; a valid index from a view is always below rowCount.
    const StreetRow& row = street(index.row());
    switch (index.column()) {
        case kMunicipalityColumn:
            return row.municipalityCode;
        case kNameColumn:
            return DisplayedStreetName(row.storedName);
        case kRoadCodeColumn:
            return row.roadCode;
        default:
            return {};
    }
}

QVariant StreetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
            case kMunicipalityColumn:
                return QStringLiteral("F1");
            case kNameColumn:
                return QStringLiteral("Περιγραφή Δρόμου");
            case kRoadCodeColumn:
                return QStringLiteral("F3");
            default:
                break;
        }
    }
    return {};
}

}  // namespace korvel::refdata
