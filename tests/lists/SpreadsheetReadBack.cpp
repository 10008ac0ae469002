/*
 * Reads a workbook back by running LibreOffice headless. Convert runs soffice with a throwaway
 * profile and output folder and returns the converted file's bytes. ReadBackWorkbook converts to
 * CSV and splits it into rows of fields. ReadBackLooks converts to a flat XML document and walks
 * it in a single pass, recording named cell, column and number styles as they appear and resolving
 * each cell of the first table against them. The accessors of SheetCells and SheetLooks count from
 * 1 and return empty values outside the data; both readers report failure as nullopt with the
 * reason in error.
 */
#include "SpreadsheetReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>

namespace korvel::lists::test {
namespace {

// One CSV line: fields separated by commas, quoted fields with doubled quotes inside.
QStringList SplitCsvLine(const QString& line) {
    // Example: the line a,"b,""c""" gives a and then b,"c". The comma inside quotes is kept, each
    // doubled quote becomes one quote, and the last quote closes the field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote; the second one is
            // skipped.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is pushed after the loop, so a trailing comma yields a final empty field and
    // an empty line yields one empty field.
    fields << field;
    return fields;
}

}  // namespace

// Searches PATH and returns an empty string when soffice is not found.
QString SpreadsheetClient() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// Out-of-range rows or columns give an empty QString, so a test can compare an absent cell with
// QString().
QString SheetCells::cell(int row, int column) const {
    if (row < 1 || row > rowCount()) {
        return QString();
    }
    const QStringList& fields = rows_[static_cast<size_t>(row - 1)];
    return column >= 1 && column <= fields.size() ? fields[column - 1] : QString();
}

namespace {

// Converts the workbook with LibreOffice headless; the converted file's content.
std::optional<QByteArray> Convert(const QString& workbook, const QString& filter,
                                  const QString& extension, QString* error) {
    QTemporaryDir out;
    // Passed as -env:UserInstallation so this run gets its own new LibreOffice user profile rather
    // than a shared one.
    QTemporaryDir profile;
    QProcess soffice;
    // Merged channels, so readAll returns both output streams for the error message.
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(SpreadsheetClient(),
                  {QStringLiteral("-env:UserInstallation=") +
                       QUrl::fromLocalFile(profile.path()).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                   QStringLiteral("--outdir"), out.path(), workbook});
    // Waits up to 180000 ms. A timeout or a nonzero exit code returns the program's output as the
    // error.
    if (!soffice.waitForFinished(180000) || soffice.exitCode() != 0) {
        *error = QString::fromUtf8(soffice.readAll());
        return std::nullopt;
    }
    // soffice names the result after the input's complete base name plus the new extension:
    // none.xlsx becomes none.csv, a.b.xlsx becomes a.b.csv.
    QFile converted(out.filePath(QFileInfo(workbook).completeBaseName() + extension));
    // soffice can exit with 0 and still write nothing, so a missing output file is reported
    // separately.
    if (!converted.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("nothing converted: ") + QString::fromUtf8(soffice.readAll());
        return std::nullopt;
    }
    // Read before the function returns, since both temporary folders are removed when they go out
    // of scope.
    return converted.readAll();
}

double Inches(const QString& length) {
    if (length.endsWith(QLatin1String("in"))) {
        return length.chopped(2).toDouble();
    }
    if (length.endsWith(QLatin1String("cm"))) {
        return length.chopped(2).toDouble() / 2.54;
    }
    return length.toDouble();
}

// A missing, zero or negative count counts as 1, so an element without a repeat attribute stands
// for itself once.
int Repeated(const QXmlStreamAttributes& attributes, const char* name) {
    const int count = attributes.value(QLatin1String(name)).toInt();
    return count > 0 ? count : 1;
}

}  // namespace

std::optional<SheetCells> ReadBackWorkbook(const QString& workbook, QString* error) {
    // Field separator ",", text delimiter '"', UTF-8, from line 1; values as stored, not as
    // shown, so amounts come out as plain numbers.
    const std::optional<QByteArray> csv = Convert(
        workbook, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
        QStringLiteral(".csv"), error);
    if (!csv) {
        return std::nullopt;
    }
    SheetCells cells;
    const QStringList lines = QString::fromUtf8(*csv).split(u'\n');
    for (QString line : lines) {
        // Strips the carriage return of CRLF line ends left by splitting at newline.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        cells.rows_.push_back(SplitCsvLine(line));
    }
    // Drops trailing rows with no text at all, such as the empty line after the final newline or a
    // line of bare commas, so rowCount ends at the last row that holds something.
    while (!cells.rows_.empty() && cells.rows_.back().join(QString()).isEmpty()) {
        cells.rows_.pop_back();
    }
    return cells;
}

CellLook SheetLooks::cell(int row, int column) const {
    if (row < 1 || row > static_cast<int>(rows_.size())) {
        return CellLook();
    }
    const std::vector<CellLook>& cells = rows_[static_cast<size_t>(row - 1)];
    return column >= 1 && column <= static_cast<int>(cells.size())
               ? cells[static_cast<size_t>(column - 1)]
               : CellLook();
}

double SheetLooks::columnWidth(int column) const {
    return column >= 1 && column <= static_cast<int>(columnWidths_.size())
               ? columnWidths_[static_cast<size_t>(column - 1)]
               : 0.0;
}

std::optional<SheetLooks> ReadBackLooks(const QString& workbook, QString* error) {
    const std::optional<QByteArray> document =
        Convert(workbook, QStringLiteral("fods"), QStringLiteral(".fods"), error);
    if (!document) {
        return std::nullopt;
    }
    // Caps repeated columns and the cells kept per row, so a huge repeat count adds at most ten
    // entries.
    constexpr int kColumns = 10;
    // decimals stays -1 when no number format is found, matching CellLook's default.
    struct NumberStyle {
        int decimals = -1;
        bool grouping = false;
    };
    // Keyed by style name: a cell style's look, its data-style name, and its parent style name.
    std::map<QString, CellLook> cellStyles;
    std::map<QString, QString> dataStyleOf;
    std::map<QString, QString> parentOf;
    // Column style name to width in inches; numberStyles maps a number-style name to its format.
    std::map<QString, double> columnStyles;
    std::map<QString, NumberStyle> numberStyles;
    // Default cell style of each table column, by position, used for cells with no style of their
    // own.
    std::vector<QString> columnDefaults;
    SheetLooks looks;

    QXmlStreamReader xml(*document);
    // Name of the latest style:style element; the property elements that follow it are attached to
    // it.
    QString style;
    // Name of the number style whose number:number child is read next.
    QString number;
    bool inTable = false;
    // Set at the first table's end element, so later tables never reopen inTable and only the
    // first worksheet is read.
    bool tableDone = false;
    // Points at the last row in looks.rows_. It is set again right after each row is added, so
    // growth of rows_ never leaves it stale.
    std::vector<CellLook>* row = nullptr;
    while (!xml.atEnd()) {
        // Of the other tokens, only the first table's end element matters.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table")) {
                inTable = false;
                tableDone = true;
            }
            continue;
        }
        const QStringView name = xml.qualifiedName();
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto attribute = [&attributes](const char* key) {
            return attributes.value(QLatin1String(key)).toString();
        };
        if (name == QLatin1String("style:style")) {
            style = attribute("style:name");
            // Only table-cell styles are recorded; the count checks below ignore properties of
            // other families, although style still takes their name.
            if (attribute("style:family") == QLatin1String("table-cell")) {
                cellStyles[style] = CellLook();
                dataStyleOf[style] = attribute("style:data-style-name");
                parentOf[style] = attribute("style:parent-style-name");
            }
        } else if (name == QLatin1String("style:text-properties") && cellStyles.count(style)) {
            cellStyles[style].bold = attribute("fo:font-weight") == QLatin1String("bold");
            // "12pt" becomes 12. A missing size stays 0 and is later taken from the parent style.
            cellStyles[style].fontSize = attribute("fo:font-size").remove(QLatin1String("pt")).toDouble();
        } else if (name == QLatin1String("style:paragraph-properties") && cellStyles.count(style)) {
            cellStyles[style].align = attribute("fo:text-align");
        } else if (name == QLatin1String("style:table-column-properties")) {
            // Stored under the latest style name with no family check; widths are converted to
            // inches.
            columnStyles[style] = Inches(attribute("style:column-width"));
        } else if (name.startsWith(QLatin1String("number:")) &&
                   name.endsWith(QLatin1String("-style"))) {
            // Any number:*-style element changes the current number style. Only
            // number:number-style keeps its name; the others reset it to empty.
            number = name == QLatin1String("number:number-style") ? attribute("style:name")
                                                                   : QString();
        } else if (name == QLatin1String("number:number")) {
            numberStyles[number] = {attribute("number:decimal-places").toInt(),
                                    attribute("number:grouping") == QLatin1String("true")};
        } else if (name == QLatin1String("table:table") && !tableDone) {
            inTable = true;
        } else if (inTable && name == QLatin1String("table:table-column")) {
            // Each copy of a repeated column gets the same width and default style; a style name
            // with no recorded width gives 0.
            const int repeat = std::min(Repeated(attributes, "table:number-columns-repeated"),
                                        kColumns);
            for (int n = 0; n < repeat; ++n) {
                looks.columnWidths_.push_back(columnStyles[attribute("table:style-name")]);
                columnDefaults.push_back(attribute("table:default-cell-style-name"));
            }
        } else if (inTable && name == QLatin1String("table:table-row")) {
            // Adds up to 100 empty rows and points row at the last of them, so cells that follow
            // go into that last one.
            const int repeat = std::min(Repeated(attributes, "table:number-rows-repeated"), 100);
            for (int n = 0; n < repeat; ++n) {
                looks.rows_.emplace_back();
            }
            row = &looks.rows_.back();
        } else if (inTable && row != nullptr &&
                   (name == QLatin1String("table:table-cell") ||
                    name == QLatin1String("table:covered-table-cell"))) {
            const int repeat = std::min(Repeated(attributes, "table:number-columns-repeated"),
                                        kColumns);
            // Stops once the row holds kColumns cells, even if the repeat asks for more.
            for (int n = 0; n < repeat && static_cast<int>(row->size()) < kColumns; ++n) {
                const size_t column = row->size();
                QString cellStyle = attribute("table:style-name");
                if (cellStyle.isEmpty() && column < columnDefaults.size()) {
                    cellStyle = columnDefaults[column];
                }
                // operator[] yields a default look for a style name never recorded.
                CellLook look = cellStyles[cellStyle];
                if (look.fontSize == 0) {
                    // A size equal to the workbook's default is inherited from the default style.
                    look.fontSize = cellStyles[parentOf[cellStyle]].fontSize;
                }
                // Resolves the number format through the cell style's data-style name.
                const NumberStyle format = numberStyles[dataStyleOf[cellStyle]];
                look.decimals = format.decimals;
                look.grouping = format.grouping;
                // Taken from the cell element itself; a cell without the attribute spans 1.
                look.columnsSpanned = Repeated(attributes, "table:number-columns-spanned");
                row->push_back(look);
            }
        }
    }
    // A malformed document yields nullopt with the reader's message.
    if (xml.hasError()) {
        *error = xml.errorString();
        return std::nullopt;
    }
    return looks;
}

}  // namespace korvel::lists::test
