/*
 * Validates the rows of the special Σ.Α.Ο. catalogue, selects the case for an area code and
 * designation, and turns the user's answers into a value. Load reads the rows in source-line order
 * and hands them to FromRows. FromRows checks them in a fixed sequence: each row alone, then case
 * overlap and reachability, then that every member area code has a case, then rows naming no case,
 * then each case's rows together. find maps a designation to a key with SpecialSaoKey, picks the
 * case row, gathers its rows with RowsOfCase and builds the dialog's SpecialSaoCase, which
 * ComputeSpecialSao then reads. Every lookup scans the one rows_ vector, and CaseRows pointers
 * point into it.
 */
#include "refdata/SpecialSaoCatalogue.h"

#include "common/NumberFormat.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>

namespace korvel::refdata {
namespace {

// Kind names as the Kind column spells them; comparisons are exact and case-sensitive, so "Band"
// falls through to the unknown-kind fault in RowFault.
constexpr QLatin1String kMember("member");
constexpr QLatin1String kCase("case");
constexpr QLatin1String kBand("band");
constexpr QLatin1String kLine("line");
constexpr QLatin1String kChoice("choice");
// gb1 is the area panel and pn2 the condition panel; edArtiotita is the only non-empty Panel a
// case row accepts, and find turns it into askArtiotita.
constexpr QLatin1String kAreaPanel("gb1");
constexpr QLatin1String kConditionPanel("pn2");
constexpr QLatin1String kArtiotitaField("edArtiotita");

// The area code whose designations beginning with "D" are all of D-type 2.
constexpr int kAlwaysTypeTwo = 10314;
// The area code whose every designation other than "D…" is a special case.
constexpr int kAnyDesignation = 262;

// The D-type of a key "D1".."D9"; 0 for the key "D" (every D-type); nullopt for other keys.
std::optional<int> DTypeOfKey(const QString& key) {
    // "D" alone yields 0, which stands for every D-type of the area code.
    if (key == QLatin1String("D")) {
        return 0;
    }
    // Exactly two characters are required, so "D0", "Dx" and "D10" give nullopt and are handled as
    // plain designations, not D-types.
    if (key.size() == 2 && key[0] == u'D' && key[1] >= u'1' && key[1] <= u'9') {
        return key[1].unicode() - u'0';
    }
    return std::nullopt;
}

QString CaseName(const SpecialSaoRow& row) {
    if (row.asFrom == row.asTo) {
        return QStringLiteral("%1 «%2»").arg(row.asFrom).arg(row.key);
    }
    return QStringLiteral("%1..%2 «%3»").arg(row.asFrom).arg(row.asTo).arg(row.key);
}

// A case is identified by the whole triple; band, line and choice rows join a case only when all
// three match its case row.
bool SameCase(const SpecialSaoRow& a, const SpecialSaoRow& b) {
    return a.asFrom == b.asFrom && a.asTo == b.asTo && a.key == b.key;
}

// Any non-negative value passes, and so does exactly kComputedBand (-1); -0.5 or -2 fail.
bool ValidChoiceValue(double value) { return value >= 0.0 || value == kComputedBand; }

// The rows of one case, in the order the dialog shows them.
struct CaseRows {
    const SpecialSaoRow* head = nullptr;
    std::vector<const SpecialSaoRow*> bands;
    std::vector<const SpecialSaoRow*> lines;
    std::vector<const SpecialSaoRow*> areaChoices;
    std::vector<const SpecialSaoRow*> conditionChoices;
};

// stable_sort keeps source order among equal Seq values, so duplicates end up adjacent and the
// later line is the one reported.
void BySeq(std::vector<const SpecialSaoRow*>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SpecialSaoRow* a, const SpecialSaoRow* b) { return a->seq < b->seq; });
}

