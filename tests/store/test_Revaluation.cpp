#include "StoreFixture.h"

#include "store/Revaluation.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace korvel::store::test {
namespace {

// The municipality 94 in the sets of 2016 and 2022 (zone Α: 3.000 and 3.200 €/m²).
class RevaluationTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareLocationFolder(folder.path()); }

    // A residence of 100 m² on the first floor of block 1, located at `date`.
    static QJsonObject Located(const QString& description, const QString& date) {
        return {{QStringLiteral("op"), QStringLiteral("storeSheet")},
                {QStringLiteral("EntType"), 1},
                {QStringLiteral("CalcDate"), date},
                {QStringLiteral("EntypoDescr"), description},
                {QStringLiteral("location"),
                 QJsonObject{{QStringLiteral("ASCode"), 94},
                             {QStringLiteral("ProgramCode"), 94},
                             {QStringLiteral("street"), 100},
                             {QStringLiteral("block"), 1},
                             {QStringLiteral("ticks"), QJsonArray{QStringLiteral("D1"),
                                                                  QStringLiteral("O1")}}}},
                {QStringLiteral("fields"),
                 QJsonObject{{QStringLiteral("rgProsopsi1"), true},
                             {QStringLiteral("edOrofos"), QStringLiteral("1")},
                             {QStringLiteral("edEpifaneia"), 100},
                             {QStringLiteral("edAdeiaDate"), QStringLiteral("2005/01/01")}}}};
    }

    static int Stored(const QJsonObject& input) {
        const QJsonObject answer = Serve(input);
        EXPECT_TRUE(answer.contains(QStringLiteral("AA")))
            << answer.value("error").toString().toStdString();
        return answer.value("AA").toInt();
    }

    static const RevaluedSheet& Find(const RevaluationRun& run, int aa) {
        for (const RevaluedSheet& sheet : run.sheets) {
            if (sheet.aa == aa) {
                return sheet;
            }
        }
        throw std::logic_error("sheet not revalued");
    }

    korvel::test::TemporaryWorkingFolder folder;
};

TEST_F(RevaluationTest, LocationStepOfAStoredSheetFillsCodesTicksAndEveryPeriod) {
    const int aa = Stored(Located(QStringLiteral("Α"), QStringLiteral("2016/01/01")));
    const QJsonObject read = Serve({{QStringLiteral("op"), QStringLiteral("readSheet")},
                                    {QStringLiteral("EntType"), 1},
                                    {QStringLiteral("AA"), aa}});
    EXPECT_EQ(read.value("location").toObject().value("edOTCode").toString(), QStringLiteral("1"));
    EXPECT_EQ(read.value("location").toObject().value("edDromosCode").toString(),
              QStringLiteral("100"));
    EXPECT_EQ(read.value("frontage").toArray(),
              (QJsonArray{QStringLiteral("D1"), QStringLiteral("O1")}));
    const QJsonObject history = read.value("history").toObject();
    EXPECT_EQ(history.value("2016").toObject().value("edZonePrice").toString(),
              QStringLiteral("3.000"));
    EXPECT_EQ(history.value("2022").toObject().value("edZonePrice").toString(),
              QStringLiteral("3.200"));
    EXPECT_EQ(read.value("coefficients").toObject().value("edTZ").toString(),
              QStringLiteral("3.000"));
    EXPECT_GT(read.value("edAxia").toDouble(), 0.0);

    QJsonObject missing = Located(QStringLiteral("Β"), QStringLiteral("2016/01/01"));
    QJsonObject location = missing.value("location").toObject();
    location.insert(QStringLiteral("block"), 99);
    missing.insert(QStringLiteral("location"), location);
    EXPECT_TRUE(Serve(missing).contains(QStringLiteral("error")));
}

