/*
 * Times ComputeEnfia on one fixed input describing a residence with its plot. The input is built
 * once, outside the timed loop, so each iteration measures only the computation, and DoNotOptimize
 * keeps its result from being discarded.
 */
#include "tax/Enfia.h"

#include <benchmark/benchmark.h>

namespace {

using korvel::tax::EnfiaInput;

// A residence with its plot in the 2022 period: every rule of the computation runs.
EnfiaInput ResidenceWithPlot() {
    EnfiaInput input;
    input.calcDate = QStringLiteral("2024/05/01");
    input.sheetNumber = 1;
    input.marks = {QStringLiteral("X"), QStringLiteral("X"), QString(), QString()};
    input.frontageCount = 2;
    input.group = 1;
    input.category = 1;
    input.specialCode = QStringLiteral("3");
    input.floorNumber = 3;
    input.floorText = QStringLiteral("3");
    input.area = 95.5;
    input.auxArea = 12;
    input.permitYear = 1998;
    input.ownershipCode = 3;
    input.share = 50;
    input.birthYear = QStringLiteral("1955");
    input.plotArea = 320;
    input.plotOwnershipCode = 3;
    input.plotShare = 50;
    input.plotBirthYear = QStringLiteral("1955");
    input.totalBuiltArea = 210;
    input.zonePrice = 1520;
    input.prevZonePrice = 1000;
    input.SE = 1.6;
    input.TSAO = 0.8;
    input.SO = 1.1;
    input.TO = 45;
    input.K = 0.6;
    input.dimos = QStringLiteral("ΑΘΗΝΑΙΩΝ");
    return input;
}

void ComputeEnfiaOfAResidenceWithPlot(benchmark::State& state) {
    // Held const and shared by every iteration, so all iterations compute from identical input.
    const EnfiaInput input = ResidenceWithPlot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::tax::ComputeEnfia(input));
    }
}
BENCHMARK(ComputeEnfiaOfAResidenceWithPlot);

}  // namespace

BENCHMARK_MAIN();
