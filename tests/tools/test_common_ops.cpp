#include "CalcProtocol.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace korvel::calc {
namespace {

QJsonObject Serve(const QByteArray& line) {
    const QByteArray answer = ServeLine(line);
    EXPECT_FALSE(answer.contains('\n')) << answer.constData();
    return QJsonDocument::fromJson(answer).object();
}

// Each row of common_ops.jsonl: a name, the input object, and either the expected answer or,
// under "error", a word the error message must contain.
TEST(CommonOpsTest, EveryCaseOfTheTable) {
    QFile table(QStringLiteral(KORVEL_TEST_DATA_DIR "/common_ops.jsonl"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!table.atEnd()) {
        const QByteArray line = table.readLine().trimmed();
        if (line.isEmpty()) {
            continue;
        }
        QJsonParseError parseError{};
        const QJsonObject row = QJsonDocument::fromJson(line, &parseError).object();
        ASSERT_EQ(parseError.error, QJsonParseError::NoError) << line.constData();
        ++rows;
        SCOPED_TRACE(row.value(QStringLiteral("name")).toString().toStdString());
        const QJsonObject answer =
            Serve(QJsonDocument(row.value(QStringLiteral("input")).toObject()).toJson(
                QJsonDocument::Compact));
        const QByteArray shown = QJsonDocument(answer).toJson(QJsonDocument::Compact);
        if (row.contains(QStringLiteral("error"))) {
            ASSERT_EQ(answer.size(), 1) << shown.constData();
            EXPECT_TRUE(answer.value(QStringLiteral("error"))
                            .toString()
                            .contains(row.value(QStringLiteral("error")).toString()))
                << shown.constData();
        } else {
            EXPECT_EQ(answer, row.value(QStringLiteral("expected")).toObject()) << shown.constData();
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(CalcProtocolTest, ALineThatCannotBeServedAnswersAnError) {
    struct Row {
        const char* line;
        const char* error;
    };
    for (const Row& row : {Row{"not json", "the line is not a JSON object"},
                           Row{"[1, 2]", "the line is not a JSON object"},
                           Row{"{\"value\": 1}", "missing \"op\""},
                           Row{"{\"op\": 7}", "missing \"op\""},
                           Row{"{\"op\": \"noSuchOp\"}", "unknown op \"noSuchOp\""}}) {
        SCOPED_TRACE(row.line);
        const QJsonObject answer = Serve(row.line);
        EXPECT_EQ(answer.size(), 1);
        EXPECT_EQ(answer.value(QStringLiteral("error")).toString().toStdString(), row.error);
    }
}

}  // namespace
}  // namespace korvel::calc
