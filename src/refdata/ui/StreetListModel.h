#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace korvel::refdata {

// One street of a municipality's street table: F1, the name as stored (F2) and the road code (F3).
struct StreetRow {
    int municipalityCode = 0;
    QString storedName;
    int roadCode = 0;
};

// The streets of one municipality in the order of their stored names, the name column shown
// decoded, with " (Ο.Τ.)" after a name that is a whole number (a city block itself).
class StreetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMunicipalityColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kRoadCodeColumn = 2;

    explicit StreetListModel(QObject* parent = nullptr);

    void setRows(std::vector<StreetRow> rows);
    const StreetRow& street(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // The first street whose stored name is not lower than `storedText` (the last one when all
    // are lower); −1 when the list is empty.
    int nearestMatch(const QString& storedText) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<StreetRow> rows_;
};

// A street name as the lists show it: decoded, with " (Ο.Τ.)" when the trimmed name is a whole
// number.
QString DisplayedStreetName(const QString& storedName);
// The name typed or shown, without " (Ο.Τ.)" and trimmed.
QString WithoutBlockMark(const QString& shownName);
// The characters a street search accepts after the key filter: the blank, ".", the digits and
// the Greek capitals Α to Ω.
bool IsStreetSearchCharacter(QChar c);

}  // namespace korvel::refdata
