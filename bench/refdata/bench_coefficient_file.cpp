// The TO/K coefficient file as a batch of TOValue lines uses it: a lookup that reads and parses
// the file each time (what every line cost before the file was kept per path) against one that
// takes the copy kept for the run.

#include "refdata/CoefficientFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace korvel::refdata;

// A file of full size: a value in every cell of both grids.
class FullSizeFile {
public:
    FullSizeFile() : path_(folder_.filePath(QStringLiteral("TOK2002.TXT"))) {
        QByteArray text = "{BEGIN TO}\n";
        for (std::size_t row = 0; row < ZonePriceAxis().size(); ++row) {
            for (int column = 0; column < kTsaoColumnCount; ++column) {
                text += QByteArray::number(0.1 + 0.001 * static_cast<double>(row + column), 'f', 3)
                            .rightJustified(kToCellWidth, ' ');
            }
            text += '\n';
        }
        text += "{END TO}\n{BEGIN K}\n";
        for (std::size_t row = 0; row < SeAxis().size(); ++row) {
            for (int column = 0; column < kTsaoColumnCount; ++column) {
                text += QByteArray::number(1.0 + 0.01 * static_cast<double>(row), 'f', 2) + ' ';
            }
            text += '\n';
        }
        text += "{END K}\n";
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path_));
            std::abort();
        }
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
};

const FullSizeFile& File() {
    static const FullSizeFile file;
    return file;
}

void ReadEveryLine(benchmark::State& state) {
    int tsao = 500;
    for (auto _ : state) {
        const std::optional<CoefficientFile> file = ReadCoefficientFile(File().path());
        benchmark::DoNotOptimize(file->toValue(tsao, 2150));
        tsao = tsao % 5000 + 7;
    }
}
BENCHMARK(ReadEveryLine)->Unit(benchmark::kMicrosecond);

void KeptForTheRun(benchmark::State& state) {
    int tsao = 500;
    for (auto _ : state) {
        const std::shared_ptr<const CoefficientFile> file = CachedCoefficientFile(File().path());
        benchmark::DoNotOptimize(file->toValue(tsao, 2150));
        tsao = tsao % 5000 + 7;
    }
}
BENCHMARK(KeptForTheRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