// Skips member and case rows. Any row that is neither band nor line is treated as a choice, and a
// choice not on gb1 goes to the condition list; this relies on RowFault having limited choice
// panels to gb1 and pn2.
CaseRows RowsOfCase(const std::vector<SpecialSaoRow>& rows, const SpecialSaoRow& head) {
    CaseRows found;
    found.head = &head;
    for (const SpecialSaoRow& row : rows) {
        if (row.kind == kMember || row.kind == kCase || !SameCase(row, head)) {
            continue;
        }
        if (row.kind == kBand) {
            found.bands.push_back(&row);
        } else if (row.kind == kLine) {
            found.lines.push_back(&row);
        } else if (row.panel == kAreaPanel) {
            found.areaChoices.push_back(&row);
        } else {
            found.conditionChoices.push_back(&row);
        }
    }
    BySeq(found.bands);
    BySeq(found.lines);
    BySeq(found.areaChoices);
    BySeq(found.conditionChoices);
    return found;
}

// Checks one row on its own; the reason of the first fault, or an empty text.
QString RowFault(const SpecialSaoRow& row) {
    // The range must be non-negative and ordered, e.g. 200..190 or -1..5 stops here, and both get
    // the same reason text.
    if (row.asFrom < 0 || row.asTo < row.asFrom) {
        return QStringLiteral("το ASTo (%1) είναι μικρότερο από το ASFrom (%2).")
            .arg(row.asTo)
            .arg(row.asFrom);
    }
    // Member rows need only a range and one concrete type D1..D9; the bare "D" is refused because
    // membership is recorded per type. Their other columns are not checked.
    if (row.kind == kMember) {
        const std::optional<int> type = DTypeOfKey(row.key);
        if (!type || *type == 0) {
            return QStringLiteral("μια γραμμή member δίνει στο Key έναν τύπο D1 έως D9, όχι "
                                  "«%1».")
                .arg(row.key);
        }
        return {};
    }
    // Every non-member row names its case by Key, so an empty key fails before the kind-specific
    // checks.
    if (row.key.isEmpty()) {
        return QStringLiteral("η στήλη Key είναι κενή.");
    }
    if (row.kind == kCase) {
        // Families run from 1 to kFamilyCount (19); 0 or 20 fails.
        if (row.family < 1 || row.family > kFamilyCount) {
            return QStringLiteral("η οικογένεια %1 δεν υπάρχει (Family 1 έως %2).")
                .arg(row.family)
                .arg(kFamilyCount);
        }
        if (!row.panel.isEmpty() && row.panel != kArtiotitaField) {
            return QStringLiteral("μια γραμμή case δέχεται στο Panel μόνο το «%1» ή κενό, όχι "
                                  "«%2».")
                .arg(QString(kArtiotitaField), row.panel);
        }
        return {};
    }
    if (row.kind == kBand) {
        // The threshold may be missing here, because only the last band of a case lacks one, and
        // that needs the whole case and is checked in CaseFault.
        if (!row.value) {
            return QStringLiteral("μια γραμμή band χρειάζεται Value.");
        }
        // A threshold of 0 or below fails; this also keeps CaseFault's rising-threshold check,
        // which starts from 0, consistent.
        if (row.threshold && *row.threshold <= 0) {
            return QStringLiteral("το όριο %1 τ.μ. πρέπει να είναι θετικό.").arg(*row.threshold);
        }
        if (!ValidChoiceValue(*row.value)) {
            return QStringLiteral("το Value %1 δεν είναι ούτε μη αρνητικό ούτε -1 (υπολογιζόμενη "
                                  "ζώνη).")
                .arg(*row.value);
        }
        return {};
    }
    if (row.kind == kLine) {
        // Text lines may leave Panel empty, but anything else must be pn2.
        if (!row.panel.isEmpty() && row.panel != kConditionPanel) {
            return QStringLiteral("οι γραμμές κειμένου ανήκουν στο «pn2», όχι στο «%1».")
                .arg(row.panel);
        }
        return {};
    }
    if (row.kind == kChoice) {
        // Unlike text lines, a choice must name its panel explicitly.
        if (row.panel != kAreaPanel && row.panel != kConditionPanel) {
            return QStringLiteral("μια επιλογή ανήκει στο «gb1» ή στο «pn2», όχι στο «%1».")
                .arg(row.panel);
        }
        // Whitespace-only text counts as empty.
        if (row.text.trimmed().isEmpty()) {
            return QStringLiteral("η επιλογή δεν έχει κείμενο (Text).");
        }
        if (!row.value) {
            return QStringLiteral("μια επιλογή χρειάζεται Value.");
        }
        if (!ValidChoiceValue(*row.value)) {
            return QStringLiteral("το Value %1 δεν είναι ούτε μη αρνητικό ούτε -1 (υπολογιζόμενη "
                                  "ζώνη).")
                .arg(*row.value);
        }
        return {};
    }
    // Reached for any kind string other than the five known ones.
    return QStringLiteral("άγνωστο είδος γραμμής «%1» (member, case, band, line ή choice).")
        .arg(row.kind);
}

