/*
 * Builds the reference SQLite files from a source folder of UTF-8 CSV tables, then swaps them into
 * an output folder. BuildReferenceSets plans the sets found in the source and builds every table
 * into a hidden staging folder beside the output. Each table goes through ReadCsv, the typed
 * CsvTable readers, the KeyRegister and CodeNames checks, and one TableWriter per file. Any
 * SourceProblem thrown by Fail ends the build with its message and leaves the output untouched.
 * Only once everything is built does OutputSwap move each item in, parking what it replaces and
 * moving it all back if a move fails. ReadSourceTable runs the CSV reader alone on one table.
 */
#include "refdata/ReferenceBuilder.h"

#include "common/RegularFile.h"
#include "data/SqlConnection.h"
#include "refdata/CoefficientFile.h"
#include "refdata/NameEncoding.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/Scrambling.h"
#include "refdata/SpecialSaoCatalogue.h"
#include "refdata/ValueRanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

namespace korvel::refdata {
namespace {

using data::SqlConnection;
using data::TransactionGuard;

// A problem of the source that stops the build: the file (relative to the source folder), the
// line (0 for the whole file) and the reason.
struct SourceProblem {
    // The file and line are already folded into this text by Fail. Both catch sites only copy it
    // into BuildResult::error.
    QString message;
};

// Never returns. A positive line gives the "file, line N" form; 0 gives the whole-file form.
// Because it is [[noreturn]], callers may use it as the last statement of a function that must
// return a value.
[[noreturn]] void Fail(const QString& file, int line, const QString& reason) {
    if (line > 0) {
        throw SourceProblem{QStringLiteral("«%1», γραμμή %2: %3").arg(file).arg(line).arg(reason)};
    }
    throw SourceProblem{QStringLiteral("«%1»: %2").arg(file, reason)};
}

// ---- CSV reading (UTF-8, comma-separated, RFC 4180 quoting, header row) ----

struct CsvRecord {
    // The line the record starts on. A quoted field holding line breaks makes the record span
    // further lines.
    int line = 0;
    QStringList fields;
};

// One source table: its header and its records, each with the line it starts on, and typed
// field readers that stop the build with the file, line and column on bad input.
class CsvTable {
public:
    // ReadCsv has already made every record exactly as long as the header.
    CsvTable(QString file, QStringList header, std::vector<CsvRecord> records)
        : file_(std::move(file)), header_(std::move(header)), records_(std::move(records)) {}

    const QString& file() const { return file_; }
    const std::vector<CsvRecord>& records() const { return records_; }

    // Only checks that the columns are present. Extra columns and any column order are accepted,
    // since every reader looks a field up by its header name.
    void require(const QStringList& columns) const {
        for (const QString& column : columns) {
            if (!header_.contains(column)) {
                Fail(file_, 1,
                     QStringLiteral("λείπει η στήλη «%1» από τη γραμμή επικεφαλίδων "
                                    "(χρειάζονται οι στήλες %2).")
                         .arg(column, columns.join(QStringLiteral(", "))));
            }
        }
    }

    QString text(const CsvRecord& record, const QString& column, int maxLength = -1) const {
        // The column must have been passed to require first, so that indexOf finds it.
        const QString value = record.fields.at(header_.indexOf(column));
        for (const QChar character : value) {
            // NUL, line breaks and the other control characters never belong in a value: a
            // name holding one would be stored as a different, unsearchable name.
            if (character.category() == QChar::Other_Control) {
                Fail(file_, record.line,
                     QStringLiteral("η τιμή της στήλης %1 περιέχει τον χαρακτήρα ελέγχου U+%2, "
                                    "που δεν επιτρέπεται.")
                         .arg(column)
                         .arg(character.unicode(), 4, 16, QChar(u'0')));
            }
        }
        // Length is counted in UTF-16 units before any trimming. A value padded with blanks can
        // therefore fail even though its trimmed form would fit.
        if (maxLength >= 0 && value.size() > maxLength) {
            Fail(file_, record.line,
                 QStringLiteral("η τιμή «%1» της στήλης %2 έχει %3 χαρακτήρες, ενώ χωρούν το "
                                "πολύ %4.")
                     .arg(value, column)
                     .arg(value.size())
                     .arg(maxLength));
        }
        return value;
    }

    long long integer(const CsvRecord& record, const QString& column, long long minimum,
                      long long maximum) const {
        // Trimmed first, so " 12 " reads as 12.
        const QString value = text(record, column).trimmed();
        // The pattern admits only an optional sign and decimal digits. Forms such as "12.0" or
        // "1e3" are refused before conversion.
        static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
        if (!wholeNumber.match(value).hasMatch()) {
            Fail(file_, record.line,
                 QStringLiteral("η τιμή «%1» της στήλης %2 δεν είναι ακέραιος αριθμός.")
                     .arg(value, column));
        }
        bool ok = false;
        const long long number = value.toLongLong(&ok);
        // ok is false when the digits exceed long long. Both bounds are inclusive: "40000" passes
        // the pattern but fails the 16-bit range of int16.
        if (!ok || number < minimum || number > maximum) {
            Fail(file_, record.line,
                 QStringLiteral("η τιμή %1 της στήλης %2 είναι εκτός ορίων (%3 έως %4).")
                     .arg(value, column)
                     .arg(minimum)
                     .arg(maximum));
        }
        return number;
    }

    // A 16-bit field of the tables.
    int int16(const CsvRecord& record, const QString& column) const {
        return static_cast<int>(integer(record, column, -32768, 32767));
    }

