// The batch calculator against input outside every sane range and against `file` fields that
// name something other than a small regular file: each line answers an error that names the
// field (or the file), no number answered is ever null, and nothing waits or overflows.

#include "CalcProtocol.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvel::calc {
namespace {

// Every test line goes through here as one compact JSON line. The raw reply is searched for the
// text null before parsing, so any null value in it fails the test.
QJsonObject Serve(const QJsonObject& input) {
    const QByteArray answer = ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(answer.contains("null")) << answer.constData();
    return QJsonDocument::fromJson(answer).object();
}

// Returns an empty string when the reply has no error key, so the startsWith checks then fail.
QString ErrorOf(const QJsonObject& answer) {
    return answer.value(QStringLiteral("error")).toString();
}

// A residence that is valid as a whole; each range case overwrites one field of a fresh copy.
QJsonObject Residence() {
    return QJsonObject{{"op", "enfia"},        {"calcDate", "2015/06/01"}, {"sheetNumber", 1},
                       {"group", 1},           {"category", 1},            {"floorNumber", 1},
                       {"floorText", "1"},     {"area", 100},              {"permitYear", 2013},
                       {"ownershipCode", 1},   {"share", 100},             {"zonePrice", 1000},
                       {"SE", 1.2}};
}

TEST(CalcRangesTest, AnEnfiaRecordOutsideItsRangesIsRefusedNamingTheField) {
    const struct {
        const char* field;
        double value;
    } cases[] = {{"area", 1e308},          {"area", -1},
                 {"auxArea", 1e300},       {"plotArea", 1e12},
                 {"totalBuiltArea", -5},   {"share", 150},
                 {"plotShare", -0.5},      {"zonePrice", -1000},
                 {"zonePrice", 3e9},       {"prevZonePrice", 2147483647},
                 {"permitYear", -2147483647.0}, {"SE", 1e308},
                 {"TO", -1},               {"K", 1e7}};
    // The values lie beyond a sane bound on either side, including 32-bit integer limits for
    // prevZonePrice and permitYear and values near the largest double. Each error must start by
    // quoting the field's name.
    for (const auto& c : cases) {
        QJsonObject input = Residence();
        input.insert(QString::fromLatin1(c.field), c.value);
        const QJsonObject answer = Serve(input);
        EXPECT_TRUE(ErrorOf(answer).startsWith(QStringLiteral("\"%1\" must lie between")
                                                   .arg(QLatin1String(c.field))))
            << c.field << " " << c.value << ": " << ErrorOf(answer).toStdString();
    }
    // The record within its ranges is served as before.
    const QJsonObject answer = Serve(Residence());
    // 100 m² × 1.000 with no frontage marks gives 80.000 through the 0.80 no-frontage factor.
    // First floor at ΣΕ 1,2 and a permit within two years of the 2015 date add nothing.
    EXPECT_DOUBLE_EQ(answer.value(QStringLiteral("taxableValue")).toDouble(), 80000);
}

QJsonObject Sheet(const QJsonObject& extra) {
    QJsonObject input{{"op", "sheet"},
                      {"EntType", 1},
                      {"CalcDate", "2023/06/01"},
                      {"coefficients", QJsonObject{{"edTZ", 1000}, {"edSE", 1.2}}},
                      {"fields", QJsonObject{{"edEpifaneia", 100}}}};
    // insert replaces whole top-level keys, so an extra fields or coefficients object drops the
    // defaults. That is why the cases repeat edEpifaneia and edSE.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        input.insert(it.key(), it.value());
    }
    return input;
}

TEST(CalcRangesTest, AWorksheetRefusesTheSameEntriesOnEveryPath) {
    // The same ownership field is refused whether it comes in owner or in fields. A history entry
    // is reported under its column name joined with its year, edZonePrice2022.
    const struct {
        const char* name;
        QJsonObject extra;
        const char* error;
    } cases[] = {
        {"ownership kind in owner", {{"owner", QJsonObject{{"cbKyriotita1", 7}}}},
         "\"cbKyriotita1\" must lie between 0 and 4"},
        {"ownership kind in fields",
         {{"fields", QJsonObject{{"edEpifaneia", 100}, {"cbKyriotita1", 7}}}},
         "\"cbKyriotita1\" must lie between 0 and 4"},
        {"a list position that is not a position",
         {{"fields", QJsonObject{{"cbEidikes", 1e300}}}}, "\"cbEidikes\" must be a list position"},
        {"a zone price beyond 32 bits in a history column",
         {{"history", QJsonObject{{"2022", QJsonObject{{"edZonePrice", 3e9}}}}}},
         "\"edZonePrice2022\" must lie between 0 and 1000000"},
        {"a negative zone price from the location",
         {{"coefficients", QJsonObject{{"edTZ", -1000}, {"edSE", 1.2}}}},
         "\"edTZ\" must lie between 0 and 1000000"},
        {"an area typed beyond what a field holds",
         {{"fields", QJsonObject{{"edEpifaneia", "99999999999999999"}}}},
         "\"edEpifaneia\": Το «99999999999999999» είναι μεγαλύτερο"},
        {"a stored coefficient beyond what a field holds",
         {{"stored", QJsonObject{{"edSynt1", 1.7976931348623157e308}}}},
         "\"edSynt1\" is larger than a field holds"},
    };
    for (const auto& c : cases) {
        const QJsonObject answer = Serve(Sheet(c.extra));
        EXPECT_TRUE(ErrorOf(answer).startsWith(QString::fromUtf8(c.error)))
            << c.name << ": " << ErrorOf(answer).toStdString();
    }
    // Kind 2 lies within 0 to 4, so the same sheet without a bad entry answers with no error.
    const QJsonObject whole = Serve(Sheet({{"owner", QJsonObject{{"cbKyriotita1", 2}}}}));
    EXPECT_FALSE(whole.contains(QStringLiteral("error"))) << ErrorOf(whole).toStdString();
}

