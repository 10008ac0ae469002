/*
 * Turns a zone's raw ΣΟ into the ΣΟ used for valuation. ApplySpecialSo passes positive
 * coefficients through and maps exactly 0 to 0.70. It settles negative markers either from
 * area-code lists held in code or through SpecialSoRules::Lookup, which keeps rule rows grouped by
 * (marker, area code) in Seq order. Those rows come from a vector or are read from the reference
 * table on the first Lookup. Outcomes with flagA or flagB set are completed afterwards by
 * SpecialSoForFlagA, SpecialSoForFlagB and SpecialSoBefore1923 from the dialog's inputs.
 */
#include "refdata/SpecialSoRules.h"

#include "common/NumberFormat.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace korvel::refdata {
namespace {

// A tolerance for comparing Τ.Σ.Α.Ο. values read as decimals with the table's bounds.
constexpr double kTsaoTolerance = 1e-9;

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A rule holds when the zone name begins with its prefix and tsao lies within whichever bounds are
// present. Both bounds are inclusive and widened by kTsaoTolerance, so a tsao of 1.21 still passes
// a maximum read back as 1.2099999999.
bool Holds(const SpecialSoRule& rule, const QString& zoneName, double tsao) {
    if (!zoneName.startsWith(rule.prefix)) {
        return false;
    }
    if (rule.tsaoMin && tsao < *rule.tsaoMin - kTsaoTolerance) {
        return false;
    }
    if (rule.tsaoMax && tsao > *rule.tsaoMax + kTsaoTolerance) {
        return false;
    }
    return true;
}

// Area code 1315, marker −9: the ΣΟ by block.
double SoOfBlockIn1315(int blockCode) {
    // The ranges are tried in order together with their listed extra codes. For example, block 12
    // or 45 gives 0.30, block 30 falls through to 0.15, and codes below 1 also get 0.15.
    if ((blockCode >= 1 && blockCode <= 9) || blockCode == 42) {
        return 0.40;
    }
    if ((blockCode >= 10 && blockCode <= 16) || blockCode == 45) {
        return 0.30;
    }
    if ((blockCode >= 17 && blockCode <= 24) || blockCode == 43) {
        return 0.20;
    }
    return 0.15;
}

}  // namespace

SpecialSoRules::SpecialSoRules(QString relativeName) : relativeName_(std::move(relativeName)) {}

// Rows are bucketed by (marker, area code) and each bucket is stable-sorted by seq. Rows with
// equal seq therefore keep their input order, and Lookup sees the same first match as with the
// table's ORDER BY.
SpecialSoRules::SpecialSoRules(std::vector<SpecialSoRule> rules) : loaded_(true) {
    for (SpecialSoRule& rule : rules) {
        rules_[{rule.marker, rule.asCode}].push_back(std::move(rule));
    }
    for (auto& [key, list] : rules_) {
        std::stable_sort(
            list.begin(), list.end(),
            [](const SpecialSoRule& a, const SpecialSoRule& b) { return a.seq < b.seq; });
    }
}

// Rows are appended in the order the ORDER BY returns them, which Lookup's first-match rule
// depends on. A failed exec throws before loaded_ is set, so the next Lookup tries again.
void SpecialSoRules::load() {
    auto connection = OpenReferenceSetTable(relativeName_);
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    const QString statement =
        QStringLiteral(
            "SELECT Marker, ASCode, Seq, Prefix, TsaoMin, TsaoMax, Value FROM %1 "
            "ORDER BY Marker, ASCode, Seq")
            .arg(QLatin1String(schema::kSpecialSoTable));
    if (!query.exec(statement)) {
        throw ReferenceDataError(QStringLiteral("Ο πίνακας των κανόνων ειδικού ΣΟ %1 δεν "
                                                "διαβάζεται: %2")
                                     .arg(relativeName_, query.lastError().text()));
    }
    while (query.next()) {
        SpecialSoRule rule;
        rule.marker = query.value(0).toInt();
        rule.asCode = query.value(1).toInt();
        rule.seq = query.value(2).toInt();
        rule.prefix = query.value(3).toString();
        // A NULL bound stays empty and so sets no limit in Holds.
        if (!query.value(4).isNull()) {
            rule.tsaoMin = query.value(4).toDouble();
        }
        if (!query.value(5).isNull()) {
            rule.tsaoMax = query.value(5).toDouble();
        }
        rule.value = query.value(6).toDouble();
        rules_[{rule.marker, rule.asCode}].push_back(std::move(rule));
    }
    loaded_ = true;
}

