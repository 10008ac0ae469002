// The professional-premises, plot, storage-room and parking-space windows with a location and
// answers in place; each iteration types a new area into its field and leaves it, which runs the
// sheet's area handler, recalculates the sheet and shows every field and result again.

#include "sheets/ui/TfiEntos2.h"
#include "sheets/ui/TfiEntos3.h"
#include "sheets/ui/TfiEntos4.h"
#include "sheets/ui/TfiEntos5.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Fills every column of the model's history with the same eight texts and then selects the zone
// column, so the window opens with a location whose values the sheet's calculation can draw on.
void PrepareLocation(korvel::sheets::SheetWindow& window) {
    for (auto& column : window.model().history) {
        column.texts = {QStringLiteral("Α"),   QStringLiteral("1.500"), QStringLiteral("1,2"),
                        QStringLiteral("12"),  QStringLiteral("0,4"),   QStringLiteral("1,1"),
                        QStringLiteral("600"), QStringLiteral("1,05")};
    }
    window.model().selectZoneColumn();
}

// Clicks each named button in the given order; findChild gives null for a name the window lacks,
// so every name passed must exist on that window type.
void Answer(korvel::sheets::SheetWindow& window, const QStringList& boxes) {
    for (const QString& box : boxes) {
        window.findChild<QAbstractButton*>(box)->click();
    }
}

// setText alone does not emit editingFinished, so the signal is emitted here by hand to run
// whatever the sheet connects to leaving the field.
void Enter(korvel::sheets::SheetWindow& window, const char* name, const QString& text) {
    auto* field = window.findChild<QLineEdit*>(QLatin1String(name));
    field->setText(text);
    Q_EMIT field->editingFinished();
}

// All setup (location, show, answers, extra fields) runs before the timed loop, so each iteration
// times only one area edit and what it triggers.
template <typename Window>
void LeaveAreaAndShowResult(benchmark::State& state, const QStringList& boxes,
                            const std::function<void(Window&)>& more = {}) {
    Window window;
    PrepareLocation(window);
    window.show();
    Answer(window, boxes);
    if (more) {
        more(window);
    }
    // The template keyword is needed because Window is a dependent type; both widgets are looked
    // up once, outside the loop.
    auto* area = window.template findChild<QLineEdit*>(QStringLiteral("edEpifaneia"));
    const auto* result = window.template findChild<QLabel*>(QStringLiteral("lbAntikeimenikiAxia"));
    int typed = 0;
    for (auto _ : state) {
        // The area cycles through 80 to 129: typed 0 gives 80, typed 49 gives 129, and typed 50
        // wraps back to 80.
        area->setText(QString::number(80 + typed % 50));
        Q_EMIT area->editingFinished();
        // Reading the result label after the handler has run, and passing it to DoNotOptimize,
        // keeps the read from being dropped.
        benchmark::DoNotOptimize(result->text());
        ++typed;
    }
}

// Besides its answers, the premises window gets a floor and a frontage length typed in before
// timing starts.
void BM_ProfessionalPremises(benchmark::State& state) {
    LeaveAreaAndShowResult<korvel::sheets::TfiEntos2>(
        state, {QStringLiteral("rgProsopsi2"), QStringLiteral("cbExoplismos1")},
        [](korvel::sheets::TfiEntos2& window) {
            Enter(window, "edOrofos", QStringLiteral("0"));
            Enter(window, "edMikosPros", QStringLiteral("5"));
        });
}
BENCHMARK(BM_ProfessionalPremises)->Unit(benchmark::kMillisecond);

// The plot window gets a frontage length and a second area field typed in before timing starts.
void BM_Plot(benchmark::State& state) {
    LeaveAreaAndShowResult<korvel::sheets::TfiEntos3>(
        state, {QStringLiteral("rgProsopsi2"), QStringLiteral("rgYpoloipo2")},
        [](korvel::sheets::TfiEntos3& window) {
            Enter(window, "edMikosPros", QStringLiteral("6"));
            Enter(window, "edH1EpifIso", QStringLiteral("40"));
        });
}
BENCHMARK(BM_Plot)->Unit(benchmark::kMillisecond);

// The storage-room and parking-space windows need only their answers, so no extra step is passed.
void BM_StorageRoom(benchmark::State& state) {
    LeaveAreaAndShowResult<korvel::sheets::TfiEntos4>(
        state, {QStringLiteral("rgThesi2"), QStringLiteral("cbBigWalls")});
}
BENCHMARK(BM_StorageRoom)->Unit(benchmark::kMillisecond);

void BM_ParkingSpace(benchmark::State& state) {
    LeaveAreaAndShowResult<korvel::sheets::TfiEntos5>(
        state, {QStringLiteral("rgThesi1"), QStringLiteral("rgKataskevi1")});
}
BENCHMARK(BM_ParkingSpace)->Unit(benchmark::kMillisecond);

}  // namespace
