// The sheet store on the working folder's SQLite file against the office's PostgreSQL server,
// side by side, over a store of 100,000 sheets: one storeSheet (a new sheet under a new
// description, the description looked up first), and the saved-sheet lists (the store's list of
// every sheet, and the saved-sheet window's list in description order). The PostgreSQL cases
// are skipped when no server can be started here.

#include "CalcProtocol.h"
#include "data/UserStore.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "lists/SavedSheetListModel.h"
#include "store/StoredSheets.h"
#include "store/UserDataExchange.h"
#include "support/PostgresServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace korvel;

constexpr int kSheets = 100000;

QJsonObject SheetInput(const QString& description) {
    return {{QStringLiteral("op"), QStringLiteral("storeSheet")},
            {QStringLiteral("EntType"), 1},
            {QStringLiteral("CalcDate"), QStringLiteral("2023/04/05")},
            {QStringLiteral("EntypoDescr"), description},
            {QStringLiteral("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")},
            {QStringLiteral("edAFM1"), QStringLiteral("090000045")},
            {QStringLiteral("coefficients"),
             QJsonObject{{QStringLiteral("edTZ"), 1850}, {QStringLiteral("edSE"), 1.2}}},
            {QStringLiteral("fields"),
             QJsonObject{{QStringLiteral("rgProsopsi1"), true},
                         {QStringLiteral("edOrofos"), QStringLiteral("2")},
                         {QStringLiteral("edEpifaneia"), 95.5}}}};
}

QByteArray Serve(const QJsonObject& input) {
    return calc::ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact));
}

// One store of 100,000 sheets per engine, filled once for the whole run: the files of a
// throw-away working folder, or a database of a server started for the run.
class Stores {
public:
    Stores() {
        data::CreateEmptySheetStore(folder_.path() + u'/' + data::SheetStoreTemplateName());
        data::CreateEmptyOwnerRegister(folder_.path() + u'/' + data::OwnerRegisterTemplateName());
        data::WorkingFolder::Use(folder_.path());
        server_ = std::make_unique<test::PostgresServer>(test::PostgresServer::Options{true});
        if (server_->running()) {
            serverConfig_.engine = data::StoreEngine::PostgreSQL;
            serverConfig_.server = server_->createDatabase(QStringLiteral("office"));
        }
    }
    ~Stores() {
        data::UseUserStore(std::nullopt);
        data::WorkingFolder::Use(QString());
    }
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // Chooses the engine's store, filling it on first use; false (with `why`) when it cannot.
    bool use(int engine, std::string* why) {
        if (engine == 1 && serverConfig_.server.database.isEmpty()) {
            *why = "no PostgreSQL server: " + server_->whyNot().toStdString();
            return false;
        }
        data::UseUserStore(engine == 1 ? serverConfig_ : data::UserStoreConfig{});
        if (!filled_[engine]) {
            if (!fill(why)) {
                return false;
            }
            filled_[engine] = true;
        }
        return true;
    }

private:
    // 100,000 copies of one stored sheet, restored in one transaction.
    static bool fill(std::string* why) {
        const QByteArray answer = Serve(SheetInput(QStringLiteral("Υπόδειγμα")));
        if (!answer.contains("\"AA\"")) {
            *why = answer.toStdString();
            return false;
        }
        QBuffer seed;
        seed.open(QIODevice::WriteOnly);
        store::ExportUserData(seed);
        const QList<QByteArray> lines = seed.data().split('\n');
        QJsonObject model = QJsonDocument::fromJson(lines.value(1)).object().value("sheet").toObject();
        QByteArray copy = QJsonDocument(QJsonObject{{QStringLiteral("format"),
                                                     QStringLiteral("korvel-userdata")},
                                                    {QStringLiteral("version"), 1},
                                                    {QStringLiteral("owners"), 0},
                                                    {QStringLiteral("sheets"), kSheets}})
                              .toJson(QJsonDocument::Compact) +
                          '\n';
        for (int n = 0; n < kSheets; ++n) {
            model.insert(QStringLiteral("AA"), n + 1);
            model.insert(QStringLiteral("EntType"), n % 5 + 1);
            model.insert(QStringLiteral("EntypoDescr"), QStringLiteral("Ακίνητο %1").arg(n + 1));
            copy += QJsonDocument(QJsonObject{{QStringLiteral("sheet"), model}})
                        .toJson(QJsonDocument::Compact) +
                    '\n';
        }
        QBuffer input;
        input.setData(copy);
        input.open(QIODevice::ReadOnly);
        const store::ImportOutcome outcome = store::ImportUserData(input, store::ImportMode::Replace);
        if (!outcome.ok) {
            *why = outcome.error.toStdString();
        }
        return outcome.ok;
    }

    QTemporaryDir folder_;
    std::unique_ptr<test::PostgresServer> server_;
    data::UserStoreConfig serverConfig_;
    bool filled_[2] = {false, false};
};

// Made on first use inside main and ended there before the application object, so that the
// server is stopped while the toolkit is still up.
std::unique_ptr<Stores>& StoresHolder() {
    static std::unique_ptr<Stores> stores;
    return stores;
}

Stores& TheStores() {
    if (!StoresHolder()) {
        StoresHolder() = std::make_unique<Stores>();
    }
    return *StoresHolder();
}

const char* EngineLabel(int engine) { return engine == 1 ? "PostgreSQL" : "SQLite"; }

void BM_StoreSheet(benchmark::State& state) {
    const int engine = static_cast<int>(state.range(0));
    state.SetLabel(EngineLabel(engine));
    std::string why;
    if (!TheStores().use(engine, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    static int n = 0;
    QJsonObject input = SheetInput(QString());
    for (auto _ : state) {
        input.insert(QStringLiteral("EntypoDescr"), QStringLiteral("Νέο %1").arg(++n));
        const QByteArray answer = Serve(input);
        if (!answer.contains("\"AA\"")) {
            state.SkipWithError(answer.constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The store's list of every sheet (korvel-calc listSheets), in number order.
void BM_ListStoredSheets(benchmark::State& state) {
    const int engine = static_cast<int>(state.range(0));
    state.SetLabel(EngineLabel(engine));
    std::string why;
    if (!TheStores().use(engine, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        QString error;
        const auto sheets = store::ListStoredSheets(0, QString(), &error);
        if (sheets.size() < static_cast<std::size_t>(kSheets)) {
            state.SkipWithError(error.isEmpty() ? "too few sheets" : error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ListStoredSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The saved-sheet window's list: every sheet in description order, opened afresh.
void BM_SavedSheetList(benchmark::State& state) {
    const int engine = static_cast<int>(state.range(0));
    state.SetLabel(EngineLabel(engine));
    std::string why;
    if (!TheStores().use(engine, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        lists::SavedSheetListModel list;
        QString error;
        if (!list.open(0, &error) || list.rowCount() < kSheets) {
            state.SkipWithError(error.isEmpty() ? "too few sheets" : error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_SavedSheetList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StoresHolder().reset();
    return 0;
}
