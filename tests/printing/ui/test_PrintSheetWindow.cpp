/*
 * Checks that printing a sheet record writes a PDF into the PDFS folder of the working folder,
 * passes its absolute path to the desktop's file-URL handler and raises no message. It also checks
 * that a target file locked by another holder is reported and left untouched. Each test gets a
 * fresh fixture: a temporary working folder, a sink that records user messages, and a viewer
 * object that captures file URLs so that no program is launched. The last test reaches the same
 * printing path through the sheet window's PDF button after editing the description field.
 */
#include "printing/ui/PrintSheetWindow.h"

#include "PrintingTestSupport.h"
#include "common/widgets/Messages.h"
#include "printing/PdfOutput.h"
#include "sheets/ui/SheetWindow.h"
#include "sheets/ui/SheetWindows.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/file.h>

// Stands in for the desktop's PDF viewer: records the files it is asked to open.
class ViewerStandIn : public QObject {
    Q_OBJECT
public:
    // The slot is registered by name for the "file" scheme, so it must stay a Q_SLOT named open.
    // The destructor unregisters the scheme so later code gets the default handler back.
    ViewerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~ViewerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Copies are deleted because each object's destructor unsets the single "file" registration,
    // which would also silence any copy.
    ViewerStandIn(const ViewerStandIn&) = delete;
    ViewerStandIn& operator=(const ViewerStandIn&) = delete;

    // Local paths in request order; tests compare against a one-element list, so a second open of
    // any file fails them.
    QStringList opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

namespace korvel::printing {
namespace {

// The description becomes the PDF's file name; the builder settings are fixed so every test prints
// the same sheet.
sheets::SheetRecord StorageRecord(const QString& description) {
    test::RecordBuilder builder(4, description);
    builder.zonePrice(QStringLiteral("900")).se(QStringLiteral("2,000")).flag(0);
    return builder.record();
}

class PrintSheetWindowTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the viewer unregisters before the working folder
    // is removed.
    korvel::test::TemporaryWorkingFolder working;
    ui::RecordingMessageSink messages;
    ViewerStandIn viewer;
};

TEST_F(PrintSheetWindowTest, WritesIntoPdfsOfTheWorkingFolderAndOpensTheFile) {
    const PrintResult result = PrintSheetPdf(nullptr, StorageRecord(QStringLiteral("Αποθήκη")));
    ASSERT_TRUE(result.written()) << result.error.toStdString();
    // The expected extension is spelled ".Pdf"; both sides go through absoluteFilePath, so a
    // relative result path still compares equal.
    const QString expected = working.file(QStringLiteral("PDFS/Αποθήκη.Pdf"));
    EXPECT_EQ(QFileInfo(result.file).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    EXPECT_EQ(test::ReadPdfInfo(expected).pages, 2);
    EXPECT_EQ(viewer.opened, QStringList{QFileInfo(expected).absoluteFilePath()});
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().toStdString();
}

// The test creates the target itself and takes an exclusive flock; PrintSheetPdf must see the
// lock, return InUse, show exactly one message and open nothing.
TEST_F(PrintSheetWindowTest, AFileHeldOpenIsReportedAndNothingIsPrinted) {
    const sheets::SheetRecord record = StorageRecord(QStringLiteral("Αποθήκη"));
    ASSERT_TRUE(QDir().mkpath(working.file(QStringLiteral("PDFS"))));
    QFile holder(working.file(QStringLiteral("PDFS/Αποθήκη.Pdf")));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    // LOCK_NB makes the call fail at once instead of waiting; the lock lasts until holder closes
    // at the end of the test.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    const PrintResult result = PrintSheetPdf(nullptr, record);
    EXPECT_EQ(result.status, PrintResult::Status::InUse);
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral(
                  "Υπάρχει ανοιχτό το ίδιο έντυπο υπολογισμού αντικειμενικής αξίας.")});
    EXPECT_TRUE(viewer.opened.isEmpty());
    // A size of zero shows the printer neither truncated nor wrote through the held file.
    EXPECT_EQ(holder.size(), 0);
}

TEST_F(PrintSheetWindowTest, ThePdfButtonPrintsTheWorksheetAsItStands) {
    const std::unique_ptr<sheets::SheetWindow> window = sheets::CreateSheetWindow(1, nullptr);
    ASSERT_NE(window, nullptr);
    // Widgets are found by object name, so renaming them in the form breaks this test.
    auto* description = window->findChild<QLineEdit*>(QStringLiteral("edEntypoDescr"));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btPDF"));
    ASSERT_NE(description, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    // The slash cannot go into a file name: the expected file below has it as an underscore, while
    // the text on page 3 still shows the description as typed, with "/3" appended.
    description->setText(QStringLiteral("Διαμέρισμα/Β2"));
    button->click();

    const QString file = working.file(QStringLiteral("PDFS/Διαμέρισμα_Β2.Pdf"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(test::ReadPdfInfo(file).pages, 3);
    EXPECT_TRUE(test::PdfPageText(file, 3).contains(QStringLiteral("Διαμέρισμα/Β2/3")));
    EXPECT_EQ(viewer.opened, QStringList{QFileInfo(file).absoluteFilePath()});
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().toStdString();
}

}  // namespace
}  // namespace korvel::printing

#include "test_PrintSheetWindow.moc"
