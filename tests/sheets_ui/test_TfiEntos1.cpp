/*
 * Drives the TfiEntos1 worksheet through its widgets the way a user would, checking coefficients
 * and the three results after each answer, then saving and reading rows back. The fixture helpers
 * do the work: TypeInto, Click and Tick act on widgets found by object name. WhenShown runs a
 * callback when a window of the given type appears, and LoadSheet fills TheSheetRecord, which
 * ShowStoredSheet then puts on screen. Further tests cover three-decimal fields across a save and
 * reload, refused saves, wizard navigation, wrapped captions, the ownership fields and the
 * date-dependent coefficient column. The picture test writes files only when an environment
 * variable names a folder.
 */
#include "SheetWindowFixture.h"

#include "app/TfiAAMain.h"
#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/TfiCustList.h"
#include "refdata/ui/TfiDimoiList.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSqr.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"
#include "sheets/ui/TfiEntos1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace korvel::sheets::test {
namespace {

// These are the exact texts of the two refusals, compared with the last message the
// RecordingMessageSink caught, so a change of wording in the window must be matched here.
const QString kNoDescription = QStringLiteral(
    "Δεν έχετε δώσει περιγραφή της ιδιοκτησίας. Μία σύντομη περιγραφή βοηθάει στην αναζήτηση "
    "και κατηγοριοποίηση των δηλώσεων");
const QString kDescriptionInUse = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");

class TfiEntos1Test : public SheetWindowFixture {};

// The three results of the flat on block 17 (zone Α, Τ.Ζ. 1.500, ΣΕ 1,50, the main street ΓΚΥΖΗ
// as its only frontage), first floor, 100 m², permit of 15/03/2010, calculated on 01/06/2017.
//  Objective value: 1.500 × 1,00 (one road) × 1,10 (floor 1, ΣΕ from 1,5) × 100 m² × 1,00 (area
//  coefficient) × 0,90 (5 years) = 148.500,00.
//  ENFIA of 2017 on the 2016 column: building tax 100 m² × 3,70 (Τ.Ζ. up to 1.500) × 1,20 (7
//  years since the permit) × 1,00 (floor 1) × 1,01 (one frontage) = 448,44; taxable value 100 m²
//  × 1.500 × 1,00 (one frontage) × 1,10 (floor) × 1,00 (area) × 0,90 (5 years) = 148.500,00.
const QString kObjectiveValue = QStringLiteral("148.500,00 €");
// Equal to the objective value only because every factor in the two products above coincides for
// this flat; the labels are still checked separately.
const QString kTaxableValue = QStringLiteral("148.500,00 €");
const QString kMainTax = QStringLiteral("448,44 €");

// From the tile to stored rows and back: owner from the register, location through the dialogs,
// answers typed, results shown, saved, saved again, saved as twice, and read back.
TEST_F(TfiEntos1Test, FromTheTileToAStoredRowAndBack) {
    // StoreOwner puts one owner in the register and returns its code; after the list search below,
    // the window's owner code must equal it.
    const int ownerCode = StoreOwner();
    ui::RecordingMessageSink messages;
    TfiAAMain main;
    // The tile is wired here so that a click on lbEntos1 opens a new type-1 sheet whose parent is
    // the main window, which the callback checks.
    main.setTileAction(TfiAAMain::Tile::Entos1, [&main] { OpenNewSheet(1, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    int firstNumber = 0;
    bool walked = false;
    // The whole walk runs inside this callback because the window is modal: the click on the tile
    // below returns only after btClose, so everything checked after that click sees the window
    // gone.
    WhenShown<TfiEntos1>([&](TfiEntos1* window) {
        ASSERT_TRUE(ActivateWindow(window));
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Κατοικίας - Διαμερίσματος"));
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));
        // Eight typed digits are read as day, month, year and kept as year/month/day: 01062017
        // becomes 2017/06/01, and a reopened field shows 01/06/2017.
        EXPECT_EQ(window->model().calcDate, QStringLiteral("2017/06/01"));

        // Step 1: owner from the register, description.
        WhenShown<owners::TfiCustList>([](owners::TfiCustList* list) {
            EXPECT_TRUE(ActivateWindow(list));
            TypeText(list->grid(), QStringLiteral("094"));
            QTest::keyClick(list->grid(), Qt::Key_Return);
        });
        Click(window, "btFindCust");
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);
        EXPECT_EQ(Text(window, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
        // The name is filled from the register, so the field cannot be edited.
        EXPECT_TRUE(Find<QLineEdit>(window, "edBigName1")->isReadOnly());
        TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));

        // Step 2: area, street and block 17 of zone Α, zone price 1.500, fronting on ΓΚΥΖΗ.
        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edDimos"), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
        EXPECT_EQ(Text(window, "edOdos1"), QStringLiteral("ΓΚΥΖΗ"));
        EXPECT_EQ(Text(window, "edOTCode"), QStringLiteral("17"));
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        EXPECT_EQ(Text(window, "edSE"), QStringLiteral("1,50"));
        EXPECT_EQ(Text(window, "edZonePrice2016"), QStringLiteral("1.500"));
        // The frontage is checked by code rather than by row: IndexOf turns D1 into its index
        // before isTicked.
        EXPECT_TRUE(
            window->model().frontage.isTicked(FrontageSelection::IndexOf(QStringLiteral("D1"))));

        // Steps 3 and 4: one road, first floor, 100 m², permit of 15/03/2010.
        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        // Road answer 1 sets coefficient 1 to 1,00 and shows both pnSynt1 and pnProsopsi4.
        Tick(window, "rgProsopsi1");
        EXPECT_EQ(Text(window, "edSynt1"), QStringLiteral("1,00"));
        EXPECT_TRUE(Shown(window, "pnSynt1"));
        EXPECT_TRUE(Shown(window, "pnProsopsi4"));
        TypeInto(Find<QLineEdit>(window, "edOrofos"), QStringLiteral("1"));
        EXPECT_EQ(Text(window, "edSynt3"), QStringLiteral("1,10"));
        // PageDown in a field moves the wizard one step forward; PageUp moves it back, as the
        // navigation test shows.
        QTest::keyClick(Find<QWidget>(window, "edOrofos"), Qt::Key_PageDown);
        EXPECT_EQ(window->currentStep(), 4);
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("100"));
        // A field of three decimals drops at most one trailing zero.
        EXPECT_EQ(Text(window, "edEpifaneia"), QStringLiteral("100,00"));
        // The typed area goes into edSynt4 unchanged and gives the area coefficient 1,00 in
        // edSynt6.
        EXPECT_EQ(Text(window, "edSynt4"), QStringLiteral("100,00"));
        EXPECT_EQ(Text(window, "edSynt6"), QStringLiteral("1,00"));
        TypeInto(Find<QLineEdit>(window, "edAdeiaDate"), QStringLiteral("15032010"));
        // With the permit of 15/03/2010 the window shows 5 in edPalaiotita and 0,90 as the age
        // factor, the 0,90 of the objective value above.
        EXPECT_EQ(Text(window, "edPalaiotita"), QStringLiteral("5"));
        EXPECT_EQ(Text(window, "edSynt7"), QStringLiteral("0,90"));

        // All three result labels follow the typed answers; no button is pressed to calculate.
        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), kObjectiveValue);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), kTaxableValue);
        EXPECT_EQ(Label(window, "lbKyriosForos"), kMainTax);

        // Save, and save again: one row, the same number.
        Click(window, "btSave");
        EXPECT_EQ(storedRows(), 1);
        firstNumber = Find<ui::TEditInt>(window, "edFyaaCode")->Value();
        EXPECT_GT(firstNumber, 0);
        Click(window, "btSave");
        EXPECT_EQ(storedRows(), 1);
        EXPECT_EQ(Find<ui::TEditInt>(window, "edFyaaCode")->Value(), firstNumber);

        // Save as with a new description: a second row with a new number.
        Click(window, "imgStep1");
        TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη Β"));
        // Save as under an unused description inserts a second row, whose number is above the
        // first.
        Click(window, "btSaveAs");
        EXPECT_EQ(storedRows(), 2);
        const int secondNumber = Find<ui::TEditInt>(window, "edFyaaCode")->Value();
        EXPECT_GT(secondNumber, firstNumber);

        // Save as, from a later step, with the description of the first row is refused.
        TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));
        Click(window, "imgStep3");
        messages.clear();
        Click(window, "btSaveAs");
        EXPECT_EQ(messages.last(), kDescriptionInUse);
        EXPECT_EQ(storedRows(), 2);
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_EQ(Find<ui::TEditInt>(window, "edFyaaCode")->Value(), secondNumber);
        EXPECT_EQ(Find<QLineEdit>(window, "edEntypoDescr")->palette().color(QPalette::Base),
                  QColor(Qt::red));
        walked = true;
        // Closing ends the modal window, which lets the click on the tile return.
        Click(window, "btClose");
    });
    Click(&main, "lbEntos1");
    ASSERT_TRUE(walked);
    // No modal window may be left over once the walk is done.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The first row read back into a new window shows the same values.
    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    // The results are stored as display texts with the euro sign: index 0 holds the objective
    // value and index 2 the main tax.
    EXPECT_EQ(TheSheetRecord().details.result(0), kObjectiveValue);
    EXPECT_EQ(TheSheetRecord().details.result(2), kMainTax);
    // The factory builds a parentless type-1 window; ShowStoredSheet fills it from the record just
    // loaded, here before it is shown.
    const std::unique_ptr<SheetWindow> reopened = CreateSheetWindow(1, nullptr);
    ASSERT_NE(reopened, nullptr);
    reopened->ShowStoredSheet();
    reopened->show();
    QWidget* const shown = reopened.get();
    EXPECT_EQ(Find<ui::TEditInt>(shown, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Text(shown, "edAxiesCalcDate"), QStringLiteral("01/06/2017"));
    EXPECT_EQ(Text(shown, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));
    EXPECT_EQ(Text(shown, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_TRUE(Find<QLineEdit>(shown, "edBigName1")->isReadOnly());
    // StepTo jumps straight to a step, so each step's fields are checked as restored, including
    // the enabled btGetOT of step 2.
    reopened->StepTo(2);
    EXPECT_TRUE(Shown(shown, "gbDimos"));
    EXPECT_TRUE(Shown(shown, "gbSyntAPAA"));
    EXPECT_EQ(Text(shown, "edDimos"), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    EXPECT_EQ(Text(shown, "edOTCode"), QStringLiteral("17"));
    EXPECT_EQ(Text(shown, "edTZ"), QStringLiteral("1.500"));
    EXPECT_TRUE(Find<QPushButton>(shown, "btGetOT")->isEnabled());
    reopened->StepTo(3);
    EXPECT_TRUE(Find<QRadioButton>(shown, "rgProsopsi1")->isChecked());
    EXPECT_EQ(Text(shown, "edOrofos"), QStringLiteral("1"));
    EXPECT_EQ(Text(shown, "edSynt3"), QStringLiteral("1,10"));
    reopened->StepTo(4);
    EXPECT_EQ(Text(shown, "edEpifaneia"), QStringLiteral("100,00"));
    EXPECT_EQ(Text(shown, "edAdeiaDate"), QStringLiteral("15/03/2010"));
    EXPECT_EQ(Text(shown, "edPalaiotita"), QStringLiteral("5"));
    EXPECT_EQ(Text(shown, "edSynt7"), QStringLiteral("0,90"));
    EXPECT_EQ(Label(shown, "lbAntikeimenikiAxia"), kObjectiveValue);
    EXPECT_EQ(Label(shown, "lbForologiteaAxia"), kTaxableValue);
    EXPECT_EQ(Label(shown, "lbKyriosForos"), kMainTax);
}

// The fields of three decimals show the third decimal when there is one and drop at most one
// trailing zero; a saved sheet reopens with the very texts the fields showed.
TEST_F(TfiEntos1Test, ThreeDecimalFieldsReopenWithTheTextsTheyShowed) {
    // Each case gives a field, the step it sits on, the text typed and the text the field must
    // show.
    struct Case {
        const char* field;
        int step;
        const char* typed;
        const char* shown;
    };
    // For example, 85,125 keeps its third decimal, 100 becomes 100,00, 1234,5 becomes 1.234,50
    // with a thousands dot, and 12,3456 is rounded to 12,346.
    const Case cases[] = {
        {"edEpifaneia", 4, "85,125", "85,125"},   {"edEpifaneia", 4, "100", "100,00"},
        {"edEpifaneia", 4, "1234,5", "1.234,50"}, {"edEpifMezoneta", 4, "120,04", "120,04"},
        {"edDapani", 4, "1500,2", "1.500,20"},    {"edEpifBX", 1, "12,3456", "12,346"},
        {"edEpifOiko", 1, "250", "250,00"},
    };
    for (const Case& c : cases) {
        int number = 0;
        {
            // Each window is destroyed at the end of its block, before its row is read back into a
            // new window.
            TfiEntos1 window;
            window.show();
            // The field name is used as the description, so each case saves under a distinct,
            // non-empty description and no save is refused.
            TypeInto(Find<QLineEdit>(&window, "edEntypoDescr"), QLatin1String(c.field));
            window.StepTo(c.step);
            TypeInto(Find<QLineEdit>(&window, c.field), QLatin1String(c.typed));
            EXPECT_EQ(Text(&window, c.field), QLatin1String(c.shown)) << c.field << " " << c.typed;
            ASSERT_TRUE(window.Save());
            number = window.model().sheetNumber;
        }
        ASSERT_TRUE(LoadSheet(number, TheSheetRecord()));
        TfiEntos1 reopened;
        reopened.ShowStoredSheet();
        reopened.show();
        EXPECT_EQ(Text(&reopened, c.field), QLatin1String(c.shown)) << c.field << " " << c.typed;
    }
}

// An empty description is refused by both save buttons from any step: the window returns to step
// 1, stores nothing and marks the field red with white text.
TEST_F(TfiEntos1Test, SavingWithoutDescriptionIsRefusedAndMarksTheField) {
    ui::RecordingMessageSink messages;
    TfiEntos1 window;
    window.show();
    window.StepTo(4);
    Click(&window, "btSave");
    EXPECT_EQ(messages.last(), kNoDescription);
    EXPECT_EQ(window.currentStep(), 1);
    EXPECT_EQ(storedRows(), 0);
    auto* description = Find<QLineEdit>(&window, "edEntypoDescr");
    EXPECT_EQ(description->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(description->palette().color(QPalette::Text), QColor(Qt::white));

    messages.clear();
    Click(&window, "btSaveAs");
    EXPECT_EQ(messages.last(), kNoDescription);

    // A sheet never saved is saved as a new row even under a description in use.
    TypeInto(description, QStringLiteral("Αποθήκη"));
    // Typing a description removes the red marking.
    EXPECT_NE(description->palette().color(QPalette::Base), QColor(Qt::red));
    Click(&window, "btSave");
    TfiEntos1 other;
    other.show();
    TypeInto(Find<QLineEdit>(&other, "edEntypoDescr"), QStringLiteral("Αποθήκη"));
    // other has never been saved, so its save as stores a new row although the first window
    // already stored Αποθήκη.
    Click(&other, "btSaveAs");
    EXPECT_EQ(storedRows(), 2);
}

// Steps can be changed by clicking the step pictures, by PageUp and PageDown, and by Previous and
// Next; only the current step's tab is visible.
TEST_F(TfiEntos1Test, WizardStepsFollowPicturesButtonsAndKeys) {
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pages = Find<QTabWidget>(&window, "pcSteps");
    // Collects the visible tabs numbered from 1, so a new window gives just {1}.
    const auto visibleTabs = [pages] {
        QList<int> visible;
        for (int tab = 0; tab < pages->count(); ++tab) {
            if (pages->isTabVisible(tab)) {
                visible.append(tab + 1);
            }
        }
        return visible;
    };
    EXPECT_EQ(visibleTabs(), QList<int>{1});
    // These two pixmaps are the references: once step 3 is current, its picture must show the
    // first and step 1's picture the second.
    const QImage grey = Find<QLabel>(&window, "imgStep3Grey")->pixmap().toImage();
    const QImage white = Find<QLabel>(&window, "imgStep1White")->pixmap().toImage();

    Click(&window, "imgStep3");
    EXPECT_EQ(window.currentStep(), 3);
    EXPECT_EQ(visibleTabs(), QList<int>{3});
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsStep3"));
    EXPECT_EQ(Find<QLabel>(&window, "imgStep3")->pixmap().toImage(), grey);
    EXPECT_EQ(Find<QLabel>(&window, "imgStep1")->pixmap().toImage(), white);

    auto* floor = Find<QLineEdit>(&window, "edOrofos");
    floor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(floor, Qt::Key_PageUp);
    EXPECT_EQ(window.currentStep(), 2);
    // Previous twice from step 2 stops at step 1 rather than going below it.
    window.Previous();
    window.Previous();
    EXPECT_EQ(window.currentStep(), 1);
    // Six calls to Next from step 1 end on step 5; the extra presses stay on the last step.
    for (int press = 0; press < 6; ++press) {
        window.Next();
    }
    EXPECT_EQ(window.currentStep(), 5);
    EXPECT_EQ(visibleTabs(), QList<int>{5});

    // Enter moves to the next field and is swallowed; a list takes no typed characters.
    window.StepTo(4);
    auto* area = Find<QLineEdit>(&window, "edEpifaneia");
    area->setFocus(Qt::TabFocusReason);
    // Return moves the focus to the next field and is swallowed.
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), area);
    auto* special = Find<QComboBox>(&window, "cbEidikes");
    special->setFocus(Qt::TabFocusReason);
    // Typing a letter in the list does not select an entry, so the index stays at 0.
    QTest::keyClicks(special, QStringLiteral("T"));
    EXPECT_EQ(special->currentIndex(), 0);
}

// A long answer's caption wraps beside its box; a click on the caption answers as the box does.
TEST_F(TfiEntos1Test, ClickOnAWrappedAnswerWorksItsBox) {
    TfiEntos1 window;
    window.show();
    window.StepTo(3);
    auto* box = Find<QRadioButton>(&window, "rgProsopsi3");
    QLabel* caption = nullptr;
    // The caption is found as the sibling label whose buddy is the radio button, not by its name.
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == box) {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->wordWrap());
    EXPECT_TRUE(caption->text().startsWith(QStringLiteral("3. Μόνο σε ακάλυπτο χώρο")));
    // Clicking the caption checks road answer 3, which gives coefficient 1 the value 0,80 and
    // hides pnProsopsi4.
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Text(&window, "edSynt1"), QStringLiteral("0,80"));
    EXPECT_FALSE(Shown(&window, "pnProsopsi4"));
}

