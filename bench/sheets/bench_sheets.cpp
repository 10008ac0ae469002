/*
 * Times the worksheet model's three core paths for each of the five sheet types: replaying
 * coefficients and recalculating, capturing the sheet into a record's Details image, and showing a
 * stored image on a fresh model. TypicalSheet builds one model per type with fixed working
 * coefficients, history texts, owner data, a frontage tick and type-specific answers. Each
 * benchmark prepares outside its loop everything its timed step needs, so capture and show run
 * against a sheet that has already been recalculated.
 */
#include "sheets/SheetModels.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using korvel::sheets::CreateSheetModel;
using korvel::sheets::SheetModel;
using korvel::sheets::SheetRecord;

// A worksheet of `entType` with a location and the usual answers of its kind.
std::unique_ptr<SheetModel> TypicalSheet(int entType) {
    auto sheet = CreateSheetModel(entType, QStringLiteral("2023/04/05"));
    // The working values are set directly, and every history column receives the same zone price
    // and SE texts.
    sheet->working.zonePrice.set(1850);
    sheet->working.se.set(1.2);
    sheet->working.tsao.set(1.6);
    sheet->working.so.set(1);
    sheet->working.to.set(250);
    sheet->working.k.set(0.9);
    for (auto& column : sheet->history) {
        column.texts[korvel::sheets::CoefficientColumn::ZonePrice] = QStringLiteral("1850");
        column.texts[korvel::sheets::CoefficientColumn::SE] = QStringLiteral("1,2");
    }
    sheet->owner.kind = 2;
    sheet->owner.birthDate = QStringLiteral("1955/03/04");
    sheet->frontage.tick(QStringLiteral("D1"));
    // For a number field the text goes through leave, as when the user leaves the field; otherwise
    // a text field gets it assigned. A name matching neither is ignored.
    const auto enter = [&sheet](const char* name, const QString& typed) {
        if (auto* number = sheet->numberField(QString::fromLatin1(name))) {
            number->leave(typed);
        } else if (auto* text = sheet->textField(QString::fromLatin1(name))) {
            *text = typed;
        }
    };
    // Types 1 and 2 share the same answers and type 3 has its own; types 4 and 5 fall through to
    // default.
    switch (entType) {
        case 1:
        case 2:
            sheet->setFlag(QStringLiteral("rgProsopsi1"), true);
            enter("edOrofos", QStringLiteral("0"));
            enter("edEpifaneia", QStringLiteral("95,5"));
            enter("edMikosPros", QStringLiteral("5"));
            enter("edAdeiaDate", QStringLiteral("2001/02/03"));
            enter("edDapani", QStringLiteral("1000"));
            sheet->setFlag(QStringLiteral("rgKataskevi1"), true);
            break;
        case 3:
            sheet->setFlag(QStringLiteral("rgProsopsi2"), true);
            sheet->setFlag(QStringLiteral("rgYpoloipo2"), true);
            enter("edEpifaneia", QStringLiteral("400"));
            enter("edMikosPros", QStringLiteral("12"));
            enter("edH1EpifIso", QStringLiteral("80"));
            enter("edH2EpifYpo", QStringLiteral("40"));
            enter("edAeras", QStringLiteral("250"));
            break;
        default:
            sheet->setFlag(QStringLiteral("rgThesi1"), true);
            sheet->setFlag(QStringLiteral("rgKataskevi1"), true);
            enter("edEpifaneia", QStringLiteral("12"));
            enter("edAdeiaDate", QStringLiteral("2001/02/03"));
            enter("edDapani", QStringLiteral("100"));
            break;
    }
    return sheet;
}

// Each iteration replays the coefficients before recalculating, the same order used to prepare the
// other two benchmarks.
void BM_ReplayAndRecalculate(benchmark::State& state) {
    auto sheet = TypicalSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sheet->replayCoefficients();
        sheet->recalculateSheet();
        benchmark::DoNotOptimize(sheet->axia.value());
    }
}
// DenseRange(1, 5) registers one run for each sheet type from 1 to 5.
BENCHMARK(BM_ReplayAndRecalculate)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

void BM_CaptureDetailsImage(benchmark::State& state) {
    auto sheet = TypicalSheet(static_cast<int>(state.range(0)));
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    SheetRecord record;
    for (auto _ : state) {
        // The same record is reused, so each capture overwrites the previous one.
        sheet->captureSheet(record);
        benchmark::DoNotOptimize(record.details.toByteArray());
    }
}
BENCHMARK(BM_CaptureDetailsImage)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

void BM_ShowDetailsImage(benchmark::State& state) {
    const int entType = static_cast<int>(state.range(0));
    auto sheet = TypicalSheet(entType);
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    SheetRecord record;
    sheet->captureSheet(record);
    // The image is serialized once. Each iteration loads it into a new record and shows it on
    // reopened, which was created with an empty date.
    const QByteArray blob = record.details.toByteArray();
    auto reopened = CreateSheetModel(entType, QString());
    for (auto _ : state) {
        SheetRecord read;
        read.details.assign(blob);
        reopened->showSheet(read);
        // calcDate is read after showing so the call cannot be optimized away.
        benchmark::DoNotOptimize(reopened->calcDate);
    }
}
BENCHMARK(BM_ShowDetailsImage)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
