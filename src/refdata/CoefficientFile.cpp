/*
 * Turns a two-section text file of fixed-width numeric cells into in-memory grids and answers ΤΟ
 * and Κ lookups from them. ParseCoefficientFile splits the content into lines, finds each
 * section's begin and end marker lines and reads every line between them into a row of scaled
 * cells. A lookup brackets its row value and its Τ.Σ.Α.Ο. on the fixed axes. It interpolates along
 * the columns of the two bracketing rows, then between those two results, and rounds to a whole
 * number. ReadCoefficientFile adds a bounded read, CachedCoefficientFile keeps parsed files per
 * path, and ApplicationCoefficients publishes one loaded file through a file-level pointer that
 * TOValue and KValue read.
 */
#include "refdata/CoefficientFile.h"

#include "common/NumberFormat.h"
#include "common/RegularFile.h"
#include "data/WorkingFolder.h"
#include "refdata/ReferenceSchema.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace korvel::refdata {
namespace {

// The largest int as a double; results outside [-kIntegerLimit - 1, kIntegerLimit] are refused so
// that the later static_cast<int> is defined.
constexpr double kIntegerLimit = 2147483647.0;

// A point of an axis: its scaled value and its one-based place (0: none).
struct AxisPoint {
    int value = 0;
    int index = 0;
};

// The two axis points around a value; when exact is set both points are the same axis point.
struct Bracket {
    AxisPoint lower;
    AxisPoint upper;
    bool exact = false;
};

// The axis points around x: the first axis value not below x is the upper point (and the lower
// too when it equals x); the value before it is the lower point. Past the last value the last
// two points are used, so the lookup extrapolates; below the first there is no lower point.
template <size_t N>
Bracket BracketOnAxis(const std::array<int, N>& axis, int x) {
    // Traced on TsaoAxis: x = 175 passes 20, 50 and 150 (lower becomes (150, 3)) and stops at 200,
    // so upper is (200, 4). x = 200 gives (200, 4) twice with exact set. x = 10 stops at 20 with
    // lower still index 0. x = 6000 falls through to (4800, 28) and (5400, 29). The axis needs at
    // least two values for the fall-through.
    Bracket bracket;
    for (size_t i = 0; i < N; ++i) {
        const AxisPoint point{axis[i], static_cast<int>(i) + 1};
        if (axis[i] >= x) {
            bracket.upper = point;
            if (axis[i] == x) {
                bracket.lower = point;
                bracket.exact = true;
            }
            return bracket;
        }
        bracket.lower = point;
    }
    // Only reached when every axis value is below x; the line through the last two points then
    // extrapolates.
    bracket.upper = {axis[N - 1], static_cast<int>(N)};
    bracket.lower = {axis[N - 2], static_cast<int>(N) - 1};
    return bracket;
}

// The straight line through the lower point (x0, y0) and the upper point (x1, y1), read at x.
std::optional<double> InterpolateBetween(double x, double x0, double y0, double x1, double y1) {
    // A zero-width span has no slope, so only a point lying on it with equal values at both ends
    // gives a result.
    if (x0 == x1) {
        if (y0 == y1 && x == x0) {
            return y0;
        }
        return std::nullopt;
    }
    // Example: x = 175 between (150, 1000) and (200, 1200) gives 1200 - 25 * 200 / 50 = 1100. Past
    // the last point the same formula extends the last segment's slope.
    const double y = y1 - (x1 - x) * (y1 - y0) / (x1 - x0);
    // Written as a negated range test so that a NaN result is refused too.
    if (!(y >= -kIntegerLimit - 1.0 && y <= kIntegerLimit)) {
        return std::nullopt;
    }
    return y;
}

// A grid field as a number: blanks around it, an optional sign, digits with at most one decimal
// point (or comma).
std::optional<double> ReadField(const QString& field) {
    // Examples: " -1,25 " gives -1.25; "1.2.3" fails at the second separator; "+" or "." alone
    // fails for want of a digit; a sign after the first character fails; non-ASCII digits are
    // refused.
    const QString text = field.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QString plain;
    bool digits = false;
    bool separator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character.isDigit() && character.unicode() < 128) {
            digits = true;
            plain.append(character);
        } else if ((character == u'.' || character == u',') && !separator) {
            separator = true;
            plain.append(u'.');
        } else if ((character == u'-' || character == u'+') && i == 0) {
            plain.append(character);
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Finds the section lines the way the file is read from its start: the numbers of the lines
// equal to `begin` and `end` (whole line, case-sensitive), stopping once both are seen. Only
// when both were seen are they kept.
void FindSection(const QStringList& lines, const QString& begin, const QString& end,
                 int& beginLine, int& endLine) {
    int foundBegin = 0;
    int foundEnd = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (lines.at(i) == begin) {
            foundBegin = number;
        }
        if (lines.at(i) == end) {
            foundEnd = number;
        }
        if (foundBegin != 0 && foundEnd != 0) {
            beginLine = foundBegin;
            endLine = foundEnd;
            return;
        }
    }
}

// Keeps the rows of a section; `toCell` turns one line into its cells.
template <typename CellReader>
std::vector<CoefficientFile::GridRow> SectionRows(const QStringList& lines, int beginLine,
                                                 int endLine, CellReader toCell) {
    std::vector<CoefficientFile::GridRow> rows;
    // Row k is file line beginLine + k; with an end line at or before beginLine + 1 no rows are
    // added. Every row has kTsaoColumnCount cells, and a field past the end of a short line is
    // empty and so reads as no number.
    if (beginLine == 0 || endLine == 0) {
        return rows;
    }
    for (int line = beginLine + 1; line < endLine; ++line) {
        CoefficientFile::GridRow row;
        for (int column = 1; column <= kTsaoColumnCount; ++column) {
            row[column - 1] = toCell(lines.at(line - 1), column);
        }
        rows.push_back(row);
    }
    return rows;
}

// RoundToField makes the value whole; the range test then keeps the int cast defined.
std::optional<int> ToWhole(std::optional<double> value) {
    if (!value) {
        return std::nullopt;
    }
    const double rounded = RoundToField(*value, 0);
    if (!(rounded >= -kIntegerLimit - 1.0 && rounded <= kIntegerLimit)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// The file of the living ApplicationCoefficients object; a plain pointer, trivially destroyed.
constinit const CoefficientFile* loadedFile = nullptr;

}  // namespace

// One value per grid column: column c of a row belongs to axis[c - 1], a Τ.Σ.Α.Ο. of 0.175 being
// looked up as 175.
const std::array<int, 29>& TsaoAxis() {
    static const std::array<int, 29> axis{20,   50,   150,  200,  300,  400,  500,  600,
                                          700,  800,  1000, 1200, 1400, 1600, 1800, 1900,
                                          2000, 2100, 2300, 2400, 2500, 2600, 2800, 3000,
                                          3300, 3600, 4200, 4800, 5400};
    return axis;
}

// 31 values from 100 to 400 in steps of 10, then the 12 listed values, filling all 43 places;
// built once on first use.
const std::array<int, 43>& SeAxis() {
    static const std::array<int, 43> axis = [] {
        std::array<int, 43> values{};
        size_t i = 0;
        for (int se = 100; se <= 400; se += 10) {
            values[i++] = se;
        }
        for (const int se : {420, 440, 460, 480, 500, 550, 600, 650, 700, 750, 800, 900}) {
            values[i++] = se;
        }
        return values;
    }();
    return axis;
}

// 72 prices from 300 to 7400 and 39 from 7800 to 11600, 111 in all; a price of 7600 falls in the
// gap and is interpolated between the rows for 7400 and 7800.
const std::array<int, 111>& ZonePriceAxis() {
    static const std::array<int, 111> axis = [] {
        std::array<int, 111> values{};
        size_t i = 0;
        for (int price = 300; price <= 7400; price += 100) {
            values[i++] = price;
        }
        for (int price = 7800; price <= 11600; price += 100) {
            values[i++] = price;
        }
        return values;
    }();
    return axis;
}

namespace {

// The lookup common to both grids: rows bracketed on `rowAxis`, columns on the Τ.Σ.Α.Ο. axis.
template <size_t R>
std::optional<double> GridLookup(int beginLine, int endLine,
                                 const std::vector<CoefficientFile::GridRow>& rows,
                                 const std::array<int, R>& rowAxis, int rowValue,
                                 int tsaoThousandths) {
    const auto cell = [&](int row, int column) -> std::optional<double> {
        if (row == 0 || column == 0 || beginLine == 0 || endLine == 0 ||
            beginLine + row >= endLine) {
            return std::nullopt;
        }
        return rows.at(static_cast<size_t>(row) - 1).at(static_cast<size_t>(column) - 1);
    };
    const Bracket rowPoints = BracketOnAxis(rowAxis, rowValue);
    const Bracket columnPoints = BracketOnAxis(TsaoAxis(), tsaoThousandths);
    const double x = tsaoThousandths;

    // Along the Τ.Σ.Α.Ο. axis within one row.
    const auto alongColumns = [&](int row) -> std::optional<double> {
        // An exact column needs one cell; lower and upper point to the same column.
        if (columnPoints.exact) {
            return cell(row, columnPoints.upper.index);
        }
        const std::optional<double> low = cell(row, columnPoints.lower.index);
        if (!low) {
            return std::nullopt;
        }
        const std::optional<double> high = cell(row, columnPoints.upper.index);
        if (!high) {
            return std::nullopt;
        }
        return InterpolateBetween(x, columnPoints.lower.value, *low, columnPoints.upper.value,
                                  *high);
    };

    // Example: zone price 7600 reads rows 72 (7400) and 73 (7800) along the columns, then takes
    // the value halfway between the two row results.
    if (rowPoints.exact) {
        return alongColumns(rowPoints.upper.index);
    }
    const std::optional<double> low = alongColumns(rowPoints.lower.index);
    if (!low) {
        return std::nullopt;
    }
    const std::optional<double> high = alongColumns(rowPoints.upper.index);
    if (!high) {
        return std::nullopt;
    }
    return InterpolateBetween(rowValue, rowPoints.lower.value, *low, rowPoints.upper.value,
                              *high);
}

}  // namespace

// Cells hold ΤΟ in thousandths, so the result is ΤΟ in whole thousandths.
std::optional<int> CoefficientFile::toValue(int tsaoThousandths, int zonePrice) const {
    return ToWhole(GridLookup(to_.beginLine, to_.endLine, to_.rows, ZonePriceAxis(), zonePrice,
                              tsaoThousandths));
}

// Cells hold Κ in hundredths, so the result is Κ in whole hundredths.
std::optional<int> CoefficientFile::kValue(int tsaoThousandths, int seHundredths) const {
    return ToWhole(
        GridLookup(k_.beginLine, k_.endLine, k_.rows, SeAxis(), seHundredths, tsaoThousandths));
}

CoefficientFile ParseCoefficientFile(const QString& filePath, const QByteArray& content) {
    // Latin-1 maps each byte to one character, so decoding never fails and line widths stay in
    // bytes.
    QStringList lines = QString::fromLatin1(content).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();  // the line break that ends the last line
    }
    // Dropping a trailing '\r' lets files with CR LF line ends match the marker lines, which are
    // compared whole.
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }

