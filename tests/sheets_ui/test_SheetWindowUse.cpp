// The worksheet framework in daily use, on the residence window: typed work is never lost
// without a question, the keyboard stays on the steps, typed coefficients count and are kept, a
// description names one sheet, and a cleared date or a result that waits says why.
#include "SheetWindowFixture.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/TfiEntos1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace korvel::sheets::test {
namespace {

const QString kLeaveWithoutSaving = QStringLiteral(
    "Το φύλλο υπολογισμού έχει αλλαγές που δεν έχουν αποθηκευτεί. Να κλείσει χωρίς "
    "αποθήκευση;");
const QString kDescriptionInUse = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");

QString Text(const QWidget* window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

QString Label(const QWidget* window, const char* name) {
    return Find<QLabel>(window, name)->text();
}

void Click(const QWidget* window, const char* name) {
    QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
}

void Tick(const QWidget* window, const char* name) {
    auto* box = Find<QAbstractButton>(window, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
}

class SheetWindowUseTest : public SheetWindowFixture {
protected:
    // A residence dated 01/06/2017 in a zone of Τ.Ζ. 1.000 and ΣΕ 1,2 in every period, one road,
    // first floor, 100 m²: 1.000 × 1,00 × 1,00 × 100 × 1,00 = 100.000,00.
    void fillPricedFlat(TfiEntos1& window) {
        for (CoefficientColumn& column : window.model().history) {
            column.texts = {QStringLiteral("Α"), QStringLiteral("1.000"), QStringLiteral("1,2"),
                            QString(),           QStringLiteral("0,4"),   QString(),
                            QStringLiteral("50"), QStringLiteral("1,00")};
        }
        TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
        window.StepTo(3);
        Tick(&window, "rgProsopsi1");
        TypeInto(Find<QLineEdit>(&window, "edOrofos"), QStringLiteral("1"));
        window.StepTo(4);
        TypeInto(Find<QLineEdit>(&window, "edEpifaneia"), QStringLiteral("100"));
        ASSERT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("100.000,00 €"));
    }
};

TEST_F(SheetWindowUseTest, EscNeverClosesAWorksheet) {
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    fillPricedFlat(window);
    auto* area = Find<QLineEdit>(&window, "edEpifaneia");
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Text(&window, "edEpifaneia"), QStringLiteral("100,00"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("100.000,00 €"));
}

// Closing with the button, the close box, or with an entry still being typed in: the question
// comes, No keeps the window and every answer, Yes closes without saving.
TEST_F(SheetWindowUseTest, ClosingAChangedSheetAsksAndNoKeepsEveryAnswer) {
    ui::RecordingMessageSink messages;
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    fillPricedFlat(window);

    Click(&window, "btClose");
    EXPECT_EQ(messages.last(), kLeaveWithoutSaving);
    EXPECT_TRUE(window.isVisible());
    messages.clear();
    window.close();
    EXPECT_EQ(messages.last(), kLeaveWithoutSaving);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Text(&window, "edEpifaneia"), QStringLiteral("100,00"));
    EXPECT_EQ(Text(&window, "edOrofos"), QStringLiteral("1"));
    EXPECT_TRUE(Find<QRadioButton>(&window, "rgProsopsi1")->isChecked());
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("100.000,00 €"));
    EXPECT_EQ(storedRows(), 0);

    messages.answerNext(true);
    Click(&window, "btClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(SheetWindowUseTest, AnEntryStillBeingTypedCountsAsAChange) {
    ui::RecordingMessageSink messages;
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    window.StepTo(4);
    auto* area = Find<QLineEdit>(&window, "edEpifaneia");
    area->setFocus(Qt::TabFocusReason);
    TypeText(area, QStringLiteral("85"));
    window.close();
    EXPECT_EQ(messages.last(), kLeaveWithoutSaving);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.model().numberField(QStringLiteral("edEpifaneia"))->value(), 85.0);
}

