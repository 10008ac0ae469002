/*
 * Walks the plot worksheet window TfiEntos3 through the fixture's helpers. It opens the window
 * from its tile on the main window, fills it step by step, saves it and reopens the stored row,
 * checking each coefficient field and result label right after the input that drives it. The
 * window recomputes on every change, so no test presses a calculate button. StepTo jumps between
 * steps without filling the earlier ones. Coefficients come from a location row set with
 * SetCoefficientHistory, which takes effect only once a calculation date is typed after it. The
 * picture test runs only when KORVEL_GRAB_FOLDER is set.
 */
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "common/widgets/EditFields.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace korvel::sheets::test {
namespace {

// Empty subclass so these tests share SheetWindowFixture's setup and helpers under their own suite
// name.
class TfiEntos3Test : public SheetWindowFixture {};

// The location of the worked example: ΤΟ 250,000, ΣΕ 1,200, ΤΣΑΟ 1,6000, Κ 0,90, ΣΟ 1,000,
// taken up by a calculation date of 02/06/2017 (the date has to change for its column to be
// chosen again).
void UseWorkedExampleLocation(TfiEntos3* window) {
    // The eight values keep the order the storage tests also use: zone, then Τ.Ζ., then ΣΕ. The
    // later ones carry the ΤΣΑΟ, ΣΟ, ΤΟ and Κ named above, from which Γ and ΣΤ are worked out.
    SetCoefficientHistory(window,
                          {QStringLiteral("Α"), QStringLiteral("1.000"), QStringLiteral("1,200"),
                           QStringLiteral("12"), QStringLiteral("1,6000"), QStringLiteral("1,000"),
                           QStringLiteral("250,000"), QStringLiteral("0,90")});
    // The date is typed as eight digits without separators. It differs from the one the tile test
    // types first, so the window picks the column again and takes up the row just set.
    TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("02062017"));
}

// A plot on block 17 (the main street ΓΚΥΖΗ as its only frontage), whose coefficient history
// carries the location of the worked example, calculated on 02/06/2017: frontage 2, E 500, L 12,
// no buildings, full ownership of the whole.
//  Objective value: 1,00 (ΣΟ) × 278,125 (Γ = 250 + 250 ÷ 1,6 × 0,9 × 0,2) × 1,08 (frontage 2) ×
//  466,00 (ΣΤ = 432 + 68 ÷ 2) × 1,00 (no buildings) = 139.974,75.
//  ENFIA of 2017 on the 2016 column: unit value u = 1,00 × 278,125 × 1,00 (one frontage mark)
//  falls in the band up to 300, 0,555 € per m², so the plot tax is 500 × 0,555 = 277,50; taxable
//  value 500 m² × 1,00 (ΣΟ) × 278,125 × 1,00 (one frontage) × 1 (nothing built) = 139.062,50.
const QString kObjectiveValue = QStringLiteral("139.974,75 €");
// The taxable value uses the one-frontage factor and the plain unit value, so it is 500 × 278,125
// = 139.062,50, not the objective value with its 1,08 and ΣΤ.
const QString kTaxableValue = QStringLiteral("139.062,50 €");
// These strings carry Greek separators and the euro sign exactly as the labels show them. They are
// compared both during the live walk and after reopening.
const QString kMainTax = QStringLiteral("277,50 €");

