// The crash-safety run at 1,000 kills: a child saving sheets and owners through the store code is
// killed with SIGKILL at random moments; the counters report what was checked, and the run fails
// when any check did not hold.

#include "KillRun.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_KillWhileSaving(benchmark::State& state) {
    const int kills = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir folder;
        const auto result = korvel::store::crash::RunKillTest(folder.path(), kills, 1213u);
        state.counters["kills"] = result.kills;
        state.counters["sheetsReported"] = static_cast<double>(result.sheetsReported);
        state.counters["ownersReported"] = static_cast<double>(result.ownersReported);
        state.counters["rowsChecked"] = static_cast<double>(result.rowsChecked);
        state.counters["failures"] = static_cast<double>(result.failures.size());
        for (const QString& failure : result.failures) {
            std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
        }
        if (!result.failures.isEmpty()) {
            state.SkipWithError("a check failed after a kill");
        }
    }
}
BENCHMARK(BM_KillWhileSaving)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
