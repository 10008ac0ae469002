/*
 * Prints saved worksheets to PDF and reads the files back to check them. StoredSheet fills a
 * model, recalculates it, captures it into a record, and round-trips that record through the sheet
 * store. The fixture first creates an empty store in a temporary working folder, so that saving
 * works. PrintSheetToPdf then writes into a temporary output folder, while callbacks gather the
 * progress percentages and fail the test on any page error. Test helpers read back the page count,
 * size, title, fonts and the text inside a label's design box. The tests also cover file-name
 * sanitising, a locked target file, bad input, and the separate calculator program.
 */
#include "printing/PdfOutput.h"
#include "printing/PrintPage.h"
#include "printing/SheetPages.h"

#include "PrintingTestSupport.h"
#include "data/UserTables.h"
#include "sheets/SheetStore.h"
#include "sheets/SheetTestSupport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/file.h>

namespace korvel::printing {
namespace {

using sheets::SheetRecord;

// A worksheet as the user would have filled it in and saved it, read back from the sheet store.
SheetRecord StoredSheet(std::unique_ptr<sheets::SheetModel> model, const QString& description) {
    // All fields are set before recalculateSheet, so that captureSheet records the computed values
    // along with the entries.
    model->description = description;
    model->owner.surname = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ");
    model->owner.firstName = QStringLiteral("ΓΙΩΡΓΟΣ");
    model->owner.afm = QStringLiteral("123456789");
    model->owner.share = QStringLiteral("50");
    model->location.mainStreet = QStringLiteral("ΕΡΜΟΥ");
    model->locationState.setMunicipality(QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    model->recalculateSheet();
    SheetRecord captured;
    model->captureSheet(captured);
    // With no description nothing is saved, so the in-memory capture is returned and printed as it
    // is.
    if (description.isEmpty()) {
        return captured;  // a worksheet is saved only with a description; it prints without
    }
    // SaveSheet fills aa with the stored number, and LoadSheet reads that number back. The test
    // therefore prints what the store returns, not the in-memory model.
    int aa = 0;
    EXPECT_EQ(sheets::SaveSheet(captured, captured.entType, &aa), sheets::SheetWrite::Written);
    SheetRecord stored;
    EXPECT_TRUE(sheets::LoadSheet(aa, stored));
    return stored;
}

class PdfOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test gets a fresh empty store from the template before any worksheet is saved.
        ASSERT_TRUE(data::CreateEmptySheetStore(working.file(data::SheetStoreTemplateName())));
        ASSERT_TRUE(output.isValid());
    }

    // The worksheets of the five forms used below.
    static SheetRecord Residence(const QString& description) {
        // Arguments are the form, the calculation date, the coefficients and the field answers.
        // Later tests expect edTZ 1000 to print as "1.000" and edSE 2.0 as "2,00", and expect
        // these answers to tick rows 103, 108 and 110.
        return StoredSheet(sheets::test::Reopened(1, "2023/04/05", {{"edTZ", 1000}, {"edSE", 2.0}},
                                                  {{"rgProsopsi2", true},
                                                   {"edOrofos", "99"},
                                                   {"edEpifaneia", 100.0},
                                                   {"cbBigWalls", true}}),
                           description);
    }
    static SheetRecord Premises(const QString& description) {
        return StoredSheet(sheets::test::Reopened(2, "2020/01/01", {{"edTZ", 1000}, {"edSE", 1.2}},
                                                  {{"edOrofos", "0"},
                                                   {"edMikosPros", 5.0},
                                                   {"edEpifaneia", 80.0},
                                                   {"rgProsopsi1", true}}),
                           description);
    }
    static SheetRecord Plot(const QString& description) {
        return StoredSheet(
            sheets::test::Reopened(
                3, "2020/01/01",
                {{"edTZ", 800}, {"edTO", 250.0}, {"edSE", 1.2}, {"edTSAO", 1.6}, {"edK", 0.9},
                 {"edSO", 1.0}},
                {{"rgProsopsi2", true}, {"edEpifaneia", 500.0}, {"edMikosPros", 12.0}}),
            description);
    }
    static SheetRecord Storage(const QString& description) {
        return StoredSheet(sheets::test::Reopened(4, "2020/01/01", {{"edTZ", 900}, {"edSE", 2.0}},
                                                  {{"rgThesi1", true}, {"edEpifaneia", 20.0}}),
                           description);
    }
    static SheetRecord Parking(const QString& description) {
        return StoredSheet(sheets::test::Reopened(5, "2020/01/01", {{"edTZ", 900}, {"edSE", 2.0}},
                                                  {{"rgThesi1", true}, {"edEpifaneia", 12.0}}),
                           description);
    }

