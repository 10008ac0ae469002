// storeSheet throughput, the copy and restore of 10,000 sheets, and the re-evaluation of 10,000
// located sheets at a date of another reference set.

#include "CalcProtocol.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/SyntheticSource.h"
#include "store/Revaluation.h"
#include "store/UserDataExchange.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace korvel;

// The sheet count for the copy, export and revaluation benchmarks; each check compares its count
// against this value.
constexpr int kManySheets = 10000;

// A working folder with the reference sets of municipality 94 and the empty user tables, used by
// the process while it lives.
class BenchFolder {
public:
    // Copies the fixture tree into a temporary source folder, keeping relative paths, then
    // overwrites DBCnst16/TOK2002.TXT with synthetic coefficient text. It builds the reference
    // sets into dir_, creates empty user tables from their templates, and only then points the
    // working folder at dir_. The source folder is removed when the constructor returns, after the
    // build has used it.
    BenchFolder() {
        QTemporaryDir source;
        const QString fixture = QStringLiteral(KORVEL_LOCATION_FIXTURE);
        QDirIterator files(fixture, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = source.path() + u'/' + QDir(fixture).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
        QFile grids(source.path() + QStringLiteral("/DBCnst16/TOK2002.TXT"));
        // If the file cannot be opened, the write is skipped and the file stays as the copy left
        // it.
        if (grids.open(QIODevice::WriteOnly)) {
            grids.write(refdata::SmoothCoefficientFileText());
        }
        grids.close();
        refdata::BuildReferenceSets(source.path(), dir_.path());
        data::CreateEmptySheetStore(dir_.path() + u'/' + data::SheetStoreTemplateName());
        data::CreateEmptyOwnerRegister(dir_.path() + u'/' + data::OwnerRegisterTemplateName());
        data::WorkingFolder::Use(dir_.path());
    }
    // Clears the process-wide working folder in the destructor body, which runs before dir_ itself
    // is removed.
    ~BenchFolder() { data::WorkingFolder::Use(QString()); }
    // Copies are deleted: QTemporaryDir cannot be copied, and every object resets the shared
    // working folder when it ends.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Empties the user tables, keeping the reference sets.
    void clearUserTables() const {
        QFile::remove(dir_.path() + QStringLiteral("/Tables/EntosAS.db"));
        QFile::remove(dir_.path() + QStringLiteral("/Tables/Contacts.DB"));
    }

private:
    QTemporaryDir dir_;
};

// Round-trips the object through compact JSON text into ServeLine and parses the answer; an answer
// that is not a JSON object comes back as an empty object.
QJsonObject Serve(const QJsonObject& input) {
    return QJsonDocument::fromJson(
               calc::ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact)))
        .object();
}

// A residence, premises, plot, storage room or parking space on block 1 of street 100.
QJsonObject LocatedSheet(int entType, const QString& description) {
    // Each sheet type gets its own area, 40 + 13 × entType, so type 1 gives 53 and type 5 gives
    // 105. Only type 1 gets ownership code 2 and a date; the others get 0 and an empty string.
    return {{QStringLiteral("op"), QStringLiteral("storeSheet")},
            {QStringLiteral("EntType"), entType},
            {QStringLiteral("CalcDate"), QStringLiteral("2016/01/01")},
            {QStringLiteral("EntypoDescr"), description},
            {QStringLiteral("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")},
            {QStringLiteral("edAFM1"), QStringLiteral("090000045")},
            {QStringLiteral("owner"),
             QJsonObject{{QStringLiteral("cbKyriotita1"), entType == 1 ? 2 : 0},
                         {QStringLiteral("edEpikDate1"),
                          entType == 1 ? QStringLiteral("1950/06/01") : QString()}}},
            {QStringLiteral("location"),
             QJsonObject{{QStringLiteral("ASCode"), 94},
                         {QStringLiteral("ProgramCode"), 94},
                         {QStringLiteral("street"), 100},
                         {QStringLiteral("block"), 1},
                         {QStringLiteral("ticks"),
                          QJsonArray{QStringLiteral("D1"), QStringLiteral("O1")}}}},
            {QStringLiteral("fields"),
             QJsonObject{{QStringLiteral("edEpifaneia"), 40 + 13 * entType},
                         {QStringLiteral("edOrofos"), QStringLiteral("1")},
                         {QStringLiteral("edAdeiaDate"), QStringLiteral("2001/05/20")}}}};
}