// Checks the rows of one case together; sets the line and reason of the first fault.
bool CaseFault(const CaseRows& rows, SpecialSaoProblem* problem) {
    const SpecialSaoRow& head = *rows.head;
    // Returns true so that each check can be written as `return fail(...)`.
    const auto fail = [problem](int line, const QString& reason) {
        *problem = SpecialSaoProblem{line, reason};
        return true;
    };
    // Works only because RowsOfCase sorted each list by Seq, which makes equal Seq values
    // neighbours.
    const auto repeatedSeq = [&](const std::vector<const SpecialSaoRow*>& list) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i]->seq == list[i - 1]->seq) {
                return fail(list[i]->line,
                            QStringLiteral("το Seq %1 υπάρχει ήδη στη γραμμή %2 της ίδιας "
                                           "περίπτωσης.")
                                .arg(list[i]->seq)
                                .arg(list[i - 1]->line));
            }
        }
        return false;
    };
    if (repeatedSeq(rows.bands) || repeatedSeq(rows.lines) || repeatedSeq(rows.areaChoices) ||
        repeatedSeq(rows.conditionChoices)) {
        return true;
    }
    if (!rows.bands.empty()) {
        // Starting at 0 means the first threshold must simply be positive, as RowFault also
        // demands.
        int previous = 0;
        for (std::size_t i = 0; i < rows.bands.size(); ++i) {
            const SpecialSaoRow& band = *rows.bands[i];
            const bool last = i + 1 == rows.bands.size();
            // Example: thresholds 200, 500 and then an empty one pass, with three bands and two
            // thresholds; a threshold on the last band, or an empty one earlier, fails.
            if (last && band.threshold) {
                return fail(band.line, QStringLiteral("η τελευταία ζώνη (κατά Seq) δεν έχει "
                                                      "όριο (Threshold κενό)."));
            }
            if (!last && !band.threshold) {
                return fail(band.line, QStringLiteral("μόνο η τελευταία ζώνη (κατά Seq) μένει "
                                                      "χωρίς όριο (Threshold)."));
            }
            // Thresholds must rise strictly, so 200 followed by 200 fails just like 500 followed
            // by 200.
            if (!last && *band.threshold <= previous) {
                return fail(band.line,
                            QStringLiteral("τα όρια των ζωνών πρέπει να αυξάνουν: %1 τ.μ. μετά "
                                           "από %2 τ.μ.")
                                .arg(*band.threshold)
                                .arg(previous));
            }
            if (!last) {
                previous = *band.threshold;
            }
        }
        // More than ten bands is reported at the last band's line.
        if (rows.bands.size() > static_cast<std::size_t>(kMaximumBandValues)) {
            return fail(rows.bands.back()->line,
                        QStringLiteral("μια περίπτωση έχει το πολύ %1 ζώνες.").arg(kMaximumBandValues));
        }
    }
    const bool hasChoices = !rows.areaChoices.empty() || !rows.conditionChoices.empty();
    // Family 2 takes its value from the bands alone, so it needs bands and allows neither choices
    // nor the computed band, whose 100 / area rule ComputeSpecialSao applies only to ticked
    // choices.
    if (head.family == kSurfaceFamily) {
        if (rows.bands.empty()) {
            return fail(head.line, QStringLiteral("η οικογένεια 2 χρειάζεται ζώνες (γραμμές band) "
                                                  "κατά εμβαδό οικοπέδου."));
        }
        if (hasChoices) {
            return fail(head.line, QStringLiteral("η οικογένεια 2 δίνει τιμή από το εμβαδό και "
                                                  "δεν έχει επιλογές."));
        }
        for (const SpecialSaoRow* band : rows.bands) {
            if (*band->value == kComputedBand) {
                return fail(band->line, QStringLiteral("η οικογένεια 2 δεν έχει υπολογιζόμενη "
                                                       "ζώνη."));
            }
        }
        return false;
    }
    // In other families find turns bands into gb1 choices, so explicit gb1 choices would clash
    // with their numbers, and the bands must fit gb1's six boxes.
    if (!rows.bands.empty()) {
        if (!rows.areaChoices.empty()) {
            return fail(rows.areaChoices.front()->line,
                        QStringLiteral("οι επιλογές του «gb1» αυτής της περίπτωσης είναι οι ζώνες "
                                       "εμβαδού της· δεν δίνονται και χωριστά."));
        }
        if (rows.bands.size() > static_cast<std::size_t>(kMaximumAreaChoices)) {
            return fail(rows.bands.back()->line,
                        QStringLiteral("το «gb1» χωρά το πολύ %1 ζώνες.").arg(kMaximumAreaChoices));
        }
    }
    // The fault points at the first row past capacity, e.g. the seventh gb1 choice at index 6.
    if (rows.areaChoices.size() > static_cast<std::size_t>(kMaximumAreaChoices)) {
        return fail(rows.areaChoices[kMaximumAreaChoices]->line,
                    QStringLiteral("το «gb1» χωρά το πολύ %1 επιλογές.").arg(kMaximumAreaChoices));
    }
    if (rows.conditionChoices.size() > static_cast<std::size_t>(kMaximumConditionChoices)) {
        return fail(rows.conditionChoices[kMaximumConditionChoices]->line,
                    QStringLiteral("το «pn2» χωρά το πολύ %1 επιλογές.")
                        .arg(kMaximumConditionChoices));
    }
    if (rows.lines.size() > static_cast<std::size_t>(kMaximumConditionLines)) {
        return fail(rows.lines[kMaximumConditionLines]->line,
                    QStringLiteral("το «pn2» χωρά το πολύ %1 γραμμές κειμένου.")
                        .arg(kMaximumConditionLines));
    }
    return false;
}