    // A blank value gives nullopt, leaving the caller to decide whether blank is allowed. Either
    // "." or "," is taken as the decimal mark, so "3,5" reads as 3.5, and ".5" and "5." are
    // accepted.
    std::optional<double> optionalDecimal(const CsvRecord& record, const QString& column) const {
        const QString value = text(record, column).trimmed();
        if (value.isEmpty()) {
            return std::nullopt;
        }
        static const QRegularExpression decimalNumber(
            QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
        bool ok = decimalNumber.match(value).hasMatch();
        double number = 0.0;
        if (ok) {
            QString plain = value;
            plain.replace(u',', u'.');
            number = plain.toDouble(&ok);
        }
        // The finiteness test refuses a digit string so long that it converts to infinity.
        if (!ok || !std::isfinite(number)) {
            Fail(file_, record.line,
                 QStringLiteral("η τιμή «%1» της στήλης %2 δεν είναι αριθμός.").arg(value, column));
        }
        return number;
    }

    // The same reading as optionalDecimal, except that a blank value stops the build.
    double decimal(const CsvRecord& record, const QString& column) const {
        const std::optional<double> number = optionalDecimal(record, column);
        if (!number) {
            Fail(file_, record.line, QStringLiteral("η στήλη %1 είναι κενή.").arg(column));
        }
        return *number;
    }

    // A decimal that must lie between `minimum` and `maximum`.
    double decimal(const CsvRecord& record, const QString& column, double minimum,
                   double maximum) const {
        const double number = decimal(record, column);
        if (number < minimum || number > maximum) {
            Fail(file_, record.line,
                 QStringLiteral("η τιμή %1 της στήλης %2 είναι εκτός ορίων (%3 έως %4).")
                     .arg(text(record, column).trimmed(), column)
                     .arg(minimum, 0, 'f', 0)
                     .arg(maximum, 0, 'f', 0));
        }
        return number;
    }

private:
    QString file_;
    QStringList header_;
    std::vector<CsvRecord> records_;
};

// The largest source table read; a national blocks table is far smaller.
constexpr qint64 kLargestSourceFile = 512LL * 1024 * 1024;

// The canonical form of a path that may not exist yet: its deepest existing folder resolved,
// the rest appended.
QString CanonicalPath(const QString& path) {
    // Climbs from the full path to its deepest existing ancestor, which is the only part
    // canonicalFilePath can resolve. Example: for /a/b/new/x, where only /a/b exists, it resolves
    // /a/b and appends new/x.
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.absolutePath();
        // At the filesystem root the parent equals the path itself; stopping there keeps the loop
        // from spinning.
        if (parent == existing) {
            break;
        }
        rest.prepend(info.fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    // canonicalFilePath gives an empty string when it cannot resolve; the cleaned absolute path is
    // used instead.
    if (canonical.isEmpty()) {
        canonical = existing;
    }
    for (const QString& part : rest) {
        canonical += u'/' + part;
    }
    return QDir::cleanPath(canonical);
}

// The added separator keeps a sibling with a longer name apart. Example: /data/src2 is not inside
// /data/src, but /data/src/x is.
bool IsInside(const QString& inner, const QString& outer) {
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

// A source item (file or folder) must lie inside the source folder once links are followed:
// a link leading elsewhere would build other data than the source holds.
void RequireInsideSource(const QString& sourceFolder, const QString& relativeName) {
    // The canonical path is empty when the item does not exist. The check is then skipped, and the
    // missing file is reported by the reader that follows.
    const QString canonical = QFileInfo(sourceFolder + u'/' + relativeName).canonicalFilePath();
    if (!canonical.isEmpty() &&
        !IsInside(canonical, QFileInfo(sourceFolder).canonicalFilePath())) {
        Fail(relativeName, 0,
             QStringLiteral("είναι σύνδεσμος προς το «%1», έξω από τον φάκελο πηγής.")
                 .arg(canonical));
    }
}

// Reads a source file: a regular file inside the source, at most `sizeLimit` bytes.
QByteArray ReadSourceFile(const QString& sourceFolder, const QString& relativeName,
                          qint64 sizeLimit) {
    // The location is checked before any byte is read.
    RequireInsideSource(sourceFolder, relativeName);
    QString error;
    const std::optional<QByteArray> content =
        ReadRegularFile(sourceFolder + u'/' + relativeName, sizeLimit, &error);
    if (!content) {
        Fail(relativeName, 0, error);
    }
    return *content;
}

// The text of a UTF-8 file; the first line holding bytes that are not UTF-8 (a character cut
// at the end of the file included) stops the build.
QString DecodeUtf8(const QString& relativeName, const QByteArray& bytes) {
    // The stateless decoder keeps no state past the buffer. A multi-byte character cut off at the
    // end therefore also counts as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (!decoder.hasError()) {
        return text;
    }
    // The second pass runs only after an error, re-decoding line by line to name the first bad
    // line. A newline byte never occurs inside a UTF-8 sequence, so splitting at '\n' never cuts a
    // valid character.
    int line = 1;
    qsizetype start = 0;
    // The `<=` also examines the slice after a final newline, which is empty and decodes cleanly.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();
        }
        QStringDecoder lineDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString decoded = lineDecoder(bytes.mid(start, end - start));
        if (lineDecoder.hasError()) {
            Fail(relativeName, line,
                 end == bytes.size()
                     ? QStringLiteral("το αρχείο τελειώνει με κομμένο χαρακτήρα UTF-8 ή η "
                                      "γραμμή δεν είναι κείμενο UTF-8.")
                     : QStringLiteral("η γραμμή δεν είναι κείμενο UTF-8."));
        }
        ++line;
        start = end + 1;
    }
    // Reached only if no single line reproduces the whole-file error. It keeps the function from
    // falling off its end.
    Fail(relativeName, 0, QStringLiteral("το αρχείο δεν είναι κείμενο UTF-8."));
}

CsvTable ReadCsv(const QString& sourceFolder, const QString& relativeName) {
    QString text =
        DecodeUtf8(relativeName, ReadSourceFile(sourceFolder, relativeName, kLargestSourceFile));
    // A leading byte-order mark is dropped so that the first header name compares equal to its
    // column name.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }

    std::vector<CsvRecord> records;
    CsvRecord current;
    QString field;
    int line = 1;
    current.line = 1;
    bool anyQuote = false;
    // Both lambdas capture the parser state by reference and are the only places where fields and
    // records are closed.
    const auto endField = [&] {
        current.fields.append(field);
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        // A line with nothing on it is skipped. A line holding only "" is kept as one empty field,
        // because anyQuote records that a quoted field was there.
        const bool blank = current.fields.size() == 1 && current.fields.first().isEmpty() &&
                           !anyQuote;
        if (!blank) {
            records.push_back(current);
        }
        // The next record starts on `line`. The '\n' branch has already advanced it before calling
        // endRecord.
        current = CsvRecord{line, {}};
        anyQuote = false;
    };

    qsizetype i = 0;
    const qsizetype length = text.size();
    while (i < length) {
        const QChar character = text.at(i);
        // A quote opens a quoted field only as its first character. A quote later in an unquoted
        // field is kept as a literal character.
        if (character == u'"' && field.isEmpty()) {
            anyQuote = true;
            const int quoteLine = line;
            ++i;
            bool closed = false;
            while (i < length) {
                const QChar inside = text.at(i);
                if (inside == u'"') {
                    // A doubled quote inside a quoted field stands for one literal quote.
                    if (i + 1 < length && text.at(i + 1) == u'"') {
                        field.append(u'"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                // Line breaks inside quotes are still counted, so that later records and errors
                // carry their true line numbers.
                if (inside == u'\n') {
                    ++line;
                }
                field.append(inside);
                ++i;
            }
            if (!closed) {
                Fail(relativeName, quoteLine, QStringLiteral("τα εισαγωγικά ενός πεδίου δεν κλείνουν."));
            }
            // After a closing quote, only a comma, a line break or the end of the text may follow.
            // For example, "ab"c is refused.
            if (i < length && text.at(i) != u',' && text.at(i) != u'\n' && text.at(i) != u'\r') {
                Fail(relativeName, line,
                     QStringLiteral("μετά τα εισαγωγικά που κλείνουν ένα πεδίο ακολουθεί κείμενο "
                                    "αντί για κόμμα."));
            }
            // i already points past the closing quote, so the main loop continues from the
            // character after it.
            continue;
        }
        if (character == u',') {
            endField();
        } else if (character == u'\r' && i + 1 < length && text.at(i + 1) == u'\n') {
            // the line break is the '\n' that follows
        } else if (character == u'\n') {
            ++line;
            endRecord();
        } else {
            field.append(character);
        }
        ++i;
    }
    // Closes a last record that has no trailing line break. A file ending in '\n' leaves
    // everything empty here and adds no extra record.
    if (!field.isEmpty() || !current.fields.isEmpty() || anyQuote) {
        endRecord();
    }

    // The first record found is the header. A file that is empty, or that holds only blank lines,
    // has none.
    if (records.empty()) {
        Fail(relativeName, 1, QStringLiteral("λείπει η γραμμή επικεφαλίδων."));
    }
    QStringList header;
    for (const QString& name : records.front().fields) {
        // Header names are trimmed, and a name may appear only once. A duplicate would make the
        // lookup by name ambiguous.
        const QString trimmed = name.trimmed();
        if (header.contains(trimmed)) {
            Fail(relativeName, 1, QStringLiteral("η στήλη «%1» εμφανίζεται δύο φορές.").arg(trimmed));
        }
        header.append(trimmed);
    }
    records.erase(records.begin());
    for (const CsvRecord& record : records) {
        // Every data record must have exactly as many fields as the header. This is what lets
        // CsvTable::text index fields without a bounds check.
        if (record.fields.size() != header.size()) {
            Fail(relativeName, record.line,
                 QStringLiteral("η γραμμή έχει %1 πεδία, ενώ η επικεφαλίδα έχει %2.")
                     .arg(record.fields.size())
                     .arg(header.size()));
        }
    }
    return CsvTable(relativeName, header, std::move(records));
}

// Remembers the line of every key seen, so that a repeated key names both lines.
class KeyRegister {
public:
    // Holds a reference to the table, which must outlive the register. In every builder both are
    // locals of the same function.
    KeyRegister(const CsvTable& table, QString keyDescription)
        : table_(table), keyDescription_(std::move(keyDescription)) {}

    // Keys are strings built by Key. For example, DimCode 5 and Zone "Α" give "5,Α". A repeat is
    // reported together with the line that first used the key.
    void add(const QString& key, int line) {
        const auto found = lines_.constFind(key);
        if (found != lines_.constEnd()) {
            Fail(table_.file(), line,
                 QStringLiteral("το κλειδί (%1) = (%2) υπάρχει ήδη στη γραμμή %3.")
                     .arg(keyDescription_, key)
                     .arg(found.value()));
        }
        lines_.insert(key, line);
    }

private:
    const CsvTable& table_;
    QString keyDescription_;
    QHash<QString, int> lines_;
};

// A code of the secondary index must always name the same zone (ΣΑΟ designation): blocks refer
// to zones and ΣΑΟ rows by code alone.
class CodeNames {
public:
    explicit CodeNames(const CsvTable& table) : table_(table) {}

    // The same code may come back with the same name, as when one zone appears under several
    // DimCode rows. Only a different name stops the build, and the message quotes the earlier
    // line.
    void add(int code, const QString& name, int line) {
        const auto found = names_.constFind(code);
        if (found != names_.constEnd() && found->first != name) {
            Fail(table_.file(), line,
                 QStringLiteral("ο κωδικός %1 δίνεται στο «%2», ενώ στη γραμμή %3 δίνεται στο "
                                "«%4»· κάθε κωδικός πρέπει να δηλώνει ένα μόνο όνομα.")
                     .arg(code)
                     .arg(name)
                     .arg(found->second)
                     .arg(found->first));
        }
        names_.insert(code, {name, line});
    }

private:
    const CsvTable& table_;
    QHash<int, std::pair<QString, int>> names_;
};

// ---- Writing the SQLite files ----

class TableWriter {
public:
    // The write is unjournalled and unsynchronised. The file lives in the staging folder, which is
    // discarded when the build fails, and it is moved into the output only once complete. The
    // schema and the version stamp are written before the transaction opens.
    TableWriter(const QString& filePath, const QString& sourceFile, const QStringList& schema)
        : connection_(filePath), sourceFile_(sourceFile) {
        if (!connection_.isOpen()) {
            Fail(sourceFile_, 0,
                 QStringLiteral("δεν ήταν δυνατή η δημιουργία του «%1»: %2")
                     .arg(filePath, connection_.lastError()));
        }
        run(QStringLiteral("PRAGMA journal_mode = OFF"));
        run(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const QString& statement : schema) {
            run(statement);
        }
        // Stamps the file with the schema version the reference files are expected to carry.
        run(QStringLiteral("PRAGMA user_version = %1").arg(schema::kReferenceSchemaVersion));
        // Every insert runs inside the transaction this guard opens, and finish commits it.
        guard_ = std::make_unique<TransactionGuard>(connection_.database());
    }

    // One prepared statement is reused for every row. The number of placeholders equals the number
    // of columns.
    void prepareInsert(const QString& table, const QStringList& columns) {
        insert_ = std::make_unique<QSqlQuery>(connection_.database());
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            marks.append(QStringLiteral("?"));
        }
        insert_->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, columns.join(u','), marks.join(u',')));
    }

    // Values are bound by position, so each builder lists them in the same order as the columns
    // given to prepareInsert.
    void insert(const QVariantList& values, int line) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QVariant& value = values.at(i);
            // An empty text is stored as an empty text, never as NULL.
            if (value.typeId() == QMetaType::QString && value.toString().isNull()) {
                insert_->bindValue(static_cast<int>(i), QStringLiteral(""));
            } else {
                insert_->bindValue(static_cast<int>(i), value);
            }
        }
        if (!insert_->exec()) {
            Fail(sourceFile_, line,
                 QStringLiteral("η γραμμή δεν γράφτηκε: %1").arg(insert_->lastError().text()));
        }
        ++rows_;
    }