TEST_F(RevaluationTest, SameDateChangesNothingAndAnotherSetGivesItsValues) {
    const int early = Stored(Located(QStringLiteral("Α"), QStringLiteral("2016/01/01")));
    const int late = Stored(Located(QStringLiteral("Σύγκριση"), QStringLiteral("2023/01/01")));
    QJsonObject typed = StoreInput(4, QStringLiteral("Αποθήκη"));
    const int byHand = Stored(typed);
    const QList<QVariantList> rows = SheetRows();

    const RevaluationRun same = RevalueStoredSheets(QStringLiteral("2016/01/01"));
    ASSERT_TRUE(same.ok) << same.error.toStdString();
    ASSERT_EQ(same.sheets.size(), 3u);
    EXPECT_EQ(Find(same, early).location, Relocation::Recomputed);
    EXPECT_FALSE(Find(same, early).changed());
    EXPECT_EQ(Find(same, early).newTexts, Find(same, early).storedTexts);
    EXPECT_EQ(Find(same, byHand).location, Relocation::NoBlock);

    const RevaluationRun own = RevalueStoredSheets(QStringLiteral("2016/03/01"));
    EXPECT_FALSE(Find(own, byHand).changed());  // its own calculation date

    // At a date of the 2022 set the early sheet takes the values of a sheet made at that date.
    const RevaluationRun later = RevalueStoredSheets(QStringLiteral("2023/01/01"));
    ASSERT_TRUE(later.ok);
    const RevaluedSheet& moved = Find(later, early);
    EXPECT_EQ(moved.location, Relocation::Recomputed);
    EXPECT_TRUE(moved.changed());
    EXPECT_EQ(moved.newTexts, Find(later, late).storedTexts);
    EXPECT_NE(moved.newValues[kObjectiveValue], moved.storedValues[kObjectiveValue]);
    EXPECT_EQ(moved.storedCalcDate, QStringLiteral("2016/01/01"));
    EXPECT_FALSE(Find(later, late).changed());

    // Nothing stored changes.
    EXPECT_EQ(SheetRows(), rows);
}

TEST_F(RevaluationTest, DateWithoutItsReferenceSetKeepsTheStoredCoefficients) {
    const int early = Stored(Located(QStringLiteral("Α"), QStringLiteral("2016/01/01")));
    // The 2011 set is not installed in this folder.
    const RevaluationRun run = RevalueStoredSheets(QStringLiteral("2014/06/01"));
    ASSERT_TRUE(run.ok);
    const RevaluedSheet& sheet = Find(run, early);
    EXPECT_EQ(sheet.location, Relocation::NotFound);
    EXPECT_FALSE(sheet.note.isEmpty());

    EXPECT_FALSE(RevalueStoredSheets(QStringLiteral("2014/02/30")).ok);
    EXPECT_FALSE(RevalueStoredSheets(QStringLiteral("01/06/2014")).ok);
}

TEST_F(RevaluationTest, WorkbookHoldsOneRowPerSheet) {
    Stored(Located(QStringLiteral("Α"), QStringLiteral("2016/01/01")));
    const RevaluationRun run = RevalueStoredSheets(QStringLiteral("2023/01/01"));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("revalue.xlsx"));
    QString error;
    ASSERT_TRUE(WriteRevaluationWorkbook(path, QStringLiteral("2023/01/01"), run.sheets, &error))
        << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("PK"));
    EXPECT_FALSE(WriteRevaluationWorkbook(out.filePath(QStringLiteral("no/such/folder/x.xlsx")),
                                          QStringLiteral("2023/01/01"), run.sheets, &error));
}

TEST(MoneyValue, ReadsTheStoredTexts) {
    EXPECT_DOUBLE_EQ(MoneyValue(QStringLiteral("123.456,78 €")), 123456.78);
    EXPECT_DOUBLE_EQ(MoneyValue(QStringLiteral("0,00 €")), 0.0);
    EXPECT_DOUBLE_EQ(MoneyValue(QString()), 0.0);
    EXPECT_DOUBLE_EQ(MoneyValue(QStringLiteral("-1.000,50 €")), -1000.5);
}

}  // namespace
}  // namespace korvel::store::test