// row.value is dereferenced without a check; RowFault has already required a Value on every choice
// row.
SpecialSaoChoice ChoiceOf(const SpecialSaoRow& row, int number) {
    return SpecialSaoChoice{number, row.text, *row.value};
}

}  // namespace

QString SurfaceMissingMessage() {
    return QStringLiteral("Πρέπει να δώσετε την επιφάνεια του οικοπέδου");
}

QString DefaultAreaCaption() {
    return QStringLiteral("Η συνολικη επιφάνεια του οικοπέδου σε τ.μ. είναι :");
}

// Any designation starting with "D" takes the D path. In area 10314 it is D2 whatever follows;
// elsewhere the second character must be 1..9 and the first two characters are the key, so "D3a"
// gives "D3" while "D" or "DX" give nothing.
std::optional<QString> SpecialSaoKey(int asCode, const QString& designation) {
    if (designation.startsWith(u'D')) {
        if (asCode == kAlwaysTypeTwo) {
            return QStringLiteral("D2");
        }
        if (designation.size() < 2 || designation[1] < u'1' || designation[1] > u'9') {
            return std::nullopt;
        }
        return designation.left(2);
    }
    // A fixed list of area-code and designation pairs whose designation is itself the key, e.g.
    // (187, "XXXV") gives "XXXV"; "XXXV" is listed in 16201..16400 as well.
    const bool listed =
        (asCode == 41 && designation == QLatin1String("XXXV*")) ||
        (asCode == 187 && designation == QLatin1String("XXXV")) ||
        (asCode == 190 && (designation == QLatin1String("XXXII") ||
                           designation == QLatin1String("XXXIV") ||
                           designation == QLatin1String("XXXVI"))) ||
        (asCode >= 16201 && asCode <= 16400 && designation == QLatin1String("XXXV"));
    if (listed) {
        return designation;
    }
    // Area 262 maps every non-D designation not listed above to "*", the empty designation
    // included.
    if (asCode == kAnyDesignation) {
        return QStringLiteral("*");
    }
    return std::nullopt;
}