    // Writes the rows and then the named indexes.
    long long finish(const QStringList& indexes) {
        insert_.reset();
        if (!guard_->commit()) {
            Fail(sourceFile_, 0,
                 QStringLiteral("η εγγραφή του πίνακα δεν ολοκληρώθηκε: %1")
                     .arg(connection_.database().lastError().text()));
        }
        for (const QString& statement : indexes) {
            run(statement);
        }
        return rows_;
    }

private:
    // Any failing statement stops the build and is reported against the source file.
    void run(const QString& statement) {
        QString error;
        if (!data::ExecuteStatement(connection_.database(), statement, &error)) {
            Fail(sourceFile_, 0, QStringLiteral("σφάλμα της βάσης κατά τη δημιουργία: %1").arg(error));
        }
    }

    SqlConnection connection_;
    QString sourceFile_;
    std::unique_ptr<TransactionGuard> guard_;
    std::unique_ptr<QSqlQuery> insert_;
    long long rows_ = 0;
};

// Joins the key parts with commas to form the KeyRegister key.
QString Key(std::initializer_list<QString> parts) { return QStringList(parts).join(u','); }

// Zone is at most 15 characters before trimming and may not be blank. Linear is at most one
// character and may be empty. ZonePrice lies in 0..kZonePriceMaximum, and ZSE, ZSO and TSO are
// 16-bit. The key (DimCode, Zone) is unique, matching the primary key, and each Code names a
// single zone.
long long BuildZones(const QString& source, const QString& relativeCsv, const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    const QStringList columns{QStringLiteral("DimCode"), QStringLiteral("Zone"),
                              QStringLiteral("Code"),    QStringLiteral("Linear"),
                              QStringLiteral("ZonePrice"), QStringLiteral("ZSE"),
                              QStringLiteral("ZSO"),     QStringLiteral("TSO")};
    table.require(columns);
    TableWriter writer(target, relativeCsv,
                       {QStringLiteral("CREATE TABLE Zones (DimCode INTEGER NOT NULL, Zone TEXT NOT "
                                       "NULL, Code INTEGER NOT NULL, Linear TEXT NOT NULL, "
                                       "ZonePrice REAL NOT NULL, ZSE INTEGER NOT NULL, ZSO "
                                       "INTEGER NOT NULL, TSO INTEGER NOT NULL, PRIMARY KEY "
                                       "(DimCode, Zone))")});
    writer.prepareInsert(QString::fromLatin1(schema::kZonesTable), columns);
    KeyRegister keys(table, QStringLiteral("DimCode, Zone"));
    CodeNames codes(table);
    for (const CsvRecord& record : table.records()) {
        const int dimCode = table.int16(record, columns[0]);
        const QString zone = table.text(record, columns[1], 15).trimmed();
        if (zone.isEmpty()) {
            Fail(table.file(), record.line, QStringLiteral("η στήλη Zone είναι κενή."));
        }
        const int code = table.int16(record, columns[2]);
        const QString linear = table.text(record, columns[3], 1);
        const double price = table.decimal(record, columns[4], 0, kZonePriceMaximum);
        const int se = table.int16(record, columns[5]);
        const int so = table.int16(record, columns[6]);
        const int tso = table.int16(record, columns[7]);
        keys.add(Key({QString::number(dimCode), zone}), record.line);
        codes.add(code, zone, record.line);
        // The value order must follow `columns`, which prepareInsert used.
        writer.insert({dimCode, zone, code, linear, price, se, so, tso}, record.line);
    }
    return writer.finish({QStringLiteral("CREATE INDEX %1 ON Zones (Code)")
                              .arg(QString::fromLatin1(schema::kZoneCodeIndex))});
}