TEST_F(SheetWindowUseTest, UnchangedSavedOrReopenedSheetClosesWithoutAQuestion) {
    ui::RecordingMessageSink messages;
    {
        TfiEntos1 window;
        window.show();
        // Steps looked at, nothing answered.
        window.StepTo(3);
        window.StepTo(5);
        Click(&window, "btClose");
        EXPECT_FALSE(window.isVisible());
    }
    int number = 0;
    {
        TfiEntos1 window;
        window.show();
        ASSERT_TRUE(ActivateWindow(&window));
        fillPricedFlat(window);
        TypeInto(Find<QLineEdit>(&window, "edEntypoDescr"), QStringLiteral("Διαμέρισμα"));
        ASSERT_TRUE(window.Save());
        number = window.model().sheetNumber;
        EXPECT_EQ(Label(&window, "lbStatus"),
                  QStringLiteral("Το φύλλο αποθηκεύτηκε με Α/Α Φύλλου %1").arg(number));
        Click(&window, "btClose");
        EXPECT_FALSE(window.isVisible());
    }
    {
        ASSERT_TRUE(LoadSheet(number, TheSheetRecord()));
        TfiEntos1 reopened;
        reopened.ShowStoredSheet();
        reopened.show();
        EXPECT_FALSE(reopened.hasUnsavedChanges());
        reopened.close();
        EXPECT_FALSE(reopened.isVisible());
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().toStdString();
}

// The working coefficients are number fields of their own decimals; a typed Τ.Ζ. or ΣΕ changes
// the value at once, and every typed coefficient is saved and reopened as shown.
TEST_F(SheetWindowUseTest, TypedWorkingCoefficientsCountAndAreKept) {
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    fillPricedFlat(window);
    window.StepTo(2);
    struct Typed {
        const char* field;
        int decimals;
        const char* typed;
        const char* shown;
    };
    const Typed typed[] = {
        {"edTZ", 0, "1200", "1.200"},  {"edSE", 3, "3", "3,00"},  {"edTSAO", 4, "0,45", "0,45"},
        {"edSO", 3, "0,85", "0,85"},   {"edTO", 3, "2,5", "2,50"}, {"edK", 2, "1,1", "1,10"},
    };
    for (const Typed& t : typed) {
        auto* field = Find<ui::TEditFloat>(&window, t.field);
        EXPECT_FALSE(field->isReadOnly()) << t.field;
        EXPECT_EQ(field->DecimalDigits(), t.decimals) << t.field;
        TypeInto(field, QLatin1String(t.typed));
        EXPECT_EQ(Text(&window, t.field), QLatin1String(t.shown)) << t.field;
        if (qstrcmp(t.field, "edTZ") == 0) {
            // 1.200 × 1,00 × 1,00 (floor 1, ΣΕ 1,2) × 100 × 1,00.
            EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("120.000,00 €"));
        }
    }
    // ΣΕ 3 puts the first floor in the band of 1,15: 1.200 × 1,15 × 100 = 138.000.
    EXPECT_EQ(Text(&window, "edSynt3"), QStringLiteral("1,15"));
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxia"), QStringLiteral("138.000,00 €"));

    TypeInto(Find<QLineEdit>(&window, "edEntypoDescr"), QStringLiteral("Συντελεστές"));
    ASSERT_TRUE(window.Save());
    ASSERT_TRUE(LoadSheet(window.model().sheetNumber, TheSheetRecord()));
    TfiEntos1 reopened;
    reopened.ShowStoredSheet();
    reopened.show();
    for (const Typed& t : typed) {
        EXPECT_EQ(Text(&reopened, t.field), QLatin1String(t.shown)) << t.field;
    }
    EXPECT_EQ(Text(&reopened, "edSynt3"), QStringLiteral("1,15"));
    EXPECT_EQ(Label(&reopened, "lbAntikeimenikiAxia"), QStringLiteral("138.000,00 €"));
}