// The ownership list decides which fields show: entry 1 shows edEpikDate1 and the age label, entry
// 4 keeps only edDekata1, and entry 0 hides them all.
TEST_F(TfiEntos1Test, OwnershipKindShowsTheUsufructFieldsItNeeds) {
    TfiEntos1 window;
    window.show();
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("02062024"));
    ChooseFromList(&window, "cbKyriotita1", 1);
    EXPECT_TRUE(Shown(&window, "edEpikDate1"));
    EXPECT_TRUE(Shown(&window, "lbAge1"));
    // With the calculation date of 02/06/2024 this date fills edAge1 with 75 and edDekata1 with 8.
    TypeInto(Find<QLineEdit>(&window, "edEpikDate1"), QStringLiteral("01061950"));
    EXPECT_EQ(Text(&window, "edAge1"), QStringLiteral("75"));
    EXPECT_EQ(Text(&window, "edDekata1"), QStringLiteral("8"));

    // Entry 4 hides the date but keeps edDekata1 with the 8 it already held.
    ChooseFromList(&window, "cbKyriotita1", 4);
    EXPECT_FALSE(Shown(&window, "edEpikDate1"));
    EXPECT_TRUE(Shown(&window, "edDekata1"));
    EXPECT_EQ(Text(&window, "edDekata1"), QStringLiteral("8"));

    ChooseFromList(&window, "cbKyriotita1", 0);
    for (const char* hidden : {"edEpikDate1", "edAge1", "edDekata1", "lbDekata1Close"}) {
        EXPECT_FALSE(Shown(&window, hidden)) << hidden;
    }
}