// Same shape as BuildZones: SAO is at most 7 characters and not blank, (DimCode, SAO) is unique,
// each Code names a single SAO, and SAOPrice is 16-bit.
long long BuildTsao(const QString& source, const QString& relativeCsv, const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    const QStringList columns{QStringLiteral("DimCode"), QStringLiteral("SAO"),
                              QStringLiteral("Code"), QStringLiteral("SAOPrice")};
    table.require(columns);
    TableWriter writer(target, relativeCsv,
                       {QStringLiteral("CREATE TABLE TSAO (DimCode INTEGER NOT NULL, SAO TEXT NOT "
                                       "NULL, Code INTEGER NOT NULL, SAOPrice INTEGER NOT NULL, "
                                       "PRIMARY KEY (DimCode, SAO))")});
    writer.prepareInsert(QString::fromLatin1(schema::kTsaoTable), columns);
    KeyRegister keys(table, QStringLiteral("DimCode, SAO"));
    CodeNames codes(table);
    for (const CsvRecord& record : table.records()) {
        const int dimCode = table.int16(record, columns[0]);
        const QString sao = table.text(record, columns[1], 7).trimmed();
        if (sao.isEmpty()) {
            Fail(table.file(), record.line, QStringLiteral("η στήλη SAO είναι κενή."));
        }
        const int code = table.int16(record, columns[2]);
        const int price = table.int16(record, columns[3]);
        keys.add(Key({QString::number(dimCode), sao}), record.line);
        codes.add(code, sao, record.line);
        writer.insert({dimCode, sao, code, price}, record.line);
    }
    return writer.finish({QStringLiteral("CREATE INDEX %1 ON TSAO (Code)")
                              .arg(QString::fromLatin1(schema::kSaoCodeIndex))});
}

// laterNames adds the later name columns, and BuildSet passes true only for the 2022 set. The name
// texts have no length limit, and ProgramCode lies in 0..9999.
long long BuildDimoi(const QString& source, const QString& relativeCsv, const QString& target,
                     bool laterNames) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    QStringList names = schema::DimoiNameColumns();
    if (laterNames) {
        names += schema::DimoiLaterNameColumns();
    }
    QStringList columns{QStringLiteral("ASCode")};
    columns += names;
    columns.append(QStringLiteral("ProgramCode"));
    table.require(columns);
    QString create = QStringLiteral("CREATE TABLE Dimoi (ASCode INTEGER NOT NULL PRIMARY KEY");
    for (const QString& name : names) {
        create += QStringLiteral(", %1 TEXT NOT NULL").arg(name);
    }
    create += QStringLiteral(", ProgramCode INTEGER NOT NULL)");
    TableWriter writer(target, relativeCsv, {create});
    writer.prepareInsert(QString::fromLatin1(schema::kDimoiTable), columns);
    KeyRegister keys(table, QStringLiteral("ASCode"));
    for (const CsvRecord& record : table.records()) {
        QVariantList values;
        const int asCode = table.int16(record, columns.first());
        keys.add(QString::number(asCode), record.line);
        values.append(asCode);
        for (const QString& name : names) {
            values.append(table.text(record, name).trimmed());
        }
        values.append(static_cast<int>(table.integer(record, QStringLiteral("ProgramCode"), 0, 9999)));
        writer.insert(values, record.line);
    }
    return writer.finish({});
}