// The modal sheet window blocks inside the click on its tile, so every check on the live window
// runs in the WhenShown callback. Only the stored number and the walked flag leave it.
TEST_F(TfiEntos3Test, FromTheTileToAStoredRowAndBack) {
    const int ownerCode = StoreOwner();
    TfiAAMain main;
    // Replacing the tile's action makes a click on lbEntos3 open a new sheet of type 3 with main
    // as its parent, which the parent check below relies on.
    main.setTileAction(TfiAAMain::Tile::Entos3, [&main] { OpenNewSheet(3, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // Both are set inside the callback. walked proves the callback ran; otherwise firstNumber
    // would stay 0 and the load below would test nothing.
    int firstNumber = 0;
    bool walked = false;
    WhenShown<TfiEntos3>([&](TfiEntos3* window) {
        ASSERT_TRUE(ActivateWindow(window));
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Οικοπέδου"));
        EXPECT_EQ(window->stepCount(), 5);
        // Before any answer, the narrow-street panel, both building groups and coefficient panels
        // 1, 5 and 7 are hidden.
        for (const char* hidden :
             {"pnProsopsi4", "gbH1", "gbH2", "pnSynt1", "pnSynt5", "pnSynt7"}) {
            EXPECT_FALSE(Shown(window, hidden)) << hidden;
        }
        // This first date is replaced later by the worked-example date, which is what makes the
        // window choose its column again.
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));

        PickOwnerAndDescribe(window, QStringLiteral("Οικόπεδο Γκύζη"));
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);

        // The block 17 values are checked before UseWorkedExampleLocation replaces the coefficient
        // row with the worked one.
        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edDimos"), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
        EXPECT_EQ(Text(window, "edOTCode"), QStringLiteral("17"));
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        UseWorkedExampleLocation(window);

        // One Next reaches step 3, so the helpers above leave the window on step 2.
        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        // Γ is read from the location alone, before any frontage or area is entered.
        EXPECT_EQ(Text(window, "edSynt2"), QStringLiteral("278,125"));
        Tick(window, "rgProsopsi2");
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("500"));
        TypeInto(Find<QLineEdit>(window, "edMikosPros"), QStringLiteral("12"));
        // ΣΤ needs both the area and the frontage length, so it is read only after both are typed.
        EXPECT_EQ(Text(window, "edSynt5"), QStringLiteral("466,00"));
        Click(window, "btNext");
        // Mode 1 means no buildings, giving the 1,00 factor in the objective value.
        Tick(window, "rgYpoloipo1");

        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), kObjectiveValue);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), kTaxableValue);
        EXPECT_EQ(Label(window, "lbKyriosForos"), kMainTax);

        // SaveTwiceAndSaveAs returns the number of the first stored row. The save-as copy takes
        // the new description, while the reopened first row must still show the old one.
        firstNumber = SaveTwiceAndSaveAs(window, QStringLiteral("Οικόπεδο Γκύζη Β"));
        walked = true;
        // Closing ends the modal window, letting the click on the tile return.
        Click(window, "btClose");
    });
    Click(&main, "lbEntos3");
    ASSERT_TRUE(walked);

    // LoadSheet fills the fixture's shared record. The window made below must then show the number
    // and fields of that first row.
    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    EXPECT_EQ(TheSheetRecord().entType, 3);
    // CreateSheetWindow picks the window class from the sheet type; the cast confirms type 3 gives
    // TfiEntos3.
    const std::unique_ptr<SheetWindow> reopened = CreateSheetWindow(3, nullptr);
    ASSERT_NE(qobject_cast<TfiEntos3*>(reopened.get()), nullptr);
    reopened->ShowStoredSheet();
    reopened->show();
    QWidget* const shown = reopened.get();
    EXPECT_EQ(Find<ui::TEditInt>(shown, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Text(shown, "edEntypoDescr"), QStringLiteral("Οικόπεδο Γκύζη"));
    reopened->StepTo(2);
    EXPECT_EQ(Text(shown, "edOTCode"), QStringLiteral("17"));
    reopened->StepTo(3);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgProsopsi2")->isChecked());
    // The narrow-street panel returns because the stored frontage answer is 2, the same effect as
    // ticking rgProsopsi2.
    EXPECT_TRUE(Shown(shown, "pnProsopsi4"));
    // Stored numbers come back formatted with two decimals.
    EXPECT_EQ(Text(shown, "edEpifaneia"), QStringLiteral("500,00"));
    EXPECT_EQ(Text(shown, "edMikosPros"), QStringLiteral("12,00"));
    EXPECT_EQ(Text(shown, "edSynt2"), QStringLiteral("278,125"));
    EXPECT_EQ(Text(shown, "edSynt5"), QStringLiteral("466,00"));
    reopened->StepTo(4);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgYpoloipo1")->isChecked());
    // gbH2 stays hidden because the stored mode is 1.
    EXPECT_FALSE(Shown(shown, "gbH2"));
    EXPECT_EQ(Label(shown, "lbAntikeimenikiAxia"), kObjectiveValue);
    EXPECT_EQ(Label(shown, "lbForologiteaAxia"), kTaxableValue);
    EXPECT_EQ(Label(shown, "lbKyriosForos"), kMainTax);
}

