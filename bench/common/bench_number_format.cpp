// The number routines run for every value a worksheet shows or reads back, many times per
// recalculation of a sheet; these measure one call each on typical values.

#include "common/NumberField.h"
#include "common/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The eight values are taken in turn so consecutive calls see different inputs. They include zero,
// a large negative, a tiny fraction, 1e15 and three values with a 5 in the third decimal, where
// rounding to two places is most sensitive.
constexpr std::array<double, 8> kValues = {0.0,        1.005,        2.675,     -1234567.891,
                                           999.995,    123456789.12, 0.000123,  1e15};

void BM_FormatNumber(benchmark::State& state) {
    // The argument is the decimal count, so this benchmark runs once with 2 decimals and once with
    // 4.
    const int decimals = static_cast<int>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        // i++ % 8 walks the table cyclically, so iteration 9 uses kValues[0] again. DoNotOptimize
        // keeps the returned text from being discarded.
        benchmark::DoNotOptimize(korvel::FormatNumber(kValues[i++ % kValues.size()], decimals));
    }
}
BENCHMARK(BM_FormatNumber)->Arg(2)->Arg(4);

void BM_FormatMoney(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::FormatMoney(kValues[i++ % kValues.size()]));
    }
}
BENCHMARK(BM_FormatMoney);

void BM_ParseNumber(benchmark::State& state) {
    // These texts use a comma before the decimals; one has an exponent and one has dots between
    // the thousands.
    const std::array<QString, 4> texts = {QStringLiteral("1234,5"), QStringLiteral("-0,001"),
                                          QStringLiteral("1,5E-2"), QStringLiteral("1.234,50")};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::ParseNumber(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_ParseNumber);

void BM_LeaveFloatField(benchmark::State& state) {
    const int decimals = static_cast<int>(state.range(0));
    const std::array<QString, 4> texts = {QStringLiteral("1234,5"), QStringLiteral("1.234,5"),
                                          QStringLiteral("1,2500"), QStringLiteral("0,123456")};
    size_t i = 0;
    for (auto _ : state) {
        // Leaving the field is timed with 2 and 4 decimals, over texts that have more or fewer
        // decimals than that.
        benchmark::DoNotOptimize(korvel::LeaveFloatField(texts[i++ % texts.size()], decimals));
    }
}
BENCHMARK(BM_LeaveFloatField)->Arg(2)->Arg(4);

}  // namespace

// No Qt application object is created here, so these routines are timed without one.
BENCHMARK_MAIN();
