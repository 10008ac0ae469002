/*
 * Walks the storage worksheet TfiEntos4, which has four steps: opened from its tile, filled,
 * saved, reopened and checked coefficient by coefficient. The position answer on step 3 sets
 * coefficient 1, either as ΣΕ times a factor or as a fixed value. The area and permit date feed
 * coefficients 2 and 4, and the lists and ticks on step 4 set the rest. Each coefficient panel
 * stays hidden until its answer exists, and the result labels follow every change. The location
 * row is set with SetCoefficientHistory and taken up by typing a calculation date afterwards.
 */
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "common/widgets/EditFields.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos4.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace korvel::sheets::test {
namespace {

// Empty subclass giving these tests SheetWindowFixture's helpers under their own suite name.
class TfiEntos4Test : public SheetWindowFixture {};

// A storage room on block 17 (zone Α, Τ.Ζ. 1.500, ΣΕ 1,50, the main street ΓΚΥΖΗ as its only
// frontage), on the ground floor, 10 m², permit of 15/03/2010, calculated on 01/06/2017.
//  Objective value: 1.500 × 0,45 (ground floor, ΣΕ 1,50 × 0,30) × 1,00 (finished) × 10 m² × 0,95
//  (5 years) = 6.412,50.
//  ENFIA of 2017 on the 2016 column: building tax 10 m² × 3,70 (Τ.Ζ. up to 1.500) × 1,20 (7
//  years since the permit) × 1,00 (ground floor) × 0,1 = 4,44; taxable value 10 m² × 1.500 ×
//  0,45 (ground floor, ΣΕ × 0,30) × 0,95 (5 years) = 6.412,50.
const QString kObjectiveValue = QStringLiteral("6.412,50 €");
// Objective and taxable values agree here because both apply 0,45 and the 0,95 age factor to the
// same area.
const QString kTaxableValue = QStringLiteral("6.412,50 €");
const QString kMainTax = QStringLiteral("4,44 €");

// As with the plot sheet, the checks on the modal window run in the WhenShown callback while the
// click on lbEntos4 is in progress.
TEST_F(TfiEntos4Test, FromTheTileToAStoredRowAndBack) {
    const int ownerCode = StoreOwner();
    TfiAAMain main;
    main.setTileAction(TfiAAMain::Tile::Entos4, [&main] { OpenNewSheet(4, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    int firstNumber = 0;
    bool walked = false;
    WhenShown<TfiEntos4>([&](TfiEntos4* window) {
        ASSERT_TRUE(ActivateWindow(window));
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Αποθήκης"));
        EXPECT_EQ(window->stepCount(), 4);
        // The missing widget shows that no fifth step is built at all, not merely that it is
        // hidden.
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("imgStep5")), nullptr)
            << "a storage sheet has four steps";
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));

        PickOwnerAndDescribe(window, QStringLiteral("Αποθήκη Γκύζη"));
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);
        // The owner's name is filled from the pick and cannot be typed over.
        EXPECT_TRUE(Find<QLineEdit>(window, "edBigName1")->isReadOnly());

        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edOTCode"), QStringLiteral("17"));
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        // ΣΕ 1,50 is what coefficient 1 uses: for the ground floor, 1,50 × 0,30 = 0,45.
        EXPECT_EQ(Text(window, "edSE"), QStringLiteral("1,50"));

        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        // Coefficient 1 has no panel until a position is ticked.
        EXPECT_FALSE(Shown(window, "pnSynt1"));
        Tick(window, "rgThesi1");
        EXPECT_EQ(Text(window, "edSynt1"), QStringLiteral("0,45"));
        EXPECT_TRUE(Shown(window, "pnSynt1"));
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("10"));
        // Coefficient 2 is the area itself, shown with two decimals.
        EXPECT_EQ(Text(window, "edSynt2"), QStringLiteral("10,00"));
        TypeInto(Find<QLineEdit>(window, "edAdeiaDate"), QStringLiteral("15032010"));
        // Both the age and its coefficient follow from the permit date with no other input.
        EXPECT_EQ(Text(window, "edPalaiotita"), QStringLiteral("5"));
        EXPECT_EQ(Text(window, "edSynt4"), QStringLiteral("0,95"));
        // The thick-walls coefficient stays hidden while cbBigWalls is unticked.
        EXPECT_FALSE(Shown(window, "pnSynt3"));

