// The TO/K grids: bracketing on the fixed axes, interpolation and extrapolation, and every way
// a lookup fails. The grid fixture holds, in each cell, its row and column number (ΤΟ: row +
// column / 100; Κ: 1 + (row + column) / 100), so a wrong bracket shows as a wrong value.

#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel::refdata {
namespace {

// Builds a TO section of 111 rows by 29 columns, each field 8 characters wide with three decimals.
// For example, row 13, column 11 gives 13.110, written as "  13.110". The K section has 43 rows of
// two-decimal values separated by blanks; row 1, column 11 gives 1.12. Lines end in CRLF.
QByteArray GridFileText() {
    QByteArray text = "{BEGIN TO}\r\n";
    for (int row = 1; row <= 111; ++row) {
        for (int column = 1; column <= 29; ++column) {
            text += QByteArray::number(row + column / 100.0, 'f', 3).rightJustified(8, ' ');
        }
        text += "\r\n";
    }
    text += "{END TO}\r\n{BEGIN K}\r\n";
    for (int row = 1; row <= 43; ++row) {
        for (int column = 1; column <= 29; ++column) {
            text += QByteArray::number(1.0 + (row + column) / 100.0, 'f', 2) + ' ';
        }
        text += "\r\n";
    }
    text += "{END K}\r\n";
    return text;
}

class CoefficientFileTest : public ::testing::Test {
protected:
    // Writes the file and opens it; the file is read whole at opening.
    CoefficientFile open(const QByteArray& text) {
        // The file name is fixed; OpenCoefficientFile takes the folder path with a trailing
        // separator.
        QFile file(folder_.path() + QStringLiteral("/TOK2002.TXT"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QString error;
        std::optional<CoefficientFile> opened =
            OpenCoefficientFile(folder_.path() + u'/', &error);
        EXPECT_TRUE(opened) << error.toStdString();
        // On failure the EXPECT records it, and an empty file is returned so the test can go on
        // and check that its lookups fail.
        return opened ? *opened : CoefficientFile();
    }

    QTemporaryDir folder_;
};

TEST(CoefficientAxes, HoldTheFixedValues) {
    EXPECT_EQ(TsaoAxis().front(), 20);
    EXPECT_EQ(TsaoAxis()[10], 1000);
    EXPECT_EQ(TsaoAxis().back(), 5400);
    EXPECT_EQ(SeAxis()[20], 300);
    EXPECT_EQ(SeAxis()[30], 400);
    EXPECT_EQ(SeAxis()[31], 420);
    EXPECT_EQ(SeAxis().back(), 900);
    EXPECT_EQ(ZonePriceAxis()[12], 1500);
    EXPECT_EQ(ZonePriceAxis()[71], 7400);
    EXPECT_EQ(ZonePriceAxis()[72], 7800);
    EXPECT_EQ(ZonePriceAxis().back(), 11600);
}

struct GridCase {
    const char* name;
    // In thousandths, for example 1000 for 1.0 and 1100 for 1.1.
    int tsao;       // thousandths
    int rowValue;   // Τ.Ζ. for ΤΟ, ΣΕ in hundredths for Κ
    // The result is in thousandths for TO (13.110 gives 13110) and in hundredths for K (1.13 gives
    // 113); nullopt means the lookup fails.
    std::optional<int> expected;
};

// Worked examples: AlongTsao lies halfway between 13.110 and 13.120, giving 13115. For
// ZonePricePastTheAxis, rows 110 and 111 differ by 1.0 per 100, and 12000 is 400 past 11600, so
// 111.11 + 4 = 115.11. For TsaoPastTheAxis, columns 28 and 29 differ by 0.01 per 600, and 6000 is
// 600 past 5400, giving 13.30.
const GridCase kToCases[] = {
    {"BothAxesExact", 1000, 1500, 13110},               // row 13, column 11
    {"FirstCell", 20, 300, 1010},
    {"AlongTsao", 1100, 1500, 13115},                   // between columns 11 and 12
    {"AlongZonePrice", 1000, 1550, 13610},              // between rows 13 and 14
    {"NeitherExact", 1100, 1550, 13615},
    {"ZonePriceInTheAxisGap", 1000, 7600, 72610},       // 7400 (row 72) .. 7800 (row 73)
    {"ZonePriceJustAfterTheGap", 1000, 7800, 73110},
    {"ZonePricePastTheAxis", 1000, 12000, 115110},      // from 11500 and 11600
    {"TsaoPastTheAxis", 6000, 1500, 13300},             // from 4.8 and 5.4
    {"BothPastTheAxes", 6000, 12000, 115300},
    {"TsaoBelowTheAxis", 19, 1500, std::nullopt},
    {"ZonePriceBelowTheAxis", 1000, 299, std::nullopt},
    {"ZeroTsao", 0, 1500, std::nullopt},
};

const GridCase kKCases[] = {
    {"BothAxesExact", 1000, 100, 112},                  // row 1, column 11
    {"SeBetweenRowsRoundsHalfAway", 1000, 105, 113},    // 1.12 .. 1.13 gives 112.5
    {"AlongTsao", 1100, 100, 113},                      // 1.12 .. 1.13 along Τ.Σ.Α.Ο.
    {"NeitherExact", 1100, 105, 113},                   // 112.5 and 113.5 give 113
    {"SeAfterTheTenthSteps", 1000, 420, 143},           // row 32
    {"SePastTheAxis", 1000, 1000, 155},                 // from 8.0 (row 42) and 9.0 (row 43)
    {"SeBelowTheAxis", 1000, 99, std::nullopt},
    {"TsaoBelowTheAxis", 10, 100, std::nullopt},
};

class ToLookup : public CoefficientFileTest, public ::testing::WithParamInterface<GridCase> {};
class KLookup : public CoefficientFileTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ToLookup, ReadsTheGrid) {
    const CoefficientFile file = open(GridFileText());
    EXPECT_EQ(file.toValue(GetParam().tsao, GetParam().rowValue), GetParam().expected);
}

TEST_P(KLookup, ReadsTheGrid) {
    const CoefficientFile file = open(GridFileText());
    EXPECT_EQ(file.kValue(GetParam().tsao, GetParam().rowValue), GetParam().expected);
}

// Names the parameterised tests after GridCase::name.
const auto kCaseName = [](const auto& testCase) { return std::string(testCase.param.name); };
INSTANTIATE_TEST_SUITE_P(Grid, ToLookup, ::testing::ValuesIn(kToCases), kCaseName);
INSTANTIATE_TEST_SUITE_P(Grid, KLookup, ::testing::ValuesIn(kKCases), kCaseName);

TEST_F(CoefficientFileTest, FindsTheSectionLines) {
    const CoefficientFile file = open("preface\n" + GridFileText());
    EXPECT_EQ(file.toBeginLine(), 2);
    EXPECT_EQ(file.toEndLine(), 2 + 112);
    EXPECT_EQ(file.kBeginLine(), 2 + 113);
    EXPECT_EQ(file.kEndLine(), 2 + 113 + 44);
    EXPECT_EQ(file.toValue(1000, 1500), 13110);
}

// Markers must match exactly: with a trailing blank the K section is not found, its line getters
// give 0 and K lookups fail, while TO is unaffected. A lower-case BEGIN in turn loses the TO
// section.
TEST_F(CoefficientFileTest, ASectionLineWithATrailingBlankIsNotRecognised) {
    QByteArray text = GridFileText();
    text.replace("{END K}\r\n", "{END K} \r\n");
    const CoefficientFile file = open(text);
    EXPECT_EQ(file.kBeginLine(), 0);
    EXPECT_EQ(file.kEndLine(), 0);
    EXPECT_EQ(file.kValue(1000, 100), std::nullopt);
    EXPECT_EQ(file.toValue(1000, 1500), 13110);

    QByteArray lowerCase = GridFileText();
    lowerCase.replace("{BEGIN TO}", "{begin TO}");
    EXPECT_EQ(open(lowerCase).toValue(1000, 1500), std::nullopt);
}

TEST_F(CoefficientFileTest, RowsAtOrPastTheEndLineFail) {
    // A ΤΟ section of 13 rows: row 13 (1500) is the last one that can be read.
    QByteArray text = GridFileText();
    // Splitting on '\n' leaves each '\r' inside its line. Index 0 is BEGIN TO and indexes 1 to 111
    // are rows, so skipping 14 to 111 keeps rows 1 to 13.
    const QList<QByteArray> lines = text.split('\n');
    QByteArray shortened;
    for (int i = 0; i < lines.size(); ++i) {
        if (i >= 14 && i <= 111) {
            continue;
        }
        // The separator is added back everywhere except after the last piece, so the text keeps
        // its original line endings.
        shortened += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    }
    const CoefficientFile file = open(shortened);
    EXPECT_EQ(file.toValue(1000, 1500), 13110);
    // 1550 needs row 14 to interpolate, and row 14 now lies at or past the END line, so the lookup
    // fails.
    EXPECT_EQ(file.toValue(1000, 1550), std::nullopt);
    EXPECT_EQ(file.toValue(1000, 1600), std::nullopt);
    EXPECT_EQ(file.kValue(1000, 100), 112);
}

TEST_F(CoefficientFileTest, AFieldThatIsNotANumberFailsOnlyTheLookupsThatReadIt) {
    QByteArray text = GridFileText();
    // Row 13 (Τ.Ζ. 1500), column 12 (Τ.Σ.Α.Ο. 1.2) becomes text; column 11 stays.
    QList<QByteArray> lines = text.split('\n');
    // lines[13] is row 13, and offset 11 * 8 = 88 starts the 12th 8-character field, which is
    // column 12.
    lines[13].replace(11 * 8, 8, "    abc ");
    text = lines.join('\n');
    const CoefficientFile file = open(text);
    EXPECT_EQ(file.toValue(1000, 1500), 13110);
    EXPECT_EQ(file.toValue(1200, 1500), std::nullopt);
    EXPECT_EQ(file.toValue(1100, 1500), std::nullopt);
    EXPECT_EQ(file.toValue(1100, 1450), std::nullopt);
    // 1200 falls exactly on column 12 and 1600 reads row 14 only, so the damaged field in row 13
    // is never read.
    EXPECT_EQ(file.toValue(1200, 1600), 14120);
}

TEST_F(CoefficientFileTest, AValueBeyondThirtyTwoBitsFails) {
    QList<QByteArray> lines = GridFileText().split('\n');
    // 99999999 in thousandths does not fit 32 bits. Only the (20, 300) cell reads it; the
    // neighbouring column still answers 1.020.
    lines[1].replace(0, 8, "99999999");
    const CoefficientFile file = open(lines.join('\n'));
    EXPECT_EQ(file.toValue(20, 300), std::nullopt);
    EXPECT_EQ(file.toValue(50, 300), 1020);
}

TEST_F(CoefficientFileTest, AMissingFileIsReportedWithItsPath) {
    QString error;
    EXPECT_FALSE(OpenCoefficientFile(folder_.path() + QStringLiteral("/none/"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/none/TOK2002.TXT"))) << error.toStdString();
}

TEST(ApplicationCoefficientFile, IsLoadedFromTheWorkingFolderAndAnswersWhileItsOwnerLives) {
    test::TemporaryWorkingFolder working;
    // The free lookups answer only while an ApplicationCoefficients object has loaded a file;
    // before that they give nullopt.
    EXPECT_EQ(TOValue(1000, 1500), std::nullopt);
    {
        ApplicationCoefficients coefficients;
        QString error;
        EXPECT_FALSE(coefficients.load(&error));
        EXPECT_FALSE(error.isEmpty());
        // A failed first load leaves no application file registered.
        EXPECT_EQ(ApplicationCoefficientFile(), nullptr);

        working.touch(QStringLiteral("DBCnst16/TOK2002.TXT"), GridFileText());
        ASSERT_TRUE(coefficients.load(&error)) << error.toStdString();
        // Read once: the lookups do not need the file any more, and a failed reload keeps it.
        QFile::remove(working.file(QStringLiteral("DBCnst16/TOK2002.TXT")));
        EXPECT_EQ(TOValue(1000, 1500), 13110);
        // The file has been removed, so this reload fails, yet the lookup after it still uses the
        // grid read earlier.
        EXPECT_FALSE(coefficients.load(&error));
        EXPECT_EQ(KValue(1000, 105), 113);
    }
    // Destroying the owner unregisters the file, and lookups fail again.
    EXPECT_EQ(ApplicationCoefficientFile(), nullptr);
    EXPECT_EQ(KValue(1000, 105), std::nullopt);
}

}  // namespace
}  // namespace korvel::refdata