// k thresholds give k+1 texts: "at most T1", then "above Ti and at most Ti+1" for each
// neighbouring pair, then "above Tk". {200, 500} gives three texts, and an empty list gives none.
// Numbers are padded to five characters, and longer numbers are kept whole.
QStringList AreaBandTexts(const std::vector<int>& thresholds) {
    const auto wide = [](int threshold) { return QString::number(threshold).rightJustified(5); };
    QStringList texts;
    if (thresholds.empty()) {
        return texts;
    }
    texts.append(QStringLiteral("μικρότερη ή ίση των ") + wide(thresholds.front()));
    for (std::size_t i = 0; i + 1 < thresholds.size(); ++i) {
        texts.append(QStringLiteral("μεγαλύτερη των ") + wide(thresholds[i]) +
                     QStringLiteral(" και μικρότερη ή ίση των ") + wide(thresholds[i + 1]));
    }
    texts.append(QStringLiteral("μεγαλύτερη των ") + wide(thresholds.back()));
    return texts;
}

SpecialSaoOutcome ComputeSpecialSao(const SpecialSaoCase& specialCase,
                                    const SpecialSaoAnswers& answers) {
    SpecialSaoOutcome outcome;
    const double surface = answers.surface;
    if (specialCase.family == kSurfaceFamily) {
        // By the plot area: the band whose lower threshold the area reaches.
        if (surface <= 0.0 || specialCase.values.empty()) {
            // Without a positive area or without bands the outcome stays at value 0 with
            // surfaceMissing false.
            return outcome;
        }
        std::size_t band = 0;
        // Counts the thresholds the area reaches. With thresholds {200, 500} and values {a, b, c},
        // an area of 150 gives band 0 (a), 350 gives band 1 (b) and 600 gives band 2 (c).
        while (band < specialCase.thresholds.size() && surface >= specialCase.thresholds[band]) {
            ++band;
        }
        // min keeps the index in range even when values are not one longer than thresholds; find
        // builds a validated case with exactly one more value.
        outcome.value = RoundToField(specialCase.values[std::min(band, specialCase.values.size() - 1)], 3);
        return outcome;
    }
    // The value of the ticked choice; the computed band gives 100 / plot area.
    std::optional<double> ticked;
    // Both panels are searched. Area choices are numbered from 1 and condition choices from 7, so
    // in a validated case at most one choice matches.
    for (const auto* choices : {&specialCase.areaChoices, &specialCase.conditionChoices}) {
        for (const SpecialSaoChoice& choice : *choices) {
            if (choice.number == answers.choice) {
                ticked = choice.value;
            }
        }
    }
    // A choice of 0, or a number no choice has, leaves the value at 0.
    if (!ticked) {
        return outcome;
    }
    // The computed band divides 100 by the area, e.g. an area of 250 gives 0.4; without a positive
    // area only the surfaceMissing flag is set.
    if (*ticked == kComputedBand) {
        if (surface <= 0.0) {
            outcome.surfaceMissing = true;
            return outcome;
        }
        outcome.value = RoundToField(100.0 / surface, 3);
        return outcome;
    }
    outcome.value = RoundToField(*ticked, 3);
    return outcome;
}

QString SpecialSaoText(double value) {
    return TrimTrailingZeros(FormatNumber(value, 3), 1);
}

