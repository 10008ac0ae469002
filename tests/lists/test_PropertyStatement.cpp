/*
 * Tests the property statement. StatementAmount turns stored euro texts into numbers, and
 * StatementFileName builds a file name under Exports. ExportOwnerStatement writes a workbook that
 * LibreOffice reads back for cell values and for layout. Failed exports must leave no files, and
 * the batch calculator's statement operation is also covered. Tests of PropertyStatementTest are
 * skipped when soffice is missing; the others run without it.
 */
#include "ListsFixture.h"
#include "SpreadsheetReadBack.h"

#include "CalcProtocol.h"
#include "lists/PropertyStatement.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace korvel::lists::test {
namespace {

// Dots group thousands and a comma marks decimals: "1.234,56 €" gives 1234.56. Surrounding spaces
// are ignored, and a blank text, a bare euro sign or a word gives nullopt.
TEST(StatementAmountTest, StoredTextsAsNumbers) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"123.456,78 €", 123456.78},
        {"1.234,56 €", 1234.56},
        {"0,00 €", 0.0},
        {"  12,5 € ", 12.5},
        {"1.000.000,00 €", 1000000.0},
        {"-3,40 €", -3.4},
        {"", std::nullopt},
        {" € ", std::nullopt},
        {"άγνωστο", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = StatementAmount(QString::fromUtf8(c.text));
        // Presence is asserted before the values are compared, so a nullopt is never dereferenced.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

// Letters and digits are kept and every other character becomes an underscore. In "1' OR '1'='1",
// each quote, space and equals sign turns into one, and "../../x" becomes six underscores and x,
// so the name stays inside Exports.
TEST(StatementFileNameTest, NamedByTaxNumberAndDateInsideExports) {
    const QDate date(2026, 3, 7);
    EXPECT_EQ(StatementFileName(QStringLiteral("123456789"), date),
              QStringLiteral("Exports/Katastasi_123456789_2026-03-07.xlsx"));
    EXPECT_EQ(StatementFileName(QStringLiteral("1' OR '1'='1"), date),
              QStringLiteral("Exports/Katastasi_1__OR__1___1_2026-03-07.xlsx"));
    EXPECT_EQ(StatementFileName(QStringLiteral("../../x"), date),
              QStringLiteral("Exports/Katastasi_______x_2026-03-07.xlsx"));
}

class PropertyStatementTest : public ListsFixture {
protected:
    // The base SetUp runs first so the folder exists; GTEST_SKIP inside SetUp skips the test body.
    void SetUp() override {
        ListsFixture::SetUp();
        if (SpreadsheetClient().isEmpty()) {
            GTEST_SKIP() << "SKIPPED only because LibreOffice (soffice) is not installed: the "
                            "statement could not be read back by a spreadsheet client";
        }
    }

    // Uses EXPECT because the helper returns a value. On failure an empty SheetCells is returned,
    // so later cell checks fail on empty strings instead of crashing.
    SheetCells readBack(const QString& file) {
        QString error;
        std::optional<SheetCells> cells = ReadBackWorkbook(file, &error);
        EXPECT_TRUE(cells.has_value()) << error.toStdString();
        return cells.value_or(SheetCells());
    }

    // The block starts in column C: row 1 empty, row 2 the owner title, row 3 headings, row 4 the
    // owner, row 7 the list title, and row 8 the column headings.
    static void ExpectHeaderBlock(const SheetCells& cells, const PropertyOwner& owner) {
        EXPECT_EQ(cells.cell(1, 3), QString());
        EXPECT_EQ(cells.cell(2, 3), QStringLiteral("Στοιχεία Ιδιοκτήτη"));
        EXPECT_EQ(cells.cell(3, 3), QStringLiteral("Α.Φ.Μ."));
        EXPECT_EQ(cells.cell(3, 4), QStringLiteral("Επώνυμο/ία"));
        EXPECT_EQ(cells.cell(3, 5), QStringLiteral("Όνομα"));
        EXPECT_EQ(cells.cell(4, 3), owner.afm);
        EXPECT_EQ(cells.cell(4, 4), owner.bigName);
        EXPECT_EQ(cells.cell(4, 5), owner.name);
        EXPECT_EQ(cells.cell(7, 3), QStringLiteral("Κατάλογος Αξιών Ακινήτων"));
        EXPECT_EQ(cells.cell(8, 3), QStringLiteral("Περιγραφή"));
        EXPECT_EQ(cells.cell(8, 4), QStringLiteral("Αντικειμενική Αξία"));
        EXPECT_EQ(cells.cell(8, 5), QStringLiteral("Κύριος Φόρος"));
        EXPECT_EQ(cells.cell(8, 6), QStringLiteral("Φορολογητέα Αξία"));
    }
};

// The statement as a spreadsheet client reads it: the header block, one row per sheet with the
// amounts as numbers (an empty amount an empty cell), and the totals two rows below.
TEST_F(PropertyStatementTest, SpreadsheetClientReadsHeaderRowsNumbersAndTotals) {
    addOwner(owner1);
    // The storage room has no taxable value, so its cell must come out empty. owner2's sheet must
    // not appear, which is why result.rows is 2.
    saveAmounts(4, QStringLiteral("Αποθήκη Κηφισιάς"), owner1, QStringLiteral("2.000,00 €"),
                QString(), QStringLiteral("10,50 €"));
    saveAmounts(1, QStringLiteral("Μονοκατοικία Κηφισιάς"), owner1,
                QStringLiteral("123.456,78 €"), QStringLiteral("100.000,00 €"),
                QStringLiteral("1.234,56 €"));
    saveAmounts(1, QStringLiteral("Ξένο ακίνητο"), owner2, QStringLiteral("9.999,99 €"),
                QString(), QString());

    StatementResult result;
    QString error;
    // With an empty file name, the statement goes under the working folder, named by
    // StatementFileName with today's date.
    ASSERT_TRUE(ExportOwnerStatement(owner1, QString(), &result, &error)) << error.toStdString();
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(result.file,
              workingFile(StatementFileName(owner1.afm, QDate::currentDate())));
    ASSERT_TRUE(QFileInfo::exists(result.file));

    const SheetCells cells = readBack(result.file);
    ExpectHeaderBlock(cells, owner1);
    // Rows in the store's key order: the residence (type 1) before the storage room (type 4).
    EXPECT_EQ(cells.cell(9, 3), QStringLiteral("Μονοκατοικία Κηφισιάς"));
    EXPECT_DOUBLE_EQ(cells.cell(9, 4).toDouble(), 123456.78);
    EXPECT_DOUBLE_EQ(cells.cell(9, 5).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(cells.cell(9, 6).toDouble(), 100000.0);
    EXPECT_EQ(cells.cell(10, 3), QStringLiteral("Αποθήκη Κηφισιάς"));
    EXPECT_DOUBLE_EQ(cells.cell(10, 4).toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(cells.cell(10, 5).toDouble(), 10.5);
    EXPECT_EQ(cells.cell(10, 6), QString());
    EXPECT_EQ(cells.cell(11, 3), QString());
    // Totals: 123456.78 + 2000 = 125456.78, 1234.56 + 10.50 = 1245.06, and 100000 plus an empty
    // cell = 100000, two rows below the last sheet.
    EXPECT_EQ(cells.cell(12, 3), QStringLiteral("Σ Υ Ν Ο Λ Α : "));
    EXPECT_DOUBLE_EQ(cells.cell(12, 4).toDouble(), 125456.78);
    EXPECT_DOUBLE_EQ(cells.cell(12, 5).toDouble(), 1245.06);
    EXPECT_DOUBLE_EQ(cells.cell(12, 6).toDouble(), 100000.0);
    // 12 rows means nothing follows the totals row, since the reader drops trailing empty rows.
    EXPECT_EQ(cells.rowCount(), 12);
}

// Widths, merges, bold, sizes, alignment and number formats as the spreadsheet client shows
// them.
TEST_F(PropertyStatementTest, SpreadsheetClientShowsTheLayout) {
    // With a single sheet, the blank row is 10 and the totals are in row 11, which is why the
    // cases below use row 11.
    addOwner(owner1);
    saveAmounts(1, QStringLiteral("Μονοκατοικία"), owner1, QStringLiteral("123.456,78 €"),
                QStringLiteral("100.000,00 €"), QStringLiteral("1.234,56 €"));
    StatementResult result;
    ASSERT_TRUE(ExportOwnerStatement(owner1, QString(), &result));
    QString error;
    const std::optional<SheetLooks> looks = ReadBackLooks(result.file, &error);
    ASSERT_TRUE(looks.has_value()) << error.toStdString();

    // Widths 1, 1, 25, 18, 18, 18.
    EXPECT_NEAR(looks->columnWidth(1), looks->columnWidth(2), 0.001);
    // Ratios, not absolute sizes, are compared: with widths 1, 25 and 18, column A is under 25 /
    // 10 = 2.5 and 25 is over 18 × 1.25 = 22.5.
    EXPECT_LT(looks->columnWidth(1), looks->columnWidth(3) / 10);
    EXPECT_GT(looks->columnWidth(3), looks->columnWidth(4) * 1.25);
    EXPECT_NEAR(looks->columnWidth(4), looks->columnWidth(5), 0.001);
    EXPECT_NEAR(looks->columnWidth(5), looks->columnWidth(6), 0.001);

    const struct {
        const char* cell;
        int row;
        int column;
        bool bold;
        double size;
        const char* align;
        int spanned;
    } cases[] = {
        {"C2 owner title", 2, 3, true, 12, "center", 3},
        {"C3 heading", 3, 3, true, 11, "center", 1},
        {"E3 heading", 3, 5, true, 11, "center", 1},
        {"D4 surname", 4, 4, false, 11, "center", 1},
        {"C7 list title", 7, 3, true, 12, "center", 4},
        {"F8 heading", 8, 6, true, 11, "center", 1},
        {"C9 description", 9, 3, false, 9, "start", 1},
        {"D9 amount", 9, 4, false, 10, "end", 1},
        {"F9 amount", 9, 6, false, 10, "end", 1},
        {"C11 totals caption", 11, 3, true, 11, "end", 1},
        {"E11 total", 11, 5, false, 11, "end", 1},
    };
    // C2 spans C to E (3 columns) and C7 spans C to F (4 columns); every other checked cell spans
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const CellLook look = looks->cell(c.row, c.column);
        EXPECT_EQ(look.bold, c.bold);
        EXPECT_DOUBLE_EQ(look.fontSize, c.size);
        EXPECT_EQ(look.align, QString::fromLatin1(c.align));
        EXPECT_EQ(look.columnsSpanned, c.spanned);
    }
    // Amounts and totals with a thousands separator and two decimals.
    for (const auto& [row, column] : {std::pair{9, 4}, std::pair{9, 6}, std::pair{11, 4}}) {
        // Labels a failure as row and column run together: (9, 4) shows as 94.
        SCOPED_TRACE(row * 10 + column);
        EXPECT_EQ(looks->cell(row, column).decimals, 2);
        EXPECT_TRUE(looks->cell(row, column).grouping);
    }
}

TEST_F(PropertyStatementTest, AnOwnerWithoutSheetsHasTheTotalsAtRowTen) {
    addOwner(owner2);
    StatementResult result;
    // The out folder does not exist beforehand, and the export is still expected to succeed.
    ASSERT_TRUE(ExportOwnerStatement(owner2, workingFile(QStringLiteral("out/none.xlsx")),
                                     &result));
    EXPECT_EQ(result.rows, 0);
    const SheetCells cells = readBack(result.file);
    ExpectHeaderBlock(cells, owner2);
    EXPECT_EQ(cells.cell(9, 3), QString());
    EXPECT_EQ(cells.cell(10, 3), QStringLiteral("Σ Υ Ν Ο Λ Α : "));
    for (int column = 4; column <= 6; ++column) {
        // The CSV holds stored values, so zero totals read as "0" rather than a formatted amount.
        EXPECT_EQ(cells.cell(10, column), QStringLiteral("0"));
    }
    EXPECT_EQ(cells.rowCount(), 10);
}

}  // namespace

// A statement that cannot be written leaves nothing behind: no half file, no temporary file.
TEST_F(ListsFixture, AStatementThatCannotBeWrittenLeavesNoFile) {
    addOwner(owner1);
    const QString exports = workingFile(QStringLiteral("Exports"));
    // A folder sits at the target path, so the workbook cannot be written there.
    ASSERT_TRUE(QDir().mkpath(exports + QStringLiteral("/busy.xlsx")));
    StatementResult result;
    QString error;
    EXPECT_FALSE(ExportOwnerStatement(owner1, exports + QStringLiteral("/busy.xlsx"), &result,
                                      &error));
    EXPECT_FALSE(error.isEmpty());
    // Hidden entries are listed too, so a leftover temporary file would show up; only the blocking
    // folder may remain.
    EXPECT_EQ(QDir(exports).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("busy.xlsx")}));
    EXPECT_TRUE(QFileInfo(exports + QStringLiteral("/busy.xlsx")).isDir());

    // blocker is a plain file, so blocker/s.xlsx has a parent that cannot be a folder, and the
    // export must fail.
    QFile blocker(workingFile(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(ExportOwnerStatement(owner1, workingFile(QStringLiteral("blocker/s.xlsx")),
                                      &result, &error));
}

// The batch calculator writes the same workbook for an owner of the register.
TEST_F(ListsFixture, StatementOperationOfTheBatchCalculator) {
    populate();
    const QString file = workingFile(QStringLiteral("calc/statement.xlsx"));
    const QJsonObject input{{QStringLiteral("op"), QStringLiteral("statement")},
                            {QStringLiteral("afm"), owner1.afm},
                            {QStringLiteral("file"), file}};
    // ServeLine takes one compact JSON line and returns a JSON answer. populate gave owner1 five
    // sheets, hence 5 rows.
    const QJsonObject answer =
        QJsonDocument::fromJson(calc::ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact)))
            .object();
    EXPECT_EQ(answer.value(QStringLiteral("file")).toString(), file);
    EXPECT_EQ(answer.value(QStringLiteral("rows")).toInt(), 5);
    EXPECT_TRUE(QFileInfo::exists(file));

    // No file is given here, so the answer names the default file built from owner3's tax number,
    // which holds quotes.
    const QJsonObject quoted =
        QJsonDocument::fromJson(
            calc::ServeLine(QJsonDocument(QJsonObject{{QStringLiteral("op"),
                                                       QStringLiteral("statement")},
                                                      {QStringLiteral("afm"), owner3.afm}})
                                .toJson(QJsonDocument::Compact)))
            .object();
    EXPECT_EQ(quoted.value(QStringLiteral("rows")).toInt(), 1);
    EXPECT_EQ(quoted.value(QStringLiteral("file")).toString(),
              workingFile(StatementFileName(owner3.afm, QDate::currentDate())));

    const QJsonObject unknown =
        QJsonDocument::fromJson(calc::ServeLine(R"({"op":"statement","afm":"000000000"})"))
            .object();
    // A tax number with no owner in the register gives an error that names it.
    EXPECT_TRUE(unknown.value(QStringLiteral("error")).toString().contains(
        QStringLiteral("000000000")));
}

}  // namespace korvel::lists::test
