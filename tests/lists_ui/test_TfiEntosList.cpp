/*
 * Tests the saved-sheet list window: opening it from a worksheet's find button and through
 * OpenSavedSheetList, quick search, the detail panels, choosing a sheet and deleting with
 * confirmation. The list is modal, so each test registers a WhenShown callback to drive it before
 * the call that opens it. Messages go to a recording sink, which captures the texts and gives the
 * next yes/no answer. OpenSavedSheetList returns true only when a sheet was chosen; it returns
 * false when the list is closed or the store has nothing of the requested type.
 */
#include "ListsFixture.h"
#include "ListsUiSupport.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "lists/SavedSheetListModel.h"
#include "lists/ui/SavedSheetServices.h"
#include "lists/ui/TfiEntosList.h"
#include "sheets/ui/SheetWindow.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace korvel::lists::test {
namespace {

// The message expected whenever there is nothing to list, for an absent store or one with no
// sheets of the type asked for.
const QString kEmptyStore = QStringLiteral("Το αρχείο δεν περιέχει καμία εγγραφη");

class TfiEntosListTest : public ListsFixture {
protected:
    void SetUp() override {
        ListsFixture::SetUp();
        // Installs the finder that a worksheet's find button uses, so that it opens the list;
        // TearDown clears it again with nullptr.
        InstallSavedSheetFinder();
    }
    void TearDown() override { sheets::SheetWindow::SetSavedSheetFinder(nullptr); }

    // An empty string stands for "no current row", which lets tests compare descriptions directly.
    static QString CurrentDescription(TfiEntosList* list) {
        const int row = list->currentRow();
        return row < 0 ? QString() : list->model()->descriptionAt(row);
    }

    // Captures every message shown, and answers each confirmation with the value set by
    // answerNext.
    ui::RecordingMessageSink messages;
};

TEST_F(TfiEntosListTest, AnAbsentOrEmptyStoreOpensNoList) {
    // No populate() here, so the store is absent and no list is shown.
    EXPECT_FALSE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr));
    EXPECT_EQ(messages.messages(), QStringList{kEmptyStore});

    // A store of other types only is empty for the find button of a residence.
    saveSheet(4, QStringLiteral("Αποθήκη"), owner1, {{"rgThesi1", true}});
    messages.clear();
    // Type 1 filters out the lone storage sheet, so the list would be empty and it does not open.
    EXPECT_FALSE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr, 1));
    EXPECT_EQ(messages.messages(), QStringList{kEmptyStore});
}

// The find button of a residence lists the residences only; the quick search finds one, the
// panels show it, and choosing it loads it into the same window.
TEST_F(TfiEntosListTest, FindButtonLoadsTheChosenSheetIntoTheOpenWindow) {
    populate();
    const std::unique_ptr<sheets::SheetWindow> window = sheets::CreateSheetWindow(1, nullptr);
    ASSERT_NE(window, nullptr);
    window->show();
    auto* find = Find<QPushButton>(window.get(), "btFindEntypo");
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isEnabled());

    bool listed = false;
    int chosenNumber = 0;
    // Runs once the modal list appears; the click on btFindEntypo below blocks until this callback
    // closes the list.
    WhenShown<TfiEntosList>([&](TfiEntosList* list) {
        EXPECT_EQ(list->windowTitle(),
                  QStringLiteral("Κατάλογος Δηλώσεων Υπολογισμού Αντικειενικών Αξιών"));
        EXPECT_EQ(list->model()->rowCount(), 2);
        // The first sorted row is current when the list opens, and its panels are already filled.
        EXPECT_EQ(CurrentDescription(list), QStringLiteral("άλλο διαμέρισμα"));
        EXPECT_EQ(Label(list, "lb8"), QStringLiteral("Ισόγειο"));

        auto* search = Find<QLineEdit>(list, "edFastEdit");
        search->setFocus();
        // Typed letters jump to the nearest description and refresh every panel for that sheet.
        TypeText(search, QStringLiteral("δια"));
        EXPECT_EQ(CurrentDescription(list), QStringLiteral("Διαμέρισμα Κηφισιάς"));
        EXPECT_EQ(Label(list, "pnTitle"), QStringLiteral("Κατοικία - Διαμέρισμα"));
        EXPECT_EQ(Label(list, "lbYpoxreos1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"));
        EXPECT_EQ(Label(list, "lb3"), QStringLiteral("ΚΗΦΙΣΙΑΣ"));
        EXPECT_EQ(Label(list, "lb6"), QStringLiteral("ΤΑΤΟΪΟΥ 12Α"));
        EXPECT_EQ(Label(list, "lb7"), QStringLiteral("85,50"));
        EXPECT_EQ(Label(list, "lb8"), QStringLiteral("Υπόγειο"));
        EXPECT_EQ(Label(list, "lb9"), QStringLiteral("Διατηρητέο"));
        EXPECT_EQ(Label(list, "lbPososto1"), QStringLiteral("50%"));
        EXPECT_FALSE(Label(list, "lb10").isEmpty());
        // Keeps the chosen sheet's number so the worksheet's edFyaaCode can be checked against it.
        chosenNumber = list->model()->aaAt(list->currentRow());
        listed = true;
        Click(list, "btSelect");
    });
    Click(window.get(), "btFindEntypo");
    ASSERT_TRUE(listed);
    // Choosing closes the list, so it is no longer the active modal widget.
    EXPECT_EQ(qobject_cast<TfiEntosList*>(QApplication::activeModalWidget()), nullptr);
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edEntypoDescr")->text(),
              QStringLiteral("Διαμέρισμα Κηφισιάς"));
    EXPECT_EQ(Find<ui::TEditInt>(window.get(), "edFyaaCode")->Value(), chosenNumber);
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edBigName1")->text(), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    // No second worksheet window was opened.
    int sheetWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        sheetWindows += qobject_cast<sheets::SheetWindow*>(widget) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(sheetWindows, 1);
}

