// The owner register and the sheet store on the office's PostgreSQL server behave as on the
// working folder's SQLite files: every operation answers alike, and where seats meet (owner
// codes, descriptions, a sheet saved meanwhile) nothing is handed out twice or lost.
#include "StoreFixture.h"

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserStore.h"
#include "data/UserTables.h"
#include "lists/SavedSheetListModel.h"
#include "sheets/SheetStore.h"
#include "store/StoredSheets.h"
#include "store/UserDataExchange.h"
#include "support/PostgresServer.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <set>

namespace korvel::store::test {
namespace {

using data::StoreEngine;

const QString kSaveAsRefused = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");

QJsonObject Op(const char* op, QJsonObject input = {}) {
    input.insert(QStringLiteral("op"), QLatin1String(op));
    return Serve(input);
}

QJsonObject Key(int entType, int aa) {
    return {{QStringLiteral("EntType"), entType}, {QStringLiteral("AA"), aa}};
}

QJsonObject Owner(const QString& afm, const QString& name) {
    return {{QStringLiteral("edAFM"), afm}, {QStringLiteral("edBigName"), name}};
}

QByteArray Lines(const QList<QJsonObject>& inputs) {
    QByteArray text;
    for (const QJsonObject& input : inputs) {
        text += QJsonDocument(input).toJson(QJsonDocument::Compact) + '\n';
    }
    return text;
}

QList<QJsonObject> Answers(const QByteArray& output) {
    QList<QJsonObject> answers;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty()) {
            answers.append(QJsonDocument::fromJson(line).object());
        }
    }
    return answers;
}

std::string EngineName(const ::testing::TestParamInfo<StoreEngine>& info) {
    return info.param == StoreEngine::SQLite ? "SQLite" : "PostgreSQL";
}

// A working folder with the templates, and for the server engine a new database of the suite's
// server chosen as the store; the files are the store otherwise.
class StoreEngineTest : public StoreTest, public ::testing::WithParamInterface<StoreEngine> {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<korvel::test::PostgresServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        StoreTest::SetUp();
        if (GetParam() == StoreEngine::SQLite) {
            return;
        }
        if (!server_->running()) {
            GTEST_SKIP() << "No PostgreSQL server could be started: "
                         << server_->whyNot().toStdString();
        }
        static int databases = 0;
        database_ = QStringLiteral("office%1").arg(++databases);
        data::UserStoreConfig config;
        config.engine = StoreEngine::PostgreSQL;
        config.server = server_->createDatabase(database_);
        ASSERT_FALSE(config.server.database.isEmpty()) << server_->whyNot().toStdString();
        data::UseUserStore(config);
    }

    void TearDown() override { data::UseUserStore(std::nullopt); }

    // The arguments that make a korvel-calc process use this test's store.
    QStringList storeArguments() const {
        QStringList arguments = {QStringLiteral("--home"), folder.path()};
        if (GetParam() == StoreEngine::PostgreSQL) {
            arguments << QStringLiteral("--store") << server_->url(database_);
        }
        return arguments;
    }

    // Runs korvel-calc processes at the same moment, each with its own lines; their answers.
    QList<QList<QJsonObject>> race(const QList<QByteArray>& inputs) const {
        // The tables exist before the seats start, as in an office that has worked before.
        EXPECT_TRUE(data::TfiFiles().openOwnerRegisterForWriting());
        EXPECT_TRUE(data::TfiFiles().openSheetStoreForWriting());
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QByteArray& input : inputs) {
            auto& process = processes.emplace_back(std::make_unique<QProcess>());
            process->start(QStringLiteral(KORVEL_CALC_PROGRAM), storeArguments());
            EXPECT_TRUE(process->waitForStarted(30000));
            process->write(input);
            process->closeWriteChannel();
        }
        QList<QList<QJsonObject>> answers;
        for (auto& process : processes) {
            EXPECT_TRUE(process->waitForFinished(240000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
            answers.append(Answers(process->readAllStandardOutput()));
        }
        return answers;
    }

    static std::unique_ptr<korvel::test::PostgresServer> server_;
    QString database_;
};