// Γ = 250 + 250 ÷ 1,6 × 0,9 × 0,2 = 278,125; with E 500 and L 12 the depth limit is 432 and
// ΣΤ = 432 + 68 ÷ 2 = 466,00; frontage 2 gives 1,08; nothing else applies: 1,00 × 278,125 ×
// 1,08 × 466,00 = 139.974,75, and a share of 50 shows 69.987,38.
TEST_F(TfiEntos3Test, WorkedExampleThroughTheWindow) {
    TfiEntos3 window;
    window.show();
    UseWorkedExampleLocation(&window);
    // StepTo reaches step 3 without filling steps 1 and 2.
    window.StepTo(3);
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("1,00"));
    EXPECT_EQ(Text(&window, "edSynt2"), QStringLiteral("278,125"));
    Tick(&window, "rgProsopsi2");
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("1,08"));
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("500"));
    TypeInto(Find<QLineEdit>(&window, "edMikosPros"), QStringLiteral("12"));
    EXPECT_EQ(Text(&window, "edSynt5"), QStringLiteral("466,00"));
    window.StepTo(4);
    Tick(&window, "rgYpoloipo1");
    // Mode 1 gives 1,00 for coefficient 7 before any building area is typed.
    EXPECT_EQ(Text(&window, "edSynt7"), QStringLiteral("1,00"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("139.974,75 €"));

    // The share lives on step 1, and the result label follows it while step 4 is not current.
    window.StepTo(1);
    TypeInto(Find<QLineEdit>(&window, "edPososto1"), QStringLiteral("50"));
    // 139.974,75 × 50 ÷ 100 = 69.987,375, which is shown rounded to 69.987,38.
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("69.987,38 €"));
}

// E 400, the measured building 80 m² on the ground floor and 100 m² upper, all buildings 80 m²
// on the ground floor and 40 m² uncounted: D = 400 × (0,05 + 1,6) + 80 × 0,2 = 676 and Η =
// (1,2 × 80 + 100) ÷ 676 = 0,2899. The building groups follow the mode; the upper-floor total of
// all buildings is not asked (read-only on grey) while the measured building's share is.
TEST_F(TfiEntos3Test, PlotShareModesShowTheirBuildingGroups) {
    TfiEntos3 window;
    window.show();
    UseWorkedExampleLocation(&window);
    window.StepTo(3);
    // E 400 is the area inside D = 400 × (0,05 + 1,6) + 80 × 0,2 for both building modes below.
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("400"));
    window.StepTo(4);
    // No mode is ticked yet, so both building groups and coefficient 7 are hidden.
    EXPECT_FALSE(Shown(&window, "gbH1"));
    EXPECT_FALSE(Shown(&window, "gbH2"));
    EXPECT_FALSE(Shown(&window, "pnSynt7"));
    // The same widget is kept across mode changes, so one pointer serves every check.
    auto* upperTotal = Find<QLineEdit>(&window, "edH2EpifOrof");

    Tick(&window, "rgYpoloipo2");
    EXPECT_TRUE(Shown(&window, "gbH1"));
    EXPECT_TRUE(Shown(&window, "gbH2"));
    EXPECT_TRUE(upperTotal->isReadOnly());
    EXPECT_EQ(upperTotal->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(Shown(&window, "pnSynt7")) << "nothing measured yet";
    TypeInto(Find<QLineEdit>(&window, "edH1EpifIso"), QStringLiteral("80"));
    TypeInto(Find<QLineEdit>(&window, "edH1EpifOrof"), QStringLiteral("100"));
    TypeInto(Find<QLineEdit>(&window, "edH2EpifIso"), QStringLiteral("80"));
    TypeInto(Find<QLineEdit>(&window, "edH2EpifYpo"), QStringLiteral("40"));
    EXPECT_TRUE(Shown(&window, "pnSynt7"));
    EXPECT_EQ(Text(&window, "edSynt7"), QStringLiteral("0,2899"));

    // Mode 3 hides the measured building's group. Coefficient 7 becomes 1 minus the share of all
    // buildings, and the upper-floor total turns editable and loses its grey.
    Tick(&window, "rgYpoloipo3");
    EXPECT_FALSE(Shown(&window, "gbH1"));
    EXPECT_TRUE(Shown(&window, "gbH2"));
    EXPECT_FALSE(upperTotal->isReadOnly());
    EXPECT_NE(upperTotal->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
    // 1 − (1,2 × 80 + 0 + 0,5 × 40) ÷ 676 = 1 − 116 ÷ 676 = 0,8284.
    EXPECT_EQ(Text(&window, "edSynt7"), QStringLiteral("0,8284"));

    // Back in mode 1 the typed areas stay in their fields, but coefficient 7 returns to 1,00.
    Tick(&window, "rgYpoloipo1");
    EXPECT_FALSE(Shown(&window, "gbH1"));
    EXPECT_FALSE(Shown(&window, "gbH2"));
    EXPECT_EQ(Text(&window, "edSynt7"), QStringLiteral("1,00"));
}

// The other answers reach their coefficients: narrow street, special characterisation,
// co-ownership, vertical property and future building use.
TEST_F(TfiEntos3Test, EachAnswerSetsItsCoefficient) {
    TfiEntos3 window;
    window.show();
    UseWorkedExampleLocation(&window);
    window.StepTo(3);
    // The narrow-street panel belongs only to frontage 2.
    EXPECT_FALSE(Shown(&window, "pnProsopsi4"));
    Tick(&window, "rgProsopsi2");
    EXPECT_TRUE(Shown(&window, "pnProsopsi4"));
    // Ticking narrow street gives coefficient 4 a value of 0,80.
    Tick(&window, "cbProsopsi4");
    EXPECT_EQ(Text(&window, "edSynt4"), QStringLiteral("0,80"));
    // Frontage 3 sets 0,70, hides the narrow-street panel and coefficient 4, and clears the tick
    // so 0,80 does not carry over.
    Tick(&window, "rgProsopsi3");
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("0,70"));
    EXPECT_FALSE(Shown(&window, "pnProsopsi4"));
    EXPECT_FALSE(Shown(&window, "pnSynt4"));
    EXPECT_FALSE(Find<QCheckBox>(&window, "cbProsopsi4")->isChecked());
    // With E 400, the vertical-property answer at step 5 matches 100 ÷ 400 = 0,25.
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("400"));

    window.StepTo(4);
    // Six entries: position 0 is no characterisation, and positions 1 to 5 map in order to the
    // values below.
    EXPECT_EQ(Find<QComboBox>(&window, "cbEidikes")->count(), 6);
    const char* const characterisation[] = {"0,60", "0,80", "0,80", "0,90", "0,70"};
    for (int item = 1; item <= 5; ++item) {
        ChooseFromList(&window, "cbEidikes", item);
        EXPECT_EQ(Text(&window, "edSynt6"), QLatin1String(characterisation[item - 1])) << item;
    }
    // Choosing position 0 removes coefficient 6 from view.
    ChooseFromList(&window, "cbEidikes", 0);
    EXPECT_FALSE(Shown(&window, "pnSynt6"));

    window.StepTo(5);
    Tick(&window, "cbSinidioktisia");
    EXPECT_EQ(Text(&window, "edSynt8"), QStringLiteral("0,90"));
    TypeInto(Find<QLineEdit>(&window, "edEpifKath"), QStringLiteral("100"));
    EXPECT_EQ(Text(&window, "edSynt9"), QStringLiteral("0,25"));
    // Typing an air-space area shows coefficients 10 and 11; clearing it below hides both again.
    TypeInto(Find<QLineEdit>(&window, "edAeras"), QStringLiteral("250"));
    EXPECT_TRUE(Shown(&window, "pnSynt10"));
    EXPECT_TRUE(Shown(&window, "pnSynt11"));
    EXPECT_EQ(Text(&window, "edSynt11"), QStringLiteral("0,15"));
    TypeInto(Find<QLineEdit>(&window, "edAeras"), QString());
    EXPECT_FALSE(Shown(&window, "pnSynt10"));
    EXPECT_FALSE(Shown(&window, "pnSynt11"));
}