        // PageDown inside a field moves to the next step, as Next does.
        QTest::keyClick(Find<QWidget>(window, "edEpifaneia"), Qt::Key_PageDown);
        EXPECT_EQ(window->currentStep(), 4);
        // Coefficient 7 shows 1,00 before any choice; the other step 4 panels wait for their
        // answers.
        EXPECT_TRUE(Shown(window, "pnSynt7"));
        EXPECT_EQ(Text(window, "edSynt7"), QStringLiteral("1,00"));
        for (const char* hidden : {"pnSynt5", "pnSynt6", "pnSynt8", "pnSynt9", "pnSynt10"}) {
            EXPECT_FALSE(Shown(window, hidden)) << hidden;
        }
        // Next on the last step keeps the window there.
        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 4) << "step 4 is the last";

        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), kObjectiveValue);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), kTaxableValue);
        EXPECT_EQ(Label(window, "lbKyriosForos"), kMainTax);

        firstNumber = SaveTwiceAndSaveAs(window, QStringLiteral("Αποθήκη Γκύζη Β"));
        walked = true;
        Click(window, "btClose");
    });
    Click(&main, "lbEntos4");
    ASSERT_TRUE(walked);
    // Closing the sheet leaves no modal window behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    EXPECT_EQ(TheSheetRecord().entType, 4);
    // The stored first result is the objective value as displayed text, euro sign included.
    EXPECT_EQ(TheSheetRecord().details.result(0), kObjectiveValue);
    const std::unique_ptr<SheetWindow> reopened = CreateSheetWindow(4, nullptr);
    ASSERT_NE(qobject_cast<TfiEntos4*>(reopened.get()), nullptr);
    reopened->ShowStoredSheet();
    reopened->show();
    QWidget* const shown = reopened.get();
    EXPECT_EQ(Find<ui::TEditInt>(shown, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Text(shown, "edEntypoDescr"), QStringLiteral("Αποθήκη Γκύζη"));
    // The owner's name comes back from the stored row even though it was never typed.
    EXPECT_EQ(Text(shown, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    // The stored date comes back with slashes, though it was typed as bare digits.
    EXPECT_EQ(Text(shown, "edAxiesCalcDate"), QStringLiteral("01/06/2017"));
    reopened->StepTo(2);
    // The location's coefficient group is shown again on step 2.
    EXPECT_TRUE(Shown(shown, "gbSyntAPAA"));
    EXPECT_EQ(Text(shown, "edOTCode"), QStringLiteral("17"));
    reopened->StepTo(3);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgThesi1")->isChecked());
    EXPECT_EQ(Text(shown, "edSynt1"), QStringLiteral("0,45"));
    EXPECT_EQ(Text(shown, "edEpifaneia"), QStringLiteral("10,00"));
    EXPECT_EQ(Text(shown, "edAdeiaDate"), QStringLiteral("15/03/2010"));
    EXPECT_EQ(Text(shown, "edSynt4"), QStringLiteral("0,95"));
    reopened->StepTo(4);
    EXPECT_TRUE(Shown(shown, "pnSynt7"));
    EXPECT_EQ(Label(shown, "lbAntikeimenikiAxia"), kObjectiveValue);
    EXPECT_EQ(Label(shown, "lbForologiteaAxia"), kTaxableValue);
    EXPECT_EQ(Label(shown, "lbKyriosForos"), kMainTax);
}

// Τ.Ζ. 1.000 and ΣΕ 1,000, ground floor, 10 m², nothing else: 1.000 × 0,30 × 1,00 (finished) ×
// 10 = 3.000,00; a repair cost of 300 gives 1 − 300 / 3.000 = 0,90 and 2.700,00.
TEST_F(TfiEntos4Test, WorkedExampleAndRepairThroughTheWindow) {
    // Only the zone, Τ.Ζ. and ΣΕ are given; the plot values are left empty.
    TfiEntos4 window;
    window.show();
    SetCoefficientHistory(
        &window, {QStringLiteral("Α"), QStringLiteral("1.000"), QStringLiteral("1,000"), QString(),
                  QString(), QString(), QString(), QString()});
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    window.StepTo(3);
    Tick(&window, "rgThesi1");
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,30"));
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("10"));
    // No permit date is typed, so no age factor applies: 1.000 × 0,30 × 10 = 3.000,00.
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("3.000,00 €"));

    window.StepTo(4);
    // A repair cost gives coefficient 6 = 1 − cost ÷ value before it: 1 − 300 ÷ 3.000 = 0,90.
    TypeInto(Find<QLineEdit>(&window, "edDapani"), QStringLiteral("300"));
    EXPECT_TRUE(Shown(&window, "pnSynt6"));
    EXPECT_EQ(Text(&window, "edSynt6"), QStringLiteral("0,90"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("2.700,00 €"));
    // Clearing the cost hides coefficient 6 and restores the value without it.
    TypeInto(Find<QLineEdit>(&window, "edDapani"), QString());
    EXPECT_FALSE(Shown(&window, "pnSynt6"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("3.000,00 €"));
}

// Every answer of the storage sheet reaches its coefficient: the window's wiring, one answer at a
// time, on Τ.Ζ. 1.000 and ΣΕ 2,000.
TEST_F(TfiEntos4Test, EachAnswerSetsItsCoefficient) {
    TfiEntos4 window;
    window.show();
    SetCoefficientHistory(
        &window, {QStringLiteral("Α"), QStringLiteral("1.000"), QStringLiteral("2,000"), QString(),
                  QString(), QString(), QString(), QString()});
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    window.StepTo(3);
    // From inside the building 0,15 whatever the ΣΕ; from the street ΣΕ × 0,25.
    Tick(&window, "rgThesi5");
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,15"));
    Tick(&window, "rgThesi2");
    // On ΣΕ 2,000 the street position gives 2,000 × 0,25 = 0,50.
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,50"));
    // The positions form one radio group, so ticking one clears the other.
    EXPECT_FALSE(Find<QRadioButton>(&window, "rgThesi5")->isChecked());
    // cbBigWalls toggles: the first tick shows 0,90, and the second hides the panel again.
    Tick(&window, "cbBigWalls");
    EXPECT_TRUE(Shown(&window, "pnSynt3"));
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("0,90"));
    Tick(&window, "cbBigWalls");
    EXPECT_FALSE(Shown(&window, "pnSynt3"));

    window.StepTo(4);
    // Each row names a list, a position in it, the coefficient field it drives and the value
    // expected there.
    struct Choice {
        const char* list;
        int position;
        const char* coefficient;
        const char* value;
    };
    const Choice choices[] = {{"cbEidikes", 1, "edSynt5", "0,80"},
                              {"cbEidikes", 2, "edSynt5", "0,75"},
                              {"cbApoperatosi", 1, "edSynt7", "0,80"},
                              {"cbApoperatosi", 2, "edSynt7", "0,85"},
                              {"cbApoperatosi", 3, "edSynt7", "0,90"}};
    for (const Choice& choice : choices) {
        ChooseFromList(&window, choice.list, choice.position);
        EXPECT_EQ(Text(&window, choice.coefficient), QLatin1String(choice.value))
            << choice.list << " " << choice.position;
    }
    // Four entries: position 0 for none and the three checked above.
    EXPECT_EQ(Find<QComboBox>(&window, "cbApoperatosi")->count(), 4);
    // Each pair is a tick and the coefficient field it sets, checked against the values in the
    // same order.
    const std::pair<const char*, const char*> boxes[] = {
        {"rgKataskevi3", "edSynt8"}, {"cbLamarina", "edSynt9"}, {"cbSinidioktisia", "edSynt10"}};
    const char* const values[] = {"0,70", "0,80", "0,90"};
    for (std::size_t n = 0; n < 3; ++n) {
        Tick(&window, boxes[n].first);
        EXPECT_EQ(Text(&window, boxes[n].second), QLatin1String(values[n])) << boxes[n].first;
    }
}

// Pictures of every step of a filled worksheet, for looking at the layout; written when
// KORVEL_GRAB_FOLDER names a folder.
TEST_F(TfiEntos4Test, StepPicturesForReview) {
    if (qEnvironmentVariableIsEmpty("KORVEL_GRAB_FOLDER")) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos4 window;
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    LocateOnBlock17(&window);
    window.StepTo(3);
    Tick(&window, "rgThesi2");
    // The area accepts a decimal comma.
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("12,5"));
    Tick(&window, "cbBigWalls");
    TypeInto(Find<QLineEdit>(&window, "edAdeiaDate"), QStringLiteral("15032005"));
    window.StepTo(4);
    ChooseFromList(&window, "cbEidikes", 1);
    Tick(&window, "rgKataskevi1");
    // GrabSteps reports whether the pictures were written.
    EXPECT_TRUE(GrabSteps(&window, QStringLiteral("TfiEntos4")));
}

}  // namespace
}  // namespace korvel::sheets::test
