// The location of a property: zone, Τ.Ζ., ΣΕ, Σ.Α.Ο., Τ.Σ.Α.Ο., ΣΟ, ΤΟ and Κ of a city block's
// ticked frontages, with the four per-year columns.

#include "CalcProtocol.h"

#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/LocationEngine.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSoRules.h"

#include <QJsonArray>
#include <QJsonObject>

namespace korvel::calc {
namespace {

using namespace korvel::refdata;

// Gives the eight texts of one location under the keys the form's fields carry. The same mapping
// is used for the current texts and for each year column, so every column has the same set of
// keys.
QJsonObject TextsObject(const LocationTexts& texts) {
    return {{QStringLiteral("edZoni"), texts.zoni}, {QStringLiteral("edTZ"), texts.tz},
            {QStringLiteral("edSE"), texts.se},     {QStringLiteral("edSAO"), texts.sao},
            {QStringLiteral("edTSAO"), texts.tsao}, {QStringLiteral("edSO"), texts.so},
            {QStringLiteral("edTO"), texts.to},     {QStringLiteral("edK"), texts.k}};
}

// Reads "ticks" into TickId values, in the order given and with duplicates kept. An absent key
// gives an empty list. Any other non-array value, or any item that is not a string naming a known
// box, fails the whole request.
std::vector<TickId> ReadTicks(const QJsonObject& input) {
    std::vector<TickId> ticks;
    const QJsonValue value = input.value(QStringLiteral("ticks"));
    if (value.isUndefined()) {
        return ticks;
    }
    if (!value.isArray()) {
        throw CalcError(QStringLiteral("\"ticks\" must be an array of texts such as \"D1\""));
    }
    for (const QJsonValue& item : value.toArray()) {
        const std::optional<TickId> tick = ParseTick(item.toString());
        // A non-string item fails on its type alone, whatever ParseTick made of the empty text it
        // turned into.
        if (!item.isString() || !tick) {
            throw CalcError(
                QStringLiteral("\"ticks\" holds an unknown box; use T1..T3, D1..D7 "
                               "or O1..O7"));
        }
        ticks.push_back(*tick);
    }
    return ticks;
}

// Reads "answers" as side → answer pairs. Each key must be the decimal text of a side from 1 to
// kSideCount, and each value a whole number from 1 to 6; for example {"2": 3} gives answers[2] =
// 3. An absent key gives an empty map.
std::map<int, int> ReadAnswers(const QJsonObject& input) {
    std::map<int, int> answers;
    const QJsonValue value = input.value(QStringLiteral("answers"));
    if (value.isUndefined()) {
        return answers;
    }
    if (!value.isObject()) {
        throw CalcError(QStringLiteral("\"answers\" must be an object: side → answer"));
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool numeric = false;
        const int side = it.key().toInt(&numeric);
        // A value that is not a number becomes -1 here, so it fails the range test below instead
        // of being read as 0.
        const double answer = it.value().toDouble(-1);
        // The range is checked before the whole-number test, so no cast sees a huge value.
        if (!numeric || side < 1 || side > kSideCount || !(answer >= 1 && answer <= 6) ||
            answer != static_cast<int>(answer)) {
            throw CalcError(
                QStringLiteral("\"answers\" takes sides \"1\"..\"6\" with answers 1 "
                               "to 6"));
        }
        answers[side] = static_cast<int>(answer);
    }
    return answers;
}

// Handles "location". It reads the codes, ticks and answers, computes the coefficients of the
// block's ticked frontages, and then computes the per-year columns, but only when a location was
// found. EntType is checked against kResidence..kParking before any reference data is opened.
OpRegistration locationOp("location", [](const QJsonObject& input) {
    LocationRequest request;
    request.date = RequireString(input, "date");
    request.asCode = RequireInteger(input, "ASCode");
    request.programCode = RequireInteger(input, "ProgramCode");
    request.mainRoadCode = RequireInteger(input, "street");
    request.blockCode = RequireInteger(input, "block");
    request.entType = RequireInteger(input, "EntType");
    if (request.entType < kResidence || request.entType > kParking) {
        throw CalcError(QStringLiteral("\"EntType\" must lie between 1 and 5"));
    }
    const std::vector<TickId> ticks = ReadTicks(input);
    GivenPositionAnswers answers(ReadAnswers(input));

    // Reference-data errors raised anywhere in this block reach the caller as CalcError with the
    // same text.
    try {
        QString error;
        // The coefficient file is looked up inside the folder that schema::Set2016Folder()
        // resolves to in the working folder. A null result comes with the reason in `error`, and
        // that reason is put into the message.
        const std::shared_ptr<const CoefficientFile> coefficients = CachedCoefficientFile(
            data::WorkingFolder::Resolve(schema::Set2016Folder()) + u'/' +
                schema::CoefficientFileName(),
            &error);
        if (!coefficients) {
            throw CalcError(
                QStringLiteral("Το αρχείο συντελεστών ΤΟ/Κ δεν διαβάζεται: %1").arg(error));
        }
        SpecialSoRules rules(schema::SpecialSoRelativeName());
        // `services` holds raw pointers to `rules` and to the cached file. Both stay alive as
        // locals of this block (the shared_ptr keeps the file), so they outlive ComputeLocation
        // and ComputeYearColumns.
        const LocationContext services{request.asCode, request.blockCode, &rules, coefficients.get()};
        const LocationTables tables(request.date, request.programCode);
        // After ComputeLocation, `selection` holds the ticks it ended with and the answer asked
        // per side. Both are reported below and passed on to ComputeYearColumns.
        FrontageSelection selection;
        const LocationOutcome outcome =
            ComputeLocation(request, tables, selection, answers, services, &ticks);

        QJsonObject result{{QStringLiteral("found"), outcome.found}};
        result.insert(QStringLiteral("ticks"),
                      QJsonArray::fromStringList(TickNames(selection.ticks)));
        const LocationCoefficients& c = outcome.coefficients;
        result.insert(QStringLiteral("zone"), c.zoneName);
        result.insert(QStringLiteral("TZ"), c.zonePrice);
        result.insert(QStringLiteral("SE"), c.se);
        result.insert(QStringLiteral("SAO"), c.sao);
        result.insert(QStringLiteral("TSAO"), c.tsao);
        result.insert(QStringLiteral("SO"), c.so);
        result.insert(QStringLiteral("TO"), c.to);
        result.insert(QStringLiteral("K"), c.k);
        result.insert(QStringLiteral("flagA"), c.flagA);
        result.insert(QStringLiteral("flagB"), c.flagB);
        result.insert(QStringLiteral("texts"), TextsObject(outcome.texts));
        QJsonObject asked;
        // Only sides whose answer is not 0 are listed, under their 1-based number; for example,
        // answer 4 stored at index 1 gives "2": 4.
        for (int side = 1; side <= kSideCount; ++side) {
            if (selection.answer[static_cast<std::size_t>(side - 1)] != 0) {
                asked.insert(QString::number(side),
                             selection.answer[static_cast<std::size_t>(side - 1)]);
            }
        }
        result.insert(QStringLiteral("asked"), asked);
        QJsonObject columns;
        // When nothing is found, every year column is still present but holds empty texts, so
        // "columns" always has kYearColumnCount entries.
        if (outcome.found) {
            const std::array<LocationTexts, kYearColumnCount> texts =
                ComputeYearColumns(request, selection, outcome.texts, answers, services);
            for (int column = 0; column < kYearColumnCount; ++column) {
                columns.insert(YearColumnSuffix(column),
                               TextsObject(texts[static_cast<std::size_t>(column)]));
            }
        } else {
            for (int column = 0; column < kYearColumnCount; ++column) {
                columns.insert(YearColumnSuffix(column), TextsObject(LocationTexts{}));
            }
        }
        result.insert(QStringLiteral("columns"), columns);
        return result;
    } catch (const ReferenceDataError& error) {
        throw CalcError(QString::fromStdString(error.what()));
    }
});

}  // namespace
}  // namespace korvel::calc
