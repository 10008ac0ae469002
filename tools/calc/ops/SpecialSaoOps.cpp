// The special Σ.Α.Ο. of a block side: the case that the area code and designation select in the
// working folder's catalogue, and the final Τ.Σ.Α.Ο. that the answers give.

#include "CalcProtocol.h"

#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSaoCatalogue.h"

#include <QJsonObject>

namespace korvel::calc {
namespace {

using namespace korvel::refdata;

// Answers the specialSao operation: it reads the area code, designation, surface, artiotita and
// ticked box from the input, then looks up the case in the catalogue loaded from the working
// folder. It returns whether a case matched, its family, the computed value and that value's text.
// Reference data errors raised while loading are rethrown as CalcError, so the caller sees one
// error type.
OpRegistration specialSaoOp("specialSao", [](const QJsonObject& input) {
    const int asCode = RequireInteger(input, "ASCode");
    const QString designation = RequireString(input, "designation");
    SpecialSaoAnswers answers;
    answers.surface = NumberOr(input, "surface");
    answers.artiotita = NumberOr(input, "artiotita");
    const double choice = NumberOr(input, "choice");
    // choice must be a whole number from 0 to 11, where 0 means no box is ticked; 2.5 fails
    // because static_cast<int>(2.5) is 2, which differs from 2.5.
    if (choice != static_cast<int>(choice) || choice < 0 || choice > 11) {
        throw CalcError(QStringLiteral("\"choice\" is the number of the ticked box, 1 to 11, or 0 "
                                       "for none"));
    }
    answers.choice = static_cast<int>(choice);

    std::optional<SpecialSaoCase> found;
    try {
        found = SpecialSaoCatalogue::Load(schema::SpecialSaoRelativeName()).find(asCode, designation);
    } catch (const ReferenceDataError& error) {
        throw CalcError(QString::fromStdString(error.what()));
    }
    // An unmatched code and designation is not an error: the answer carries case false with family
    // and value 0 and an empty text.
    if (!found) {
        return QJsonObject{{QStringLiteral("case"), false},
                           {QStringLiteral("family"), 0},
                           {QStringLiteral("value"), 0},
                           {QStringLiteral("text"), QString()}};
    }
    const SpecialSaoOutcome outcome = ComputeSpecialSao(*found, answers);
    QJsonObject result{{QStringLiteral("case"), true},
                       {QStringLiteral("family"), found->family},
                       {QStringLiteral("value"), outcome.value},
                       {QStringLiteral("text"), SpecialSaoText(outcome.value)}};
    // message is added only when ComputeSpecialSao reports the surface missing, and the value is
    // answered all the same.
    if (outcome.surfaceMissing) {
        result.insert(QStringLiteral("message"), SurfaceMissingMessage());
    }
    return result;
});

}  // namespace
}  // namespace korvel::calc
