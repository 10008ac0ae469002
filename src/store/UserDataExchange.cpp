/*
 * Copies the owner register (Contacts) and the sheet store (EntosAS) to and from a text of one
 * JSON object per line. The first line is a header with the format name, the version and the owner
 * and sheet counts, and each later line holds one owner or one sheet. Export reads both tables in
 * key order and never writes more rows than the header announced. Import parses and checks every
 * line into memory first and throws DamagedLine on the first bad one, so nothing is written. It
 * then either checks that the tables are empty or empties them, and inserts every row in one
 * transaction. In file mode the register is attached to the store's connection; on the server the
 * sheet numbering is reset and statistics refreshed.
 */
#include "store/UserDataExchange.h"

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"

#include <QHash>
#include <QSet>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace korvel::store {
namespace {

// Import accepts a copy only when its header has exactly this name and this version.
const QString kFormatName = QStringLiteral("korvel-userdata");
constexpr int kFormatVersion = 1;

// The sheet-store columns a copy carries, with the room the worksheets give each text.
struct SheetTextColumn {
    const char* name;
    int room;
};
// The order here is the order of the text columns in the sheet insert after EntType and AA, so
// ReadSheetLine's values line up with it; room is the longest text import accepts.
const SheetTextColumn kSheetTextColumns[] = {
    {"EntypoDescr", 50},       {"IdioktitisAFM", 12},        {"IdioktitisName", 40},
    {"AntikeimenikiAxia", 15}, {"ForologiteaAxiaEnfia", 15}, {"KyriosForosEnfia", 15},
    {"CalcDate", 10},
};

// Null stays JSON null, integer types become numbers, and byte arrays (the Details image) become
// base64 text, which ReadSheetLine decodes back. Every other type is written as its text form.
QJsonValue JsonOf(const QVariant& value) {
    if (value.isNull()) {
        return QJsonValue(QJsonValue::Null);
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return QJsonValue(value.toLongLong());
        case QMetaType::Double:
            return QJsonValue(value.toDouble());
        case QMetaType::QByteArray:
            return QJsonValue(QString::fromLatin1(value.toByteArray().toBase64()));
        default:
            return QJsonValue(value.toString());
    }
}

// Compact output keeps each object on one line, and the newline ends it. A short write fails with
// the device's own error text.
bool WriteLine(QIODevice& output, const QJsonObject& object, QString* error) {
    QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    line.append('\n');
    if (output.write(line) != line.size()) {
        *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αντιγράφου: %1")
                     .arg(output.errorString());
        return false;
    }
    return true;
}

// An absent connection or a failed query counts as 0 rows, so a missing store adds nothing to a
// header or a total.
qint64 CountRows(data::SqlConnection* connection, const QString& table) {
    if (connection == nullptr) {
        return 0;
    }
    QSqlQuery query(connection->database());
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

// A register column as the register's own layout defines it.
struct OwnerColumn {
    QString name;
    bool integer = false;
    int room = 0;  // longest text accepted; 0 for integers
};

// The register's columns, read from the layout itself, so that a copy follows the table.
std::vector<OwnerColumn> RegisterColumns() {
    std::vector<OwnerColumn> columns;
    data::SqlConnection scratch(QStringLiteral(":memory:"));
    if (!scratch.isOpen() || !data::CreateOwnerRegisterSchema(scratch.database())) {
        return columns;
    }
    QSqlQuery query(scratch.database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(Contacts)"))) {
        return columns;
    }
    while (query.next()) {
        OwnerColumn column;
        column.name = query.value(1).toString();
        // Only a declared type of INTEGER, in any case, counts as a whole number; every other
        // column is checked as text.
        column.integer = query.value(2).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        // The owner form takes at most 40 characters in a field; the register keeps no more.
        column.room = column.integer ? 0 : 40;
        columns.push_back(column);
    }
    return columns;
}

// One line refused: why, in words the user reads after "Η γραμμή N ...".
class DamagedLine : public std::runtime_error {
public:
    // The reason goes through the standard what() text and back as UTF-8, so Greek text survives
    // the round trip.
    explicit DamagedLine(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// JSON numbers arrive as doubles. Strings, fractions and magnitudes above 9e15 are refused, a
// bound kept under 2^53, so that every accepted value is exact: 12.0 gives 12, while 12.5 or "12"
// are refused.
qint64 WholeNumber(const QJsonValue& value, const QString& name) {
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || std::fabs(number) > 9.0e15) {
        throw DamagedLine(QStringLiteral("το πεδίο \"%1\" πρέπει να είναι ακέραιος αριθμός")
                              .arg(name));
    }
    return static_cast<qint64>(number);
}

// A room of 0 means no length check. Length is counted in QString units.
QString Text(const QJsonValue& value, const QString& name, int room) {
    if (!value.isString()) {
        throw DamagedLine(QStringLiteral("το πεδίο \"%1\" πρέπει να είναι κείμενο").arg(name));
    }
    const QString text = value.toString();
    if (room > 0 && text.size() > room) {
        throw DamagedLine(
            QStringLiteral("το πεδίο \"%1\" έχει περισσότερους από %2 χαρακτήρες").arg(name).arg(room));
    }
    return text;
}

// Bad JSON and a top-level array or scalar are refused alike.
QJsonObject ObjectOf(const QByteArray& line) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw DamagedLine(QStringLiteral("δεν είναι αντικείμενο JSON"));
    }
    return document.object();
}

// An owner row as it will be inserted: the columns the line gives, with their values.
struct OwnerRow {
    QStringList columns;
    QVariantList values;
};

struct SheetRow {
    QVariantList values;  // EntType, AA, the text columns, Details
};

// QJsonObject iterates its keys in sorted order, so the columns come out alphabetical, and two
// lines with the same fields give the same column list. Each key must match a layout name exactly,
// and its value is checked by that column's type.
OwnerRow ReadOwnerLine(const QJsonObject& owner, const std::vector<OwnerColumn>& layout,
                       std::set<qint64>& codes, std::set<QString>& taxNumbers) {
    OwnerRow row;
    for (auto it = owner.begin(); it != owner.end(); ++it) {
        const auto column = std::find_if(layout.begin(), layout.end(), [&it](const OwnerColumn& c) {
            return c.name == it.key();
        });
        if (column == layout.end()) {
            throw DamagedLine(QStringLiteral("άγνωστο πεδίο ιδιοκτήτη \"%1\"").arg(it.key()));
        }
        row.columns.append(column->name);
        if (column->integer) {
            row.values.append(WholeNumber(it.value(), column->name));
        } else {
            row.values.append(Text(it.value(), column->name, column->room));
        }
    }
    const qsizetype codeAt = row.columns.indexOf(QStringLiteral("Code"));
    if (codeAt < 0) {
        throw DamagedLine(QStringLiteral("λείπει ο κωδικός ιδιοκτήτη \"Code\""));
    }
    const qint64 code = row.values[codeAt].toLongLong();
    // The code must be positive and fit a 32-bit int.
    if (code <= 0 || code > 2147483647) {
        throw DamagedLine(QStringLiteral("ο κωδικός ιδιοκτήτη πρέπει να είναι θετικός"));
    }
    // codes and taxNumbers are shared across every line of the copy, so a duplicate anywhere in it
    // is refused at its second occurrence.
    if (!codes.insert(code).second) {
        throw DamagedLine(
            QStringLiteral("ο κωδικός ιδιοκτήτη %1 υπάρχει ήδη σε προηγούμενη γραμμή").arg(code));
    }
    // The register never holds two owners with one tax number.
    const qsizetype afmAt = row.columns.indexOf(QStringLiteral("AFM"));
    const QString afm = afmAt < 0 ? QString() : row.values[afmAt].toString();
    // An absent or empty AFM is not checked for duplicates.
    if (!afm.isEmpty() && !taxNumbers.insert(afm).second) {
        throw DamagedLine(
            QStringLiteral("ο Α.Φ.Μ. %1 υπάρχει ήδη σε προηγούμενη γραμμή").arg(afm));
    }
    return row;
}

// Unknown keys are refused. EntType must be 1 to 5, and AA must be positive, fit an int and be
// unique in the copy. A missing text column becomes an empty string, and a missing or null Details
// becomes a null blob.
SheetRow ReadSheetLine(const QJsonObject& sheet, std::set<qint64>& numbers) {
    QSet<QString> known = {QStringLiteral("EntType"), QStringLiteral("AA"),
                           QStringLiteral("Details")};
    for (const SheetTextColumn& column : kSheetTextColumns) {
        known.insert(QString::fromLatin1(column.name));
    }
    for (auto it = sheet.begin(); it != sheet.end(); ++it) {
        if (!known.contains(it.key())) {
            throw DamagedLine(QStringLiteral("άγνωστο πεδίο εντύπου \"%1\"").arg(it.key()));
        }
    }
    SheetRow row;
    const qint64 entType = WholeNumber(sheet.value(QStringLiteral("EntType")), QStringLiteral("EntType"));
    if (entType < 1 || entType > 5) {
        throw DamagedLine(QStringLiteral("ο τύπος εντύπου \"EntType\" πρέπει να είναι 1 έως 5"));
    }
    const qint64 aa = WholeNumber(sheet.value(QStringLiteral("AA")), QStringLiteral("AA"));
    if (aa <= 0 || aa > 2147483647) {
        throw DamagedLine(QStringLiteral("ο αριθμός εντύπου \"AA\" πρέπει να είναι θετικός"));
    }
    if (!numbers.insert(aa).second) {
        throw DamagedLine(
            QStringLiteral("το έντυπο με αριθμό %1 υπάρχει ήδη σε προηγούμενη γραμμή").arg(aa));
    }
    row.values << entType << aa;
    for (const SheetTextColumn& column : kSheetTextColumns) {
        const QString name = QString::fromLatin1(column.name);
        const QJsonValue value = sheet.value(name);
        // A missing column is stored as empty text rather than null.
        row.values << (value.isUndefined() ? QStringLiteral("") : Text(value, name, column.room));
    }
    const QJsonValue details = sheet.value(QStringLiteral("Details"));
    if (details.isNull() || details.isUndefined()) {
        // A null of byte-array type binds as a typed null for the Details column.
        row.values << QVariant(QMetaType(QMetaType::QByteArray));
    } else {
        // A non-string Details gives empty text here, and the isString test below then refuses it.
        const auto decoded = QByteArray::fromBase64Encoding(
            details.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!details.isString() || !decoded ||
            decoded.decoded.size() != data::kDetailsImageSize) {
            throw DamagedLine(QStringLiteral("το πεδίο \"Details\" δεν είναι εικόνα %1 bytes σε "
                                             "base64")
                                  .arg(data::kDetailsImageSize));
        }
        row.values << decoded.decoded;
    }
    return row;
}

QString DamagedLineMessage(qint64 line, const QString& reason) {
    return QStringLiteral("Η γραμμή %1 του αντιγράφου είναι κατεστραμμένη: %2. Δεν έγινε καμία "
                          "αλλαγή στα αρχεία.")
        .arg(line)
        .arg(reason);
}

QString HoldsDataMessage() {
    return QStringLiteral("Ο φάκελος εργασίας έχει ήδη ιδιοκτήτες ή έντυπα. Η επαναφορά γίνεται "
                          "σε κενό φάκελο ή με αντικατάσταση των στοιχείων του.");
}

}  // namespace

