/*
 * Runs the calc program as a separate process on the fixture's folder to test its whole-folder
 * commands: storing from JSON lines on standard input, export, import with and without --replace,
 * refusal of a damaged copy, and revalue. Calc writes the input, closes standard input and
 * collects the exit code and both output streams.
 */
#include "StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace korvel::store::test {
namespace {

struct CalcRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 30 s for start and 2 min for finish; a timeout is recorded as a failure, and the run
// still returns whatever was read. Closing the write channel ends the program's input; without it,
// a program reading to end of input would wait until the timeout.
CalcRun Calc(const QStringList& arguments, const QByteArray& input = QByteArray()) {
    QProcess calc;
    calc.start(QStringLiteral(KORVEL_CALC_PROGRAM), arguments);
    EXPECT_TRUE(calc.waitForStarted(30000));
    calc.write(input);
    calc.closeWriteChannel();
    EXPECT_TRUE(calc.waitForFinished(120000));
    return {calc.exitCode(), calc.readAllStandardOutput(), calc.readAllStandardError()};
}

using UserDataCommandsTest = StoreTest;

// The program's commands on whole folders: the copy of one folder restored into another gives
// the same copy again; a damaged copy changes nothing; revalue answers one line per sheet.
TEST_F(UserDataCommandsTest, ExportImportAndRevalueWorkOnTheNamedFolder) {
    const QString home = folder.path();
    // One compact JSON request per line. Each answer carries "AA", so a count of two means both
    // sheets were stored.
    const CalcRun stored = Calc({QStringLiteral("--home"), home},
                            QJsonDocument(StoreInput(1, QStringLiteral("Α"))).toJson(QJsonDocument::Compact) + '\n' +
                            QJsonDocument(StoreInput(5, QStringLiteral("Β"))).toJson(QJsonDocument::Compact) + '\n');
    ASSERT_EQ(stored.out.count("\"AA\""), 2) << stored.out.constData();

    const CalcRun copy = Calc({QStringLiteral("export"), QStringLiteral("--home"), home});
    ASSERT_EQ(copy.exitCode, 0) << copy.err.constData();
    // Two sheets and no owners export as three newline-terminated lines.
    EXPECT_EQ(copy.out.count('\n'), 3);

    QTemporaryDir other;
    // The target folder is prepared with templates before anything is imported into it.
    PrepareTemplates(other.path());
    const CalcRun restored =
        Calc({QStringLiteral("import"), QStringLiteral("--home"), other.path()}, copy.out);
    ASSERT_EQ(restored.exitCode, 0) << restored.err.constData();
    EXPECT_EQ(QJsonDocument::fromJson(restored.out).object(),
              (QJsonObject{{QStringLiteral("owners"), 0}, {QStringLiteral("sheets"), 2}}));
    // Exporting the restored folder gives the same bytes as the first export.
    EXPECT_EQ(Calc({QStringLiteral("export"), QStringLiteral("--home"), other.path()}).out,
              copy.out);
    // Into a folder that holds data only with --replace.
    EXPECT_EQ(Calc({QStringLiteral("import"), QStringLiteral("--home"), other.path()}, copy.out)
                  .exitCode,
              1);
    EXPECT_EQ(Calc({QStringLiteral("import"), QStringLiteral("--home"), other.path(),
                    QStringLiteral("--replace")},
                   copy.out)
                  .exitCode,
              0);

    QTemporaryDir damagedHome;
    PrepareTemplates(damagedHome.path());
    QList<QByteArray> lines = copy.out.split('\n');
    lines[2].chop(10);
    const CalcRun damaged = Calc({QStringLiteral("import"), QStringLiteral("--home"),
                              damagedHome.path()},
                             lines.join('\n'));
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(damaged.err).contains(QStringLiteral("Η γραμμή 3 ")))
        << damaged.err.constData();
    EXPECT_FALSE(QFile::exists(damagedHome.filePath(QStringLiteral("Tables/EntosAS.db"))));

    const QString workbook = other.filePath(QStringLiteral("revalue.xlsx"));
    const CalcRun revalued = Calc({QStringLiteral("revalue"), QStringLiteral("--home"), home,
                               QStringLiteral("--date"), QStringLiteral("2024/01/01"),
                               QStringLiteral("--xlsx"), workbook});
    ASSERT_EQ(revalued.exitCode, 0) << revalued.err.constData();
    // One answer line per sheet, in stored order, so answers[1] is the type 5 sheet.
    const QList<QByteArray> answers = revalued.out.trimmed().split('\n');
    ASSERT_EQ(answers.size(), 2);
    const QJsonObject parking = QJsonDocument::fromJson(answers[1]).object();
    EXPECT_EQ(parking.value("EntType").toInt(), 5);
    EXPECT_EQ(parking.value("CalcDate").toString(), QStringLiteral("2024/01/01"));
    // With the new date the values are the same, so the sheet is reported unchanged and kept.
    EXPECT_FALSE(parking.value("changed").toBool());
    EXPECT_EQ(parking.value("location").toString(), QStringLiteral("kept"));
    EXPECT_EQ(parking.value("stored").toObject(), parking.value("new").toObject());
    EXPECT_TRUE(QFile::exists(workbook));

    // Month 13 is not a valid date. The run exits with 2, unlike the 1 of a refused import.
    EXPECT_EQ(Calc({QStringLiteral("revalue"), QStringLiteral("--home"), home,
                    QStringLiteral("--date"), QStringLiteral("2024/13/01")})
                  .exitCode,
              2);
}

}  // namespace
}  // namespace korvel::store::test