    // Progress may be null, and percentages are appended only when a list is given. Any page
    // failure becomes a non-fatal test failure that names the page and reason.
    PrintResult print(const SheetRecord& record, QList<int>* progress = nullptr) {
        PrintCallbacks callbacks;
        callbacks.progress = [progress](int percent) {
            if (progress != nullptr) {
                progress->append(percent);
            }
        };
        callbacks.pageFailed = [](int page, const QString& reason) {
            ADD_FAILURE() << "page " << page << ": " << reason.toStdString();
        };
        return PrintSheetToPdf(record, output.path(), callbacks);
    }

    // Reads the design box of a named label from a freshly loaded page. An unknown name yields an
    // empty QRectF instead of null.
    static QRectF Box(int form, int page, const char* name) {
        const PrintPage printPage(form, page);
        const PrintLabel* label = printPage.label(QLatin1String(name));
        return label != nullptr ? label->design.box : QRectF();
    }

    // Both folders are removed when the fixture is destroyed, so no test sees another test's
    // files.
    korvel::test::TemporaryWorkingFolder working;
    QTemporaryDir output;
};

// The gauge expects 100 × page / pages truncated. For example, 3 pages give 33, 66 and 100.
TEST_F(PdfOutputTest, EachFormPrintsItsPagesInOrderWithTheGaugeSteps) {
    struct Case {
        SheetRecord record;
        int pages;
        QList<int> gauge;
    };
    const Case cases[] = {
        {Residence(QStringLiteral("Φύλλο 1")), 3, {33, 66, 100}},
        {Premises(QStringLiteral("Φύλλο 2")), 4, {25, 50, 75, 100}},
        {Plot(QStringLiteral("Φύλλο 3")), 4, {25, 50, 75, 100}},
        {Storage(QStringLiteral("Φύλλο 4")), 2, {50, 100}},
        {Parking(QStringLiteral("Φύλλο 5")), 2, {50, 100}},
    };
    for (const Case& c : cases) {
        QList<int> gauge;
        const PrintResult result = print(c.record, &gauge);
        ASSERT_TRUE(result.written()) << result.error.toStdString();
        EXPECT_EQ(result.pages, c.pages);
        EXPECT_EQ(gauge, c.gauge);
        // The description becomes the file name plus ".Pdf", for example "Φύλλο 4.Pdf".
        EXPECT_EQ(QFileInfo(result.file).fileName(),
                  QStringLiteral("Φύλλο %1.Pdf").arg(c.record.entType));
        const test::PdfInfo info = test::ReadPdfInfo(result.file);
        EXPECT_EQ(info.pages, c.pages) << info.raw.toStdString();
        EXPECT_TRUE(info.pageSize.contains(QStringLiteral("A4"))) << info.pageSize.toStdString();
        // The document title is the first page's title, even for multi-page forms.
        EXPECT_EQ(info.title, PageTitle(c.record.entType, 1));
        // Every page carries its code and its form's heading, in page order.
        for (int page = 1; page <= c.pages; ++page) {
            const QString text = test::PdfPageText(result.file, page);
            // The code label prints the description, "/", and the page number, for example "Φύλλο
            // 2/3".
            EXPECT_TRUE(text.contains(QStringLiteral("Φύλλο %1/%2").arg(c.record.entType).arg(page)))
                << c.record.entType << "/" << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Φ.Υ.Α.Α.(%1) Σελ.%2")
                                          .arg(c.record.entType)
                                          .arg(page)));
        }
    }
}

