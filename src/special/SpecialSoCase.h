#pragma once

#include <QString>

#include <optional>

// The special ΣΟ of a block whose zone carries a marker that the rule tables leave to the user:
// which questions the special-ΣΟ dialog asks for the area code, and the ΣΟ its answers give.
namespace korvel::special {

// The block as the city-block dialog knows it when "Ειδικό ΣΟ" is pressed.
struct SpecialSoCase {
    int asCode = 0;
    QString zoneName;
    bool flagA = false;      // −2/−3 markers of area codes 768, 769, 770, 10331
    bool flagB = false;      // −5 marker of area codes 145, 186, 277
    double currentSo = 0.0;  // the ΣΟ the block dialog shows now
    double baseSo = 0.0;     // the block's ΣΟ kept by the last rule-table evaluation
};

// What the user answered.
struct SpecialSoAnswers {
    double surface = 0.0;  // plot area in m²
    bool before1923 = false;
    bool regularFirst = false;   // cbArt1
    bool regularSecond = false;  // cbArt2
};

// The dialog's ΣΟ and, where the rule says so, the ΣΟ value kept on the worksheet too.
struct SpecialSoResult {
    double so = 0.0;
    std::optional<double> worksheetSo;
};

// The questions a case asks and the captions of the two regularity choices.
struct SpecialSoQuestions {
    bool surface = false;
    bool before1923 = false;
    bool regularity = false;
    QString regularFirstCaption;
    QString regularSecondCaption;
};

SpecialSoQuestions QuestionsFor(const SpecialSoCase& specialCase);

// Flag A: by the regularity of the plot (768, 769, 770) or by its area (10331). Flag B: by the
// zone name's first letter, and for a settlement older than 1923 the block's base ΣΟ scaled by
// the plot area; without a base ΣΟ of the block the zone-letter value is the base.
SpecialSoResult EvaluateSpecialSo(const SpecialSoCase& specialCase,
                                  const SpecialSoAnswers& answers);

}  // namespace korvel::special
