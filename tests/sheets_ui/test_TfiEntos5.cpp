/*
 * Walks the parking-space worksheet TfiEntos5, which has four steps and no thick-walls question.
 * Unlike the storage sheet, coefficient 1 is read from a table by position and ΣΕ band rather than
 * computed from ΣΕ. The table test sets a new ΣΕ and a new calculation date for every case so each
 * one is taken up. The tile test stores the sheet, reopens it and compares fields and result
 * labels.
 */
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "common/widgets/EditFields.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos5.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace korvel::sheets::test {
namespace {

// Empty subclass giving these tests SheetWindowFixture's helpers under their own suite name.
class TfiEntos5Test : public SheetWindowFixture {};

// A parking space on block 17 (zone Α, Τ.Ζ. 1.500, ΣΕ 1,50, the main street ΓΚΥΖΗ as its only
// frontage), in a closed basement, 12 m², permit of 15/03/2010, calculated on 01/06/2017.
//  Objective value: 1.500 × 0,25 (closed basement, ΣΕ above 1 up to 2) × 1,00 (finished) × 12 m²
//  × 0,95 (5 years) = 4.275,00.
//  ENFIA of 2017 on the 2016 column: building tax 12 m² × 3,70 (Τ.Ζ. up to 1.500) × 1,20 (7
//  years since the permit) × 0,98 (basement) × 0,1 = 5,22144, shown 5,22; taxable value 12 m² ×
//  1.500 × 0,25 (basement, ΣΕ up to 2) × 0,95 (5 years) = 4.275,00.
const QString kObjectiveValue = QStringLiteral("4.275,00 €");
// Objective and taxable values agree because both apply 0,25 and 0,95 to 12 m² at Τ.Ζ. 1.500.
const QString kTaxableValue = QStringLiteral("4.275,00 €");
const QString kMainTax = QStringLiteral("5,22 €");

TEST_F(TfiEntos5Test, FromTheTileToAStoredRowAndBack) {
    const int ownerCode = StoreOwner();
    TfiAAMain main;
    main.setTileAction(TfiAAMain::Tile::Entos5, [&main] { OpenNewSheet(5, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    int firstNumber = 0;
    bool walked = false;
    WhenShown<TfiEntos5>([&](TfiEntos5* window) {
        ASSERT_TRUE(ActivateWindow(window));
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Θέσης Στάθμευσης"));
        EXPECT_EQ(window->stepCount(), 4);
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));

        PickOwnerAndDescribe(window, QStringLiteral("Θέση Γκύζη"));
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);

        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        EXPECT_EQ(Text(window, "edSE"), QStringLiteral("1,50"));

        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        // No thick walls on a parking space: no coefficient 3 and no box for it.
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("cbBigWalls")), nullptr);
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("pnSynt3")), nullptr);
        Tick(window, "rgThesi1");
        // ΣΕ 1,50 falls in the band above 1 up to 2, where a closed basement is 0,25.
        EXPECT_EQ(Text(window, "edSynt1"), QStringLiteral("0,25"));
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("12"));
        EXPECT_EQ(Text(window, "edSynt2"), QStringLiteral("12,00"));
        TypeInto(Find<QLineEdit>(window, "edAdeiaDate"), QStringLiteral("15032010"));
        EXPECT_EQ(Text(window, "edSynt4"), QStringLiteral("0,95"));

        // This Next leaves step 3 for step 4, the last.
        Click(window, "btNext");
        EXPECT_TRUE(Shown(window, "pnSynt7"));
        EXPECT_EQ(Text(window, "edSynt7"), QStringLiteral("1,00"));
        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), kObjectiveValue);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), kTaxableValue);
        EXPECT_EQ(Label(window, "lbKyriosForos"), kMainTax);

        firstNumber = SaveTwiceAndSaveAs(window, QStringLiteral("Θέση Γκύζη Β"));
        walked = true;
        Click(window, "btClose");
    });
    Click(&main, "lbEntos5");
    ASSERT_TRUE(walked);

    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    EXPECT_EQ(TheSheetRecord().entType, 5);
    const std::unique_ptr<SheetWindow> reopened = CreateSheetWindow(5, nullptr);
    ASSERT_NE(qobject_cast<TfiEntos5*>(reopened.get()), nullptr);
    reopened->ShowStoredSheet();
    reopened->show();
    QWidget* const shown = reopened.get();
    EXPECT_EQ(Find<ui::TEditInt>(shown, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Text(shown, "edEntypoDescr"), QStringLiteral("Θέση Γκύζη"));
    // The reopened window is checked on step 3, where every answer typed above lives.
    reopened->StepTo(3);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgThesi1")->isChecked());
    EXPECT_EQ(Text(shown, "edEpifaneia"), QStringLiteral("12,00"));
    EXPECT_EQ(Text(shown, "edAdeiaDate"), QStringLiteral("15/03/2010"));
    EXPECT_EQ(Text(shown, "edSynt1"), QStringLiteral("0,25"));
    EXPECT_EQ(Label(shown, "lbAntikeimenikiAxia"), kObjectiveValue);
    EXPECT_EQ(Label(shown, "lbForologiteaAxia"), kTaxableValue);
    EXPECT_EQ(Label(shown, "lbKyriosForos"), kMainTax);
}