// Problems are reported for the first failing row in the order of the checks below, which follow
// the source lines.
std::optional<SpecialSaoCatalogue> SpecialSaoCatalogue::FromRows(std::vector<SpecialSaoRow> rows,
                                                                 SpecialSaoProblem* problem) {
    // A local sink lets callers pass a null problem pointer.
    SpecialSaoProblem unused;
    if (problem == nullptr) {
        problem = &unused;
    }
    SpecialSaoCatalogue catalogue;
    // The rows are moved in first so that isMember and caseRow, used during validation, scan the
    // same vector the returned catalogue keeps.
    catalogue.rows_ = std::move(rows);
    const std::vector<SpecialSaoRow>& all = catalogue.rows_;

    // Each row on its own.
    for (const SpecialSaoRow& row : all) {
        const QString fault = RowFault(row);
        if (!fault.isEmpty()) {
            *problem = SpecialSaoProblem{row.line, fault};
            return std::nullopt;
        }
    }
    // Cases: one per key and area code, each reachable by some block.
    std::map<QString, std::vector<const SpecialSaoRow*>> casesByKey;
    for (const SpecialSaoRow& row : all) {
        if (row.kind != kCase) {
            continue;
        }
        for (const SpecialSaoRow* other : casesByKey[row.key]) {
            // Closed-range overlap test: 100..200 and 150..300 overlap, 100..200 and 201..300 do
            // not, and a repeated triple always overlaps.
            if (row.asFrom <= other->asTo && other->asFrom <= row.asTo) {
                *problem = SpecialSaoProblem{
                    row.line, QStringLiteral("η περίπτωση %1 επικαλύπτει την περίπτωση %2 της "
                                             "γραμμής %3.")
                                  .arg(CaseName(row), CaseName(*other))
                                  .arg(other->line)};
                return std::nullopt;
            }
        }
        casesByKey[row.key].push_back(&row);
        const std::optional<int> type = DTypeOfKey(row.key);
        // Every area code of the range must be able to select this case; the loop walks the range
        // one code at a time.
        for (int asCode = row.asFrom; asCode <= row.asTo; ++asCode) {
            bool reachable = false;
            if (type) {
                // Key "D" is reachable if the code is a member of any type D1..D9; "D4" needs D4
                // membership. isMember scans all rows, so member rows may come after the case in
                // the file.
                for (int member = 1; member <= 9 && !reachable; ++member) {
                    reachable = (*type == 0 || *type == member) &&
                                catalogue.isMember(member, asCode);
                }
            } else {
                // A non-D key is reachable only if SpecialSaoKey maps it back to itself: "XXXV" in
                // 187 or "*" in 262 succeed, while "*" in 263 does not.
                reachable = SpecialSaoKey(asCode, row.key) == row.key;
            }
            if (!reachable) {
                const QString reason =
                    type ? QStringLiteral("ο κωδικός περιοχής %1 δεν ανήκει σε κανέναν τύπο %2 "
                                          "(γραμμές member), οπότε η περίπτωση %3 δεν "
                                          "επιλέγεται ποτέ.")
                               .arg(asCode)
                               .arg(row.key, CaseName(row))
                         : QStringLiteral("κανένα Ο.Τ. του κωδικού περιοχής %1 δεν επιλέγει τον "
                                          "χαρακτηρισμό «%2», οπότε η περίπτωση δεν επιλέγεται "
                                          "ποτέ.")
                               .arg(asCode)
                               .arg(row.key);
                *problem = SpecialSaoProblem{row.line, reason};
                return std::nullopt;
            }
        }
    }
    // Every D-type of every member area code has its case.
    for (const SpecialSaoRow& row : all) {
        if (row.kind != kMember) {
            continue;
        }
        for (int asCode = row.asFrom; asCode <= row.asTo; ++asCode) {
            if (catalogue.caseRow(asCode, row.key) == nullptr &&
                catalogue.caseRow(asCode, QStringLiteral("D")) == nullptr) {
                *problem = SpecialSaoProblem{
                    row.line, QStringLiteral("ο τύπος %1 του κωδικού περιοχής %2 δεν έχει "
                                             "περίπτωση (γραμμή case με Key «%1» ή «D»).")
                                  .arg(row.key)
                                  .arg(asCode)};
                return std::nullopt;
            }
        }
    }
    // Rows that name a case that does not exist.
    for (const SpecialSaoRow& row : all) {
        if (row.kind == kMember || row.kind == kCase) {
            continue;
        }
        const bool known = std::any_of(all.begin(), all.end(), [&row](const SpecialSaoRow& head) {
            return head.kind == kCase && SameCase(head, row);
        });
        if (!known) {
            *problem = SpecialSaoProblem{
                row.line, QStringLiteral("δεν υπάρχει γραμμή case για την περίπτωση %1 (ίδια "
                                         "ASFrom, ASTo και Key).")
                              .arg(CaseName(row))};
            return std::nullopt;
        }
    }
    // The rows of each case together.
    for (const SpecialSaoRow& row : all) {
        if (row.kind == kCase && CaseFault(RowsOfCase(all, row), problem)) {
            return std::nullopt;
        }
    }
    return catalogue;
}

