// The owner list over ten thousand owners: what the user waits for when the list opens and after
// each key typed into its quick search (a step should stay well under 50 ms).

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "owners/ui/TfiCustList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwners = 10000;

// A working folder whose register holds kOwners owners with nine-digit tax numbers and Greek
// surnames, written in one transaction.
class LargeRegister {
public:
    LargeRegister() {
        korvel::data::WorkingFolder::Use(folder_.path());
        korvel::data::CreateEmptyOwnerRegister(korvel::data::TfiFiles::OwnerRegisterPath());
        auto connection = korvel::data::TfiFiles().openOwnerRegisterForWriting();
        korvel::data::TransactionGuard transaction(connection->database());
        QSqlQuery insert(connection->database());
        insert.prepare(QStringLiteral(
            "INSERT INTO Contacts (Code, AFM, BigName, Name) VALUES (?, ?, ?, ?)"));
        const QString letters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
        for (int code = 1; code <= kOwners; ++code) {
            const int scrambled = (code * 7919) % 1000000000;
            QString surname;
            for (int position = 0, seed = code * 31; position < 8; ++position, seed /= 3) {
                surname.append(letters[(seed + position * 5) % letters.size()]);
            }
            insert.addBindValue(code);
            insert.addBindValue(QStringLiteral("%1").arg(scrambled, 9, 10, QLatin1Char('0')));
            insert.addBindValue(surname);
            insert.addBindValue(QStringLiteral("ΟΝΟΜΑ"));
            insert.exec();
        }
        transaction.commit();
    }
    ~LargeRegister() { korvel::data::WorkingFolder::Use(QString()); }

private:
    QTemporaryDir folder_;
};

LargeRegister& Register() {
    static LargeRegister owners;
    return owners;
}

void TypeKey(QWidget* widget, QChar c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
}

void OpenOwnerList(benchmark::State& state) {
    Register();
    for (auto _ : state) {
        korvel::owners::TfiCustList list;
        benchmark::DoNotOptimize(list.model()->rowCount());
    }
}
BENCHMARK(OpenOwnerList)->Unit(benchmark::kMillisecond);

// One key typed into the grid: appended to the quick search, which moves to the nearest owner.
void QuickSearchStep(benchmark::State& state) {
    Register();
    korvel::owners::TfiCustList list(state.range(0) == 0
                                         ? korvel::owners::OwnerListIndex::ByAFM
                                         : korvel::owners::OwnerListIndex::ByBigName);
    list.show();
    auto* search = list.findChild<QLineEdit*>(QStringLiteral("edFastEdit"));
    const QString typed = state.range(0) == 0 ? QStringLiteral("5738291046")
                                              : QStringLiteral("ΠΑΡΜΕΝΙΔΗΣ");
    int position = 0;
    for (auto _ : state) {
        if (position == typed.size()) {
            state.PauseTiming();
            search->clear();
            position = 0;
            state.ResumeTiming();
        }
        TypeKey(list.grid(), typed[position++]);
        QApplication::processEvents();
    }
}
BENCHMARK(QuickSearchStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
