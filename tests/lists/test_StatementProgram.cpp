/*
 * Runs the built calculation program as a separate process against the fixture's working folder.
 * Requests are sent as one JSON object per line on standard input, and the test reads one JSON
 * reply per line from standard output. It checks the row count and the written file of a statement
 * for an owner with sheets and one without.
 */
#include "ListsFixture.h"

#include "lists/PropertyStatement.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace korvel::lists::test {
namespace {

class StatementProgramTest : public ListsFixture {};

// The built program takes its working folder from --home and writes the statement into the
// folder's Exports/.
TEST_F(StatementProgramTest, HomeOptionNamesTheWorkingFolder) {
    populate();
    QProcess calc;
    // An empty name gives the working folder itself, which is passed as --home.
    calc.start(QStringLiteral(KORVEL_CALC_PROGRAM),
               {QStringLiteral("--home"), workingFile(QString())});
    ASSERT_TRUE(calc.waitForStarted(30000)) << calc.errorString().toStdString();
    calc.write(R"({"op":"statement","afm":"123456789"})"
               "\n"
               R"({"op":"statement","afm":"987654321"})"
               "\n");
    // Closing standard input ends the request stream, so the program can finish and
    // waitForFinished can return.
    calc.closeWriteChannel();
    ASSERT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().constData();
    const QList<QByteArray> lines = calc.readAllStandardOutput().split('\n');
    // The output ends with a newline, so splitting yields the two replies plus an empty last
    // piece.
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    // The first tax number owns five stored sheets and the second owns none, yet each still gets a
    // reply.
    EXPECT_EQ(first.value(QStringLiteral("rows")).toInt(), 5) << lines[0].constData();
    EXPECT_EQ(second.value(QStringLiteral("rows")).toInt(), 0) << lines[1].constData();
    const QString expected =
        workingFile(StatementFileName(QStringLiteral("123456789"), QDate::currentDate()));
    // Canonical paths are compared so that different spellings of the same file still match; both
    // are empty if the file is missing, hence the separate existence check.
    EXPECT_EQ(QFileInfo(first.value(QStringLiteral("file")).toString()).canonicalFilePath(),
              QFileInfo(expected).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(expected));
}

}  // namespace
}  // namespace korvel::lists::test