std::unique_ptr<korvel::test::PostgresServer> StoreEngineTest::server_;

// One day's work of an office through the calculator's store operations, every answer kept.
QList<QJsonObject> OfficeDay() {
    QList<QJsonObject> answers;
    answers << Op("storeOwner", Owner(QStringLiteral("090000045"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")))
            << Op("storeOwner", Owner(QStringLiteral("090000045"), QStringLiteral("ΑΛΛΟΣ")))
            << Op("storeOwner", {{QStringLiteral("cbNomiko"), true},
                                 {QStringLiteral("edNAFM"), QStringLiteral("094019245")},
                                 {QStringLiteral("edNBigName"), QStringLiteral("ΑΚΙΝΗΤΑ Α.Ε.")}})
            << Op("storeOwner", Owner(QString(), QStringLiteral("ΧΩΡΙΣ ΑΦΜ")))
            << Op("storeOwner", {{QStringLiteral("edCustCode"), 1},
                                 {QStringLiteral("edAFM"), QStringLiteral("094019245")}})
            << Op("storeOwner", {{QStringLiteral("edCustCode"), 1},
                                 {QStringLiteral("edAFM"), QStringLiteral("090000045")},
                                 {QStringLiteral("edBigName"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΥ")}})
            << Op("listOwners");
    // Descriptions whose byte order differs from a dictionary's: capitals, small letters,
    // accents and digits.
    const QStringList descriptions = {QStringLiteral("όροφος 2"), QStringLiteral("Όροφος 1"),
                                      QStringLiteral("Αποθήκη"), QStringLiteral("αποθήκη"),
                                      QStringLiteral("Z-10"), QStringLiteral("z-9")};
    for (int n = 0; n < descriptions.size(); ++n) {
        QJsonObject sheet = StoreInput(n % 5 + 1, descriptions[n]);
        if (n % 2 == 0) {
            sheet.insert(QStringLiteral("edCustCode"), 1);
        }
        answers << Serve(sheet);
    }
    answers << Serve(StoreInput(2, QStringLiteral("Αποθήκη")));
    QJsonObject replacing = StoreInput(4, QStringLiteral("Αποθήκη"));
    replacing.insert(QStringLiteral("replace"), true);
    answers << Serve(replacing);
    answers << Op("listSheets") << Op("listSheets", {{QStringLiteral("EntType"), 1}})
            << Op("listSheets", {{QStringLiteral("afm"), QStringLiteral("090000045")}})
            << Op("readSheet", Key(1, 1)) << Op("readSheet", Key(3, 1))
            << Op("deleteSheet", Key(2, 6)) << Op("deleteSheet", Key(1, 6))
            << Op("deleteSheet", Key(2, 2));
    // The last number is not given again after its sheet was deleted.
    answers << Serve(StoreInput(1, QStringLiteral("Μετά τη διαγραφή"))) << Op("listSheets");
    return answers;
}

TEST_P(StoreEngineTest, AnOfficeDayAnswersAsOnTheWorkingFolderFiles) {
    const QList<QJsonObject> answers = OfficeDay();
    if (GetParam() == StoreEngine::SQLite) {
        // The files are the reference: the day as the rules have it.
        ASSERT_EQ(answers.size(), 25);
        EXPECT_EQ(answers[0].value("code").toInt(), 1);
        EXPECT_TRUE(answers[1].contains(QStringLiteral("error")));
        EXPECT_EQ(answers[2].value("code").toInt(), 2);
        EXPECT_EQ(answers[13].value("error").toString(), kSaveAsRefused);
        EXPECT_EQ(answers[14].value("AA").toInt(), 3);
        EXPECT_TRUE(answers[21].value("deleted").toBool());
        EXPECT_EQ(answers[23].value("AA").toInt(), 7);
        return;
    }
    QList<QJsonObject> onFiles;
    {
        // The same day on the files of another folder, in this process.
        data::UseUserStore(std::nullopt);
        korvel::test::TemporaryWorkingFolder files;
        PrepareTemplates(files.path());
        onFiles = OfficeDay();
        data::UseUserStore(data::UserStoreConfig{StoreEngine::PostgreSQL,
                                                 server_->address(database_)});
    }
    ASSERT_EQ(answers.size(), onFiles.size());
    for (qsizetype n = 0; n < answers.size(); ++n) {
        EXPECT_EQ(QJsonDocument(answers[n]).toJson(QJsonDocument::Compact).toStdString(),
                  QJsonDocument(onFiles[n]).toJson(QJsonDocument::Compact).toStdString())
            << "answer " << n;
    }
}

// The saved-sheet list in description order sorts byte by byte on both engines.
TEST_P(StoreEngineTest, DescriptionsSortByteByByte) {
    for (const QString& description :
         {QStringLiteral("όροφος"), QStringLiteral("Όροφος"), QStringLiteral("αποθήκη"),
          QStringLiteral("Αποθήκη"), QStringLiteral("b"), QStringLiteral("B")}) {
        ASSERT_TRUE(Serve(StoreInput(1, description)).contains(QStringLiteral("AA")));
    }
    const auto store = data::TfiFiles().openSheetStoreForReading();
    ASSERT_TRUE(store);
    QSqlQuery query(store->database());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT EntypoDescr FROM EntosAS ORDER BY EntypoDescr")));
    QStringList order;
    while (query.next()) {
        order.append(query.value(0).toString());
    }
    // Ό (U+038C) comes before Α (U+0391), the small letters after every capital.
    EXPECT_EQ(order, (QStringList{QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("Όροφος"),
                                  QStringLiteral("Αποθήκη"), QStringLiteral("αποθήκη"),
                                  QStringLiteral("όροφος")}));
}

// The saved-sheet list reads the store's type and description columns on either engine, in the
// order of the folded descriptions; a row reads and deletes through the list.
TEST_P(StoreEngineTest, TheSavedSheetListListsReadsAndDeletes) {
    const int upstairs = Serve(StoreInput(1, QStringLiteral("Όροφος 2"))).value("AA").toInt();
    const int store = Serve(StoreInput(4, QStringLiteral("αποθήκη"))).value("AA").toInt();
    const int second = Serve(StoreInput(1, QStringLiteral("Β' όροφος"))).value("AA").toInt();
    lists::SavedSheetListModel list;
    QString error;
    ASSERT_TRUE(list.open(0, &error)) << error.toStdString();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.aaAt(0), store);
    EXPECT_EQ(list.aaAt(1), second);
    EXPECT_EQ(list.aaAt(2), upstairs);
    EXPECT_EQ(list.entTypeAt(0), 4);
    EXPECT_EQ(list.nearestRow(QStringLiteral("ορ")), 2);

    ASSERT_TRUE(list.open(1, &error)) << error.toStdString();
    ASSERT_EQ(list.rowCount(), 2);
    sheets::SheetRecord record;
    ASSERT_TRUE(list.readRow(1, record, &error)) << error.toStdString();
    EXPECT_EQ(record.aa, upstairs);
    EXPECT_EQ(record.entypoDescr, QStringLiteral("Όροφος 2"));
    EXPECT_FALSE(record.rowStamp.isEmpty());
    ASSERT_TRUE(list.deleteRow(0, &error)) << error.toStdString();
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(ListStoredSheets(0, QString()).size(), 2u);
}

// A copy of the office moves between the engines unchanged: exported from one, imported into
// the other and exported again, it is the same copy; the numbering goes on after it.
TEST_P(StoreEngineTest, ACopyMovesBetweenFilesAndServerUnchanged) {
    ASSERT_EQ(Op("storeOwner", Owner(QStringLiteral("090000045"), QStringLiteral("ΑΒ"))).value("code").toInt(), 1);
    ASSERT_TRUE(Serve(StoreInput(3, QStringLiteral("Οικόπεδο"))).contains(QStringLiteral("AA")));
    ASSERT_TRUE(Serve(StoreInput(5, QStringLiteral("Θέση"))).contains(QStringLiteral("AA")));
    QBuffer copy;
    copy.open(QIODevice::ReadWrite);
    ASSERT_TRUE(ExportUserData(copy).ok);

    // Into the other engine, empty.
    const data::UserStoreConfig here = data::CurrentUserStore();
    korvel::test::TemporaryWorkingFolder other;
    PrepareTemplates(other.path());
    if (GetParam() == StoreEngine::SQLite) {
        if (!server_->running()) {
            GTEST_SKIP() << "No PostgreSQL server could be started: " << server_->whyNot().toStdString();
        }
        const QString name = database_.isEmpty() ? QStringLiteral("moved") : database_ + u'm';
        data::UseUserStore(data::UserStoreConfig{StoreEngine::PostgreSQL,
                                                 server_->createDatabase(name)});
    } else {
        data::UseUserStore(data::UserStoreConfig{});
    }
    copy.seek(0);
    const ImportOutcome imported = ImportUserData(copy, ImportMode::IntoEmpty);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    EXPECT_EQ(imported.owners, 1);
    EXPECT_EQ(imported.sheets, 2);
    QBuffer again;
    again.open(QIODevice::ReadWrite);
    ASSERT_TRUE(ExportUserData(again).ok);
    EXPECT_EQ(again.data().toStdString(), copy.data().toStdString());
    EXPECT_EQ(Serve(StoreInput(1, QStringLiteral("Νέο"))).value("AA").toInt(), 3);
    EXPECT_EQ(Op("storeOwner", Owner(QStringLiteral("094019245"), QStringLiteral("ΓΔ"))).value("code").toInt(), 2);
    data::UseUserStore(here);
}

// A checked save over a sheet that another seat saved after it was opened writes nothing and
// says so; told to go ahead it writes; a save after one's own save never asks.
TEST_P(StoreEngineTest, ASheetSavedElsewhereIsNotWrittenOverUnasked) {
    const int aa = Serve(StoreInput(1, QStringLiteral("Διαμέρισμα"))).value("AA").toInt();
    ASSERT_GT(aa, 0);
    sheets::SheetRecord opened;
    ASSERT_TRUE(sheets::LoadSheet(aa, opened));
    // Saved unchanged from where it was read: no question, the same stamp again.
    int number = aa;
    QByteArray stamp;
    QString error;
    ASSERT_EQ(sheets::SaveSheetChecked(opened, 1, {false, opened.rowStamp}, &number, &stamp, &error),
              sheets::SheetSave::Written) << error.toStdString();
    EXPECT_EQ(number, aa);
    EXPECT_EQ(stamp, opened.rowStamp);
    sheets::SheetRecord seatA;
    sheets::SheetRecord seatB;
    ASSERT_TRUE(sheets::LoadSheet(aa, seatA));
    ASSERT_TRUE(sheets::LoadSheet(aa, seatB));
    // Read back as written: the stamp the save handed back is the one a reader sees.
    EXPECT_EQ(seatA.rowStamp, stamp);

    seatB.entypoDescr = QStringLiteral("Διαμέρισμα Β");
    int numberB = aa;
    ASSERT_EQ(sheets::SaveSheetChecked(seatB, 1, {false, seatB.rowStamp}, &numberB, &stamp),
              sheets::SheetSave::Written);
    EXPECT_NE(stamp, seatA.rowStamp);

    seatA.entypoDescr = QStringLiteral("Διαμέρισμα Α");
    int numberA = aa;
    EXPECT_EQ(sheets::SaveSheetChecked(seatA, 1, {false, seatA.rowStamp}, &numberA, &stamp),
              sheets::SheetSave::ChangedElsewhere);
    sheets::SheetRecord stored;
    ASSERT_TRUE(sheets::LoadSheet(aa, stored));
    EXPECT_EQ(stored.entypoDescr, QStringLiteral("Διαμέρισμα Β"));

    ASSERT_EQ(sheets::SaveSheetChecked(seatA, 1, {false, {}}, &numberA, &stamp),
              sheets::SheetSave::Written);
    ASSERT_TRUE(sheets::LoadSheet(aa, stored));
    EXPECT_EQ(stored.entypoDescr, QStringLiteral("Διαμέρισμα Α"));
    EXPECT_EQ(sheets::SaveSheetChecked(seatA, 1, {false, stamp}, &numberA, &stamp),
              sheets::SheetSave::Written);

    // A new sheet under a description in use, and a sheet deleted meanwhile.
    sheets::SheetRecord fresh = seatA;
    int none = 0;
    EXPECT_EQ(sheets::SaveSheetChecked(fresh, 1, {true, {}}, &none, nullptr),
              sheets::SheetSave::DescriptionInUse);
    EXPECT_EQ(none, 0);
    ASSERT_EQ(DeleteStoredSheet(1, aa), DeleteSheetResult::Deleted);
    EXPECT_EQ(sheets::SaveSheetChecked(seatA, 1, {false, stamp}, &numberA, &stamp),
              sheets::SheetSave::RowMissing);
    EXPECT_TRUE(ListStoredSheets(0, QString()).empty());
}

// Two seats adding 200 owners each at the same moment get 400 different codes, 1 to 400.
TEST_P(StoreEngineTest, OwnersAddedAtOnceByTwoSeatsGetDistinctCodes) {
    constexpr int kEach = 200;
    QList<QByteArray> inputs;
    for (int seat = 0; seat < 2; ++seat) {
        QList<QJsonObject> lines;
        for (int n = 0; n < kEach; ++n) {
            QJsonObject owner = Owner(QStringLiteral("%1%2").arg(seat + 1).arg(n, 8, 10, QChar(u'0')),
                                      QStringLiteral("ΘΕΣΗ %1").arg(seat + 1));
            owner.insert(QStringLiteral("op"), QStringLiteral("storeOwner"));
            lines.append(owner);
        }
        inputs.append(Lines(lines));
    }
    std::set<int> codes;
    for (const QList<QJsonObject>& answers : race(inputs)) {
        ASSERT_EQ(answers.size(), kEach);
        for (const QJsonObject& answer : answers) {
            ASSERT_TRUE(answer.contains(QStringLiteral("code")))
                << answer.value("error").toString().toStdString();
            EXPECT_TRUE(codes.insert(answer.value("code").toInt()).second)
                << "code " << answer.value("code").toInt() << " given twice";
        }
    }
    ASSERT_EQ(codes.size(), 2u * kEach);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 2 * kEach);
    EXPECT_EQ(Op("listOwners").value("owners").toArray().size(), 2 * kEach);
}

// Two seats storing sheets under the same descriptions at the same moment: each description
// is stored once; the seat that came second gets the "save as" message.
TEST_P(StoreEngineTest, TwoSeatsSavingOneDescriptionStoreItOnce) {
    constexpr int kDescriptions = 30;
    QList<QJsonObject> lines;
    for (int n = 0; n < kDescriptions; ++n) {
        lines.append(StoreInput(n % 5 + 1, QStringLiteral("Κοινή περιγραφή %1").arg(n)));
    }
    const QList<QList<QJsonObject>> answers = race({Lines(lines), Lines(lines)});
    ASSERT_EQ(answers.size(), 2);
    ASSERT_EQ(answers[0].size(), kDescriptions);
    ASSERT_EQ(answers[1].size(), kDescriptions);
    for (int n = 0; n < kDescriptions; ++n) {
        const bool first = answers[0][n].contains(QStringLiteral("AA"));
        const bool second = answers[1][n].contains(QStringLiteral("AA"));
        EXPECT_NE(first, second) << "description " << n;
        EXPECT_EQ(answers[first ? 1 : 0][n].value("error").toString(), kSaveAsRefused)
            << "description " << n;
    }
    EXPECT_EQ(ListStoredSheets(0, QString()).size(), std::size_t{kDescriptions});
}

// The calculator moves an office from its folder to the server, or from the server to a folder,
// and back through pipes: the copy that comes back is the copy that left.
TEST_P(StoreEngineTest, TheCalculatorMovesAnOfficeToTheOtherEngineAndBack) {
    if (!server_->running()) {
        GTEST_SKIP() << "No PostgreSQL server could be started: " << server_->whyNot().toStdString();
    }
    ASSERT_EQ(Op("storeOwner", Owner(QStringLiteral("090000045"), QStringLiteral("ΑΒ"))).value("code").toInt(), 1);
    ASSERT_TRUE(Serve(StoreInput(2, QStringLiteral("Κατάστημα"))).contains(QStringLiteral("AA")));
    const auto calc = [](const QStringList& arguments, const QByteArray& input) {
        QProcess process;
        process.start(QStringLiteral(KORVEL_CALC_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForStarted(30000));
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return process.readAllStandardOutput();
    };
    // A place of the other engine (and later one more of this test's own engine).
    static int places = 0;
    QTemporaryDir folders;
    const auto place = [&](StoreEngine engine) {
        const QString home = folders.filePath(QStringLiteral("home%1").arg(++places));
        PrepareTemplates(home);
        QStringList arguments = {QStringLiteral("--home"), home, QStringLiteral("--store")};
        if (engine == StoreEngine::SQLite) {
            return arguments << QStringLiteral("sqlite");
        }
        const QString name = QStringLiteral("place%1").arg(places);
        EXPECT_FALSE(server_->createDatabase(name).database.isEmpty());
        return arguments << server_->url(name);
    };
    const StoreEngine other =
        GetParam() == StoreEngine::SQLite ? StoreEngine::PostgreSQL : StoreEngine::SQLite;

    const QByteArray copy = calc(QStringList{QStringLiteral("export")} + storeArguments(), {});
    ASSERT_TRUE(copy.startsWith("{\"format\":\"korvel-userdata\""));
    const QStringList there = place(other);
    EXPECT_EQ(calc(QStringList{QStringLiteral("import")} + there, copy).trimmed(),
              QByteArrayLiteral("{\"owners\":1,\"sheets\":1}"));
    const QByteArray moved = calc(QStringList{QStringLiteral("export")} + there, {});
    EXPECT_EQ(moved.toStdString(), copy.toStdString());

    const QStringList back = place(GetParam());
    calc(QStringList{QStringLiteral("import")} + back, moved);
    EXPECT_EQ(calc(QStringList{QStringLiteral("export")} + back, {}).toStdString(),
              copy.toStdString());

    // A password on the command line is refused before anything is touched.
    QProcess refused;
    refused.start(QStringLiteral(KORVEL_CALC_PROGRAM),
                  {QStringLiteral("export"), QStringLiteral("--store"),
                   QStringLiteral("postgresql://korvel:secret@localhost/office")});
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_TRUE(refused.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothEngines, StoreEngineTest,
                         ::testing::Values(StoreEngine::SQLite, StoreEngine::PostgreSQL),
                         EngineName);

// The server's layout is created once, carries its version, and a layout newer than the program
// is refused with a message rather than written into.
TEST(ServerLayoutTest, IsVersionedAndANewerOneIsRefused) {
    korvel::test::PostgresServer server;
    if (!server.running()) {
        GTEST_SKIP() << "No PostgreSQL server could be started: " << server.whyNot().toStdString();
    }
    const data::ServerAddress address = server.createDatabase(QStringLiteral("layout"));
    {
        data::SqlConnection connection(address, QString());
        ASSERT_TRUE(connection.isOpen()) << connection.lastError().toStdString();
        QString error;
        ASSERT_TRUE(data::CreateServerSchema(connection.database(), &error)) << error.toStdString();
        ASSERT_TRUE(data::CreateServerSchema(connection.database(), &error)) << error.toStdString();
        QSqlQuery query(connection.database());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT Version FROM KorvelSchema")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
        EXPECT_FALSE(query.next());
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE KorvelSchema SET Version = 2")));
        EXPECT_FALSE(data::CreateServerSchema(connection.database(), &error));
        EXPECT_TRUE(error.contains(QStringLiteral("νεότερη έκδοση"))) << error.toStdString();
    }
}

}  // namespace
}  // namespace korvel::store::test