// Τ.Ζ. 1.000 and ΣΕ 1,000, closed basement, 12 m², nothing else: 1.000 × 0,20 × 1,00 (finished)
// × 12 = 2.400,00. The position coefficient comes from the table, not multiplied by ΣΕ.
TEST_F(TfiEntos5Test, WorkedExampleAndPositionsThroughTheWindow) {
    TfiEntos5 window;
    window.show();
    // Each new ΣΕ is taken up by a new calculation date, a day later than the last.
    int day = 1;
    // Sets the row and types a date one day later than the last, because the window takes up a new
    // row only when the date changes.
    const auto dateWithSe = [&window, &day](const QString& se) {
        SetCoefficientHistory(&window, {QStringLiteral("Α"), QStringLiteral("1.000"), se, QString(),
                                        QString(), QString(), QString(), QString()});
        TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"),
                 QString::number(day++).rightJustified(2, u'0') + QStringLiteral("062017"));
    };
    dateWithSe(QStringLiteral("1,000"));
    window.StepTo(3);
    Tick(&window, "rgThesi1");
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,20"));
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("12"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("2.400,00 €"));

    struct Case {
        const char* se;
        const char* radio;
        const char* coefficient;
    };
    // ΣΕ 1,001, just above 1, already gives the next band's 0,35 for rgThesi2, and 3,000 and 3,5
    // fall on either side of a band edge (0,40 and 0,45). Positions 5, 4 and 3 are each checked on
    // one ΣΕ.
    const Case cases[] = {{"1,001", "rgThesi2", "0,35"}, {"3,000", "rgThesi2", "0,40"},
                          {"3,5", "rgThesi2", "0,45"},   {"5,000", "rgThesi5", "0,15"},
                          {"5,000", "rgThesi4", "0,10"}, {"2,000", "rgThesi3", "0,30"}};
    for (const Case& c : cases) {
        dateWithSe(QLatin1String(c.se));
        Tick(&window, c.radio);
        // The message names the ΣΕ and the position so a failing case can be told apart.
        EXPECT_EQ(Text(&window, "edSynt1"), QLatin1String(c.coefficient)) << c.se << " " << c.radio;
    }
}

// Writes a picture of each step into KORVEL_GRAB_FOLDER, and is skipped when that variable is
// unset or empty.
TEST_F(TfiEntos5Test, StepPicturesForReview) {
    if (qEnvironmentVariableIsEmpty("KORVEL_GRAB_FOLDER")) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos5 window;
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    LocateOnBlock17(&window);
    window.StepTo(3);
    Tick(&window, "rgThesi5");
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("12,5"));
    TypeInto(Find<QLineEdit>(&window, "edAdeiaDate"), QStringLiteral("15032005"));
    window.StepTo(4);
    ChooseFromList(&window, "cbApoperatosi", 2);
    Tick(&window, "rgKataskevi2");
    Tick(&window, "cbSinidioktisia");
    EXPECT_TRUE(GrabSteps(&window, QStringLiteral("TfiEntos5")));
}

}  // namespace
}  // namespace korvel::sheets::test
