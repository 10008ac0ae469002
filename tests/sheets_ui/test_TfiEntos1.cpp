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

const QString kNoDescription = QStringLiteral(
    "Δεν έχετε δώσει περιγραφή της ιδιοκτησίας. Μία σύντομη περιγραφή βοηθάει στην αναζήτηση "
    "και κατηγοριοποίηση των δηλώσεων");
const QString kDescriptionInUse = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");

QString Text(const QWidget* window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

QString Label(const QWidget* window, const char* name) {
    return Find<QLabel>(window, name)->text();
}

bool Shown(const QWidget* window, const char* name) {
    return Find<QWidget>(window, name)->isVisibleTo(window);
}

void Click(const QWidget* window, const char* name) {
    QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
}

// Ticks a box or radio button with the space bar, as the keyboard user of the wizard does.
void Tick(const QWidget* window, const char* name) {
    auto* box = Find<QAbstractButton>(window, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
}

void ChooseFromList(const QWidget* window, const char* name, int position) {
    auto* list = Find<QComboBox>(window, name);
    list->setCurrentIndex(position);
    Q_EMIT list->activated(position);
}

int StoreOwner() {
    owners::OwnerRecord owner;
    owner.custType = owners::kNaturalPerson;
    owner.afm = QStringLiteral("094014201");
    owner.bigName = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ");
    owner.name = QStringLiteral("ΓΙΑΝΝΗΣ");
    owner.hOdos = QStringLiteral("ΕΡΜΟΥ");
    owner.hNum = QStringLiteral("25");
    const owners::OwnerSaveOutcome outcome = owners::SaveOwner(owner);
    EXPECT_EQ(outcome.result, owners::OwnerSaveResult::Saved);
    return outcome.code;
}

class TfiEntos1Test : public SheetWindowFixture {};

// The window fills its place in the location step the way a user does: area, street and block
// through their dialogs.
void LocateOnBlock17(TfiEntos1* window) {
    Click(window, "imgStep2");
    WhenShown<refdata::TfiDimoiList>([](refdata::TfiDimoiList* list) {
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        auto* search = Find<QLineEdit>(list, "edSearchStr");
        QTest::keyClicks(search, QString());
        TypeText(search, QStringLiteral("ΑΘΗΝ"));
        QTest::keyClick(search, Qt::Key_Return);
    });
    Click(window, "btGetDimos");
    WhenShown<refdata::TfiDromList>([](refdata::TfiDromList* list) {
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        auto* grid = Find<QTableView>(list, "grDromoi");
        TypeText(grid, QStringLiteral("ΓΚ"));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    Click(window, "btGetMainOdo");
    WhenShown<refdata::TfiSqr>([](refdata::TfiSqr* dialog) {
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* grid = Find<QTableView>(dialog, "grSqr");
        grid->setCurrentIndex(grid->model()->index(2, 1));  // block 17
        QTest::mouseClick(Find<QPushButton>(dialog, "btSelectSynts"), Qt::LeftButton);
    });
    Click(window, "btGetOT");
}

// From the tile to stored rows and back: owner from the register, location through the dialogs,
// answers typed, results shown, saved, saved again, saved as twice, and read back.
TEST_F(TfiEntos1Test, DISABLED_FromTheTileToAStoredRowAndBack) {
    const int ownerCode = StoreOwner();
    ui::RecordingMessageSink messages;
    TfiAAMain main;
    main.setTileAction(TfiAAMain::Tile::Entos1, [&main] { OpenNewSheet(1, &main); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    int firstNumber = 0;
    bool walked = false;
    WhenShown<TfiEntos1>([&](TfiEntos1* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Υπολογισμός Αντικειμενικής Αξίας Κατοικίας - Διαμερίσματος"));
        TypeInto(Find<QLineEdit>(window, "edAxiesCalcDate"), QStringLiteral("01062017"));
        EXPECT_EQ(window->model().calcDate, QStringLiteral("2017/06/01"));

        // Step 1: owner from the register, description.
        WhenShown<owners::TfiCustList>([](owners::TfiCustList* list) {
            TypeText(list->grid(), QStringLiteral("094"));
            QTest::keyClick(list->grid(), Qt::Key_Return);
        });
        Click(window, "btFindCust");
        EXPECT_EQ(Find<ui::TEditInt>(window, "edCustCode")->Value(), ownerCode);
        EXPECT_EQ(Text(window, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
        EXPECT_TRUE(Find<QLineEdit>(window, "edBigName1")->isReadOnly());
        TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));

        // Step 2: area, street and block 17 of zone Α, zone price 1.500.
        LocateOnBlock17(window);
        EXPECT_EQ(Text(window, "edOTCode"), QStringLiteral("17"));
        EXPECT_EQ(Text(window, "edTZ"), QStringLiteral("1.500"));
        EXPECT_EQ(Text(window, "edZonePrice2016"), QStringLiteral("1.500"));
        const QString se = Text(window, "edSE");
        EXPECT_FALSE(se.isEmpty());

        // Steps 3 and 4: frontage on one road, first floor, 100 m².
        Click(window, "btNext");
        EXPECT_EQ(window->currentStep(), 3);
        Tick(window, "rgProsopsi1");
        EXPECT_EQ(Text(window, "edSynt1"), QStringLiteral("1,00"));
        EXPECT_TRUE(Shown(window, "pnSynt1"));
        EXPECT_TRUE(Shown(window, "pnProsopsi4"));
        TypeInto(Find<QLineEdit>(window, "edOrofos"), QStringLiteral("1"));
        QTest::keyClick(Find<QWidget>(window, "edOrofos"), Qt::Key_PageDown);
        EXPECT_EQ(window->currentStep(), 4);
        TypeInto(Find<QLineEdit>(window, "edEpifaneia"), QStringLiteral("100"));
        EXPECT_EQ(Text(window, "edSynt6"), QStringLiteral("1,00"));

        // 1.500 × 1,00 (one road) × floor 1 of the ΣΕ band × 100 m² × 1,00 (area coefficient).
        const double floor = window->model().coefficient(3).value();
        EXPECT_GT(floor, 0.99);
        const QString expected =
            QLocale(QLocale::Greek).toString(1500.0 * floor * 100.0, 'f', 2) + QStringLiteral(" €");
        EXPECT_EQ(Label(window, "lbAntikeimenikiAxia"), expected);
        EXPECT_EQ(Label(window, "lbForologiteaAxia"), window->model().lbForologiteaAxia);
        EXPECT_EQ(Label(window, "lbKyriosForos"), window->model().lbKyriosForos);
        EXPECT_NE(Label(window, "lbKyriosForos"), QStringLiteral("0,00 €"));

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
        Click(window, "btSaveAs");
        EXPECT_EQ(storedRows(), 2);
        const int secondNumber = Find<ui::TEditInt>(window, "edFyaaCode")->Value();
        EXPECT_NE(secondNumber, firstNumber);

        // Save as with the description of the first row is refused.
        Click(window, "imgStep3");
        TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));
        Click(window, "btSaveAs");
        EXPECT_EQ(messages.last(), kDescriptionInUse);
        EXPECT_EQ(storedRows(), 2);
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_EQ(Find<QLineEdit>(window, "edEntypoDescr")->palette().color(QPalette::Base),
                  QColor(Qt::red));
        walked = true;
        Click(window, "btClose");
    });
    Click(&main, "lbEntos1");
    ASSERT_TRUE(walked);

    // The first row read back into a new window shows the same values.
    ASSERT_TRUE(LoadSheet(firstNumber, TheSheetRecord()));
    TfiEntos1 reopened;
    reopened.ShowStoredSheet();
    reopened.show();
    EXPECT_EQ(Text(&reopened, "edEntypoDescr"), QStringLiteral("Διαμέρισμα Γκύζη"));
    EXPECT_EQ(Text(&reopened, "edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_TRUE(Find<QLineEdit>(&reopened, "edBigName1")->isReadOnly());
    EXPECT_EQ(Text(&reopened, "edOTCode"), QStringLiteral("17"));
    EXPECT_EQ(Text(&reopened, "edTZ"), QStringLiteral("1.500"));
    EXPECT_TRUE(Shown(&reopened, "gbDimos"));
    EXPECT_TRUE(Find<QPushButton>(&reopened, "btGetOT")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(&reopened, "rgProsopsi1")->isChecked());
    EXPECT_DOUBLE_EQ(reopened.model().numberField(QStringLiteral("edEpifaneia"))->value(), 100.0);
    EXPECT_EQ(Find<ui::TEditInt>(&reopened, "edFyaaCode")->Value(), firstNumber);
    EXPECT_EQ(Label(&reopened, "lbAntikeimenikiAxia"),
              QLocale(QLocale::Greek).toString(1500.0 * reopened.model().coefficient(3).value() *
                                                   100.0,
                                               'f', 2) +
                  QStringLiteral(" €"));
    EXPECT_EQ(reopened.model().lbKyriosForos, TheSheetRecord().details.text(3394 + 32, 15));
}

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
    EXPECT_NE(description->palette().color(QPalette::Base), QColor(Qt::red));
    Click(&window, "btSave");
    TfiEntos1 other;
    other.show();
    TypeInto(Find<QLineEdit>(&other, "edEntypoDescr"), QStringLiteral("Αποθήκη"));
    Click(&other, "btSaveAs");
    EXPECT_EQ(storedRows(), 2);
}

TEST_F(TfiEntos1Test, WizardStepsFollowPicturesButtonsAndKeys) {
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pages = Find<QTabWidget>(&window, "pcSteps");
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
    window.Previous();
    window.Previous();
    EXPECT_EQ(window.currentStep(), 1);
    for (int press = 0; press < 6; ++press) {
        window.Next();
    }
    EXPECT_EQ(window.currentStep(), 5);
    EXPECT_EQ(visibleTabs(), QList<int>{5});

    // Enter moves to the next field and is swallowed; a list takes no typed characters.
    window.StepTo(4);
    auto* area = Find<QLineEdit>(&window, "edEpifaneia");
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), area);
    auto* special = Find<QComboBox>(&window, "cbEidikes");
    special->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(special, QStringLiteral("T"));
    EXPECT_EQ(special->currentIndex(), 0);
}

TEST_F(TfiEntos1Test, OwnershipKindShowsTheUsufructFieldsItNeeds) {
    TfiEntos1 window;
    window.show();
    TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("02062024"));
    ChooseFromList(&window, "cbKyriotita1", 1);
    EXPECT_TRUE(Shown(&window, "edEpikDate1"));
    EXPECT_TRUE(Shown(&window, "lbAge1"));
    TypeInto(Find<QLineEdit>(&window, "edEpikDate1"), QStringLiteral("01061950"));
    EXPECT_EQ(Text(&window, "edAge1"), QStringLiteral("75"));
    EXPECT_EQ(Text(&window, "edDekata1"), QStringLiteral("8"));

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
        window.model().history[static_cast<std::size_t>(column)].texts = {
            QStringLiteral("Α"), QLatin1String(prices[column]), QStringLiteral("1,2"),
            QString(),           QStringLiteral("0,4"),         QString(),
            QString(),           QString()};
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
    const Case cases[] = {
        {"20052015", "1.000", "100.000,00 €"}, {"21052015", "1.100", "110.000,00 €"},
        {"31122018", "1.100", "110.000,00 €"}, {"01012019", "1.200", "120.000,00 €"},
        {"31122021", "1.200", "120.000,00 €"}, {"01012022", "1.300", "130.000,00 €"},
    };
    for (const Case& c : cases) {
        TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QLatin1String(c.typed));
        EXPECT_EQ(Text(&window, "edTZ"), QLatin1String(c.zonePrice)) << c.typed;
        EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QString::fromUtf8(c.value)) << c.typed;
    }
}

// Pictures of every step of a filled worksheet, for looking at the layout; written when
// KORVEL_GRAB_FOLDER names a folder.
TEST_F(TfiEntos1Test, StepPicturesForReview) {
    const QByteArray folder = qgetenv("KORVEL_GRAB_FOLDER");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiEntos1 window;
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
        QApplication::processEvents();
        window.grab().save(QDir(QString::fromLocal8Bit(folder))
                               .filePath(QStringLiteral("TfiEntos1_step%1.png").arg(step)));
    }
}

}  // namespace
}  // namespace korvel::sheets::test
