// The saved-sheet list over 100,000 stored sheets: what the user waits for when the list opens
// (goal under 200 ms) and after each key typed into its quick search (goal under 16 ms, one
// frame); and the owner's statement of 1,000 sheets (goal under 1 s).

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "lists/PropertyStatement.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/TfiEntosList.h"
#include "sheets/SheetModels.h"
#include "sheets/SheetStore.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kListedSheets = 100000;
constexpr int kOwnerSheets = 1000;

const korvel::lists::PropertyOwner kOwner{1, QStringLiteral("123456789"),
                                          QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"),
                                          QStringLiteral("ΓΙΩΡΓΟΣ")};

// A worksheet as the residence window captures it, whole Details image included.
korvel::sheets::SheetRecord SampleSheet() {
    auto sheet = korvel::sheets::CreateSheetModel(1, QStringLiteral("2023/04/05"));
    sheet->working.zonePrice.set(1500);
    sheet->working.se.set(1.2);
    sheet->location.municipality = QStringLiteral("ΚΗΦΙΣΙΑΣ");
    sheet->location.mainStreet = QStringLiteral("ΤΑΤΟΪΟΥ");
    sheet->owner.code = kOwner.code;
    sheet->owner.afm = kOwner.afm;
    sheet->owner.surname = kOwner.bigName;
    sheet->owner.firstName = kOwner.name;
    sheet->setFlag(QStringLiteral("rgProsopsi1"), true);
    sheet->numberField(QStringLiteral("edEpifaneia"))->leave(QStringLiteral("95"));
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    korvel::sheets::SheetRecord record;
    sheet->captureSheet(record);
    return record;
}

// Descriptions as users write them: a kind of property, a street and a number.
QString Description(int n) {
    static const char16_t* const kinds[] = {u"Διαμέρισμα", u"Κατάστημα", u"Οικόπεδο",
                                            u"Αποθήκη", u"Θέση στάθμευσης", u"Μονοκατοικία"};
    static const char16_t* const streets[] = {u"Ερμού", u"Σταδίου", u"Πατησίων", u"Κηφισίας",
                                              u"Αθηνάς", u"Βασ. Σοφίας", u"Ακαδημίας",
                                              u"Πειραιώς"};
    const unsigned scrambled = static_cast<unsigned>(n) * 2654435761u;
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf16(kinds[scrambled % 6]),
             QString::fromUtf16(streets[(scrambled / 7) % 8]))
        .arg(scrambled % 100000);
}

// A working folder whose store holds `count` sheets of the five types, written in one
// transaction through the store's own row writer.
class LargeStore {
public:
    explicit LargeStore(int count) {
        korvel::data::WorkingFolder::Use(folder_.path());
        korvel::data::CreateEmptySheetStore(
            korvel::data::WorkingFolder::Resolve(korvel::data::SheetStoreTemplateName()));
        korvel::data::CreateEmptyOwnerRegister(
            korvel::data::WorkingFolder::Resolve(korvel::data::OwnerRegisterTemplateName()));
        {
            // The sheets' owner is in the register, so reading a sheet refreshes it from there.
            auto owners = korvel::data::TfiFiles().openOwnerRegisterForWriting();
            QSqlQuery insert(owners->database());
            insert.exec(QStringLiteral("INSERT INTO Contacts (Code, AFM, BigName, Name) VALUES "
                                       "(1, '123456789', 'ΠΑΠΑΔΟΠΟΥΛΟΣ', 'ΓΙΩΡΓΟΣ')"));
        }
        auto store = korvel::data::TfiFiles().openSheetStoreForWriting();
        korvel::data::TransactionGuard transaction(store->database());
        korvel::sheets::SheetRecord record = SampleSheet();
        for (int n = 0; n < count; ++n) {
            record.entypoDescr = Description(n);
            int aa = 0;
            korvel::sheets::WriteSheetRow(store->database(), 1 + n % 5, record, &aa);
        }
        transaction.commit();
    }
    ~LargeStore() { korvel::data::WorkingFolder::Use(QString()); }
    LargeStore(const LargeStore&) = delete;
    LargeStore& operator=(const LargeStore&) = delete;

private:
    QTemporaryDir folder_;
};

// The list window over the large store, as the saved-sheet list opens it.
void OpenSavedSheetList(benchmark::State& state) {
    const LargeStore store(kListedSheets);
    for (auto _ : state) {
        korvel::lists::SavedSheetListModel model;
        model.open(static_cast<int>(state.range(0)));
        korvel::lists::TfiEntosList list(&model);
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["sheets"] = kListedSheets;
}
BENCHMARK(OpenSavedSheetList)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// One key typed into the quick search: the nearest description found, its row made current,
// the sheet read from the store and its details shown.
void QuickSearchStep(benchmark::State& state) {
    const LargeStore store(kListedSheets);
    korvel::lists::SavedSheetListModel model;
    model.open();
    korvel::lists::TfiEntosList list(&model);
    list.show();
    QApplication::processEvents();
    auto* search = list.findChild<QLineEdit*>(QStringLiteral("edFastEdit"));
    const QString typed = QStringLiteral("Κατάστημα Πατησίων 4711");
    int position = 0;
    for (auto _ : state) {
        if (position == typed.size()) {
            state.PauseTiming();
            search->clear();
            position = 0;
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString(typed[position++]));
        QApplication::sendEvent(search, &press);
        QApplication::processEvents();
    }
}
BENCHMARK(QuickSearchStep)->Unit(benchmark::kMillisecond);

// The statement of an owner with 1,000 saved sheets, read from the store and written to .xlsx.
void StatementOfOwner(benchmark::State& state) {
    const LargeStore store(kOwnerSheets);
    korvel::lists::StatementResult result;
    for (auto _ : state) {
        korvel::lists::ExportOwnerStatement(kOwner, QString(), &result);
    }
    state.counters["rows"] = result.rows;
}
BENCHMARK(StatementOfOwner)->Unit(benchmark::kMillisecond);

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
