#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The catalogue of the special Σ.Α.Ο. cases: the blocks whose Τ.Σ.Α.Ο. depends on facts about
// the plot that only the user knows (its area, which sector it lies in, what it is for). The
// catalogue is reference data (Rules/SpecialSAO.db, built from Rules/SpecialSAO.csv): which
// area codes each D-type is defined for, the family of each area code and sub-case, and each
// case's question texts, area bands and values. Selecting the case, generating the area-band
// choices and turning the answers into Τ.Σ.Α.Ο. are the functions below; the special-Σ.Α.Ο.
// dialog, the reference-data builder and the batch calculator all use them.
namespace korvel::refdata {

// One row of the catalogue as written in the source file, with the line it came from.
// Kinds: "member" (a D-type is defined for ASFrom..ASTo), "case" (the family of a case, with the
// caption of its area choices), "band" (an area threshold and the Τ.Σ.Α.Ο. of the band below
// it; the last band has no threshold), "line" (a line of the condition text) and "choice" (a
// choice of the area panel "gb1" or of the condition panel "pn2" and the Τ.Σ.Α.Ο. it gives).
// Rows other than "member" name their case by (ASFrom, ASTo, Key).
struct SpecialSaoRow {
    int line = 0;
    QString kind;
    int asFrom = 0;
    int asTo = 0;
    QString key;  // "D1".."D9" or "D" (every D-type), a Roman-numeral designation, "*" (any)
    int family = 0;
    QString panel;
    int seq = 0;
    QString text;
    std::optional<int> threshold;
    std::optional<double> value;
};

// A choice of the dialog: its box number (cb1..cb6 in the area panel, cb7..cb11 in the
// condition panel), its text and the Τ.Σ.Α.Ο. it gives (kComputedBand: 100 / plot area).
struct SpecialSaoChoice {
    int number = 0;
    QString text;
    double value = 0.0;
};

inline constexpr double kComputedBand = -1.0;
inline constexpr int kFamilyCount = 19;
// The family whose Τ.Σ.Α.Ο. follows from the plot area alone, band by band.
inline constexpr int kSurfaceFamily = 2;
inline constexpr int kMaximumAreaChoices = 6;
inline constexpr int kMaximumConditionLines = 8;
inline constexpr int kMaximumConditionChoices = 5;
inline constexpr int kMaximumBandValues = 10;
inline constexpr int kFirstConditionChoice = 7;

// A selected case, ready for the dialog.
struct SpecialSaoCase {
    int asCode = 0;
    QString designation;
    int dType = 0;  // 1..9 for a designation beginning with "D", 0 otherwise
    int family = 0;
    bool askSurface = false;    // pn1 with edTotalSurface
    bool askArtiotita = false;  // edArtiotita too
    QString areaCaption;        // gb1's caption
    std::vector<SpecialSaoChoice> areaChoices;       // gb1
    QStringList conditionLines;                       // pn2: lb2..lb9
    std::vector<SpecialSaoChoice> conditionChoices;  // pn2: cb7..cb11
    std::vector<int> thresholds;                      // m², rising
    std::vector<double> values;                       // one more than the thresholds
};

// The user's answers: plot area S, area of the regular plot, and the number of the ticked
// choice (0 for none).
struct SpecialSaoAnswers {
    double surface = 0.0;
    double artiotita = 0.0;
    int choice = 0;
};

struct SpecialSaoOutcome {
    double value = 0.0;  // Τ.Σ.Α.Ο. as the result field keeps it (three decimals)
    bool surfaceMissing = false;  // the computed band was ticked without a plot area
};

// "Πρέπει να δώσετε την επιφάνεια του οικοπέδου"
QString SurfaceMissingMessage();
// The caption of the area-band choices when the case gives none.
QString DefaultAreaCaption();

// The case key of a block side: "D" followed by the D-type (the digit after "D"; always 2 in
// area code 10314), the designation itself for the listed Roman-numeral cases, "*" for area code
// 262; nothing when the designation selects no case.
std::optional<QString> SpecialSaoKey(int asCode, const QString& designation);

// The k+1 choice texts of the area bands T1 < ... < Tk.
QStringList AreaBandTexts(const std::vector<int>& thresholds);

// Τ.Σ.Α.Ο. of the case for the answers (0 when no rule applies).
SpecialSaoOutcome ComputeSpecialSao(const SpecialSaoCase& specialCase,
                                    const SpecialSaoAnswers& answers);

// The result as the dialog shows it: three decimals, a final "0" dropped (0.6 shows "0,60").
QString SpecialSaoText(double value);

// A problem of the catalogue's rows: the line (0 for the whole file) and the reason.
struct SpecialSaoProblem {
    int line = 0;
    QString reason;
};

class SpecialSaoCatalogue {
public:
    SpecialSaoCatalogue() = default;

    // The catalogue of the rows, or the first problem found in them.
    static std::optional<SpecialSaoCatalogue> FromRows(std::vector<SpecialSaoRow> rows,
                                                       SpecialSaoProblem* problem);
    // Reads the built catalogue `relativeName` of the working folder. Raises ReferenceDataError
    // when it is missing or does not hold a valid catalogue.
    static SpecialSaoCatalogue Load(const QString& relativeName);

    // The case of the area code and designation, or nothing when there is none.
    std::optional<SpecialSaoCase> find(int asCode, const QString& designation) const;

    const std::vector<SpecialSaoRow>& rows() const { return rows_; }

private:
    const SpecialSaoRow* caseRow(int asCode, const QString& key) const;
    bool isMember(int dType, int asCode) const;

    std::vector<SpecialSaoRow> rows_;
};

}  // namespace korvel::refdata