// The calculation date picks the column of the coefficient history on both sides of each
// cut-off, and the result follows.
TEST_F(TfiEntos1Test, CalculationDateSwitchesTheCoefficientColumn) {
    TfiEntos1 window;
    window.show();
    const char* const prices[4] = {"1.000", "1.100", "1.200", "1.300"};
    for (int column = 0; column < 4; ++column) {
        // Each of the four history columns gets the same row except the zone price, 1.000 up to
        // 1.300, so the edTZ shown tells which column the date picked.
        window.model().history[static_cast<std::size_t>(column)].texts = {
            QStringLiteral("Α"),
            QLatin1String(prices[column]),
            QStringLiteral("1,2"),
            QString(),
            QStringLiteral("0,4"),
            QString(),
            QString(),
            QString()};
    }
    window.StepTo(3);
    Tick(&window, "rgProsopsi1");
    window.StepTo(4);
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("100"));

    struct Case {
        const char* typed;
        const char* zonePrice;
        const char* value;
    };
    // The dates fall on both sides of each cut-off: 20/05/2015 takes the first column and
    // 21/05/2015 the second, 31/12/2018 the second and 01/01/2019 the third, 31/12/2021 the third
    // and 01/01/2022 the fourth. With road answer 1 and 100 m², the value is the zone price × 100:
    // 1.100 gives 110.000,00 €.
    const Case cases[] = {
        {"20052015", "1.000", "100.000,00 €"}, {"21052015", "1.100", "110.000,00 €"},
        {"31122018", "1.100", "110.000,00 €"}, {"01012019", "1.200", "120.000,00 €"},
        {"31122021", "1.200", "120.000,00 €"}, {"01012022", "1.300", "130.000,00 €"},
    };
    for (const Case& c : cases) {
        // Retyping the date recalculates straight away in the same window.
        TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QLatin1String(c.typed));
        EXPECT_EQ(Text(&window, "edTZ"), QLatin1String(c.zonePrice)) << c.typed;
        EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QString::fromUtf8(c.value)) << c.typed;
    }
}