// A plain save of a new sheet under a description that another sheet has is refused as save as
// refuses it; Ctrl+S saves.
TEST_F(SheetWindowUseTest, ANewSheetUnderAUsedDescriptionIsRefused) {
    ui::RecordingMessageSink messages;
    {
        TfiEntos1 first;
        first.show();
        TypeInto(Find<QLineEdit>(&first, "edEntypoDescr"), QStringLiteral("Διαμέρισμα"));
        ASSERT_TRUE(first.Save());
    }
    TfiEntos1 second;
    second.show();
    ASSERT_TRUE(ActivateWindow(&second));
    auto* description = Find<QLineEdit>(&second, "edEntypoDescr");
    TypeInto(description, QStringLiteral("Διαμέρισμα"));
    second.StepTo(4);
    messages.clear();
    Click(&second, "btSave");
    EXPECT_EQ(messages.last(), kDescriptionInUse);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(second.currentStep(), 1);
    EXPECT_EQ(second.model().sheetNumber, 0);
    EXPECT_EQ(description->palette().color(QPalette::Base), QColor(Qt::red));

    // Another name, typed and saved with Ctrl+S without leaving the field.
    description->setFocus(Qt::TabFocusReason);
    description->selectAll();
    TypeText(description, QStringLiteral("Διαμέρισμα Β"));
    QTest::keyClick(description, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(storedRows(), 2);
    EXPECT_GT(second.model().sheetNumber, 0);
    EXPECT_EQ(second.model().description, QStringLiteral("Διαμέρισμα Β"));
}

// Enter and Down stay on the steps: from a step's last entry to the next step's first, never into
// the panel below; Up goes back the same way; PageDown and PageUp move one step per press.
TEST_F(SheetWindowUseTest, TheKeyboardMovesAlongTheSteps) {
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    window.StepTo(3);
    auto* floor = Find<QLineEdit>(&window, "edOrofos");
    floor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(floor, Qt::Key_Return);
    EXPECT_EQ(window.currentStep(), 4);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(&window, "edEpifaneia"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window.currentStep(), 3);
    EXPECT_EQ(QApplication::focusWidget(), floor);

    window.StepTo(4);
    auto* completion = Find<QComboBox>(&window, "cbApoperatosi");
    completion->setFocus(Qt::TabFocusReason);
    QTest::keyClick(completion, Qt::Key_Down);
    EXPECT_EQ(window.currentStep(), 5);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(&window, "rgKataskevi1"));
    EXPECT_EQ(completion->currentIndex(), 0);

    // The last entry of the last step keeps the focus on the step.
    auto* coOwnership = Find<QWidget>(&window, "cbSinidioktisia");
    coOwnership->setFocus(Qt::TabFocusReason);
    QTest::keyClick(coOwnership, Qt::Key_Return);
    EXPECT_EQ(window.currentStep(), 5);
    EXPECT_EQ(QApplication::focusWidget(), coOwnership);

    window.StepTo(1);
    auto* description = Find<QLineEdit>(&window, "edEntypoDescr");
    description->setFocus(Qt::TabFocusReason);
    QTest::keyClick(description, Qt::Key_PageDown);
    EXPECT_EQ(window.currentStep(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(window.currentStep(), 3);
    // A held key repeats: only the press moves.
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_PageDown, QString(),
                        Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_EQ(window.currentStep(), 4);
    // From a button too.
    auto* next = Find<QPushButton>(&window, "btNext");
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_PageUp);
    EXPECT_EQ(window.currentStep(), 3);
}

// An impossible date is cleared and the field says why until the next edit; the calculation
// date goes back to the date it had.
TEST_F(SheetWindowUseTest, AnImpossibleDateShowsItsReason) {
    struct Case {
        const char* field;
        int step;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"edAdeiaDate", 4, ""},
        {"edEpikDate1", 1, ""},
        {"edAxiesCalcDate", 1, "01/06/2017"},
    };
    for (const Case& c : cases) {
        TfiEntos1 window;
        window.show();
        ASSERT_TRUE(ActivateWindow(&window));
        TypeInto(Find<QLineEdit>(&window, "edAxiesCalcDate"), QStringLiteral("01062017"));
        auto* kind = Find<QComboBox>(&window, "cbKyriotita1");
        kind->setCurrentIndex(1);
        Q_EMIT kind->activated(1);
        window.StepTo(c.step);
        QApplication::processEvents();
        auto* date = Find<ui::TMaskEditDate>(&window, c.field);
        TypeInto(date, QStringLiteral("31022010"));
        EXPECT_EQ(date->shownDate(), QLatin1String(c.shownAfter)) << c.field;
        EXPECT_TRUE(date->isMarkedInvalid()) << c.field;
        EXPECT_EQ(date->toolTip(), QStringLiteral("Μη έγκυρη ημερομηνία")) << c.field;
        EXPECT_FALSE(date->styleSheet().isEmpty()) << c.field;
        date->setFocus(Qt::TabFocusReason);
        date->home(false);
        TypeText(date, QStringLiteral("1"));
        EXPECT_FALSE(date->isMarkedInvalid()) << c.field;
        EXPECT_TRUE(date->toolTip().isEmpty()) << c.field;
    }
}

// A result that waits for an answer says which beside it, instead of a bare 0,00 €.
TEST_F(SheetWindowUseTest, AResultThatWaitsSaysForWhat) {
    const QString permitHint = QStringLiteral("χρειάζεται ημ/νία οικοδομικής άδειας");
    const QString birthHint = QStringLiteral("χρειάζεται ημ/νία γέννησης επικαρπωτή");
    TfiEntos1 window;
    window.show();
    ASSERT_TRUE(ActivateWindow(&window));
    fillPricedFlat(window);
    // No building tax without the year of the permit.
    EXPECT_EQ(Label(&window, "lbKyriosForos"), QStringLiteral("0,00 €"));
    EXPECT_EQ(Label(&window, "lbKyriosForosHint"), permitHint);
    EXPECT_TRUE(Label(&window, "lbAntikeimenikiAxiaHint").isEmpty());

    // Usufruct without the usufructuary's birth date: both results wait for it.
    auto* kind = Find<QComboBox>(&window, "cbKyriotita1");
    kind->setCurrentIndex(2);
    Q_EMIT kind->activated(2);
    EXPECT_EQ(Label(&window, "lbAntikeimenikiAxiaHint"), birthHint);
    EXPECT_EQ(Label(&window, "lbKyriosForosHint"), permitHint + QStringLiteral(", ") + birthHint);
    window.StepTo(1);
    TypeInto(Find<QLineEdit>(&window, "edEpikDate1"), QStringLiteral("01061950"));
    EXPECT_TRUE(Label(&window, "lbAntikeimenikiAxiaHint").isEmpty());
    EXPECT_EQ(Label(&window, "lbKyriosForosHint"), permitHint);

    window.StepTo(4);
    TypeInto(Find<QLineEdit>(&window, "edAdeiaDate"), QStringLiteral("15032010"));
    EXPECT_NE(Label(&window, "lbKyriosForos"), QStringLiteral("0,00 €"));
    EXPECT_TRUE(Label(&window, "lbKyriosForosHint").isEmpty());
}

}  // namespace
}  // namespace korvel::sheets::test