TEST(CalcRangesTest, TheLargestDoubleIsNeverReadBackAsZero) {
    // The largest double set directly must draw an error rather than be stored. A typed run of 400
    // nines must draw one too.
    const QJsonObject set = Serve(QJsonObject{
        {"op", "editFloat"}, {"decimals", 2}, {"set", 1.7976931348623157e308}});
    EXPECT_TRUE(ErrorOf(set).startsWith(QStringLiteral("\"set\" is larger than a field holds")))
        << ErrorOf(set).toStdString();
    const QJsonObject typed = Serve(QJsonObject{
        {"op", "editFloat"}, {"decimals", 2}, {"typed", QString(400, u'9')}});
    EXPECT_FALSE(ErrorOf(typed).isEmpty());
    // The largest number a field holds is kept to the cent.
    const QJsonObject largest = Serve(QJsonObject{
        {"op", "editFloat"}, {"decimals", 2}, {"typed", "99999999999999,5"}});
    // The comma is read as the decimal mark. The text comes back grouped by dots with two
    // decimals, and the value keeps its half.
    EXPECT_EQ(largest.value(QStringLiteral("text")).toString(),
              QStringLiteral("99.999.999.999.999,50"));
    EXPECT_DOUBLE_EQ(largest.value(QStringLiteral("value")).toDouble(), 99999999999999.5);
}

TEST(CalcRangesTest, PositionAnswersOutsideTheirRangeAreRefusedBeforeAnyCast) {
    // Huge values of either sign, a fraction, 0 and 7 must all be refused with the same message;
    // the huge ones do not fit in an int.
    for (const double answer : {1e300, -1e300, 2.5, 0.0, 7.0}) {
        const QJsonObject reply = Serve(QJsonObject{
            {"op", "location"}, {"date", "2016/01/01"}, {"ASCode", 94}, {"ProgramCode", 194},
            {"street", 1},      {"block", 1},           {"EntType", 1},
            {"answers", QJsonObject{{"1", answer}}}});
        EXPECT_TRUE(ErrorOf(reply).startsWith(QStringLiteral("\"answers\" takes sides")))
            << answer << ": " << ErrorOf(reply).toStdString();
    }
}

// ---- The `file` field ----

const char kGrids[] = "{BEGIN TO}\n   0.100   0.200\n{END TO}\n{BEGIN K}\n1.00 1.10 \n{END K}\n";

// The cell picked by tsao 20 and tz 300 is the one written 0.100 in kGrids, so the reply is 100,
// and 900 once that cell reads 0.900.
QJsonObject ToLine(const QString& file) {
    return QJsonObject{{"op", "TOValue"}, {"tsao", 20}, {"tz", 300}, {"file", file}};
}

TEST(CalcFileTest, OnlyASmallRegularFileIsReadAndNothingIsWaitedOn) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // A FIFO with no writer: opening it for reading would block, which the 5-second bound below
    // would catch.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = folder.filePath(QStringLiteral("large.txt"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize leaves a 2 MiB file, twice the 1048576 bytes named in the expected message.
        ASSERT_TRUE(file.resize(2 * 1024 * 1024));
    }
    const struct {
        const char* name;
        QString path;
        const char* error;
    } cases[] = {
        {"a named pipe with no writer", pipe, "δεν είναι κανονικό αρχείο"},
        {"an endless device", QStringLiteral("/dev/zero"), "δεν είναι κανονικό αρχείο"},
        {"a folder", folder.path(), "δεν είναι κανονικό αρχείο"},
        {"a file over the size limit", large, "διαβάζονται το πολύ 1048576"},
        {"no file at all", folder.filePath(QStringLiteral("missing")), "Δεν ήταν δυνατό το άνοιγμα"},
    };
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const QJsonObject answer = Serve(ToLine(c.path));
        // Each case must answer within 5000 ms and name its reason in the error.
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
        EXPECT_TRUE(ErrorOf(answer).contains(QString::fromUtf8(c.error)))
            << c.name << ": " << ErrorOf(answer).toStdString();
    }
}

// Successive Serve calls act as one batch, so a file parsed for one line can serve the next.
TEST(CalcFileTest, AFileIsParsedOncePerPathInABatch) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TOK2002.TXT"));
    const auto write = [&path](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    write(kGrids);
    const QDateTime written = QFileInfo(path).lastModified();
    EXPECT_EQ(Serve(ToLine(path)).value(QStringLiteral("value")).toInt(), 100);

    // The same size and time of change: the copy read for the first line serves the next.
    QByteArray changed(kGrids);
    // 0.100 and 0.900 have the same length, so the size stays the same; with the time restored,
    // nothing shows that the file changed.
    changed.replace("0.100", "0.900");
    write(changed);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Writing moved the modification time, and putting the recorded one back makes the file
        // look untouched.
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(Serve(ToLine(path)).value(QStringLiteral("value")).toInt(), 100);

    // A file changed since is read again.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Setting the time five seconds past the recorded one makes the change visible, so the new
        // cell answers 900.
        ASSERT_TRUE(file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(Serve(ToLine(path)).value(QStringLiteral("value")).toInt(), 900);
}

}  // namespace
}  // namespace korvel::calc