    CoefficientFile result;
    result.filePath_ = filePath;
    // Each section is located on its own, so the two may appear in either order.
    FindSection(lines, QStringLiteral("{BEGIN TO}"), QStringLiteral("{END TO}"),
                result.to_.beginLine, result.to_.endLine);
    FindSection(lines, QStringLiteral("{BEGIN K}"), QStringLiteral("{END K}"),
                result.k_.beginLine, result.k_.endLine);
    // ΤΟ cells: 8 characters each, the value kept in thousandths.
    result.to_.rows = SectionRows(lines, result.to_.beginLine, result.to_.endLine,
                                  [](const QString& line, int column) -> std::optional<double> {
                                      // Column c reads the 8 characters starting at (c - 1) * 8;
                                      // "1,234" in a cell is kept as 1234 without rounding.
                                      const std::optional<double> value = ReadField(
                                          line.mid((column - 1) * kToCellWidth, kToCellWidth));
                                      if (!value) {
                                          return std::nullopt;
                                      }
                                      return *value * 1000.0;
                                  });
    // Κ cells: 5 characters each of which the first 4 are read, kept in whole hundredths.
    result.k_.rows = SectionRows(lines, result.k_.beginLine, result.k_.endLine,
                                 [](const QString& line, int column) -> std::optional<double> {
                                     // Column c starts at (c - 1) * 5 and reads 4 characters;
                                     // "1.05 " is kept as 105.
                                     const std::optional<double> value = ReadField(
                                         line.mid((column - 1) * kKCellWidth, kKCellDigits));
                                     if (!value) {
                                         return std::nullopt;
                                     }
                                     return RoundToField(*value * 100.0, 0);
                                 });
    return result;
}

