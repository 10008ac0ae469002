/*
 * Runs the commands that work on the whole store, over the standard streams. Each returns the exit
 * status: 0 on success, 1 after a failure reported on standard error, and 2 for a bad date. Export
 * streams straight to standard output. Import reads all of standard input before handing it to the
 * store and prints a one-line summary. Revalue prints one JSON line per re-evaluated worksheet and
 * then, if asked, writes a workbook.
 */
#include "UserDataCommands.h"

#include "store/Revaluation.h"
#include "store/UserDataExchange.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <cstdio>

namespace korvel::calc {
namespace {

// Prints the message with the tool's prefix and returns 1, so callers can return its result as the
// exit status.
int Fail(const QString& message) {
    std::fprintf(stderr, "korvel-calc: %s\n", message.toUtf8().constData());
    return 1;
}

QJsonObject ResultTexts(const std::array<QString, store::kResultCount>& texts) {
    return {{QStringLiteral("objectiveValue"), texts[store::kObjectiveValue]},
            {QStringLiteral("taxableValue"), texts[store::kTaxableValue]},
            {QStringLiteral("mainTax"), texts[store::kMainTax]}};
}

// NotFound, and any value outside the listed cases, falls through to "notFound".
QString LocationName(store::Relocation relocation) {
    switch (relocation) {
        case store::Relocation::Recomputed:
            return QStringLiteral("recomputed");
        case store::Relocation::NoBlock:
            return QStringLiteral("kept");
        case store::Relocation::NotFound:
            break;
    }
    return QStringLiteral("notFound");
}

}  // namespace

int RunExport() {
    QFile output;
    // Wraps the already open standard output handle instead of opening a file by name.
    if (!output.open(stdout, QIODevice::WriteOnly)) {
        return Fail(QStringLiteral("standard output cannot be written"));
    }
    const store::ExportOutcome outcome = store::ExportUserData(output);
    // Pushes the written data out before any failure is reported on standard error.
    output.flush();
    return outcome.ok ? 0 : Fail(outcome.error);
}

int RunImport(bool replace) {
    // The whole copy is read first: the import checks every line before it writes.
    QFile standardInput;
    if (!standardInput.open(stdin, QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("standard input cannot be read"));
    }
    QBuffer input;
    input.setData(standardInput.readAll());
    // The buffer is opened only after its data is set, so the import reads the whole copy from the
    // start.
    input.open(QIODevice::ReadOnly);
    const store::ImportOutcome outcome = store::ImportUserData(
        input, replace ? store::ImportMode::Replace : store::ImportMode::IntoEmpty);
    if (!outcome.ok) {
        return Fail(outcome.error);
    }
    const QByteArray answer =
        QJsonDocument(QJsonObject{{QStringLiteral("owners"), outcome.owners},
                                  {QStringLiteral("sheets"), outcome.sheets}})
            .toJson(QJsonDocument::Compact);
    std::fprintf(stdout, "%s\n", answer.constData());
    return 0;
}

int RunRevalue(const QString& date, const QString& workbookPath) {
    if (!store::IsCalculationDate(date)) {
        std::fprintf(stderr, "korvel-calc: --date takes a calculation date YYYY/MM/DD\n");
        // Status 2 marks a usage mistake, as the command-line parser does, apart from failures,
        // which return 1.
        return 2;
    }
    const store::RevaluationRun run = store::RevalueStoredSheets(date);
    if (!run.ok) {
        return Fail(run.error);
    }
    for (const store::RevaluedSheet& sheet : run.sheets) {
        QJsonObject difference;
        const char* const names[store::kResultCount] = {"objectiveValue", "taxableValue",
                                                        "mainTax"};
        for (int n = 0; n < store::kResultCount; ++n) {
            const auto index = static_cast<std::size_t>(n);
            // The difference is rounded to cents: new 1234.567 minus stored 1200.001 gives 34.566,
            // times 100 is 3456.6, rounded to 3457, so 34.57.
            difference.insert(QLatin1String(names[n]),
                              std::round((sheet.newValues[index] - sheet.storedValues[index]) *
                                         100.0) /
                                  100.0);
        }
        QJsonObject line{{QStringLiteral("EntType"), sheet.entType},
                         {QStringLiteral("AA"), sheet.aa},
                         {QStringLiteral("EntypoDescr"), sheet.description},
                         {QStringLiteral("IdioktitisAFM"), sheet.ownerAfm},
                         {QStringLiteral("IdioktitisName"), sheet.ownerName},
                         {QStringLiteral("CalcDate"), sheet.storedCalcDate},
                         {QStringLiteral("stored"), ResultTexts(sheet.storedTexts)},
                         {QStringLiteral("new"), ResultTexts(sheet.newTexts)},
                         {QStringLiteral("difference"), difference},
                         {QStringLiteral("changed"), sheet.changed()},
                         {QStringLiteral("location"), LocationName(sheet.location)}};
        // The note key appears only when there is something to say.
        if (!sheet.note.isEmpty()) {
            line.insert(QStringLiteral("note"), sheet.note);
        }
        const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact);
        std::fprintf(stdout, "%s\n", text.constData());
    }
    // Flushed before the workbook is written, so the lines are already out even if the workbook
    // then fails.
    std::fflush(stdout);
    if (!workbookPath.isEmpty()) {
        QString error;
        if (!store::WriteRevaluationWorkbook(workbookPath, date, run.sheets, &error)) {
            return Fail(error);
        }
    }
    return 0;
}

}  // namespace korvel::calc