// Non-const because the first call may read the table. Returns empty both when the pair has no
// rules and when none of its rules holds.
std::optional<double> SpecialSoRules::Lookup(int marker, int asCode, const QString& zoneName,
                                             double tsao) {
    if (!loaded_) {
        load();
    }
    const auto found = rules_.find({marker, asCode});
    if (found == rules_.end()) {
        return std::nullopt;
    }
    for (const SpecialSoRule& rule : found->second) {
        if (Holds(rule, zoneName, tsao)) {
            return rule.value;
        }
    }
    return std::nullopt;
}

SpecialSoOutcome ApplySpecialSo(double rawSo, int asCode, const QString& zoneName, double tsao,
                                int blockCode, SpecialSoRules& rules) {
    SpecialSoOutcome outcome;
    // Exact comparison: only a raw value of precisely 0 takes 0.70.
    if (rawSo == 0.0) {
        outcome.so = 0.70;
        return outcome;
    }
    if (rawSo > 0.0) {
        outcome.so = rawSo;
        return outcome;
    }
    std::optional<double> so;
    // Markers are rounded to the nearest whole number, so -2.4 acts as -2. A value such as -0.3
    // rounds to 0, and it lands in default along with -4, -6 to -8 and anything below -9; these
    // stay unsettled.
    switch (static_cast<int>(std::lround(rawSo))) {
        case -1:
            so = rules.Lookup(schema::kSpecialSoMarkerMinusOne, asCode, zoneName, tsao);
            break;
        case -2:
        case -3:
            // These area codes are settled later by plot size, so ΣΟ 0 with flagA counts as
            // settled. Other codes go to the −2/−3 rules and may stay empty.
            if (IsOneOf(asCode, {768, 769, 770, 10331})) {
                outcome.flagA = true;
                so = 0.0;
            } else {
                so = rules.Lookup(schema::kSpecialSoMarkerMinusTwoOrThree, asCode, zoneName, tsao);
            }
            break;
        // Any other area code leaves so empty, so -5 stays unsettled for it.
        case -5:
            if (IsOneOf(asCode, {145, 186, 277})) {
                outcome.flagB = true;
                so = 0.0;
            }
            break;
        case -9:
            if (asCode == 1315) {
                so = SoOfBlockIn1315(blockCode);
            }
            break;
        default:
            break;
    }
    // A marker is never a coefficient: one that no rule settles leaves ΣΟ empty.
    outcome.settled = so.has_value();
    outcome.so = so.value_or(0.0);
    return outcome;
}

double SpecialSoForFlagA(int asCode, const QString& zoneName, bool regular1000, bool regular2000,
                         double surface, double unchanged) {
    // For 768 and 770 only names starting with Α or Β change. regular1000 outranks regular2000,
    // and with neither tick the result is 0.
    if (asCode == 768 || asCode == 770) {
        if (zoneName.startsWith(u'Α')) {
            return regular1000 ? 0.60 : (regular2000 ? 0.65 : 0.0);
        }
        if (zoneName.startsWith(u'Β')) {
            return regular1000 ? 0.70 : (regular2000 ? 0.75 : 0.0);
        }
        return unchanged;
    }
    if (asCode == 769) {
        return regular1000 ? 0.50 : (regular2000 ? 0.55 : 0.0);
    }
    // The area is truncated first, so 550.9 m² gives 0.10. By contrast, 1100 m² gives 0.1 × (1 +
    // 550 × 0.4 / 550) = 0.14 before RoundToField.
    if (asCode == 10331) {
        const double wholeSurface = std::trunc(surface);
        if (wholeSurface < 551) {
            return 0.10;
        }
        return RoundToField(0.1 * (1 + (wholeSurface - 550) * 0.4 / 550), 2);
    }
    return unchanged;
}

double SpecialSoForFlagB(int asCode, const QString& zoneName) {
    // An empty zone name yields a null letter that matches no case, giving 0 for 145 and 0.65 for
    // 186.
    const QChar letter = zoneName.isEmpty() ? QChar() : zoneName[0];
    switch (asCode) {
        case 145:
            if (letter == u'Α' || letter == u'Δ' || letter == u'Ε') {
                return 0.80;
            }
            if (letter == u'Β') {
                return 0.90;
            }
            if (letter == u'Γ') {
                return 0.70;
            }
            return 0.0;
        case 186:
            return letter == u'Α' ? 0.70 : 0.65;
        case 277:
            return 0.80;
        default:
            return 0.0;
    }
}

double SpecialSoBefore1923(double baseSo, double surface) {
    if (surface > 500) {
        return RoundToField(baseSo * (1 + (surface - 500) * 0.4 / 500), 2);
    }
    return baseSo;
}

}  // namespace korvel::refdata