std::optional<CoefficientFile> ReadCoefficientFile(const QString& filePath, QString* error) {
    QString reason;
    const std::optional<QByteArray> content =
        ReadRegularFile(filePath, kLargestCoefficientFileSize, &reason);
    if (!content) {
        // The message carries the path and the reason from ReadRegularFile and is written only
        // when a destination is given.
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η ανάγνωση του αρχείου συντελεστών ΤΟ/Κ "
                                    "«%1»: %2 Ελέγξτε ότι τα δεδομένα αναφοράς είναι "
                                    "εγκατεστημένα.")
                         .arg(filePath, reason);
        }
        return std::nullopt;
    }
    // Parsing itself never fails; structural faults show through defect() and through lookups
    // returning nullopt.
    return ParseCoefficientFile(filePath, *content);
}

std::optional<CoefficientFileDefect> CoefficientFile::defect() const {
    // A missing section is not a defect here; FindSection sets both lines or neither, so a nonzero
    // begin line implies a nonzero end line.
    const auto sectionDefect = [](const Section& section, const QString& name,
                                  const QString& endText) -> std::optional<CoefficientFileDefect> {
        if (section.beginLine == 0) {
            return std::nullopt;
        }
        if (section.endLine < section.beginLine) {
            return CoefficientFileDefect{
                section.endLine,
                QStringLiteral("η γραμμή «%1» βρίσκεται πριν από τη γραμμή «{BEGIN %2}» "
                               "(γραμμή %3).")
                    .arg(endText, name)
                    .arg(section.beginLine)};
        }
        if (section.rows.empty()) {
            return CoefficientFileDefect{
                section.beginLine,
                QStringLiteral("το τμήμα %1 δεν έχει καμία γραμμή τιμών.").arg(name)};
        }
        // A row's report line is beginLine + 1 + row, row 0 being the line just after the begin
        // marker.
        for (std::size_t row = 0; row < section.rows.size(); ++row) {
            bool anyNumber = false;
            for (const std::optional<double>& cell : section.rows[row]) {
                anyNumber = anyNumber || cell.has_value();
            }
            if (!anyNumber) {
                return CoefficientFileDefect{
                    section.beginLine + 1 + static_cast<int>(row),
                    QStringLiteral("η γραμμή του τμήματος %1 δεν έχει κανέναν αριθμό.").arg(name)};
            }
        }
        return std::nullopt;
    };
    // ΤΟ is checked before Κ, and only the first fault found is returned.
    if (auto found = sectionDefect(to_, QStringLiteral("TO"), QStringLiteral("{END TO}"))) {
        return found;
    }
    return sectionDefect(k_, QStringLiteral("K"), QStringLiteral("{END K}"));
}