SpecialSaoCatalogue SpecialSaoCatalogue::Load(const QString& relativeName) {
    auto connection = OpenReferenceSetTable(relativeName);
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    // ORDER BY Line keeps rows_ in source order, which decides which fault is reported first and
    // how rows with equal Seq are ordered.
    const QString statement =
        QStringLiteral("SELECT Line, Kind, ASFrom, ASTo, Key, Family, Panel, Seq, Text, "
                       "Threshold, Value FROM %1 ORDER BY Line")
            .arg(QLatin1String(schema::kSpecialSaoTable));
    if (!query.exec(statement)) {
        throw ReferenceDataError(
            QStringLiteral("Ο κατάλογος ειδικού ΣΑΟ %1 δεν διαβάζεται: %2. Εγκαταστήστε ξανά τα "
                           "δεδομένα αναφοράς της εφαρμογής.")
                .arg(relativeName, query.lastError().text()));
    }
    std::vector<SpecialSaoRow> rows;
    while (query.next()) {
        SpecialSaoRow row;
        row.line = query.value(0).toInt();
        row.kind = query.value(1).toString();
        row.asFrom = query.value(2).toInt();
        row.asTo = query.value(3).toInt();
        row.key = query.value(4).toString();
        row.family = query.value(5).toInt();
        row.panel = query.value(6).toString();
        row.seq = query.value(7).toInt();
        row.text = query.value(8).toString();
        // A NULL stays nullopt, so an absent threshold on the last band differs from a threshold
        // of 0, which RowFault rejects.
        if (!query.value(9).isNull()) {
            row.threshold = query.value(9).toInt();
        }
        if (!query.value(10).isNull()) {
            row.value = query.value(10).toDouble();
        }
        rows.push_back(std::move(row));
    }
    SpecialSaoProblem problem;
    std::optional<SpecialSaoCatalogue> catalogue = FromRows(std::move(rows), &problem);
    if (!catalogue) {
        throw ReferenceDataError(
            QStringLiteral("Ο κατάλογος ειδικού ΣΑΟ %1 δεν είναι έγκυρος (γραμμή %2 της πηγής: "
                           "%3). Εγκαταστήστε ξανά τα δεδομένα αναφοράς της εφαρμογής.")
                .arg(relativeName)
                .arg(problem.line)
                .arg(problem.reason));
    }
    // The catalogue is moved out of the optional instead of being copied.
    return std::move(*catalogue);
}

// Builds "D<n>" and scans all rows; a dType of 0 gives "D0", which no member row can hold once
// RowFault has passed.
bool SpecialSaoCatalogue::isMember(int dType, int asCode) const {
    const QString key = QStringLiteral("D%1").arg(dType);
    return std::any_of(rows_.begin(), rows_.end(), [&](const SpecialSaoRow& row) {
        return row.kind == kMember && row.key == key && asCode >= row.asFrom && asCode <= row.asTo;
    });
}

