/*
 * Reads owners from the Contacts table and one owner's worksheets from the EntosAS table, and
 * serves each list to a read-only grid model. Each read opens its own reading connection through
 * TfiFiles and clears its output first. A missing table file counts as an empty list, so a fresh
 * install shows empty grids rather than errors. Each model replaces its whole contents inside a
 * model reset. OwnerSheetsModel is loaded per owner with a tax number, such as one taken from
 * PropertyOwnersModel.
 */
#include "lists/OwnerProperties.h"

#include "data/DataModules.h"
#include "owners/OwnerListModel.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace korvel::lists {
namespace {

// Lets every reader accept a null error pointer, in which case the message is dropped.
void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// Relies on the column order Code, AFM, BigName, Name, which both owner queries below select.
PropertyOwner OwnerOf(const QSqlQuery& query) {
    return {query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString()};
}

}  // namespace

bool ReadPropertyOwners(std::vector<PropertyOwner>* owners, QString* error) {
    // Cleared before anything else, so a failure or a missing register leaves an empty list, never
    // the previous one; a missing register still returns true.
    owners->clear();
    if (!data::TfiFiles::OwnerRegisterExists()) {
        return true;
    }
    const auto connection = data::TfiFiles().openOwnerRegisterForReading(error);
    if (!connection) {
        return false;
    }
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    // No ORDER BY here: the order is set below on the FoldForSearch forms of the names.
    if (!query.exec(QStringLiteral("SELECT Code, AFM, BigName, Name FROM Contacts"))) {
        SetError(error, query.lastError().text());
        return false;
    }
    // Each row keeps its folded surname and first name beside the owner, so folding runs once per
    // row rather than once per comparison during the sort.
    struct Keyed {
        PropertyOwner owner;
        QString bigName;
        QString name;
    };
    std::vector<Keyed> keyed;
    while (query.next()) {
        PropertyOwner owner = OwnerOf(query);
        keyed.push_back({owner, owners::FoldForSearch(owner.bigName),
                         owners::FoldForSearch(owner.name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (const int byBigName = QString::compare(a.bigName, b.bigName); byBigName != 0) {
            return byBigName < 0;
        }
        if (const int byName = QString::compare(a.name, b.name); byName != 0) {
            return byName < 0;
        }
        // Equal folded names fall back to the code, which keeps the order fixed for owners whose
        // names fold alike.
        return a.owner.code < b.owner.code;
    });
    owners->reserve(keyed.size());
    for (Keyed& entry : keyed) {
        owners->push_back(std::move(entry.owner));
    }
    return true;
}

// False covers no register, no matching row and failures alike; the first two leave `error`
// unchanged.
bool FindOwnerByAfm(const QString& afm, PropertyOwner* owner, QString* error) {
    if (!data::TfiFiles::OwnerRegisterExists()) {
        return false;
    }
    const auto connection = data::TfiFiles().openOwnerRegisterForReading(error);
    if (!connection) {
        return false;
    }
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    // The tax number is bound, not pasted into the SQL; ORDER BY Code with LIMIT 1 picks the
    // lowest code when several owners share it.
    query.prepare(QStringLiteral(
        "SELECT Code, AFM, BigName, Name FROM Contacts WHERE AFM = :afm ORDER BY Code LIMIT 1"));
    query.bindValue(QStringLiteral(":afm"), afm);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    if (!query.next()) {
        return false;
    }
    *owner = OwnerOf(query);
    return true;
}

bool ReadOwnerSheets(const QString& afm, std::vector<OwnerSheet>* sheets, QString* error) {
    // Cleared first, as in ReadPropertyOwners; a missing store gives true with no sheets.
    sheets->clear();
    if (!data::TfiFiles::SheetStoreExists()) {
        return true;
    }
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return false;
    }
    QSqlQuery query(store->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT EntType, AA, EntypoDescr, AntikeimenikiAxia, KyriosForosEnfia,"
        " ForologiteaAxiaEnfia FROM EntosAS WHERE IdioktitisAFM = :afm ORDER BY EntType, AA"));
    query.bindValue(QStringLiteral(":afm"), afm);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    while (query.next()) {
        // The three amounts are kept as the stored texts; StatementAmount turns them into numbers
        // when a statement is written.
        sheets->push_back({query.value(0).toInt(), query.value(1).toInt(),
                           query.value(2).toString(), query.value(3).toString(),
                           query.value(4).toString(), query.value(5).toString()});
    }
    return true;
}

PropertyOwnersModel::PropertyOwnersModel(QObject* parent) : QAbstractTableModel(parent) {}

bool PropertyOwnersModel::load(QString* error) {
    // The reset brackets the read because ReadPropertyOwners clears and refills owners_, and views
    // must not read the vector while it changes; after a failed read the grid is empty.
    beginResetModel();
    const bool read = ReadPropertyOwners(&owners_, error);
    endResetModel();
    return read;
}

int PropertyOwnersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(owners_.size());
}

int PropertyOwnersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PropertyOwnersModel::data(const QModelIndex& index, int role) const {
    // Rows past the end are refused before ownerAt, whose at() would throw; only display and edit
    // roles carry text.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    const PropertyOwner& owner = ownerAt(index.row());
    switch (index.column()) {
        case ColumnAFM: return owner.afm;
        case ColumnBigName: return owner.bigName;
        case ColumnName: return owner.name;
        default: return QVariant();
    }
}

QVariant PropertyOwnersModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
    // Vertical headers and other roles go to the base class, which numbers the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ColumnAFM: return QStringLiteral("Α.Φ.Μ.");
        case ColumnBigName: return QStringLiteral("Επώνυμο / ία");
        case ColumnName: return QStringLiteral("Όνομα");
        default: return QVariant();
    }
}

OwnerSheetsModel::OwnerSheetsModel(QObject* parent) : QAbstractTableModel(parent) {}

bool OwnerSheetsModel::load(const QString& afm, QString* error) {
    beginResetModel();
    // afm_ is set before the read, so it names the requested owner even when the read fails and
    // the list is empty.
    afm_ = afm;
    const bool read = ReadOwnerSheets(afm, &sheets_, error);
    endResetModel();
    return read;
}

void OwnerSheetsModel::clear() {
    beginResetModel();
    afm_.clear();
    sheets_.clear();
    endResetModel();
}

int OwnerSheetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sheets_.size());
}

int OwnerSheetsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OwnerSheetsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    // Alignment is answered before the role filter, for every column: the description left, the
    // three amount texts right so their digits line up.
    if (role == Qt::TextAlignmentRole) {
        return index.column() == ColumnEntypoDescr
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QVariant();
    }
    const OwnerSheet& sheet = sheetAt(index.row());
    switch (index.column()) {
        case ColumnEntypoDescr: return sheet.entypoDescr;
        case ColumnAntikeimenikiAxia: return sheet.antikeimenikiAxia;
        case ColumnKyriosForosEnfia: return sheet.kyriosForosEnfia;
        case ColumnForologiteaAxiaEnfia: return sheet.forologiteaAxiaEnfia;
        default: return QVariant();
    }
}

QVariant OwnerSheetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ColumnEntypoDescr: return QStringLiteral("Περιγραφή");
        case ColumnAntikeimenikiAxia: return QStringLiteral("Αντικειμενική");
        case ColumnKyriosForosEnfia: return QStringLiteral("Κύριος Φόρος");
        case ColumnForologiteaAxiaEnfia: return QStringLiteral("Φορολογητέα");
        default: return QVariant();
    }
}

}  // namespace korvel::lists
