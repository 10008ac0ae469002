/*
 * Walks the five-step TfiEntos2 worksheet along the same path as the type-1 tests: from the tile
 * to stored rows and back. PickOwnerAndDescribe and SaveTwiceAndSaveAs from the fixture stand in
 * for the shared steps. The checks are on what differs here: the floor decides the ceiling group
 * and entrance box, and the area is reduced by frontage length and mezzanine. Choosing road answer
 * 5 also withdraws the extra frontage. The second test sets a fixed coefficient history with
 * SetCoefficientHistory, so floor and road coefficients can be read without locating a block, and
 * the picture test runs only when a folder is named.
 */
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "common/widgets/EditFields.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace korvel::sheets::test {
namespace {

class TfiEntos2Test : public SheetWindowFixture {};

// A shop on block 17 (zone Α, Τ.Ζ. 1.500, ΣΕ 1,50, the main street ΓΚΥΖΗ as its only frontage),
// on one road, on the ground floor, 80 m² with 5 m of frontage and a mezzanine of 20 m², permit
// of 15/03/2010, calculated on 01/06/2017.
//  Area used: the depth limit is 2 × 5² = 50, so 50 + (80 − 50) / 2 = 65, plus 0,3 × 20 = 71.
//  Objective value: 1.500 × 1,00 (one road) × 1,50 (ground floor: ΣΕ) × 71 m² × 1,00 (area
//  coefficient, 50 to 100 m²) × 0,95 (5 years on the ground floor) × 1,00 (finished)
//  = 151.762,50.
//  ENFIA of 2017 on the 2016 column: building tax 80 m² × 3,70 × 1,20 (7 years since the permit)
//  × 1,00 (ground floor) × 1,01 (one frontage) = 358,752 plus the mezzanine as auxiliary space
//  20 m² × 3,70 × 1,20 × 1,00 × 0,1 = 8,88, together 367,63; taxable value on the weighted area
//  80 + 20 × 0,2 = 84 m²: 84 × 1.500 × 1,00 (one frontage) × 1,50 (ground floor with a frontage:
//  ΣΕ) × 1,00 (area coefficient) × 0,95 (5 years on the ground floor) = 179.550,00.
const QString kObjectiveValue = QStringLiteral("151.762,50 €");
// Higher than the objective value because this side uses the weighted area of 84 m² against 71 m²,
// with the other factors equal.
const QString kTaxableValue = QStringLiteral("179.550,00 €");
// Shown rounded to two decimals: 358,752 + 8,88 = 367,632 appears as 367,63.
const QString kMainTax = QStringLiteral("367,63 €");

TEST_F(TfiEntos2Test, FromTheTileToAStoredRowAndBack) {
    const int ownerCode = StoreOwner();
    TfiAAMain main;
    // As for type 1, the tile opens a new type-2 sheet with the main window as parent.
    main.setTileAction(TfiAAMain::Tile::Entos2, [&main] { OpenNewSheet(2, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    int firstNumber = 0;
    bool walked = false;
    WhenShown<TfiEntos2>([&](TfiEntos2* window) {
        ASSERT_TRUE(ActivateWindow(window));
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Επαγγελματικής Στέγης"));
        EXPECT_EQ(window->stepCount(), 5);
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));

        // The owner search and description go through the helper; the owner code must then match
        // the one stored above.
        PickOwnerAndDescribe(window, QStringLiteral("Κατάστημα Γκύζη"));
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);

        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        EXPECT_EQ(Text(window, "edSE"), QStringLiteral("1,50"));

        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        Tick(window, "rgProsopsi1");
        EXPECT_EQ(Text(window, "edSynt1"), QStringLiteral("1,00"));
        // Road answer 1 shows pnProsopsi7, and with no floor typed neither the ceiling group nor
        // the entrance box shows yet.
        EXPECT_TRUE(Shown(window, "pnProsopsi7"));
        EXPECT_FALSE(Shown(window, "gbOrofi"));
        EXPECT_FALSE(Shown(window, "pnEisodos"));
        // Floor 0 takes the block's ΣΕ as coefficient 3, 1,50 here, and shows only the entrance
        // box.
        TypeInto(Find<QLineEdit>(window, "edOrofos"), QStringLiteral("0"));
        EXPECT_EQ(Text(window, "edSynt3"), QStringLiteral("1,50"));
        EXPECT_FALSE(Shown(window, "gbOrofi"));
        EXPECT_TRUE(Shown(window, "pnEisodos"));

        Click(window, "btNext");
        // edSynt5 follows each of the three inputs: 80 alone stays 80,00; a 5 m frontage limits
        // full depth to 2 × 5² = 50, giving 50 + 30 / 2 = 65,00; a 20 m² mezzanine adds 0,3 × 20 =
        // 6, giving 71,00.
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("80"));
        EXPECT_EQ(Text(window, "edSynt5"), QStringLiteral("80,00"));
        TypeInto(Find<QLineEdit>(window, "edMikosPros"), QStringLiteral("5"));
        EXPECT_EQ(Text(window, "edSynt5"), QStringLiteral("65,00"));
        TypeInto(Find<QLineEdit>(window, "edPatari"), QStringLiteral("20"));
        EXPECT_EQ(Text(window, "edSynt5"), QStringLiteral("71,00"));
        EXPECT_EQ(Text(window, "edSynt7"), QStringLiteral("1,00"));
        TypeInto(Find<QLineEdit>(window, "edAdeiaDate"), QStringLiteral("15032010"));
        EXPECT_EQ(Text(window, "edPalaiotita"), QStringLiteral("5"));
        // On the ground floor the same permit gives 0,95, where the flat got 0,90.
        EXPECT_EQ(Text(window, "edSynt8"), QStringLiteral("0,95"));

        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), kObjectiveValue);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), kTaxableValue);
        EXPECT_EQ(Label(window, "lbKyriosForos"), kMainTax);

        // Its result is taken as the first row's number and read back below.
        firstNumber = SaveTwiceAndSaveAs(window, QStringLiteral("Κατάστημα Γκύζη Β"));
        walked = true;
        Click(window, "btClose");
    });
    Click(&main, "lbEntos2");
    ASSERT_TRUE(walked);

    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    // The stored row keeps its type, 2, and the factory is then asked for that type's window.
    EXPECT_EQ(TheSheetRecord().entType, 2);
    const std::unique_ptr<SheetWindow> reopened = CreateSheetWindow(2, nullptr);
    // qobject_cast confirms the factory built the TfiEntos2 window itself, not just some
    // SheetWindow.
    ASSERT_NE(qobject_cast<TfiEntos2*>(reopened.get()), nullptr);
    reopened->ShowStoredSheet();
    reopened->show();
    QWidget* const shown = reopened.get();
    EXPECT_EQ(Find<ui::TEditInt>(shown, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Text(shown, "edEntypoDescr"), QStringLiteral("Κατάστημα Γκύζη"));
    EXPECT_EQ(Text(shown, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    reopened->StepTo(3);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgProsopsi1")->isChecked());
    EXPECT_EQ(Text(shown, "edOrofos"), QStringLiteral("0"));
    EXPECT_TRUE(Shown(shown, "pnEisodos"));
    EXPECT_EQ(Text(shown, "edSynt3"), QStringLiteral("1,50"));
    reopened->StepTo(4);
    EXPECT_EQ(Text(shown, "edEpifaneia"), QStringLiteral("80,00"));
    // Lengths and areas reopen with two decimals, as typed whole numbers show in the fields.
    EXPECT_EQ(Text(shown, "edMikosPros"), QStringLiteral("5,00"));
    EXPECT_EQ(Text(shown, "edPatari"), QStringLiteral("20,00"));
    EXPECT_EQ(Text(shown, "edSynt5"), QStringLiteral("71,00"));
    EXPECT_EQ(Label(shown, "lbAntikeimenikiAxia"), kObjectiveValue);
    EXPECT_EQ(Label(shown, "lbForologiteaAxia"), kTaxableValue);
    EXPECT_EQ(Label(shown, "lbKyriosForos"), kMainTax);
}

// The floor decides the ceiling group and the entrance box: a basement asks both, the ground
// floor only the entrance, an upper floor neither and clears what they held.
TEST_F(TfiEntos2Test, FloorShowsTheCeilingGroupAndTheEntranceBox) {
    TfiEntos2 window;
    window.show();
    // The third entry, 2,000, is what floor 0 later shows as coefficient 3, 2,00.
    SetCoefficientHistory(
        &window, {QStringLiteral("Α"), QStringLiteral("1.000"), QStringLiteral("2,000"), QString(),
                  QString(), QString(), QString(), QString()});
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    window.StepTo(3);
    auto* floor = Find<QLineEdit>(&window, "edOrofos");

    // Floor 99 shows both the ceiling group, under the shop's title, and the entrance box.
    TypeInto(floor, QStringLiteral("99"));
    EXPECT_TRUE(Shown(&window, "gbOrofi"));
    EXPECT_TRUE(Shown(&window, "pnEisodos"));
    EXPECT_EQ(Find<QGroupBox>(&window, "gbOrofi")->title(),
              QStringLiteral("Χαρακτηριστικό οροφής επαγγελματικής στέγης"));
    // The ceiling answers exclude each other: rgOrofiPano replaces rgOrofiKato and its 0,80 with
    // 1,20.
    Tick(&window, "rgOrofiKato");
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("0,80"));
    Tick(&window, "rgOrofiPano");
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("1,20"));
    EXPECT_FALSE(Find<QRadioButton>(&window, "rgOrofiKato")->isChecked());
    Tick(&window, "cbEisodos");
    EXPECT_TRUE(Shown(&window, "pnSynt4"));
    EXPECT_EQ(Text(&window, "edSynt4"), QStringLiteral("0,80"));

    // Floor 0 hides the ceiling group and unticks its answer, and coefficient 3 goes back to 2,00;
    // the entrance box and its 0,80 stay.
    TypeInto(floor, QStringLiteral("0"));
    EXPECT_FALSE(Shown(&window, "gbOrofi"));
    EXPECT_FALSE(Find<QRadioButton>(&window, "rgOrofiPano")->isChecked());
    EXPECT_TRUE(Shown(&window, "pnEisodos"));
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("2,00"));
    EXPECT_EQ(Text(&window, "edSynt4"), QStringLiteral("0,80"));

    // Floor 2 hides and unticks the entrance box along with pnSynt4, and gives coefficient 3 the
    // value 1,35.
    TypeInto(floor, QStringLiteral("2"));
    EXPECT_FALSE(Shown(&window, "pnEisodos"));
    EXPECT_FALSE(Shown(&window, "pnSynt4"));
    EXPECT_FALSE(Find<QCheckBox>(&window, "cbEisodos")->isChecked());
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("1,35"));

    // The narrow road is offered with frontage 1 and 2 only.
    Tick(&window, "rgProsopsi2");
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("1,08"));
    Tick(&window, "cbProsopsi7");
    EXPECT_EQ(Text(&window, "edSynt2"), QStringLiteral("0,80"));
    // Road answer 5 sets 0,50 and hides pnProsopsi7 and pnSynt2, unticking cbProsopsi7 so its 0,80
    // no longer applies.
    Tick(&window, "rgProsopsi5");
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,50"));
    EXPECT_FALSE(Shown(&window, "pnProsopsi7"));
    EXPECT_FALSE(Shown(&window, "pnSynt2"));
    EXPECT_FALSE(Find<QCheckBox>(&window, "cbProsopsi7")->isChecked());

    // The step-5 answers fill their own coefficients, edSynt16 and edSynt17.
    window.StepTo(5);
    Tick(&window, "cbExoplismos3");
    EXPECT_EQ(Text(&window, "edSynt16"), QStringLiteral("1,10"));
    Tick(&window, "cbSinidioktisia");
    EXPECT_EQ(Text(&window, "edSynt17"), QStringLiteral("0,90"));
}

TEST_F(TfiEntos2Test, StepPicturesForReview) {
    if (qEnvironmentVariableIsEmpty("KORVEL_GRAB_FOLDER")) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos2 window;
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    LocateOnBlock17(&window);
    window.StepTo(3);
    Tick(&window, "rgProsopsi2");
    TypeInto(Find<QLineEdit>(&window, "edOrofos"), QStringLiteral("99"));
    Tick(&window, "rgOrofiKato");
    window.StepTo(4);
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("120"));
    TypeInto(Find<QLineEdit>(&window, "edAdeiaDate"), QStringLiteral("15032005"));
    window.StepTo(5);
    Tick(&window, "rgKataskevi1");
    Tick(&window, "cbExoplismos2");
    // GrabSteps must report success, so a failed write fails the test.
    EXPECT_TRUE(GrabSteps(&window, QStringLiteral("TfiEntos2")));
}

}  // namespace
}  // namespace korvel::sheets::test
