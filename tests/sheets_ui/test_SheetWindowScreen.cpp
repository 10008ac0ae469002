// The residence window on the screen this executable was built for (1366×768 or 1600×1000): it
// keeps within the screen at every step, also after a block is chosen, with the results and the
// buttons in view; the block dialog and the information window show their texts whole.
#include "LocationWalk.h"
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "app/TfiInfoEntos.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos1.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace korvel::sheets::test {
namespace {

QString GrabFolder() { return QString::fromLocal8Bit(qgetenv("KORVEL_GRAB_FOLDER")); }

// Saves a picture of the widget when KORVEL_GRAB_FOLDER names a folder.
void Grab(QWidget* widget, const QString& name) {
    if (GrabFolder().isEmpty()) {
        return;
    }
    QApplication::processEvents();
    widget->grab().save(QDir(GrabFolder()).filePath(
        QStringLiteral("%1_%2x%3.png")
            .arg(name)
            .arg(KORVEL_TEST_SCREEN_WIDTH)
            .arg(KORVEL_TEST_SCREEN_HEIGHT)));
}

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window lies on the screen, no taller than the framework allows, with the results and the
// buttons inside it and not covered.
void ExpectInView(QWidget* window, const QString& when) {
    QApplication::processEvents();
    EXPECT_LE(window->height(), SheetWindow::kHighestWindow) << when.toStdString();
    EXPECT_TRUE(Available().contains(window->frameGeometry()))
        << when.toStdString() << " window " << window->frameGeometry().x() << ","
        << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x"
        << window->frameGeometry().height();
    for (const char* name : {"btPrevious", "btNext", "btClose", "btSave", "btSaveAs", "btPDF",
                             "lbAntikeimenikiAxia", "lbForologiteaAxia", "lbKyriosForos",
                             "edAxiesCalcDate"}) {
        QWidget* part = Find<QWidget>(window, name);
        const QRect inWindow(part->mapTo(window, QPoint(0, 0)), part->size());
        EXPECT_TRUE(part->isVisible()) << when.toStdString() << " " << name;
        EXPECT_TRUE(window->rect().contains(inWindow)) << when.toStdString() << " " << name;
        EXPECT_EQ(part->visibleRegion().boundingRect().size(), part->size())
            << when.toStdString() << " " << name;
    }
}

class SheetWindowScreenTest : public SheetWindowFixture {};

TEST_F(SheetWindowScreenTest, TheResidenceWindowKeepsItsButtonsInView) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(),
              QSize(KORVEL_TEST_SCREEN_WIDTH, KORVEL_TEST_SCREEN_HEIGHT));
    TfiAAMain main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const std::unique_ptr<SheetWindow> window = CreateSheetWindow(1, &main);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(ActivateWindow(window.get()));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Κατοικίας - Διαμερίσματος"));
    TypeInto(Find<QLineEdit>(window.get(), "edAxiesCalcDate"), QStringLiteral("01062017"));
    for (int step = 1; step <= window->stepCount(); ++step) {
        window->StepTo(step);
        ExpectInView(window.get(), QStringLiteral("new sheet, step %1").arg(step));
    }

    // A block with long street names, looked at in the block dialog before it closes.
    WalkToBlock(window.get(), QStringLiteral("ΛΕ"), 0, [](QWidget* dialog) {
        EXPECT_TRUE(Available().contains(dialog->frameGeometry()));
        auto* grid = Find<QTableView>(dialog, "grSqr");
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (!grid->isColumnHidden(column)) {
                EXPECT_GE(grid->columnWidth(column),
                          static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column))
                    << "street column " << column << " cuts its names";
            }
        }
        Grab(dialog, QStringLiteral("TfiSqr"));
    });
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edOdos1")->text(),
              QStringLiteral("ΛΕΩΦΟΡΟΣ ΕΛΕΥΘΕΡΙΟΥ ΒΕΝΙΖΕΛΟΥ"));
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edOTCode")->text(), QStringLiteral("21"));
    EXPECT_TRUE(Find<QLineEdit>(window.get(), "edOTCode")->isVisible());
    // Long names read from their start.
    EXPECT_EQ(Find<QLineEdit>(window.get(), "edPerEnotita")->cursorPosition(), 0);
    for (int step = 1; step <= window->stepCount(); ++step) {
        window->StepTo(step);
        ExpectInView(window.get(), QStringLiteral("block chosen, step %1").arg(step));
        Grab(window.get(), QStringLiteral("TfiEntos1_step%1").arg(step));
    }
}

// Every page caption of the information window is shown whole, the fifth one too.
TEST_F(SheetWindowScreenTest, TheInformationWindowShowsEveryTabWhole) {
    TfiInfoEntos information;
    information.showPage(4);
    information.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&information));
    auto* tabs = Find<QTabWidget>(&information, "pgInfo")->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << "tab " << tab;
        EXPECT_GT(tabs->tabRect(tab).width(),
                  tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
            << "tab " << tab;
    }
    EXPECT_TRUE(Available().contains(information.frameGeometry()));
    Grab(&information, QStringLiteral("TfiInfoEntos"));
}

}  // namespace
}  // namespace korvel::sheets::test