// The street name is at most 100 characters before trimming. It must be made only of characters
// EncodeName maps, and it is stored encoded. Duplicates are checked on (F1, plain name). F3 must
// lie in the road-code range.
long long BuildStreets(const QString& source, const QString& relativeCsv, const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    const QStringList columns{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")};
    table.require(columns);
    TableWriter writer(target, relativeCsv,
                       {QStringLiteral("CREATE TABLE Dromoi (F1 INTEGER NOT NULL, F2 TEXT NOT "
                                       "NULL, F3 INTEGER NOT NULL, PRIMARY KEY (F1, F2))")});
    writer.prepareInsert(QString::fromLatin1(schema::kStreetsTable), columns);
    KeyRegister keys(table, QStringLiteral("F1, F2"));
    for (const CsvRecord& record : table.records()) {
        const int municipality = table.int16(record, columns[0]);
        const QString name = table.text(record, columns[1], 100).trimmed();
        if (name.isEmpty()) {
            Fail(table.file(), record.line, QStringLiteral("το όνομα της οδού (F2) είναι κενό."));
        }
        QChar offending;
        if (!IsEncodableName(name, &offending)) {
            Fail(table.file(), record.line,
                 QStringLiteral("το όνομα της οδού «%1» περιέχει τον χαρακτήρα «%2», που δεν "
                                "επιτρέπεται· γράψτε τα ονόματα με κεφαλαία ελληνικά χωρίς "
                                "τόνους, ψηφία, κενά και σημεία στίξης.")
                     .arg(name, QString(offending)));
        }
        const int roadCode =
            static_cast<int>(table.integer(record, columns[2], kRoadCodeMinimum, kRoadCodeMaximum));
        keys.add(Key({QString::number(municipality), name}), record.line);
        // Only F2 is encoded; the key check above ran on the plain name.
        writer.insert({municipality, EncodeName(name), roadCode}, record.line);
    }
    return writer.finish(
        {QStringLiteral("CREATE INDEX %1 ON Dromoi (F1, F3)")
             .arg(QString::fromLatin1(schema::kStreetCodeIndex)),
         QStringLiteral("CREATE INDEX \"%1\" ON Dromoi (F3)")
             .arg(QString::fromLatin1(schema::kStreetF3Index))});
}

// The columns are F1..F(kBlockFieldCount). Fields from kFirstRoadField up to but not including
// kBlockZoneField are road codes with the road-code range, and all others are 16-bit. The key (F1,
// F2) is checked on the plain values, before scrambling.
long long BuildBlocks(const QString& source, const QString& relativeCsv, const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    QStringList columns;
    for (int field = 1; field <= schema::kBlockFieldCount; ++field) {
        columns.append(QStringLiteral("F%1").arg(field));
    }
    table.require(columns);
    QString create = QStringLiteral("CREATE TABLE DBSqr (");
    for (const QString& column : columns) {
        create += column + QStringLiteral(" INTEGER NOT NULL, ");
    }
    create += QStringLiteral("PRIMARY KEY (F1, F2))");
    TableWriter writer(target, relativeCsv, {create});
    writer.prepareInsert(QString::fromLatin1(schema::kBlocksTable), columns);
    KeyRegister keys(table, QStringLiteral("F1, F2"));
    for (const CsvRecord& record : table.records()) {
        BlockFields plain{};
        for (int field = 1; field <= schema::kBlockFieldCount; ++field) {
            const QString& column = columns.at(field - 1);
            if (field >= kFirstRoadField && field < kBlockZoneField) {
                plain[field - 1] = static_cast<int>(
                    table.integer(record, column, kRoadCodeMinimum, kRoadCodeMaximum));
            } else {
                plain[field - 1] = table.int16(record, column);
            }
        }
        keys.add(Key({QString::number(plain[0]), QString::number(plain[1])}), record.line);
        int badField = 0;
        // ScrambleBlockRow gives the stored row, or sets badField to the 1-based field whose side
        // coefficient cannot be stored. The message quotes that field's plain value and the block
        // code in F2.
        const std::optional<BlockFields> stored = ScrambleBlockRow(plain, &badField);
        if (!stored) {
            Fail(table.file(), record.line,
                 QStringLiteral("ο συντελεστής πλευράς %1 της στήλης F%2 δεν μπορεί να "
                                "αποθηκευτεί στο Ο.Τ. %3, γιατί θα διαβαζόταν ως «χωρίς "
                                "συντελεστή».")
                     .arg(plain[badField - 1])
                     .arg(badField)
                     .arg(plain[1]));
        }
        QVariantList values;
        for (const int value : *stored) {
            values.append(value);
        }
        writer.insert(values, record.line);
    }
    QStringList indexes;
    // One index per frontage side, on F1 and that side's road field. Side k uses F(kFirstRoadField
    // + k − 1).
    for (int side = 1; side <= 6; ++side) {
        indexes.append(QStringLiteral("CREATE INDEX %1 ON DBSqr (F1, F%2)")
                           .arg(schema::SideRoadIndexName(side))
                           .arg(kFirstRoadField + side - 1));
    }
    return writer.finish(indexes);
}

// Marker is limited to the range between the two schema marker constants, and Seq may be any
// 32-bit value. TsaoMin and TsaoMax are optional and stored as NULL when blank; when both are
// given, the minimum may not exceed the maximum. Value is required, and (Marker, ASCode, Seq) is
// unique.
long long BuildSpecialSo(const QString& source, const QString& relativeCsv, const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    const QStringList columns{QStringLiteral("Marker"), QStringLiteral("ASCode"),
                              QStringLiteral("Seq"),    QStringLiteral("Prefix"),
                              QStringLiteral("TsaoMin"), QStringLiteral("TsaoMax"),
                              QStringLiteral("Value")};
    table.require(columns);
    TableWriter writer(target, relativeCsv,
                       {QStringLiteral("CREATE TABLE SpecialSO (Marker INTEGER NOT NULL, ASCode "
                                       "INTEGER NOT NULL, Seq INTEGER NOT NULL, Prefix TEXT NOT "
                                       "NULL, TsaoMin REAL, TsaoMax REAL, Value REAL NOT NULL, "
                                       "PRIMARY KEY (Marker, ASCode, Seq))")});
    writer.prepareInsert(QString::fromLatin1(schema::kSpecialSoTable), columns);
    KeyRegister keys(table, QStringLiteral("Marker, ASCode, Seq"));
    for (const CsvRecord& record : table.records()) {
        const int marker = static_cast<int>(table.integer(
            record, columns[0], schema::kSpecialSoMarkerMinusOne,
            schema::kSpecialSoMarkerMinusTwoOrThree));
        const int asCode = table.int16(record, columns[1]);
        const int seq = static_cast<int>(table.integer(record, columns[2], -2147483648LL, 2147483647LL));
        const QString prefix = table.text(record, columns[3]).trimmed();
        const std::optional<double> minimum = table.optionalDecimal(record, columns[4]);
        const std::optional<double> maximum = table.optionalDecimal(record, columns[5]);
        if (minimum && maximum && *minimum > *maximum) {
            Fail(table.file(), record.line,
                 QStringLiteral("το TsaoMin είναι μεγαλύτερο από το TsaoMax."));
        }
        const double value = table.decimal(record, columns[6]);
        keys.add(Key({QString::number(marker), QString::number(asCode), QString::number(seq)}),
                 record.line);
        writer.insert({marker, asCode, seq, prefix,
                       minimum ? QVariant(*minimum) : QVariant(QMetaType::fromType<double>()),
                       maximum ? QVariant(*maximum) : QVariant(QMetaType::fromType<double>()),
                       value},
                      record.line);
    }
    return writer.finish({});
}

// The catalogue of the special Σ.Α.Ο. cases: each row read and typed here, then the rows
// checked together by the catalogue itself, so that the builder refuses exactly what the
// application could not use.
long long BuildSpecialSao(const QString& source, const QString& relativeCsv,
                          const QString& target) {
    const CsvTable table = ReadCsv(source, relativeCsv);
    const QStringList columns{QStringLiteral("Kind"),   QStringLiteral("ASFrom"),
                              QStringLiteral("ASTo"),   QStringLiteral("Key"),
                              QStringLiteral("Family"), QStringLiteral("Panel"),
                              QStringLiteral("Seq"),    QStringLiteral("Text"),
                              QStringLiteral("Threshold"), QStringLiteral("Value")};
    table.require(columns);
    // A blank value reads as absent. Any other value must be a whole number within the bounds.
    const auto optionalInteger = [&table](const CsvRecord& record, const QString& column,
                                          long long minimum,
                                          long long maximum) -> std::optional<int> {
        if (table.text(record, column).trimmed().isEmpty()) {
            return std::nullopt;
        }
        return static_cast<int>(table.integer(record, column, minimum, maximum));
    };
    std::vector<SpecialSaoRow> rows;
    for (const CsvRecord& record : table.records()) {
        SpecialSaoRow row;
        row.line = record.line;
        row.kind = table.text(record, columns[0]).trimmed();
        row.asFrom = static_cast<int>(table.integer(record, columns[1], 0, 32767));
        // A blank ASTo reads as ASFrom, so the row covers that single code.
        row.asTo = optionalInteger(record, columns[2], 0, 32767).value_or(row.asFrom);
        row.key = table.text(record, columns[3], 7).trimmed();
        row.family = optionalInteger(record, columns[4], 0, kFamilyCount).value_or(0);
        // A blank Family reads as 0, which a "case" row may not have.
        if (row.kind == QLatin1String("case") && row.family == 0) {
            Fail(table.file(), record.line, QStringLiteral("μια γραμμή case χρειάζεται Family."));
        }
        row.panel = table.text(record, columns[5]).trimmed();
        row.seq = optionalInteger(record, columns[6], 0, 9999).value_or(0);
        // Text is kept untrimmed, at most 100 characters.
        row.text = table.text(record, columns[7], 100);
        row.threshold = optionalInteger(record, columns[8], 1, 1000000);
        row.value = table.optionalDecimal(record, columns[9]);
        rows.push_back(row);
    }
    SpecialSaoProblem problem;
    // FromRows checks the rows against each other before any file is created. A refused catalogue
    // therefore leaves no SpecialSAO file in the staging folder.
    const std::optional<SpecialSaoCatalogue> catalogue =
        SpecialSaoCatalogue::FromRows(rows, &problem);
    if (!catalogue) {
        Fail(table.file(), problem.line, problem.reason);
    }
    TableWriter writer(target, relativeCsv,
                       {QStringLiteral("CREATE TABLE SpecialSAO (Line INTEGER PRIMARY KEY, Kind "
                                       "TEXT NOT NULL, ASFrom INTEGER NOT NULL, ASTo INTEGER NOT "
                                       "NULL, Key TEXT NOT NULL, Family INTEGER NOT NULL, Panel "
                                       "TEXT NOT NULL, Seq INTEGER NOT NULL, Text TEXT NOT NULL, "
                                       "Threshold INTEGER, Value REAL)")});
    // Line is the primary key and holds the source line. Each record starts on a different line,
    // so the values are unique.
    writer.prepareInsert(QString::fromLatin1(schema::kSpecialSaoTable),
                         QStringList{QStringLiteral("Line")} + columns);
    for (const SpecialSaoRow& row : rows) {
        writer.insert({row.line, row.kind, row.asFrom, row.asTo, row.key, row.family, row.panel,
                       row.seq, row.text,
                       row.threshold ? QVariant(*row.threshold) : QVariant(QMetaType::fromType<int>()),
                       row.value ? QVariant(*row.value) : QVariant(QMetaType::fromType<double>())},
                      row.line);
    }
    return writer.finish({});
}

// ---- The whole build ----

bool IsMunicipalityFolderName(const QString& name) {
    // \A and \z: "$" would also match before a line break that ends the name.
    static const QRegularExpression fourDigits(QStringLiteral("\\A[0-9]{4}\\z"));
    // For example, "0123" qualifies, while "123" and "01234" do not.
    return fourDigits.match(name).hasMatch();
}

// The set-level files a built set may hold; any of them that the new build lacks is taken out
// of the output, so that a set is replaced whole.
QStringList SetLevelFiles() {
    // Listed for every planned set whether built or not, so that a file the new build lacks is
    // removed from the output.
    return {schema::ZonesFileName(), schema::Zones2018FileName(), schema::TsaoFileName(),
            schema::DimoiFileName()};
}

// A set folder and the CSV files it must contain.
struct SetPlan {
    QString folder;
    QStringList requiredCsv;
};

// Builds one set into staging/folder and returns the rows written. Required files are checked
// first, before any table is built. Optional tables are built when present. Every subfolder must
// then be a four-digit municipality folder holding both Dromoi.csv and DBSqr.csv.
long long BuildSet(const QString& source, const QString& staging, const SetPlan& plan) {
    const QString setSource = source + u'/' + plan.folder;
    const QString setTarget = staging + u'/' + plan.folder;
    // The set folder itself must not be a link leading outside the source.
    RequireInsideSource(source, plan.folder);
    QDir().mkpath(setTarget);
    long long rows = 0;

    const auto csvName = [&](const QString& file) { return plan.folder + u'/' + file; };
    for (const QString& required : plan.requiredCsv) {
        if (!QFileInfo::exists(setSource + u'/' + required)) {
            Fail(csvName(required), 0, QStringLiteral("το αρχείο λείπει από την πηγή."));
        }
    }
    const auto present = [&](const QString& file) {
        return QFileInfo::exists(setSource + u'/' + file);
    };
    if (present(QStringLiteral("Zones.csv"))) {
        rows += BuildZones(source, csvName(QStringLiteral("Zones.csv")),
                           setTarget + u'/' + schema::ZonesFileName());
    }
    // Zones_2018.csv is read only in the 2016 set.
    if (plan.folder == schema::Set2016Folder() && present(QStringLiteral("Zones_2018.csv"))) {
        rows += BuildZones(source, csvName(QStringLiteral("Zones_2018.csv")),
                           setTarget + u'/' + schema::Zones2018FileName());
    }
    if (present(QStringLiteral("TSAO.csv"))) {
        rows += BuildTsao(source, csvName(QStringLiteral("TSAO.csv")),
                          setTarget + u'/' + schema::TsaoFileName());
    }
    if (present(QStringLiteral("Dimoi.csv"))) {
        rows += BuildDimoi(source, csvName(QStringLiteral("Dimoi.csv")),
                           setTarget + u'/' + schema::DimoiFileName(),
                           plan.folder == schema::Set2022Folder());
    }
    // The coefficient grids are read only in the 2016 set. They must parse with both blocks found
    // and no defect before they are copied.
    if (plan.folder == schema::Set2016Folder() && present(schema::CoefficientFileName())) {
        const QString relative = csvName(schema::CoefficientFileName());
        const QByteArray content = ReadSourceFile(source, relative, kLargestCoefficientFileSize);
        const CoefficientFile grids =
            ParseCoefficientFile(setSource + u'/' + schema::CoefficientFileName(), content);
        // When {BEGIN TO} is missing the TO pair is named; otherwise the K pair is.
        if (grids.toBeginLine() == 0 || grids.kBeginLine() == 0) {
            Fail(relative, 0,
                 QStringLiteral("δεν βρέθηκαν οι γραμμές «%1» και «%2» (ακριβώς έτσι, χωρίς "
                                "κενά).")
                     .arg(grids.toBeginLine() == 0 ? QStringLiteral("{BEGIN TO}")
                                                   : QStringLiteral("{BEGIN K}"),
                          grids.toBeginLine() == 0 ? QStringLiteral("{END TO}")
                                                   : QStringLiteral("{END K}")));
        }
        if (const std::optional<CoefficientFileDefect> defect = grids.defect()) {
            Fail(relative, defect->line, defect->reason);
        }
        // The copy is the content checked, written anew: never the source read a second time.
        QFile copy(setTarget + u'/' + schema::CoefficientFileName());
        if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size()) {
            Fail(relative, 0, QStringLiteral("η αντιγραφή του αρχείου απέτυχε."));
        }
    }

    // Hidden folders too: a folder the build skipped would take its municipality out of the
    // output without a word.
    const QStringList entries = QDir(setSource).entryList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Each municipality folder is also checked for a link leading out of the source.
    for (const QString& entry : entries) {
        RequireInsideSource(source, plan.folder + u'/' + entry);
        if (!IsMunicipalityFolderName(entry)) {
            Fail(plan.folder + u'/' + entry, 0,
                 QStringLiteral("ο φάκελος δεν έχει για όνομα έναν κωδικό προγράμματος τεσσάρων "
                                "ψηφίων (π.χ. 0123)."));
        }
        const QString municipality = plan.folder + u'/' + entry;
        const QString target = staging + u'/' + municipality;
        QDir().mkpath(target);
        for (const QString& csv : {QStringLiteral("Dromoi.csv"), QStringLiteral("DBSqr.csv")}) {
            if (!QFileInfo::exists(source + u'/' + municipality + u'/' + csv)) {
                Fail(municipality + u'/' + csv, 0, QStringLiteral("το αρχείο λείπει από την πηγή."));
            }
        }
        rows += BuildStreets(source, municipality + QStringLiteral("/Dromoi.csv"),
                             target + u'/' + schema::StreetsFileName());
        rows += BuildBlocks(source, municipality + QStringLiteral("/DBSqr.csv"),
                            target + u'/' + schema::BlocksFileName());
    }
    return rows;
}