TEST_F(PdfOutputTest, TheResidenceSheetPrintsItsValuesInTheirRowsAndTicksByItsAnswers) {
    const PrintResult result = print(Residence(QStringLiteral("Διαμέρισμα Α1")));
    ASSERT_TRUE(result.written()) << result.error.toStdString();

    // Page 1: the owner and the place, searchable Greek text in its boxes.
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlBigName1")),
              QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlAFM1")), QStringLiteral("123456789"));
    // The share is printed with " (Π.Κ.)" appended, so "50" becomes "50 (Π.Κ.)".
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlPososto1")),
              QStringLiteral("50 (Π.Κ.)"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlDimos")), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlPerimetros")),
              QStringLiteral("ΕΡΜΟΥ"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 1, Box(1, 1, "qlCode")),
              QStringLiteral("Διαμέρισμα Α1/1"));
    // Page 1 has no mark rows, so "NAI" never appears there.
    EXPECT_EQ(test::Occurrences(test::PdfPageText(result.file, 1), QStringLiteral("NAI")), 0);

    // Page 2: the zone price, and "NAI" for two streets (103), thick walls (108) and the area
    // of 100 (110), with each row's coefficient beside it.
    const QString page2 = test::PdfPageText(result.file, 2);
    EXPECT_EQ(test::Occurrences(page2, QStringLiteral("NAI")), 3) << page2.toStdString();
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql101")), QStringLiteral("1.000"));
    for (const char* row : {"ql103B", "ql108B", "ql110B"}) {
        EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, row)), QStringLiteral("NAI")) << row;
    }
    // Rows whose answers are not given leave their mark boxes empty, not absent.
    for (const char* row : {"ql102B", "ql104B", "ql105B", "ql109B", "ql111B", "ql114B"}) {
        EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, row)), QString()) << row;
    }
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql103")), QStringLiteral("1,05"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql108")), QStringLiteral("0,90"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql110")), QStringLiteral("1,00"));
    // Values print with a decimal comma and two decimals, so 2.0 becomes "2,00".
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "qlSE")), QStringLiteral("2,00"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql106")), QStringLiteral("0,60"));
    EXPECT_EQ(test::PdfTextInBox(result.file, 2, Box(1, 2, "ql107")), QStringLiteral("100,00"));

    // Page 3: a finished building (119) and the value.
    const QString page3 = test::PdfPageText(result.file, 3);
    EXPECT_EQ(test::Occurrences(page3, QStringLiteral("NAI")), 1) << page3.toStdString();
    EXPECT_EQ(test::PdfTextInBox(result.file, 3, Box(1, 3, "ql119B")), QStringLiteral("NAI"));
    // Only the presence of the value is checked here, not its amount.
    EXPECT_FALSE(test::PdfTextInBox(result.file, 3, Box(1, 3, "ql128")).isEmpty());
}

TEST_F(PdfOutputTest, FontsAreEmbeddedSoTheGreekTextIsSearchable) {
    const PrintResult result = print(Storage(QStringLiteral("Αποθήκη")));
    ASSERT_TRUE(result.written());
    const QString fonts = test::PdfFonts(result.file);
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans"))) << fonts.toStdString();
    // Every font line says "yes" under "emb".
    for (const QString& line : fonts.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
    }
    EXPECT_TRUE(test::PdfPageText(result.file, 1).contains(QStringLiteral("ΣΤΟΙΧΕΙΑ ΥΠΟΧΡΕΟΥ")));
}

// With an empty description the worksheet is never saved, and the file name falls back to the
// form's title.
TEST_F(PdfOutputTest, AnEmptyDescriptionPrintsABlankCodeOnEveryPage) {
    const PrintResult result = print(Premises(QString()));
    ASSERT_TRUE(result.written()) << result.error.toStdString();
    EXPECT_EQ(QFileInfo(result.file).fileName(), QStringLiteral("Φ.Υ.Α.Α.(2).Pdf"));
    EXPECT_EQ(test::ReadPdfInfo(result.file).pages, 4);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(test::PdfTextInBox(result.file, page, Box(2, page, "qlCode")), QString())
            << page;
    }
}

