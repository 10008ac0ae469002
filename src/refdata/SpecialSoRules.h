#pragma once

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// The special ΣΟ of zones that carry a marker instead of a ΣΟ (−1, −2/−3, −5, −9): the official
// rule table of the markers −1 and −2/−3 (one row per rule, Rules/SpecialSO.db) and the rules
// that stay in code for the area codes whose ΣΟ the user completes in the special-ΣΟ dialog
// (768, 769, 770, 10331; 145, 186, 277) and for area code 1315.
namespace korvel::refdata {

// The outcome of the marker rules for one zone.
struct SpecialSoOutcome {
    double so = 0.0;
    bool flagA = false;   // the −2/−3 cases that the special-ΣΟ dialog settles by plot size
    bool flagB = false;   // the −5 cases that the special-ΣΟ dialog settles by settlement age
    bool settled = true;  // false when no rule covers the marker in this area
};

// One row of the rule table.
struct SpecialSoRule {
    int marker = 0;  // 1 for −1, 2 for −2 and −3
    int asCode = 0;
    int seq = 0;
    QString prefix;
    std::optional<double> tsaoMin;
    std::optional<double> tsaoMax;
    double value = 0.0;
};

// The rule table, read once from its file when first needed.
class SpecialSoRules {
public:
    // Rules read from the table file `relativeName` of the working folder.
    explicit SpecialSoRules(QString relativeName);
    // Rules given directly (ordered by marker, area code and Seq on the way in).
    explicit SpecialSoRules(std::vector<SpecialSoRule> rules);

    // The ΣΟ of the first rule of `marker` and `asCode`, in Seq order, whose prefix begins the
    // zone name and whose Τ.Σ.Α.Ο. bounds hold `tsao`. Raises ReferenceDataError when the table
    // file is missing.
    std::optional<double> Lookup(int marker, int asCode, const QString& zoneName, double tsao);

private:
    void load();

    QString relativeName_;
    bool loaded_ = false;
    std::map<std::pair<int, int>, std::vector<SpecialSoRule>> rules_;
};

// The ΣΟ of a zone whose raw ΣΟ is `rawSo` (×1 for a marker, a decimal otherwise), for the
// property's area code, zone name, Τ.Σ.Α.Ο. and block code. A ΣΟ of exactly 0 becomes 0.70;
// a marker that no rule settles gives ΣΟ 0 with `settled` false.
SpecialSoOutcome ApplySpecialSo(double rawSo, int asCode, const QString& zoneName, double tsao,
                                int blockCode, SpecialSoRules& rules);

// The special-ΣΟ dialog under flag A (area codes 768, 769, 770, 10331): the ΣΟ from the
// zone name, the two plot-regularity ticks and the plot area in m²; `unchanged` is returned for
// zones the rule leaves alone.
double SpecialSoForFlagA(int asCode, const QString& zoneName, bool regular1000, bool regular2000,
                         double surface, double unchanged);

// The special-ΣΟ dialog under flag B (area codes 145, 186, 277): the ΣΟ by the zone name's
// first letter.
double SpecialSoForFlagB(int asCode, const QString& zoneName);

// Under flag B with the settlement older than 1923: the base ΣΟ scaled by the plot area.
double SpecialSoBefore1923(double baseSo, double surface);

}  // namespace korvel::refdata
