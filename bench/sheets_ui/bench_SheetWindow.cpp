// A residence worksheet window with a location and answers in place; each iteration types a
// new area into its field and leaves it, which runs the area handler, recalculates the sheet and
// shows every field and result again.

#include "sheets/ui/TfiEntos1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void PrepareLocation(korvel::sheets::SheetWindow& window) {
    for (auto& column : window.model().history) {
        column.texts = {QStringLiteral("Α"),   QStringLiteral("1.500"), QStringLiteral("1,2"),
                        QStringLiteral("12"),  QStringLiteral("0,4"),   QStringLiteral("1,1"),
                        QStringLiteral("600"), QStringLiteral("1,05")};
    }
    window.model().selectZoneColumn();
}

void BM_LeaveAreaAndShowResult(benchmark::State& state) {
    korvel::sheets::TfiEntos1 window;
    PrepareLocation(window);
    window.show();
    window.findChild<QAbstractButton*>(QStringLiteral("rgProsopsi2"))->click();
    auto* floor = window.findChild<QLineEdit*>(QStringLiteral("edOrofos"));
    floor->setText(QStringLiteral("3"));
    Q_EMIT floor->editingFinished();
    window.findChild<QAbstractButton*>(QStringLiteral("cbExoplismos1"))->click();
    auto* area = window.findChild<QLineEdit*>(QStringLiteral("edEpifaneia"));
    const auto* result = window.findChild<QLabel*>(QStringLiteral("lbAntikeimenikiAxia"));
    int typed = 0;
    for (auto _ : state) {
        area->setText(QString::number(80 + typed % 50));
        Q_EMIT area->editingFinished();
        benchmark::DoNotOptimize(result->text());
        ++typed;
    }
}
BENCHMARK(BM_LeaveAreaAndShowResult)->Unit(benchmark::kMillisecond);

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