// Writes a picture of each step of a filled sheet into KORVEL_GRAB_FOLDER, and is skipped when
// that variable is unset or empty.
TEST_F(TfiEntos3Test, StepPicturesForReview) {
    if (qEnvironmentVariableIsEmpty("KORVEL_GRAB_FOLDER")) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos3 window;
    // The window is sized to its hint so every picture shows the layout at its natural size.
    window.resize(window.sizeHint());
    window.show();
    // Grabbing needs the window exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    LocateOnBlock17(&window);
    // Its date differs from the one typed above, so the worked row is taken up.
    UseWorkedExampleLocation(&window);
    window.StepTo(3);
    Tick(&window, "rgProsopsi1");
    Tick(&window, "cbProsopsi4");
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("500"));
    TypeInto(Find<QLineEdit>(&window, "edMikosPros"), QStringLiteral("12"));
    window.StepTo(4);
    ChooseFromList(&window, "cbEidikes", 2);
    Tick(&window, "rgYpoloipo2");
    TypeInto(Find<QLineEdit>(&window, "edH1EpifIso"), QStringLiteral("80"));
    window.StepTo(5);
    TypeInto(Find<QLineEdit>(&window, "edAeras"), QStringLiteral("250"));
    EXPECT_TRUE(GrabSteps(&window, QStringLiteral("TfiEntos3")));
}

}  // namespace
}  // namespace korvel::sheets::test