TEST_F(PdfOutputTest, TheFileNameIsMadeSafeAndAlwaysLandsInTheOutputFolder) {
    struct Case {
        QString description;
        QString name;
    };
    // 300 characters are expected to be cut to 100.
    const QString longName = QString(300, QChar(u'Α'));
    // Separators, reserved characters and control characters become "_", and blanks and dots are
    // trimmed at both ends. A name left empty, such as "..", falls back to the form title, while
    // inner dots such as in "1.2" are kept.
    const Case cases[] = {
        {QStringLiteral("../../x"), QStringLiteral("_._x.Pdf")},
        {QStringLiteral("a/b"), QStringLiteral("a_b.Pdf")},
        {QStringLiteral("a\\b:c*?\"<>|"), QStringLiteral("a_b_c______.Pdf")},
        {QStringLiteral(".."), QStringLiteral("Φ.Υ.Α.Α.(4).Pdf")},
        {QStringLiteral(" .hidden. "), QStringLiteral("hidden.Pdf")},
        {QStringLiteral("γραμμή\nδεύτερη\t"), QStringLiteral("γραμμή_δεύτερη_.Pdf")},
        {QStringLiteral("Σπίτι 1.2"), QStringLiteral("Σπίτι 1.2.Pdf")},
        {longName, QString(100, QChar(u'Α')) + QStringLiteral(".Pdf")},
    };
    // Resolved so the comparison holds even when the temporary path runs through a symbolic link.
    const QString folder = QDir(output.path()).canonicalPath();
    for (const Case& c : cases) {
        EXPECT_EQ(SafePdfFileName(c.description, 4), c.name);
        SheetRecord record = Storage(QStringLiteral("x"));
        // Set after saving, so the stored copy keeps "x" and only the printed record carries the
        // test text.
        record.entypoDescr = c.description;  // as a longer text could come from elsewhere
        const PrintResult result = print(record);
        ASSERT_TRUE(result.written()) << result.error.toStdString();
        const QFileInfo written(result.file);
        EXPECT_TRUE(written.exists());
        EXPECT_EQ(written.canonicalPath(), folder) << result.file.toStdString();
        EXPECT_EQ(written.fileName(), c.name);
    }
    // Nothing is written outside the output folder, even for a description that climbs two levels.
    EXPECT_FALSE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("../../x.Pdf"))));
    // A name is bounded in bytes too, so that it fits the file system.
    EXPECT_LE(SafePdfFileName(QStringLiteral("🏠").repeated(300), 1).toUtf8().size(), 210);
}

TEST_F(PdfOutputTest, AFileHeldOpenByAnotherProgramIsLeftAsItWas) {
    const SheetRecord record = Parking(QStringLiteral("Θέση"));
    // Builds the same path that printing will target, so the lock lands on that exact file.
    const QString file = PdfFilePath(output.path(), record.entypoDescr, 5);
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old printout");
    }
    QFile holder(file);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    // An exclusive non-blocking flock on a separate open handle stands for another program holding
    // the file.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    // Printing must report InUse with the fixed message and leave the old contents untouched.
    const PrintResult refused = print(record);
    EXPECT_EQ(refused.status, PrintResult::Status::InUse);
    EXPECT_EQ(refused.error, QString::fromUtf8(kFileInUseMessage));
    EXPECT_EQ(holder.readAll(), QByteArray("old printout"));

    ::flock(holder.handle(), LOCK_UN);
    // Once the lock is released and the handle closed, the same print overwrites the file with the
    // two-page form.
    holder.close();
    const PrintResult written = print(record);
    ASSERT_TRUE(written.written()) << written.error.toStdString();
    EXPECT_EQ(test::ReadPdfInfo(file).pages, 2);
}