// A copy of `count` located sheets: five stored through storeSheet, each repeated with new
// numbers and descriptions.
QByteArray ManySheetsCopy(int count) {
    // Stores one model sheet per type, 1 to 5, through storeSheet, then exports the store to get
    // the sheet objects exactly as the store writes them.
    for (int entType = 1; entType <= 5; ++entType) {
        Serve(LocatedSheet(entType, QStringLiteral("Υπόδειγμα %1").arg(entType)));
    }
    QBuffer seed;
    seed.open(QIODevice::WriteOnly);
    store::ExportUserData(seed);
    // mid(1) skips the export's first line, the header, and the empty test drops the blank piece
    // that the final newline leaves after split.
    QList<QByteArray> lines = seed.data().split('\n');
    QList<QJsonObject> models;
    for (const QByteArray& line : lines.mid(1)) {
        if (!line.isEmpty()) {
            models.append(QJsonDocument::fromJson(line).object().value("sheet").toObject());
        }
    }
    // The header line announces `count` sheets and no owners, followed by one compact line per
    // sheet.
    QByteArray copy = QJsonDocument(QJsonObject{{QStringLiteral("format"),
                                                 QStringLiteral("korvel-userdata")},
                                                {QStringLiteral("version"), 1},
                                                {QStringLiteral("owners"), 0},
                                                {QStringLiteral("sheets"), count}})
                          .toJson(QJsonDocument::Compact) +
                      '\n';
    for (int n = 0; n < count; ++n) {
        // Models are cycled, so with five models sheet n takes model n % 5 and 10,000 sheets give
        // 2,000 of each type. Each sheet gets the number n + 1 and a description of its own.
        QJsonObject sheet = models[n % models.size()];
        sheet.insert(QStringLiteral("AA"), n + 1);
        sheet.insert(QStringLiteral("EntypoDescr"), QStringLiteral("Ακίνητο %1").arg(n + 1));
        copy += QJsonDocument(QJsonObject{{QStringLiteral("sheet"), sheet}})
                    .toJson(QJsonDocument::Compact) +
                '\n';
    }
    return copy;
}

// Replaces the stored user data with the copy; only the outcome's ok flag is passed back.
bool Restore(const QByteArray& copy) {
    QBuffer input;
    input.setData(copy);
    input.open(QIODevice::ReadOnly);
    return store::ImportUserData(input, store::ImportMode::Replace).ok;
}

// One storeSheet line after another into the same store, each a new row.
void BM_StoreSheetOp(benchmark::State& state) {
    // Each benchmark makes its own BenchFolder, so no sheets carry over from another benchmark.
    BenchFolder folder;
    QJsonObject input{{QStringLiteral("op"), QStringLiteral("storeSheet")},
                      {QStringLiteral("EntType"), 1},
                      {QStringLiteral("CalcDate"), QStringLiteral("2023/04/05")},
                      {QStringLiteral("coefficients"),
                       QJsonObject{{QStringLiteral("edTZ"), 1850}, {QStringLiteral("edSE"), 1.2}}},
                      {QStringLiteral("fields"),
                       QJsonObject{{QStringLiteral("rgProsopsi1"), true},
                                   {QStringLiteral("edOrofos"), QStringLiteral("2")},
                                   {QStringLiteral("edEpifaneia"), 95.5}}}};
    int n = 0;
    for (auto _ : state) {
        // A new description every iteration makes each storeSheet add a new row; n starts at 1.
        input.insert(QStringLiteral("EntypoDescr"), QStringLiteral("Διαμέρισμα %1").arg(++n));
        const QByteArray answer =
            calc::ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact));
        // Success is judged only by the "AA" key appearing in the answer; otherwise the answer
        // text becomes the error and the loop stops.
        if (!answer.contains("\"AA\"")) {
            state.SkipWithError(answer.constData());
            break;
        }
    }
    // Items processed equals iterations, so the report gives sheets per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSheetOp)->Unit(benchmark::kMillisecond);

void BM_Export10000(benchmark::State& state) {
    BenchFolder folder;
    // The restore runs before the loop, so only the export is timed.
    if (!Restore(ManySheetsCopy(kManySheets))) {
        state.SkipWithError("the sheets could not be restored");
        return;
    }
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        const store::ExportOutcome outcome = store::ExportUserData(output);
        // A failed export is reported but the loop goes on; the bytes counter is overwritten each
        // time and keeps the last size.
        if (!outcome.ok || outcome.sheets != kManySheets) {
            state.SkipWithError("export failed");
        }
        state.counters["bytes"] = static_cast<double>(output.data().size());
    }
}
BENCHMARK(BM_Export10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import10000(benchmark::State& state) {
    BenchFolder folder;
    // The copy is built once; every iteration replaces the store with the same 10,000 sheets, so
    // each import starts from what the last one left.
    const QByteArray copy = ManySheetsCopy(kManySheets);
    for (auto _ : state) {
        if (!Restore(copy)) {
            state.SkipWithError("import failed");
        }
    }
}
BENCHMARK(BM_Import10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Revalue10000(benchmark::State& state) {
    BenchFolder folder;
    if (!Restore(ManySheetsCopy(kManySheets))) {
        state.SkipWithError("the sheets could not be restored");
        return;
    }
    for (auto _ : state) {
        // The sheets carry CalcDate 2016/01/01 and are revalued at 2023/01/01. The check requires
        // every one of the 10,000 to have its location recomputed, while the changed count is only
        // reported.
        const store::RevaluationRun run = store::RevalueStoredSheets(QStringLiteral("2023/01/01"));
        int recomputed = 0;
        int changed = 0;
        for (const store::RevaluedSheet& sheet : run.sheets) {
            recomputed += sheet.location == store::Relocation::Recomputed ? 1 : 0;
            changed += sheet.changed() ? 1 : 0;
        }
        if (!run.ok || recomputed != kManySheets) {
            state.SkipWithError("revalue failed");
        }
        state.counters["changed"] = changed;
    }
}
// A single iteration timed in seconds.
BENCHMARK(BM_Revalue10000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The application object is created before any benchmark makes a BenchFolder and lives until
    // main returns.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