// A table that cannot be opened or counted counts as empty. True when either table has a row.
bool WorkingFolderHoldsUserData(QString* error) {
    std::unique_ptr<data::SqlConnection> store = data::TfiFiles().openSheetStoreForReading(error);
    std::unique_ptr<data::SqlConnection> owners =
        data::TfiFiles().openOwnerRegisterForReading(error);
    return CountRows(store.get(), QStringLiteral("EntosAS")) > 0 ||
           CountRows(owners.get(), QStringLiteral("Contacts")) > 0;
}

// Only files that exist are opened, so a missing register or store adds no lines and a count of 0
// to the header.
ExportOutcome ExportUserData(QIODevice& output, const ExchangeProgress& progress) {
    ExportOutcome outcome;
    QString error;
    std::unique_ptr<data::SqlConnection> owners;
    if (data::TfiFiles::OwnerRegisterExists()) {
        owners = data::TfiFiles().openOwnerRegisterForReading(&error);
        if (!owners) {
            outcome.error = error;
            return outcome;
        }
    }
    std::unique_ptr<data::SqlConnection> store;
    if (data::TfiFiles::SheetStoreExists()) {
        store = data::TfiFiles().openSheetStoreForReading(&error);
        if (!store) {
            outcome.error = error;
            return outcome;
        }
    }
    // The counts are taken before the rows are read, and the loops below stop at them, so the
    // header never announces fewer lines than follow. If fewer rows come back, the copy ends short
    // and import refuses it.
    const qint64 ownerCount = CountRows(owners.get(), QStringLiteral("Contacts"));
    const qint64 sheetCount = CountRows(store.get(), QStringLiteral("EntosAS"));
    const qint64 total = ownerCount + sheetCount;
    if (!WriteLine(output,
                   QJsonObject{{QStringLiteral("format"), kFormatName},
                               {QStringLiteral("version"), kFormatVersion},
                               {QStringLiteral("owners"), ownerCount},
                               {QStringLiteral("sheets"), sheetCount}},
                   &outcome.error)) {
        return outcome;
    }
    // Reports lines written so far against the header's total.
    const auto report = [&] {
        if (progress) {
            progress(outcome.owners + outcome.sheets, total);
        }
    };
    // The server hands column names back in small letters; a copy names them as the layout
    // does, whichever engine it came from.
    const std::vector<OwnerColumn> layout = RegisterColumns();
    // Matches a returned name to the layout's spelling regardless of case; a name the layout does
    // not know is kept as returned.
    const auto ownerColumnName = [&layout](const QString& name) {
        for (const OwnerColumn& column : layout) {
            if (column.name.compare(name, Qt::CaseInsensitive) == 0) {
                return column.name;
            }
        }
        return name;
    };
    if (owners) {
        QSqlQuery query(owners->database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM Contacts ORDER BY Code"))) {
            outcome.error = query.lastError().text();
            return outcome;
        }
        while (query.next() && outcome.owners < ownerCount) {
            const QSqlRecord record = query.record();
            QJsonObject owner;
            for (int field = 0; field < record.count(); ++field) {
                owner.insert(ownerColumnName(record.fieldName(field)), JsonOf(record.value(field)));
            }
            if (!WriteLine(output, QJsonObject{{QStringLiteral("owner"), owner}}, &outcome.error)) {
                return outcome;
            }
            ++outcome.owners;
            report();
        }
    }
    if (store) {
        // Same order as the SELECT below, so a field's index names it directly.
        const QString kSheetColumnNames[] = {
            QStringLiteral("EntType"),           QStringLiteral("AA"),
            QStringLiteral("EntypoDescr"),       QStringLiteral("IdioktitisAFM"),
            QStringLiteral("IdioktitisName"),    QStringLiteral("AntikeimenikiAxia"),
            QStringLiteral("ForologiteaAxiaEnfia"), QStringLiteral("KyriosForosEnfia"),
            QStringLiteral("CalcDate"),          QStringLiteral("Details")};
        QSqlQuery query(store->database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral(
                "SELECT EntType, AA, EntypoDescr, IdioktitisAFM, IdioktitisName,"
                " AntikeimenikiAxia, ForologiteaAxiaEnfia, KyriosForosEnfia, CalcDate, Details"
                " FROM EntosAS ORDER BY AA"))) {
            outcome.error = query.lastError().text();
            return outcome;
        }
        while (query.next() && outcome.sheets < sheetCount) {
            const QSqlRecord record = query.record();
            QJsonObject sheet;
            for (int field = 0; field < record.count(); ++field) {
                sheet.insert(kSheetColumnNames[field], JsonOf(record.value(field)));
            }
            if (!WriteLine(output, QJsonObject{{QStringLiteral("sheet"), sheet}}, &outcome.error)) {
                return outcome;
            }
            ++outcome.sheets;
            report();
        }
    }
    outcome.ok = true;
    return outcome;
}

