// The location engine on the full-scale made-up source: loading a block of the 30,000-block city
// with its frontage zones and location coefficients, and listing the blocks of a street.
// KORVEL_BENCH_REFDATA may name an already built working folder; otherwise the source is written
// and built in a temporary folder first.

#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/LocationEngine.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/SpecialSoRules.h"
#include "refdata/SyntheticSource.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace korvel::refdata;

// The same date is used for the location tables and for every request.
const QString kDate = QStringLiteral("2020/03/01");

// The built working folder, made once for every benchmark of the run.
class BuiltReferenceSets {
public:
    // When the variable is unset or empty, a synthetic source of SyntheticSize() is written under
    // a temporary folder and built into its "work" subfolder. Any failure aborts the run, because
    // neither benchmark can proceed without built tables.
    BuiltReferenceSets() {
        QString folder = qEnvironmentVariable("KORVEL_BENCH_REFDATA");
        if (folder.isEmpty()) {
            temporary_ = std::make_unique<QTemporaryDir>();
            const QString source = temporary_->path() + QStringLiteral("/source");
            folder = temporary_->path() + QStringLiteral("/work");
            QString error;
            if (!WriteSyntheticSource(source, SyntheticSize(), &error)) {
                std::fprintf(stderr, "synthetic source: %s\n", qPrintable(error));
                std::abort();
            }
            const BuildResult built = BuildReferenceSets(source, folder);
            if (!built.ok) {
                std::fprintf(stderr, "build: %s\n", qPrintable(built.error));
                std::abort();
            }
        }
        // The working folder is switched before the coefficient file is opened from the 2016 set
        // folder. The path ends in a slash.
        korvel::data::WorkingFolder::Use(folder);
        coefficients = *OpenCoefficientFile(folder + u'/' + schema::Set2016Folder() + u'/');
    }

    // This member is public so that LocationOfABlock can pass its address into a LocationContext.
    // It is filled by the constructor.
    std::optional<CoefficientFile> coefficients;

private:
    // This pointer is set only when the sets were built here. When the environment names a folder
    // it stays null, and that folder is left in place at exit.
    std::unique_ptr<QTemporaryDir> temporary_;
};

// The instance is a function-local static: it is built on the first call, shared by both
// benchmarks and destroyed at exit.
BuiltReferenceSets& Sets() {
    static BuiltReferenceSets sets;
    return sets;
}

void LocationOfABlock(benchmark::State& state) {
    BuiltReferenceSets& sets = Sets();
    // The rules, tables, block, request and context are all made before the loop, so only
    // ComputeLocation is timed.
    SpecialSoRules rules(schema::SpecialSoRelativeName());
    const LocationTables tables(kDate, kSyntheticCityProgramCode);
    const int blockCode = 15000;
    // Block 15000 is read once to get the code of its first road. A source with fewer blocks makes
    // the benchmark skip rather than time a failing lookup.
    const std::optional<BlockRecord> block =
        tables.blocks().LoadBlock(kSyntheticCityAreaCode, blockCode);
    if (!block) {
        state.SkipWithError("the city has no block 15000");
        return;
    }
    const LocationRequest request{
        kDate,     kSyntheticCityAreaCode, kSyntheticCityProgramCode, block->roadCode(1), blockCode,
        kResidence};
    const LocationContext services{kSyntheticCityAreaCode, blockCode, &rules, &*sets.coefficients};
    GivenPositionAnswers answers;
    for (auto _ : state) {
        // Each iteration starts from a freshly reset selection, so it cannot reuse frontage
        // choices from the previous outcome.
        FrontageSelection selection;
        selection.reset();
        const LocationOutcome outcome =
            ComputeLocation(request, tables, selection, answers, services);
        benchmark::DoNotOptimize(outcome.coefficients.to);
    }
}
BENCHMARK(LocationOfABlock)->Unit(benchmark::kMicrosecond);

void BlocksOfAStreet(benchmark::State& state) {
    // Sets() is called only so that the working folder is built and selected; its coefficients are
    // not used here.
    Sets();
    const LocationTables tables(kDate, kSyntheticCityProgramCode);
    const std::optional<BlockRecord> block =
        tables.blocks().LoadBlock(kSyntheticCityAreaCode, 15000);
    if (!block) {
        state.SkipWithError("the city has no block 15000");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<BlockListRow> list =
            tables.blocks().ListBlocksOfStreet(kSyntheticCityAreaCode, block->roadCode(1));
        // The row count of the last iteration is kept and reported as the "blocks" counter.
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["blocks"] = static_cast<double>(rows);
}
BENCHMARK(BlocksOfAStreet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
