#include "ListsFixture.h"
#include "ListsUiSupport.h"

#include "common/widgets/Messages.h"
#include "lists/PropertyStatement.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/TfiEntosList.h"
#include "lists/ui/TfiEntosListByCust.h"
#include "sheets/ui/TfiEntos1.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

namespace korvel::lists::test {

// Stands in for the desktop's spreadsheet application: records the files it is asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    QStringList files;

public Q_SLOTS:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

namespace {

class TfiEntosListByCustTest : public ListsFixture {
protected:
    // Row of the owner with this code in the owners grid.
    static int OwnerRow(const TfiEntosListByCust& list, int code) {
        for (int row = 0; row < list.owners()->rowCount(); ++row) {
            if (list.owners()->ownerAt(row).code == code) {
                return row;
            }
        }
        return -1;
    }

    ui::RecordingMessageSink messages;
};

TEST_F(TfiEntosListByCustTest, OwnersAndTheirSheetsWithDetails) {
    populate();
    TfiEntosListByCust list;
    list.show();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Κατάλογος Ακινήτων ανά Ιδιοκτήτη"));
    ASSERT_EQ(list.owners()->rowCount(), 3);
    // By surname: ΑΛΕΞΙΟΥ (no sheets) first, so the sheet grid starts empty.
    EXPECT_EQ(list.currentOwner()->code, 2);
    EXPECT_EQ(list.sheets()->rowCount(), 0);
    EXPECT_EQ(list.chosenSheet(), std::make_pair(0, 0));
    EXPECT_FALSE(Find<QPushButton>(&list, "btSelect")->isEnabled());

    list.selectOwner(OwnerRow(list, 1));
    ASSERT_EQ(list.sheets()->rowCount(), 5);
    EXPECT_EQ(list.chosenSheet().first, 1);
    EXPECT_EQ(Label(&list, "pnTitle"), QStringLiteral("Κατοικία - Διαμέρισμα"));
    EXPECT_EQ(Label(&list, "lbYpoxreos1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"));
    EXPECT_EQ(Label(&list, "lb8"), QStringLiteral("Υπόγειο"));
    EXPECT_EQ(Label(&list, "lbPososto1"), QStringLiteral("50%"));

    list.selectSheet(4);
    EXPECT_EQ(list.chosenSheet().first, 5);
    EXPECT_EQ(Label(&list, "pnTitle"), QStringLiteral("Θέση στάθμευσης"));
    EXPECT_EQ(Label(&list, "lb8"), QStringLiteral("Ακάλυπτο χώρο"));
    EXPECT_EQ(Label(&list, "lb9"), QStringLiteral("Απαλλοτριωτέο"));
    EXPECT_EQ(Label(&list, "lb7"), QStringLiteral("14,00"));

    // An owner without sheets: an empty grid and empty detail lines.
    list.selectOwner(OwnerRow(list, 2));
    EXPECT_EQ(list.sheets()->rowCount(), 0);
    for (const char* name : {"lb1", "lb6", "lb7", "lb8", "lb9", "lb10", "lbPososto1",
                             "lbAxiaMer1"}) {
        EXPECT_EQ(Label(&list, name), QString()) << name;
    }

    // The tax number with quotes lists its own sheet only.
    list.selectOwner(OwnerRow(list, 3));
    ASSERT_EQ(list.sheets()->rowCount(), 1);
    EXPECT_EQ(list.sheets()->sheetAt(0).entypoDescr, QStringLiteral("άλλο διαμέρισμα"));
    EXPECT_EQ(Label(&list, "lb8"), QStringLiteral("Ισόγειο"));
}

// Deleting the last sheet of an owner asks first, empties the grid and leaves the details as
// they were.
TEST_F(TfiEntosListByCustTest, DeletingTheLastSheetOfAnOwner) {
    populate();
    TfiEntosListByCust list;
    list.show();
    list.selectOwner(OwnerRow(list, 3));
    ASSERT_EQ(list.sheets()->rowCount(), 1);

    messages.answerNext(false);
    Click(&list, "btDelete");
    EXPECT_EQ(messages.last(), QStringLiteral("Να γίνει η διαγραφή του ακινήτου;"));
    EXPECT_EQ(list.sheets()->rowCount(), 1);
    EXPECT_EQ(storedRows(), 6);

    messages.answerNext(true);
    Click(&list, "btDelete");
    EXPECT_EQ(list.sheets()->rowCount(), 0);
    EXPECT_EQ(storedRows(), 5);
    EXPECT_EQ(Label(&list, "lb8"), QStringLiteral("Ισόγειο"));
    EXPECT_EQ(Label(&list, "pnTitle"), QStringLiteral("Κατοικία - Διαμέρισμα"));

    // With no sheet row, delete does nothing.
    messages.clear();
    Click(&list, "btDelete");
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(TfiEntosListByCustTest, StatementIsWrittenAndOpenedWithTheDesktopApplication) {
    populate();
    OpenedFiles opened;
    TfiEntosListByCust list;
    list.show();
    list.selectOwner(OwnerRow(list, 1));
    Click(&list, "btExcel");
    const QString expected =
        workingFile(StatementFileName(owner1.afm, QDate::currentDate()));
    EXPECT_EQ(opened.files, QStringList{expected});
    EXPECT_TRUE(QFileInfo::exists(expected));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().toStdString();

    // Exports/ cannot be made (a file holds its name): the failure message, and no file.
    QFile::remove(expected);
    QDir(workingFile(QStringLiteral("Exports"))).removeRecursively();
    QFile blocker(workingFile(QStringLiteral("Exports")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    opened.files.clear();
    Click(&list, "btExcel");
    EXPECT_EQ(messages.messages(), QStringList{StatementFailureText()});
    EXPECT_TRUE(opened.files.isEmpty());
}

TEST_F(TfiEntosListByCustTest, TileWithoutOwnerRegisterSaysSo) {
    OpenPropertiesByOwner(nullptr);
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("Δεν υπάρχουν καταχωρημένα ακίνητα για κάποιον Ιδιοκτήτη")});
}

// The tile's list returns the chosen sheet, which opens in a window of its type; closing the
// list without a choice opens nothing.
TEST_F(TfiEntosListByCustTest, TileOpensTheChosenSheet) {
    populate();
    bool opened = false;
    WhenShown<TfiEntosListByCust>([&](TfiEntosListByCust* list) {
        list->selectOwner(OwnerRow(*list, 1));
        list->selectSheet(0);
        WhenShown<sheets::TfiEntos1>([&](sheets::TfiEntos1* window) {
            EXPECT_EQ(Find<QLineEdit>(window, "edEntypoDescr")->text(),
                      QStringLiteral("Διαμέρισμα Κηφισιάς"));
            opened = true;
            Click(window, "btClose");
        });
        Click(list, "btSelect");
    });
    OpenPropertiesByOwner(nullptr);
    EXPECT_TRUE(opened);

    WhenShown<TfiEntosListByCust>([&](TfiEntosListByCust* list) {
        list->selectOwner(OwnerRow(*list, 1));
        Click(list, "btClose");
    });
    OpenPropertiesByOwner(nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace korvel::lists::test


namespace korvel::lists::test {
namespace {

// Pictures of both lists for a person to look at, written into the folder that
// KORVEL_GRAB_FOLDER names.
TEST_F(TfiEntosListByCustTest, ListPicturesForReview) {
    const QByteArray folder = qgetenv("KORVEL_GRAB_FOLDER");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    populate();
    {
        TfiEntosListByCust list;
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.selectOwner(OwnerRow(list, 1));
        list.selectSheet(1);
        EXPECT_TRUE(list.grab().save(QString::fromLocal8Bit(folder) +
                                     QStringLiteral("/TfiEntosListByCust.png")));
    }
    SavedSheetListModel model;
    ASSERT_TRUE(model.open());
    TfiEntosList list(&model);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.searchNearest(QStringLiteral("Θέση"));
    EXPECT_TRUE(list.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/TfiEntosList.png")));
}

}  // namespace
}  // namespace korvel::lists::test

#include "test_TfiEntosListByCust.moc"
