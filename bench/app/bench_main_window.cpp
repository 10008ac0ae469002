// Construction of the main window: what the user waits for between start and the first picture.

#include "app/TfiAAMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void MainWindowConstruction(benchmark::State& state) {
    for (auto _ : state) {
        TfiAAMain window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(MainWindowConstruction)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