// The hidden staging folder of a build: ".OUT-building-XXXXXX" beside OUT.
QString StagingPattern(const QString& outputName) {
    return QStringLiteral(".") + outputName + QStringLiteral("-building-XXXXXX");
}

// Removes the staging folders that builds of the same output left when they were stopped
// before their end (a finished or failed build removes its own). Only folders of exactly the
// staging name's shape are touched.
void RemoveStaleStaging(const QString& parent, const QString& outputName) {
    // The filter and the length test select only names of the form prefix plus six characters.
    // Links are skipped, so removeRecursively never reaches outside the parent. This runs before
    // the new staging folder is created, so it can never remove that folder.
    const QString prefix = QStringLiteral(".") + outputName + QStringLiteral("-building-");
    const QStringList entries = QDir(parent).entryList(
        {prefix + QStringLiteral("??????")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QFileInfo info(parent + u'/' + entry);
        if (entry.size() == prefix.size() + 6 && !info.isSymLink()) {
            QDir(info.absoluteFilePath()).removeRecursively();
        }
    }
}

// Moves the built files into the output, item by item, keeping what they replace in `backup`
// until the end; on a failed move every step taken is undone.
class OutputSwap {
public:
    // Step order: an existing output item goes to backup, then the built item takes its place.
    // Each step is recorded only after its rename succeeds.
    OutputSwap(QString staging, QString output, QString backup)
        : staging_(std::move(staging)), output_(std::move(output)), backup_(std::move(backup)) {}

    // Any return before commit undoes the moves. In BuildReferenceSets the swap is declared after
    // `backup`, so it is destroyed first and puts the old files back before the backup folder is
    // removed.
    ~OutputSwap() {
        if (!committed_) {
            rollBack();
        }
    }

    // Replaces output/relative with staging/relative (or just removes it when the build has no
    // such item).
    bool replace(const QString& relative) {
        // With no built item, the output item is only parked in backup. It disappears when the
        // backup folder is removed after commit. Example: a municipality present in the output but
        // not in the new build.
        const QString current = output_ + u'/' + relative;
        const QString built = staging_ + u'/' + relative;
        if (QFileInfo::exists(current)) {
            const QString kept = backup_ + u'/' + relative;
            QDir().mkpath(QFileInfo(kept).absolutePath());
            if (!QDir().rename(current, kept)) {
                return false;
            }
            steps_.push_back({kept, current});
        }
        if (QFileInfo::exists(built)) {
            QDir().mkpath(QFileInfo(current).absolutePath());
            if (!QDir().rename(built, current)) {
                return false;
            }
            steps_.push_back({current, built});
        }
        return true;
    }

    void commit() { committed_ = true; }

private:
    struct Step {
        QString movedTo;
        QString movedFrom;
    };

    void rollBack() {
        // Steps are undone in reverse order. The built item returns to staging before the old item
        // returns from backup into its place.
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            QDir().rename(step->movedTo, step->movedFrom);
        }
    }

    QString staging_;
    QString output_;
    QString backup_;
    std::vector<Step> steps_;
    bool committed_ = false;
};

}  // namespace

