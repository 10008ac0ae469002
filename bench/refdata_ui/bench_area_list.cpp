// Opening the area list on the whole country's areas (about 15,000 rows): reading the area
// table, fitting the columns, sorting by municipality and showing the window.
#include "data/WorkingFolder.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SyntheticSource.h"
#include "refdata/ui/TfiDimoiList.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;

// The areas of the country-size source; few and small municipalities, which the list never reads.
bool PrepareWorkingFolder(const QTemporaryDir& source, const QTemporaryDir& working) {
    // The area table keeps its default size, but there are only 4 municipalities, 50 city blocks
    // and 20 streets, which keeps preparation short. All other sizes keep their defaults.
    refdata::SyntheticSize size;
    size.municipalityCount = 4;
    size.cityBlockCount = 50;
    size.cityStreetCount = 20;
    // The source goes into the "/source" subfolder, and the build writes straight into the working
    // folder. A false return makes main exit with 1 before any benchmark is registered.
    if (!refdata::WriteSyntheticSource(source.path() + QStringLiteral("/source"), size)) {
        return false;
    }
    if (!refdata::BuildReferenceSets(source.path() + QStringLiteral("/source"), working.path())
             .ok) {
        return false;
    }
    // The working folder is selected only after the build succeeds.
    data::WorkingFolder::Use(working.path());
    return true;
}

// date chooses both the table and the flag. Strings in yyyy/MM/dd form compare in date order, so
// "2022/01/01" gives true and "2020/01/01" gives false.
void BM_OpenAreaList(benchmark::State& state, const QString& date) {
    // The table is opened once; each iteration times building, showing and settling the list
    // window.
    const auto table = refdata::OpenReferenceSetTable(refdata::DimoiTableFor(date));
    std::int64_t rows = 0;
    for (auto _ : state) {
        refdata::TfiDimoiList list(table->database(), date > QLatin1String("2021/12/31"));
        list.show();
        QApplication::processEvents();
        rows = list.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Both folders live in main so that the working folder lasts as long as every benchmark.
    QTemporaryDir source;
    QTemporaryDir working;
    if (!PrepareWorkingFolder(source, working)) {
        return 1;
    }
    // The benchmarks are registered at run time because each one is bound to its own date
    // argument.
    benchmark::RegisterBenchmark("OpenAreaList/plain names", BM_OpenAreaList,
                                 QStringLiteral("2020/01/01"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenAreaList/later names", BM_OpenAreaList,
                                 QStringLiteral("2022/01/01"))
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