ImportOutcome ImportUserData(QIODevice& input, ImportMode mode, const ExchangeProgress& progress) {
    ImportOutcome outcome;
    QString error;
    // An early refusal before the copy is read. The check is repeated under the locks below,
    // because another seat may write in between.
    if (mode == ImportMode::IntoEmpty && WorkingFolderHoldsUserData(&error)) {
        outcome.error = HoldsDataMessage();
        return outcome;
    }

    // Every line is read and checked before anything is written.
    const std::vector<OwnerColumn> layout = RegisterColumns();
    std::vector<OwnerRow> owners;
    std::vector<SheetRow> sheets;
    std::set<qint64> codes;
    std::set<QString> taxNumbers;
    std::set<qint64> numbers;
    qint64 announcedOwners = 0;
    qint64 announcedSheets = 0;
    qint64 lineNumber = 0;
    try {
        for (;;) {
            // An empty read is the end: every line read has at least its line break or text.
            QByteArray line = input.readLine();
            if (line.isEmpty()) {
                break;
            }
            ++lineNumber;
            // Both LF and CRLF line ends are removed before parsing.
            if (line.endsWith('\n')) {
                line.chop(1);
            }
            if (line.endsWith('\r')) {
                line.chop(1);
            }
            const QJsonObject object = ObjectOf(line);
            // The header's counts bound every later line: more owners or sheets than announced are
            // refused as soon as one appears.
            if (lineNumber == 1) {
                if (object.value(QStringLiteral("format")).toString() != kFormatName) {
                    throw DamagedLine(QStringLiteral("δεν είναι αντίγραφο στοιχείων ιδιοκτητών "
                                                     "και εντύπων"));
                }
                if (object.value(QStringLiteral("version")).toInt() != kFormatVersion) {
                    throw DamagedLine(QStringLiteral("η έκδοση του αντιγράφου δεν υποστηρίζεται"));
                }
                announcedOwners = WholeNumber(object.value(QStringLiteral("owners")), QStringLiteral("owners"));
                announcedSheets = WholeNumber(object.value(QStringLiteral("sheets")), QStringLiteral("sheets"));
                continue;
            }
            const QJsonValue owner = object.value(QStringLiteral("owner"));
            const QJsonValue sheet = object.value(QStringLiteral("sheet"));
            // Each line must have exactly one key, owner or sheet, holding an object. Owners and
            // sheets may come in any order.
            if (object.size() != 1 || !(owner.isObject() || sheet.isObject())) {
                throw DamagedLine(QStringLiteral("δεν περιέχει ούτε ιδιοκτήτη ούτε έντυπο"));
            }
            if (owner.isObject()) {
                if (static_cast<qint64>(owners.size()) >= announcedOwners) {
                    throw DamagedLine(QStringLiteral("περισσότεροι ιδιοκτήτες από όσους δηλώνει "
                                                     "η πρώτη γραμμή"));
                }
                owners.push_back(ReadOwnerLine(owner.toObject(), layout, codes, taxNumbers));
            } else {
                if (static_cast<qint64>(sheets.size()) >= announcedSheets) {
                    throw DamagedLine(QStringLiteral("περισσότερα έντυπα από όσα δηλώνει η πρώτη "
                                                     "γραμμή"));
                }
                sheets.push_back(ReadSheetLine(sheet.toObject(), numbers));
            }
        }
        if (lineNumber == 0 || static_cast<qint64>(owners.size()) != announcedOwners ||
            static_cast<qint64>(sheets.size()) != announcedSheets) {
            ++lineNumber;
            throw DamagedLine(
                QStringLiteral("το αντίγραφο τελειώνει νωρίς: η πρώτη γραμμή δηλώνει %1 "
                               "ιδιοκτήτες και %2 έντυπα")
                    .arg(announcedOwners)
                    .arg(announcedSheets));
        }
    } catch (const DamagedLine& damage) {
        // The failing line is returned both on its own and inside the message.
        outcome.line = lineNumber;
        outcome.error = DamagedLineMessage(lineNumber, damage.reason());
        return outcome;
    }

    // Both tables in one transaction: on the server they are one database; the register file
    // is attached to the store file's connection.
    const bool server = data::TfiFiles::UsesServer();
    if (!server) {
        // The register is opened for writing and let go at once; only the success of the open is
        // used, before the file is attached by path below.
        const auto registerFile = data::TfiFiles().openOwnerRegisterForWriting(&outcome.error);
        if (!registerFile) {
            return outcome;
        }
    }
    const auto store = data::TfiFiles().openSheetStoreForWriting(&outcome.error);
    if (!store) {
        return outcome;
    }
    QSqlDatabase& database = store->database();
    if (!server) {
        QSqlQuery attach(database);
        // Attached as reg, the register's Contacts is reached on the store's connection, so one
        // transaction covers both files.
        attach.prepare(QStringLiteral("ATTACH DATABASE :path AS reg"));
        attach.bindValue(QStringLiteral(":path"), data::TfiFiles::OwnerRegisterPath());
        if (!attach.exec()) {
            outcome.error = attach.lastError().text();
            return outcome;
        }
    }
    // In file mode the names are qualified with the schema each file is attached under.
    const QString sheetTable = server ? QStringLiteral("EntosAS") : QStringLiteral("main.EntosAS");
    const QString ownerTable = server ? QStringLiteral("Contacts") : QStringLiteral("reg.Contacts");
    const qint64 total = static_cast<qint64>(owners.size() + sheets.size());
    // Any failure below leaves the transaction uncommitted, so the counts are reset to show that
    // nothing was restored.
    const auto fail = [&outcome](const QSqlQuery& query) {
        outcome.error = query.lastError().text();
        outcome.owners = outcome.sheets = 0;
    };
    {
        data::TransactionGuard transaction(database);
        if (!transaction.started()) {
            outcome.error = database.lastError().text();
            return outcome;
        }
        QSqlQuery query(database);
        // Other seats neither write nor see half a restore meanwhile.
        if (!data::LockForWriting(database, QStringLiteral("Contacts"), &outcome.error) ||
            !data::LockForWriting(database, QStringLiteral("EntosAS"), &outcome.error)) {
            return outcome;
        }
        // Checked again after the locks, so no rows written since the early check slip past.
        if (mode == ImportMode::IntoEmpty) {
            if (!query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1) +"
                                           " (SELECT COUNT(*) FROM %2)")
                                .arg(sheetTable, ownerTable)) ||
                !query.next()) {
                fail(query);
                return outcome;
            }
            if (query.value(0).toLongLong() > 0) {
                outcome.error = HoldsDataMessage();
                return outcome;
            }
        } else if (!query.exec(QStringLiteral("DELETE FROM %1").arg(sheetTable)) ||
                   !query.exec(QStringLiteral("DELETE FROM %1").arg(ownerTable))) {
            fail(query);
            return outcome;
        }
        // One prepared insert per distinct column list. The key is the comma-joined column names
        // and serves directly as the SQL column list: lines with AFM, Code and Name share
        // "AFM,Code,Name".
        std::map<QString, std::unique_ptr<QSqlQuery>> ownerInserts;
        for (const OwnerRow& owner : owners) {
            const QString key = owner.columns.join(u',');
            auto& insert = ownerInserts[key];
            if (!insert) {
                insert = std::make_unique<QSqlQuery>(database);
                QStringList marks;
                for (qsizetype n = 0; n < owner.columns.size(); ++n) {
                    marks.append(QStringLiteral("?"));
                }
                if (!insert->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(ownerTable, key, marks.join(u',')))) {
                    fail(*insert);
                    return outcome;
                }
            }
            // Positional values in the same order as the columns in the key.
            for (const QVariant& value : owner.values) {
                insert->addBindValue(value);
            }
            if (!insert->exec()) {
                fail(*insert);
                return outcome;
            }
            ++outcome.owners;
            if (progress) {
                progress(outcome.owners, total);
            }
        }
        // Every sheet line carries all ten values in the insert's column order, so one prepared
        // statement serves them all.
        QSqlQuery insertSheet(database);
        if (!insertSheet.prepare(QStringLiteral(
                "INSERT INTO %1 (EntType, AA, EntypoDescr, IdioktitisAFM,"
                " IdioktitisName, AntikeimenikiAxia, ForologiteaAxiaEnfia, KyriosForosEnfia,"
                " CalcDate, Details) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(sheetTable))) {
            fail(insertSheet);
            return outcome;
        }
        for (const SheetRow& sheet : sheets) {
            for (const QVariant& value : sheet.values) {
                insertSheet.addBindValue(value);
            }
            if (!insertSheet.exec()) {
                fail(insertSheet);
                return outcome;
            }
            ++outcome.sheets;
            if (progress) {
                progress(outcome.owners + outcome.sheets, total);
            }
        }
        // The server's sheet numbering goes on after the highest number restored or ever given,
        // as the file's does; an empty store starts again at 1.
        if (server &&
            !query.exec(QStringLiteral(
                "SELECT setval(sequence, GREATEST(highest, 1), highest > 0) FROM"
                " (SELECT pg_get_serial_sequence('entosas', 'aa') AS sequence,"
                " GREATEST((SELECT COALESCE(MAX(AA), 0) FROM EntosAS),"
                " COALESCE(pg_sequence_last_value(pg_get_serial_sequence('entosas', 'aa')"
                "::regclass), 0)) AS highest) AS numbering"))) {
            fail(query);
            return outcome;
        }
        // The server plans its look-ups (a description, a tax number) from the tables'
        // statistics; after a restore of many rows they are brought up to date at once, or a
        // look-up would read the whole table until the server's own pass comes round.
        if (server && (!query.exec(QStringLiteral("ANALYZE EntosAS")) ||
                       !query.exec(QStringLiteral("ANALYZE Contacts")))) {
            fail(query);
            return outcome;
        }
        // The prepared statements are released before the commit, so none is still open on the
        // connection while it commits.
        ownerInserts.clear();
        insertSheet.finish();
        query.finish();
        // A failed commit keeps nothing, so the counts are reset as in fail.
        if (!transaction.commit()) {
            outcome.error = database.lastError().text();
            outcome.owners = outcome.sheets = 0;
            return outcome;
        }
    }
    // The detach runs after the transaction has ended, and its result is not checked.
    if (!server) {
        QSqlQuery detach(database);
        detach.exec(QStringLiteral("DETACH DATABASE reg"));
    }
    outcome.ok = true;
    return outcome;
}

}  // namespace korvel::store
