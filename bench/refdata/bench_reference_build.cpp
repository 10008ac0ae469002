// Building the reference sets from a source of the whole country's size (about 15,000 areas,
// 1,000 municipality folders, a city of 30,000 blocks and 8,000 streets). The source is written
// once; each iteration builds it into a fresh output folder.

#include "refdata/ReferenceBuilder.h"
#include "refdata/SyntheticSource.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString FullScaleSource() {
    static QTemporaryDir folder;
    static const bool written = korvel::refdata::WriteSyntheticSource(folder.path());
    if (!written) {
        std::abort();
    }
    return folder.path();
}

void BuildFullScaleReferenceSets(benchmark::State& state) {
    const QString source = FullScaleSource();
    long long rows = 0;
    for (auto _ : state) {
        QTemporaryDir output;
        const korvel::refdata::BuildResult result =
            korvel::refdata::BuildReferenceSets(source, output.path() + QStringLiteral("/out"));
        if (!result.ok) {
            state.SkipWithError(result.error.toStdString().c_str());
            break;
        }
        rows = result.rowCount;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BuildFullScaleReferenceSets)->Unit(benchmark::kSecond)->Iterations(1);

void WriteFullScaleSource(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        benchmark::DoNotOptimize(korvel::refdata::WriteSyntheticSource(folder.path()));
    }
}
BENCHMARK(WriteFullScaleSource)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
