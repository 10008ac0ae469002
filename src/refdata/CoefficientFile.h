#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The TO/K coefficient file ("TOK2002.TXT" in DBCnst16/): two official grids in one text file,
// the plot value coefficient ΤΟ by Τ.Σ.Α.Ο. and zone price Τ.Ζ., and the coefficient Κ by
// Τ.Σ.Α.Ο. and ΣΕ. The file is read once when opened; lookups bracket the fixed axes and
// interpolate (or extrapolate past the last axis value) from the cells kept in memory, exactly
// as a reading of the file per lookup would.
namespace korvel::refdata {

// The fixed axes, scaled to whole numbers: Τ.Σ.Α.Ο. ×1000, ΣΕ ×100, Τ.Ζ. in euros.
const std::array<int, 29>& TsaoAxis();
const std::array<int, 43>& SeAxis();
const std::array<int, 111>& ZonePriceAxis();

inline constexpr int kTsaoColumnCount = 29;
inline constexpr int kToCellWidth = 8;
inline constexpr int kKCellWidth = 5;
inline constexpr int kKCellDigits = 4;

// A fault of a TO/K file that makes every lookup of a section fail: the line (counted from 1)
// and the reason.
struct CoefficientFileDefect {
    int line = 0;
    QString reason;
};

class CoefficientFile {
public:
    // One grid line: the value of each column, none where the field is not a number.
    using GridRow = std::array<std::optional<double>, kTsaoColumnCount>;

    // ΤΟ in thousandths for Τ.Σ.Α.Ο. in thousandths and a zone price; nullopt when the lookup
    // fails (Τ.Σ.Α.Ο. below 0.02, a missing row or section, a field that is not a number).
    std::optional<int> toValue(int tsaoThousandths, int zonePrice) const;
    // Κ in hundredths for Τ.Σ.Α.Ο. in thousandths and ΣΕ in hundredths; nullopt on failure.
    std::optional<int> kValue(int tsaoThousandths, int seHundredths) const;

    const QString& filePath() const { return filePath_; }
    // The line numbers of the section lines (counted from 1; 0 when a section was not found).
    int toBeginLine() const { return to_.beginLine; }
    int toEndLine() const { return to_.endLine; }
    int kBeginLine() const { return k_.beginLine; }
    int kEndLine() const { return k_.endLine; }

    // The first fault that leaves a section without a single usable cell: an end line before
    // its begin line, a section without rows, a row without any number. nullopt when both
    // sections can serve lookups (a missing section is told by its begin line being 0).
    std::optional<CoefficientFileDefect> defect() const;

private:
    friend CoefficientFile ParseCoefficientFile(const QString&, const QByteArray&);

    struct Section {
        int beginLine = 0;
        int endLine = 0;
        // Rows 1.. of the section (the lines between its begin and end lines), cells scaled:
        // ΤΟ in thousandths as read, Κ in hundredths rounded.
        std::vector<GridRow> rows;
    };

    QString filePath_;
    Section to_;
    Section k_;
};

// The largest TO/K file read: the two grids take a few tens of kilobytes.
inline constexpr qint64 kLargestCoefficientFileSize = 1024 * 1024;

// The grids of a TO/K file's content; `filePath` is only kept for reports.
CoefficientFile ParseCoefficientFile(const QString& filePath, const QByteArray& content);

// Reads the coefficient file at `filePath`: a regular file of at most
// kLargestCoefficientFileSize bytes (a pipe or device is refused at once, never waited on);
// nullopt with the reason when it cannot be read.
std::optional<CoefficientFile> ReadCoefficientFile(const QString& filePath,
                                                   QString* error = nullptr);
// The coefficient file at `filePath`, read and parsed once per path for the rest of the run
// (a batch names the same file on many lines); read again only when its size or time of last
// change differ from the copy kept. Null with the reason when it cannot be read.
std::shared_ptr<const CoefficientFile> CachedCoefficientFile(const QString& filePath,
                                                             QString* error = nullptr);

// Reads folder + "TOK2002.TXT" (`folder` ends with a separator or is empty).
std::optional<CoefficientFile> OpenCoefficientFile(const QString& folder,
                                                   QString* error = nullptr);

// The file the application reads at start-up from its working folder's DBCnst16/, owned by an
// object that main() keeps for the whole run: while the object lives and holds a file,
// ApplicationCoefficientFile() and the lookups below answer from it; when it goes they fail
// again. Nothing of it is left to the destruction of statics at exit.
class ApplicationCoefficients {
public:
    ApplicationCoefficients();
    ~ApplicationCoefficients();
    ApplicationCoefficients(const ApplicationCoefficients&) = delete;
    ApplicationCoefficients& operator=(const ApplicationCoefficients&) = delete;

    // Reads the file (again); false with the reason when it cannot, the previous file kept.
    bool load(QString* error = nullptr);

private:
    std::unique_ptr<CoefficientFile> file_;
    const CoefficientFile* previous_;
};

// The loaded file, or null while none is loaded.
const CoefficientFile* ApplicationCoefficientFile();

// Lookups in the application's file; they fail while none is loaded.
std::optional<int> TOValue(int tsaoThousandths, int zonePrice);
std::optional<int> KValue(int tsaoThousandths, int seHundredths);

}  // namespace korvel::refdata
