/*
 * Drives a sheet window's location step through its three pick dialogs, as a user would. Each
 * dialog's actions are registered with WhenShown before the click on the window button that opens
 * it: area list, then street list, then block dialog. Each handler first makes its dialog the
 * active window, then types or picks and confirms with Return or the select button.
 */
#include "LocationWalk.h"

#include "SheetWindowFixture.h"
#include "refdata/ui/TfiDimoiList.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSqr.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel::sheets::test {

void WalkToBlock(QWidget* window, const QString& streetStart, int blockRow,
                 const std::function<void(QWidget* dialog)>& inBlockDialog) {
    QTest::mouseClick(Find<QWidget>(window, "imgStep2"), Qt::LeftButton);
    WhenShown<refdata::TfiDimoiList>([](refdata::TfiDimoiList* list) {
        EXPECT_TRUE(ActivateWindow(list));
        auto* search = Find<QLineEdit>(list, "edSearchStr");
        TypeText(search, QStringLiteral("ΑΘΗΝ"));
        QTest::keyClick(search, Qt::Key_Return);
    });
    QTest::mouseClick(Find<QWidget>(window, "btGetDimos"), Qt::LeftButton);
    WhenShown<refdata::TfiDromList>([streetStart](refdata::TfiDromList* list) {
        EXPECT_TRUE(ActivateWindow(list));
        auto* grid = Find<QTableView>(list, "grDromoi");
        TypeText(grid, streetStart);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    QTest::mouseClick(Find<QWidget>(window, "btGetMainOdo"), Qt::LeftButton);
    WhenShown<refdata::TfiSqr>([blockRow, inBlockDialog](refdata::TfiSqr* dialog) {
        EXPECT_TRUE(ActivateWindow(dialog));
        auto* grid = Find<QTableView>(dialog, "grSqr");
        // Column 1 of the chosen row is made current. Events are then processed so the dialog has
        // reacted to the choice before inBlockDialog runs and the select button is clicked.
        grid->setCurrentIndex(grid->model()->index(blockRow, 1));
        QApplication::processEvents();
        if (inBlockDialog) {
            inBlockDialog(dialog);
        }
        QTest::mouseClick(Find<QPushButton>(dialog, "btSelectSynts"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QWidget>(window, "btGetOT"), Qt::LeftButton);
}

}  // namespace korvel::sheets::test
