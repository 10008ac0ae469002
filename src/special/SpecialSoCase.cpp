/*
 * Decides which questions the special-ΣΟ dialog shows for a block, and turns the answers into a ΣΟ
 * through the SpecialSoRules functions. QuestionsFor and EvaluateSpecialSo branch the same way.
 * flagA is tested before flagB, so a case carrying both follows flag A. A case carrying neither
 * asks nothing and keeps its current ΣΟ, with no worksheet value.
 */
#include "special/SpecialSoCase.h"

#include "refdata/SpecialSoRules.h"

namespace korvel::special {
namespace {

// Only these three area codes are judged by regularity; every other flag-A code is judged by plot
// area.
bool RegularityCase(int asCode) {
    return asCode == 768 || asCode == 769 || asCode == 770;
}

}  // namespace

SpecialSoQuestions QuestionsFor(const SpecialSoCase& specialCase) {
    SpecialSoQuestions questions;
    if (specialCase.flagA) {
        questions.regularity = RegularityCase(specialCase.asCode);
        questions.surface = !questions.regularity;
    } else if (specialCase.flagB) {
        questions.surface = true;
        questions.before1923 = true;
    }
    // The captions depend only on the area code, even when regularity is not asked. Code 769 gets
    // half the thresholds (500/1000 m²) of the others (1000/2000 m²).
    if (specialCase.asCode == 769) {
        questions.regularFirstCaption = QStringLiteral("Η αρτιότητα είναι 500 τ.μ. (συνεκ. τμήμα)");
        questions.regularSecondCaption =
            QStringLiteral("Η αρτιότητα είναι 1000 τ.μ. (μη συνεκ. τμήμα)");
    } else {
        questions.regularFirstCaption =
            QStringLiteral("Η αρτιότητα είναι 1000 τ.μ. (συνεκ. τμήμα)");
        questions.regularSecondCaption =
            QStringLiteral("Η αρτιότητα είναι 2000 τ.μ. (μη συνεκ. τμήμα)");
    }
    return questions;
}

SpecialSoResult EvaluateSpecialSo(const SpecialSoCase& specialCase,
                                  const SpecialSoAnswers& answers) {
    SpecialSoResult result;
    result.so = specialCase.currentSo;
    if (specialCase.flagA) {
        result.so = refdata::SpecialSoForFlagA(specialCase.asCode, specialCase.zoneName,
                                               answers.regularFirst, answers.regularSecond,
                                               answers.surface, specialCase.currentSo);
        // Only the regularity codes also set the worksheet ΣΟ. An area-judged flag-A case leaves
        // worksheetSo empty.
        if (RegularityCase(specialCase.asCode)) {
            result.worksheetSo = result.so;
        }
        return result;
    }
    if (specialCase.flagB) {
        const double byZone = refdata::SpecialSoForFlagB(specialCase.asCode, specialCase.zoneName);
        result.so = byZone;
        // Without the pre-1923 tick, the zone-letter value is the dialog's ΣΟ and nothing goes to
        // the worksheet. With the tick, the worksheet keeps the zone-letter value while the dialog
        // shows the area-scaled one.
        if (answers.before1923) {
            result.worksheetSo = byZone;
            // A baseSo of zero or less counts as absent.
            const double base = specialCase.baseSo > 0.0 ? specialCase.baseSo : byZone;
            result.so = refdata::SpecialSoBefore1923(base, answers.surface);
        }
    }
    return result;
}

}  // namespace korvel::special