TEST_F(PdfOutputTest, AWorksheetOfNoFormOrAnUnwritableFolderWritesNothing) {
    SheetRecord record = Storage(QStringLiteral("x"));
    // Form 7 has no pages, so printing fails with a message and leaves no file at the reported
    // path.
    record.entType = 7;
    PrintResult result = print(record);
    EXPECT_EQ(result.status, PrintResult::Status::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(result.file));

    record.entType = 4;
    // A plain file named "file" is created, so a folder beneath it can never be created.
    const QString blocker = QDir(output.path()).filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    // Called without callbacks, so the default callbacks are used.
    result = PrintSheetToPdf(record, blocker + QStringLiteral("/PDFS"));
    EXPECT_EQ(result.status, PrintResult::Status::Failed);
    EXPECT_FALSE(result.error.isEmpty());
}

// The batch calculator prints a worksheet described as its "sheet" operation takes it.
TEST_F(PdfOutputTest, TheCalculatorPrintsIntoTheFolderItIsGiven) {
    // One request in the form the calculator reads. The owner fields are keyed by their edit
    // names, and the description climbs two folders.
    const QJsonObject input{
        {QStringLiteral("op"), QStringLiteral("print")},
        {QStringLiteral("EntType"), 4},
        {QStringLiteral("CalcDate"), QStringLiteral("2020/01/01")},
        {QStringLiteral("coefficients"),
         QJsonObject{{QStringLiteral("edTZ"), 900}, {QStringLiteral("edSE"), 2}}},
        {QStringLiteral("fields"), QJsonObject{{QStringLiteral("rgThesi1"), true},
                                               {QStringLiteral("edEpifaneia"), 20}}},
        {QStringLiteral("EntypoDescr"), QStringLiteral("../../Αποθήκη 3")},
        {QStringLiteral("owner"),
         QJsonObject{{QStringLiteral("edBigName1"), QStringLiteral("ΝΙΚΟΛΑΟΥ")},
                     {QStringLiteral("edName1"), QStringLiteral("ΕΛΕΝΗ")},
                     {QStringLiteral("edAFM1"), QStringLiteral("987654321")},
                     {QStringLiteral("edPososto1"), QStringLiteral("100")}}},
        {QStringLiteral("folder"), output.path()}};
    QProcess calc;
    calc.start(QStringLiteral(KORVEL_CALC_PROGRAM), {});
    ASSERT_TRUE(calc.waitForStarted());
    // The request is sent as one compact line. Closing the write channel lets the program see the
    // end of its input.
    calc.write(QJsonDocument(input).toJson(QJsonDocument::Compact) + "\n");
    calc.closeWriteChannel();
    // Waits up to 60 seconds for the program to finish.
    ASSERT_TRUE(calc.waitForFinished(60000));
    const QJsonObject answer =
        QJsonDocument::fromJson(calc.readAllStandardOutput().trimmed()).object();
    // An "error" key in the answer means the print failed, and its text is shown.
    ASSERT_FALSE(answer.contains(QStringLiteral("error")))
        << answer.value(QStringLiteral("error")).toString().toStdString();
    const QString file = answer.value(QStringLiteral("file")).toString();
    EXPECT_EQ(answer.value(QStringLiteral("pages")).toInt(), 2);
    EXPECT_EQ(QFileInfo(file).canonicalPath(), QDir(output.path()).canonicalPath());
    // The name is sanitised like the "../../x" case, but the code label at the end keeps the raw
    // description.
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("_._Αποθήκη 3.Pdf"));
    EXPECT_EQ(test::ReadPdfInfo(file).pages, 2);
    EXPECT_EQ(test::PdfTextInBox(file, 1, Box(4, 1, "qlBigName1")), QStringLiteral("ΝΙΚΟΛΑΟΥ"));
    EXPECT_EQ(test::PdfTextInBox(file, 1, Box(4, 1, "qlPososto1")), QStringLiteral("100 (Π.Κ.)"));
    // 900 stays below a thousand, so no grouping dot appears.
    EXPECT_EQ(test::PdfTextInBox(file, 2, Box(4, 2, "ql401")), QStringLiteral("900"));
    EXPECT_EQ(test::PdfTextInBox(file, 2, Box(4, 2, "qlCode")),
              QStringLiteral("../../Αποθήκη 3/2"));
}

}  // namespace
}  // namespace korvel::printing
