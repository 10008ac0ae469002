#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The built program answers each line in order, goes on after a line it cannot serve, accepts
// lines ended the Windows way, and ends with status 0 when its input ends.
TEST(CalcProgramTest, AnswersOneLinePerLineInOrder) {
    QProcess calc;
    calc.start(QStringLiteral(KORVEL_CALC_PROGRAM), QStringList());
    ASSERT_TRUE(calc.waitForStarted(30000)) << calc.errorString().toStdString();
    calc.write("{\"op\": \"format\", \"value\": 1.005, \"decimals\": 2}\n"
               "this is not json\n"
               "{\"op\": \"IsValidAFM\", \"text\": \"090000045\"}\r\n"
               "{\"op\": \"GreekUpperChar\", \"char\": \"ά\"}\n"
               "{\"op\": \"BuildingAge\", \"calcDate\": \"20/10/2010\", \"permitDate\": \"15/03/2000\"}");
    calc.closeWriteChannel();
    ASSERT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().constData();

    const QList<QByteArray> lines = calc.readAllStandardOutput().split('\n');
    const QList<QJsonObject> expected = {
        {{QStringLiteral("text"), QStringLiteral("1,01")}},
        {{QStringLiteral("error"), QStringLiteral("the line is not a JSON object")}},
        {{QStringLiteral("result"), true}},
        {{QStringLiteral("result"), QStringLiteral("Α")}},
        {{QStringLiteral("result"), 9}}};
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(lines[i].constData());
        EXPECT_EQ(QJsonDocument::fromJson(lines[i]).object(), expected[i]);
    }
}

}  // namespace