TEST_F(TfiEntosListTest, ClosingWithoutChoiceLoadsNothing) {
    populate();
    const std::unique_ptr<sheets::SheetWindow> window = sheets::CreateSheetWindow(1, nullptr);
    window->show();
    WhenShown<TfiEntosList>([](TfiEntosList* list) { Click(list, "btClose"); });
    Click(window.get(), "btFindEntypo");
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edEntypoDescr")->text(), QString());
    // Closing the list without a choice leaves the worksheet's description and number unset.
    EXPECT_EQ(Find<ui::TEditInt>(window.get(), "edFyaaCode")->Value(), 0);
}

// In the new-window mode the chosen sheet opens in a new window of its type.
TEST_F(TfiEntosListTest, ChosenSheetOpensInANewWindowOfItsType) {
    populate();
    bool opened = false;
    WhenShown<TfiEntosList>([&](TfiEntosList* list) {
        // With no type given, all six sheets are listed.
        EXPECT_EQ(list->model()->rowCount(), 6);
        list->searchNearest(QStringLiteral("άλλο"));
        // Registered before the double-click, because the chosen sheet opens in its own worksheet
        // window of type 1.
        WhenShown<sheets::TfiEntos1>([&](sheets::TfiEntos1* window) {
            EXPECT_EQ(Find<QLineEdit>(window, "edEntypoDescr")->text(),
                      QStringLiteral("άλλο διαμέρισμα"));
            EXPECT_EQ(Find<QLineEdit>(window, "edAFM1")->text(), owner3.afm);
            opened = true;
            Click(window, "btClose");
        });
        const QModelIndex current = list->grid()->currentIndex();
        // A double-click on the current grid row acts as choosing that sheet.
        Q_EMIT list->grid()->doubleClicked(current);
    });
    EXPECT_TRUE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr));
    EXPECT_TRUE(opened);
}

// Deleting asks first; on Yes the row goes and its neighbour becomes current. Deleting the only
// sheet of a type leaves an empty list, and the next opening reports the empty store.
TEST_F(TfiEntosListTest, DeleteAsksAndTheNeighbourBecomesCurrent) {
    populate();
    WhenShown<TfiEntosList>([&](TfiEntosList* list) {
        list->searchNearest(QStringLiteral("Δ"));
        ASSERT_EQ(CurrentDescription(list), QStringLiteral("Διαμέρισμα Κηφισιάς"));
        // A No answer keeps the row, so the count stays at six.
        messages.answerNext(false);
        Click(list, "btDelete");
        EXPECT_EQ(messages.last(), QStringLiteral("Να γίνει η διαγραφή της δήλωσης;"));
        EXPECT_EQ(list->model()->rowCount(), 6);

        messages.answerNext(true);
        Click(list, "btDelete");
        EXPECT_EQ(list->model()->rowCount(), 5);
        // The row after the deleted one in sort order becomes current, and the panels switch to
        // that sheet.
        EXPECT_EQ(CurrentDescription(list), QStringLiteral("Θέση στάθμευσης Κηφισιάς"));
        EXPECT_EQ(Label(list, "pnTitle"), QStringLiteral("Θέση στάθμευσης"));
        EXPECT_EQ(Label(list, "lb8"), QStringLiteral("Ακάλυπτο χώρο"));
        Click(list, "btClose");
    });
    // The list was closed without a choice, so the call returns false.
    EXPECT_FALSE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr));
    EXPECT_EQ(storedRows(), 5);

    WhenShown<TfiEntosList>([&](TfiEntosList* list) {
        // Only the plot has type 3, so deleting it empties the list: no current row, empty panels,
        // and btSelect disabled.
        ASSERT_EQ(list->model()->rowCount(), 1);
        messages.answerNext(true);
        Click(list, "btDelete");
        EXPECT_EQ(list->model()->rowCount(), 0);
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_EQ(Label(list, "lb7"), QString());
        EXPECT_FALSE(Find<QPushButton>(list, "btSelect")->isEnabled());
        Click(list, "btClose");
    });
    // This call shows the one-row list that the handler above empties. The next call finds no type
    // 3 sheet and reports the empty store without showing a list.
    EXPECT_FALSE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr, 3));
    messages.clear();
    EXPECT_FALSE(OpenSavedSheetList(SheetListMode::NewWindow, nullptr, 3));
    EXPECT_EQ(messages.messages(), QStringList{kEmptyStore});
}

}  // namespace
}  // namespace korvel::lists::test