// Returns ok with the total row count, or an error with rowCount 0. Sets missing from the source
// are not planned, so their output folders are left as they are.
BuildResult BuildReferenceSets(const QString& sourceFolder, const QString& outFolder) {
    BuildResult result;
    const QString source = QDir::cleanPath(QDir(sourceFolder).absolutePath());
    const QString output = QDir::cleanPath(QDir(outFolder).absolutePath());
    if (!QFileInfo(source).isDir()) {
        result.error = QStringLiteral("Ο φάκελος πηγής «%1» δεν υπάρχει.").arg(sourceFolder);
        return result;
    }

    std::vector<SetPlan> plans;
    // The 2011 set requires only Zones.csv; the 2016 and 2022 sets require the files listed below.
    const QStringList setLevel{QStringLiteral("Zones.csv")};
    if (QFileInfo(source + u'/' + schema::Set2011Folder()).isDir()) {
        plans.push_back({schema::Set2011Folder(), setLevel});
    }
    if (QFileInfo(source + u'/' + schema::Set2016Folder()).isDir()) {
        plans.push_back({schema::Set2016Folder(),
                         {QStringLiteral("Zones.csv"), QStringLiteral("Zones_2018.csv"),
                          QStringLiteral("TSAO.csv"), QStringLiteral("Dimoi.csv")}});
    }
    if (QFileInfo(source + u'/' + schema::Set2022Folder()).isDir()) {
        plans.push_back({schema::Set2022Folder(),
                         {QStringLiteral("Zones.csv"), QStringLiteral("TSAO.csv"),
                          QStringLiteral("Dimoi.csv")}});
    }
    if (plans.empty()) {
        result.error = QStringLiteral("Ο φάκελος πηγής «%1» δεν περιέχει κανένα από τα σύνολα "
                                      "DBCnst11, DBCnst16, DBCnst22.")
                           .arg(sourceFolder);
        return result;
    }

    // The output replaces folders of its own by built ones: were it the source, inside it or
    // around it, the build would swap away the very files it reads.
    const QString canonicalSource = CanonicalPath(source);
    const QString canonicalOutput = CanonicalPath(output);
    if (IsInside(canonicalOutput, canonicalSource) || IsInside(canonicalSource, canonicalOutput)) {
        result.error = QStringLiteral("Ο φάκελος εξόδου «%1» δεν μπορεί να είναι ο φάκελος "
                                      "πηγής «%2», να βρίσκεται μέσα σε αυτόν ή να τον "
                                      "περιέχει.")
                           .arg(outFolder, sourceFolder);
        return result;
    }

    const QFileInfo outputInfo(output);
    const QString parent = outputInfo.absolutePath();
    if (!QDir().mkpath(parent)) {
        result.error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία του φακέλου «%1».").arg(parent);
        return result;
    }
    // Staging sits beside the output, in the same parent folder, so the later renames move items
    // within that parent.
    RemoveStaleStaging(parent, outputInfo.fileName());
    QTemporaryDir staging(parent + u'/' + StagingPattern(outputInfo.fileName()));
    if (!staging.isValid()) {
        result.error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία προσωρινού φακέλου δίπλα στο "
                                      "«%1»: %2")
                           .arg(output, staging.errorString());
        return result;
    }

    const QString rulesCsv = schema::RulesFolder() + QStringLiteral("/SpecialSO.csv");
    const QString specialSaoCsv = schema::RulesFolder() + QStringLiteral("/SpecialSAO.csv");
    // Every SourceProblem thrown while building lands here. The staging folder is removed when
    // `staging` goes out of scope on return.
    try {
        for (const SetPlan& plan : plans) {
            result.rowCount += BuildSet(source, staging.path(), plan);
        }
        // SpecialSO.csv is required, unlike SpecialSAO.csv.
        if (!QFileInfo::exists(source + u'/' + rulesCsv)) {
            Fail(rulesCsv, 0, QStringLiteral("το αρχείο λείπει από την πηγή."));
        }
        QDir().mkpath(staging.path() + u'/' + schema::RulesFolder());
        result.rowCount += BuildSpecialSo(source, rulesCsv,
                                          staging.path() + u'/' + schema::SpecialSoRelativeName());
        // The special Σ.Α.Ο. catalogue is optional in the source: without it the output keeps
        // the catalogue it has.
        if (QFileInfo::exists(source + u'/' + specialSaoCsv)) {
            result.rowCount += BuildSpecialSao(
                source, specialSaoCsv, staging.path() + u'/' + schema::SpecialSaoRelativeName());
        }
    } catch (const SourceProblem& problem) {
        result.rowCount = 0;
        result.error = problem.message;
        return result;
    }

    // Everything is built: move it into the output.
    if (!QDir().mkpath(output)) {
        result.error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία του φακέλου «%1».").arg(output);
        return result;
    }
    QTemporaryDir backup(parent + QStringLiteral("/.") + outputInfo.fileName() +
                         QStringLiteral("-previous-XXXXXX"));
    if (!backup.isValid()) {
        result.error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία προσωρινού φακέλου δίπλα στο "
                                      "«%1»: %2")
                           .arg(output, backup.errorString());
        return result;
    }
    // Each item is a set-level file, a coefficient file or a municipality folder. The coefficient
    // file is listed only when built, so an output copy survives a source without one.
    QStringList items;
    for (const SetPlan& plan : plans) {
        for (const QString& file : SetLevelFiles()) {
            items.append(plan.folder + u'/' + file);
        }
        if (QFileInfo::exists(staging.path() + u'/' + plan.folder + u'/' +
                              schema::CoefficientFileName())) {
            items.append(plan.folder + u'/' + schema::CoefficientFileName());
        }
        QStringList municipalities;
        // The union of the output and staging folders: a folder only in the output is removed, and
        // a folder only in staging is added. Hidden and non-four-digit folders in the output are
        // not listed, so they are left untouched.
        for (const QString& root : {output, staging.path()}) {
            for (const QString& entry : QDir(root + u'/' + plan.folder)
                                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (IsMunicipalityFolderName(entry) && !municipalities.contains(entry)) {
                    municipalities.append(entry);
                }
            }
        }
        for (const QString& municipality : municipalities) {
            items.append(plan.folder + u'/' + municipality);
        }
    }
    // SpecialSO is always replaced. SpecialSAO is replaced only when built, so an output without a
    // new one keeps its catalogue.
    items.append(schema::SpecialSoRelativeName());
    if (QFileInfo::exists(staging.path() + u'/' + schema::SpecialSaoRelativeName())) {
        items.append(schema::SpecialSaoRelativeName());
    }

    OutputSwap swap(staging.path(), output, backup.path());
    for (const QString& item : items) {
        // Returning here runs the swap's destructor, which undoes every move made so far.
        if (!swap.replace(item)) {
            result.rowCount = 0;
            result.error = QStringLiteral("Δεν ήταν δυνατή η μεταφορά του «%1» στον φάκελο «%2»· "
                                          "ο φάκελος έμεινε όπως ήταν.")
                               .arg(item, output);
            return result;
        }
    }
    // After commit, the backup folder and the replaced files in it are removed on return.
    swap.commit();
    result.ok = true;
    return result;
}

// Parses one table with the same reader as the build and counts its data rows, without the header.
// Column names are not checked.
BuildResult ReadSourceTable(const QString& sourceFolder, const QString& relativeName) {
    BuildResult result;
    try {
        const CsvTable table = ReadCsv(sourceFolder, relativeName);
        result.rowCount = static_cast<long long>(table.records().size());
        result.ok = true;
    } catch (const SourceProblem& problem) {
        result.error = problem.message;
    }
    return result;
}

}  // namespace korvel::refdata