namespace {

// What the cached parse was read from: the file's size and time of last change, compared on each
// request.
struct CachedFile {
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<const CoefficientFile> file;
};

QHash<QString, CachedFile>& FileCache() {
    static QHash<QString, CachedFile> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const CoefficientFile> CachedCoefficientFile(const QString& filePath,
                                                             QString* error) {
    const QFileInfo info(filePath);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto found = FileCache().constFind(filePath);
    // A hit needs both the size and the time of last change to equal the stored ones; a change
    // that keeps both goes unnoticed.
    if (found != FileCache().constEnd() && found->size == size && found->modified == modified) {
        return found->file;
    }
    std::optional<CoefficientFile> read = ReadCoefficientFile(filePath, error);
    if (!read) {
        // A failed read drops any stale entry, so the next request reads the file again.
        FileCache().remove(filePath);
        return nullptr;
    }
    auto file = std::make_shared<const CoefficientFile>(std::move(*read));
    // A batch names a handful of files; one naming thousands keeps only the recent ones.
    constexpr qsizetype kCachedFiles = 64;
    // Clearing everything at 64 entries keeps the cache bounded; files already handed out stay
    // alive through their shared pointers.
    if (FileCache().size() >= kCachedFiles) {
        FileCache().clear();
    }
    FileCache().insert(filePath, CachedFile{size, modified, file});
    return file;
}

std::optional<CoefficientFile> OpenCoefficientFile(const QString& folder, QString* error) {
    // The folder is joined without a separator, so it must already end with one or be empty.
    return ReadCoefficientFile(folder + schema::CoefficientFileName(), error);
}

// Remembers the file published when this object was made, to put it back when this object goes.
ApplicationCoefficients::ApplicationCoefficients() : previous_(loadedFile) {}

ApplicationCoefficients::~ApplicationCoefficients() {
    // Only undoes its own publication: if another object has published a file since, that one
    // stays.
    if (loadedFile == file_.get()) {
        loadedFile = previous_;
    }
}

// On failure nothing changes: file_ and the published pointer keep the previous file.
bool ApplicationCoefficients::load(QString* error) {
    // The trailing '/' meets OpenCoefficientFile's need for a folder ending in a separator.
    const QString folder =
        data::WorkingFolder::Resolve(schema::Set2016Folder()) + QLatin1Char('/');
    std::optional<CoefficientFile> file = OpenCoefficientFile(folder, error);
    if (!file) {
        return false;
    }
    auto loaded = std::make_unique<CoefficientFile>(std::move(*file));
    // Publishing the new file before replacing file_ means this object's previous file is
    // destroyed only after loadedFile no longer points to it.
    loadedFile = loaded.get();
    file_ = std::move(loaded);
    return true;
}

const CoefficientFile* ApplicationCoefficientFile() { return loadedFile; }

// Both lookups return nullopt while no ApplicationCoefficients object has a file loaded.
std::optional<int> TOValue(int tsaoThousandths, int zonePrice) {
    const CoefficientFile* file = ApplicationCoefficientFile();
    return file == nullptr ? std::nullopt : file->toValue(tsaoThousandths, zonePrice);
}

std::optional<int> KValue(int tsaoThousandths, int seHundredths) {
    const CoefficientFile* file = ApplicationCoefficientFile();
    return file == nullptr ? std::nullopt : file->kValue(tsaoThousandths, seHundredths);
}

}  // namespace korvel::refdata
