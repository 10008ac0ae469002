/*
 * Checks the factory that builds a sheet window from a type number, and two paths every window
 * shares: saving then reopening a stored sheet, and printing to PDF. In the first test each window
 * lives in its own block, so it is gone before LoadSheet fills the fixture's shared record and
 * OpenStoredSheet opens from it. A WhenShown callback, registered before the open, checks the
 * reopened window and closes it. The second test replaces the desktop's file URL handler with a
 * recorder, so each PDF button's request to open its file is counted and no real viewer starts.
 */
#include "SheetWindowFixture.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// Stands in for the desktop's PDF viewer: records the files it is asked to open.
class PdfViewerStandIn : public QObject {
    Q_OBJECT
public:
    // Registering for the file scheme sends every QDesktopServices request to open a local file to
    // the open slot, which is named by string and so must stay a declared slot.
    PdfViewerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~PdfViewerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    PdfViewerStandIn(const PdfViewerStandIn&) = delete;
    PdfViewerStandIn& operator=(const PdfViewerStandIn&) = delete;

    QStringList opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

namespace korvel::sheets::test {
namespace {

class SheetWindowsTest : public SheetWindowFixture {};

// A stored sheet of every type opens in the window of its type, showing what was saved; a type
// without a window opens nothing.
TEST_F(SheetWindowsTest, StoredSheetsOpenInTheWindowOfTheirType) {
    // Expected class per type, indexed by type minus one; type 3, for example, must yield
    // korvel::sheets::TfiEntos3.
    const char* const classes[] = {"TfiEntos1", "TfiEntos2", "TfiEntos3", "TfiEntos4", "TfiEntos5"};
    for (int entType = 1; entType <= 5; ++entType) {
        int number = 0;
        {
            // The window is destroyed at the end of this block, so the window checked after
            // OpenStoredSheet is a new one built from the stored row.
            const std::unique_ptr<SheetWindow> window = CreateSheetWindow(entType, nullptr);
            ASSERT_NE(window, nullptr) << entType;
            EXPECT_STREQ(window->metaObject()->className(),
                         qPrintable(QStringLiteral("korvel::sheets::%1")
                                        .arg(QLatin1String(classes[entType - 1]))));
            window->show();
            TypeInto(Find<QLineEdit>(window.get(), "edEntypoDescr"),
                     QStringLiteral("Ακίνητο %1").arg(entType));
            ASSERT_TRUE(window->Save()) << entType;
            number = window->model().sheetNumber;
        }
        ASSERT_TRUE(LoadSheet(number, TheSheetRecord()));
        bool shown = false;
        // Registered before OpenStoredSheet because the window appears inside that call;
        // done(Rejected) ends it so the call can return.
        WhenShown<SheetWindow>([&](SheetWindow* window) {
            EXPECT_EQ(window->model().entType(), entType);
            EXPECT_EQ(Text(window, "edEntypoDescr"), QStringLiteral("Ακίνητο %1").arg(entType));
            EXPECT_EQ(Find<ui::TEditInt>(window, "edFyaaCode")->Value(), number);
            shown = true;
            window->done(QDialog::Rejected);
        });
        EXPECT_TRUE(OpenStoredSheet(nullptr));
        EXPECT_TRUE(shown) << entType;
    }
    EXPECT_EQ(CreateSheetWindow(6, nullptr), nullptr);
    EXPECT_EQ(CreateSheetWindow(0, nullptr), nullptr);
}

// The PDF button of every window prints the worksheet as it stands into PDFS under its
// description and opens the file.
TEST_F(SheetWindowsTest, ThePdfButtonOfEveryWindowPrintsTheWorksheet) {
    ui::RecordingMessageSink messages;
    PdfViewerStandIn viewer;
    for (int entType = 1; entType <= 5; ++entType) {
        const std::unique_ptr<SheetWindow> window = CreateSheetWindow(entType, nullptr);
        ASSERT_NE(window, nullptr) << entType;
        window->show();
        const QString description = QStringLiteral("Έντυπο %1").arg(entType);
        TypeInto(Find<QLineEdit>(window.get(), "edEntypoDescr"), description);
        viewer.opened.clear();
        Click(window.get(), "btPDF");
        // The file is named after the typed description under PDFS in the working folder; for type
        // 2 it is PDFS/Έντυπο 2.Pdf.
        const QString file = workingFile(QStringLiteral("PDFS/%1.Pdf").arg(description));
        EXPECT_TRUE(QFile::exists(file)) << entType;
        EXPECT_EQ(viewer.opened.size(), 1) << entType;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().toStdString();
}

}  // namespace
}  // namespace korvel::sheets::test

#include "test_SheetWindows.moc"