// Pictures of every step of a filled worksheet, for looking at the layout; written when
// KORVEL_GRAB_FOLDER names a folder.
TEST_F(TfiEntos1Test, StepPicturesForReview) {
    const QByteArray folder = qgetenv("KORVEL_GRAB_FOLDER");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos1 window;
    // Sized to its hint so that the pictures show the whole layout.
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
    LocateOnBlock17(&window);
    window.StepTo(3);
    Tick(&window, "rgProsopsi2");
    TypeInto(Find<QLineEdit>(&window, "edOrofos"), QStringLiteral("2"));
    window.StepTo(4);
    TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("85"));
    ChooseFromList(&window, "cbEidikes", 1);
    window.StepTo(5);
    Tick(&window, "rgKataskevi1");
    Tick(&window, "cbExoplismos1");
    for (int step = 1; step <= 5; ++step) {
        window.StepTo(step);
        // Pending events are processed so that the step change is painted before grab.
        QApplication::processEvents();
        // Writes one picture per step into the folder, from TfiEntos1_step1.png to
        // TfiEntos1_step5.png.
        window.grab().save(QDir(QString::fromLocal8Bit(folder))
                               .filePath(QStringLiteral("TfiEntos1_step%1.png").arg(step)));
    }
}

}  // namespace
}  // namespace korvel::sheets::test