// Returns the first matching case row in source order; after FromRows' overlap check at most one
// case row per key covers a code.
const SpecialSaoRow* SpecialSaoCatalogue::caseRow(int asCode, const QString& key) const {
    for (const SpecialSaoRow& row : rows_) {
        if (row.kind == kCase && row.key == key && asCode >= row.asFrom && asCode <= row.asTo) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<SpecialSaoCase> SpecialSaoCatalogue::find(int asCode,
                                                        const QString& designation) const {
    const std::optional<QString> key = SpecialSaoKey(asCode, designation);
    if (!key) {
        return std::nullopt;
    }
    const std::optional<int> type = DTypeOfKey(*key);
    const SpecialSaoRow* head = nullptr;
    if (type) {
        // A D-type selects a case only where it is defined; a case of the type itself comes
        // before the case of the area code's every D-type.
        if (!isMember(*type, asCode)) {
            return std::nullopt;
        }
        head = caseRow(asCode, *key);
        if (head == nullptr) {
            head = caseRow(asCode, QStringLiteral("D"));
        }
    } else {
        // Non-D keys are the designation itself or "*", with no fallback.
        head = caseRow(asCode, *key);
    }
    if (head == nullptr) {
        return std::nullopt;
    }

    const CaseRows rows = RowsOfCase(rows_, *head);
    SpecialSaoCase found;
    found.asCode = asCode;
    found.designation = designation;
    // 0 for keys that are not D-types; key "D" never comes from SpecialSaoKey.
    found.dType = type.value_or(0);
    found.family = head->family;
    found.askArtiotita = head->panel == kArtiotitaField;
    // Only the last band lacks a threshold in a validated case, so values ends up one longer than
    // thresholds.
    for (const SpecialSaoRow* band : rows.bands) {
        if (band->threshold) {
            found.thresholds.push_back(*band->threshold);
        }
        found.values.push_back(*band->value);
    }
    // Outside family 2 the bands become gb1 choices numbered from 1; thresholds {200, 500} give
    // cb1..cb3 with the three band values.
    if (found.family != kSurfaceFamily && !rows.bands.empty()) {
        const QStringList texts = AreaBandTexts(found.thresholds);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            found.areaChoices.push_back(
                SpecialSaoChoice{static_cast<int>(i) + 1, texts[i], found.values[static_cast<std::size_t>(i)]});
        }
    }
    // Explicit gb1 choices are also numbered from 1; FromRows forbids them when the case has
    // bands, so the numbers never clash.
    for (std::size_t i = 0; i < rows.areaChoices.size(); ++i) {
        found.areaChoices.push_back(ChoiceOf(*rows.areaChoices[i], static_cast<int>(i) + 1));
    }
    for (const SpecialSaoRow* line : rows.lines) {
        found.conditionLines.append(line->text);
    }
    // Condition choices are numbered from kFirstConditionChoice (7), keeping them apart from area
    // numbers in ComputeSpecialSao.
    for (std::size_t i = 0; i < rows.conditionChoices.size(); ++i) {
        found.conditionChoices.push_back(
            ChoiceOf(*rows.conditionChoices[i], kFirstConditionChoice + static_cast<int>(i)));
    }
    // A caption is set only when gb1 shows something: the case row's text, or the default when
    // that text is empty and the choices come from bands. Explicit choices under an empty text get
    // an empty caption.
    if (!found.areaChoices.empty() || !rows.bands.empty()) {
        found.areaCaption = head->text.isEmpty() && !rows.bands.empty() ? DefaultAreaCaption()
                                                                        : head->text;
    }
    const auto computed = [](const std::vector<SpecialSaoChoice>& choices) {
        return std::any_of(choices.begin(), choices.end(), [](const SpecialSaoChoice& choice) {
            return choice.value == kComputedBand;
        });
    };
    // The area is asked for when the value depends on it: family 2, an edArtiotita case, or any
    // choice offering the computed band.
    found.askSurface = found.family == kSurfaceFamily || found.askArtiotita ||
                       computed(found.areaChoices) || computed(found.conditionChoices);
    return found;
}

}  // namespace korvel::refdata
