/*
 * Drives the form widgets TEditFloat, TEditReal, TEditInt, TEditAFM and TMaskEditDate through
 * focus changes and key clicks inside a shown window. It checks what each shows and holds while
 * typing, after leaving and after entering again. FieldWindow builds the window with the field and
 * a neighbouring line edit that starts with the focus. Its enter() and leave() move the focus and
 * send the focus event directly when the window system did not deliver it, so the field's entering
 * and leaving handling runs either way. Tests that expect errors read the reported messages from a
 * RecordingMessageSink through messages() and last().
 */
#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvel::ui {
namespace {

// A window with the field under test and a neighbour that takes the focus when the field is
// left, as on a form.
template <typename Field>
class FieldWindow {
public:
    // Focus starts on the neighbour so that the first enter() is a real focus change.
    // processEvents lets the show, the activation and the focus take effect before a test types.
    FieldWindow() : field(new Field(&window)), neighbour(new QLineEdit(&window)) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(neighbour);
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        neighbour->setFocus();
        QApplication::processEvents();
    }

    // A real tab focus is tried first. Only if the field still lacks the focus afterwards is a
    // FocusIn sent by hand, so the field's entering logic runs exactly once.
    void enter() {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!field->hasFocus()) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(field, &in);
        }
    }

    // hadFocus is read before the focus moves. A FocusOut is sent by hand when the field never
    // really had the focus, since no real FocusOut came then, or when it kept the focus after the
    // move. After a real focus change nothing is sent, so the leaving logic does not run twice.
    void leave() {
        const bool hadFocus = field->hasFocus();
        neighbour->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!hadFocus || field->hasFocus()) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(field, &out);
        }
    }

    // keyClicks sends each character as a separate key press and release, so the field's key
    // filter sees every key one at a time.
    void type(const char* keys) { QTest::keyClicks(field, QString::fromUtf8(keys)); }

    // window must stay declared before field and neighbour. The initialiser list creates them as
    // its children, which needs window constructed first, and window deletes them when it is
    // destroyed.
    QWidget window;
    Field* field;
    QLineEdit* neighbour;
};

// ---- TEditFloat -----------------------------------------------------------------------------

TEST(TEditFloatTest, TypingEnteringAndLeavingWithTwoDecimals) {
    FieldWindow<TEditFloat> form;
    form.enter();
    // The point key becomes the decimal comma as it is typed, and no thousands points are shown
    // while the field has the focus.
    form.type("1234.5");
    EXPECT_EQ(form.field->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(form.field->Value(), 1234.5);

    // Leaving formats 1234.5 as 1.234,50: a thousands point and two decimals.
    form.leave();
    EXPECT_EQ(form.field->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(form.field->Value(), 1234.5);

    // Entering again drops the thousands points but keeps the two decimals, and selects the whole
    // text so the next key replaces it.
    form.enter();
    EXPECT_EQ(form.field->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(form.field->selectedText(), QStringLiteral("1234,50"));
    EXPECT_EQ(form.field->Value(), 1234.5);
}

TEST(TEditFloatTest, SwallowsASecondCommaLettersAndEnter) {
    struct Row {
        const char* keys;
        const char* shown;
    };
    // A point becomes a comma, so a point after a comma is swallowed like a second comma. Letters,
    // the exponent 'e', blanks and '+' are dropped, while a leading '-' is kept.
    for (const Row& row : {Row{"1,2,3", "1,23"}, Row{"1,2.3", "1,23"}, Row{"12ab3e", "123"},
                           Row{"-5 ", "-5"}, Row{"+7", "7"}}) {
        SCOPED_TRACE(row.keys);
        FieldWindow<TEditFloat> form;
        form.enter();
        form.type(row.keys);
        EXPECT_EQ(form.field->text(), QString::fromUtf8(row.shown));
    }

    FieldWindow<TEditFloat> form;
    int returnsPassedOn = 0;
    // Return and Enter are swallowed by the field: returnPressed never fires and the text is
    // unchanged.
    QObject::connect(form.field, &QLineEdit::returnPressed, [&] { ++returnsPassedOn; });
    form.enter();
    form.type("12");
    QTest::keyClick(form.field, Qt::Key_Return);
    QTest::keyClick(form.field, Qt::Key_Enter);
    EXPECT_EQ(returnsPassedOn, 0);
    EXPECT_EQ(form.field->text(), QStringLiteral("12"));
}

TEST(TEditFloatTest, FourDecimalsTrimTrailingZerosDownToTwo) {
    struct Row {
        const char* keys;
        const char* shown;
        double value;
    };
    for (const Row& row : {Row{"1,25", "1,25", 1.25}, Row{"1,234", "1,234", 1.234},
                           Row{"1,23456", "1,2346", 1.23456}, Row{"3", "3,00", 3.0}}) {
        SCOPED_TRACE(row.keys);
        FieldWindow<TEditFloat> form;
        form.field->setDecimalDigits(4);
        form.enter();
        form.type(row.keys);
        form.leave();
        EXPECT_EQ(form.field->text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(form.field->Value(), row.value);
    }
}

TEST(TEditFloatTest, SetValueShowsTheRoundedValueAndZeroAsEmpty) {
    TEditFloat field;
    // SetValue keeps the rounded value it shows, so 2.675 gives 2,68 and a Value of 2.68. Leaving
    // after typing instead keeps the unrounded value.
    field.SetValue(2.675);
    EXPECT_EQ(field.text(), QStringLiteral("2,68"));
    EXPECT_EQ(field.Value(), 2.68);

    // Zero is shown as empty text, not as 0,00.
    field.SetValue(0.0);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.Value(), 0.0);

    field.setDecimalDigits(4);
    // The trimming that leaving does also applies here: 1,2500 is cut to 1,25.
    field.SetValue(1.25);
    EXPECT_EQ(field.text(), QStringLiteral("1,25"));
}

TEST(TEditFloatTest, AnUnreadableTextOnLeavingReportsTheErrorAndStays) {
    RecordingMessageSink messages;
    FieldWindow<TEditFloat> form;
    form.enter();
    form.type("5");
    // setText bypasses the key filter to place text that typing would not produce. Value still
    // holds 5 from the last readable text.
    form.field->setText(QStringLiteral("1-2"));
    // On leaving, one message names the unreadable text, and the text is left in place for
    // correction.
    form.leave();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("1-2")));
    EXPECT_EQ(form.field->text(), QStringLiteral("1-2"));
    EXPECT_EQ(form.field->Value(), 5.0);
}

TEST(TEditFloatTest, ANumberTooLargeForTheFieldIsRefusedAndNeverHeld) {
    RecordingMessageSink messages;
    FieldWindow<TEditFloat> form;
    form.enter();
    form.type("5");
    form.type("0000000000000000");  // 5·10¹⁶: seventeen digits
    // On leaving, the seventeen-digit text is refused with one message and is not reformatted with
    // thousands points.
    form.leave();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("μεγαλύτερο από όσο χωράει το πεδίο")))
        << messages.last().toStdString();
    EXPECT_EQ(form.field->text(), QStringLiteral("50000000000000000"));
    // The value held is the last one the field could hold while the digits were typed.
    EXPECT_EQ(form.field->Value(), 500000000000000.0);
}

TEST(TEditFloatTest, EmptyTextOnLeavingStaysEmptyWithoutAMessage) {
    RecordingMessageSink messages;
    FieldWindow<TEditFloat> form;
    form.enter();
    form.type("-");
    // A lone minus reads as zero while typing.
    EXPECT_EQ(form.field->Value(), 0.0);
    QTest::keyClick(form.field, Qt::Key_Backspace);
    // Empty text on leaving stays empty and holds zero without any message, unlike unreadable
    // text.
    form.leave();
    EXPECT_EQ(form.field->text(), QString());
    EXPECT_EQ(form.field->Value(), 0.0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(TEditRealTest, AlwaysTwoDecimalsAndRightAligned) {
    FieldWindow<TEditReal> form;
    EXPECT_TRUE(form.field->alignment() & Qt::AlignRight);
    form.enter();
    // TEditReal is fixed at two decimals. 7.125 shows as 7,13 because the half rounds away from
    // zero, while Value keeps 7.125.
    form.type("7.125");
    form.leave();
    EXPECT_EQ(form.field->text(), QStringLiteral("7,13"));
    EXPECT_EQ(form.field->Value(), 7.125);
}

// ---- TEditInt -------------------------------------------------------------------------------

TEST(TEditIntTest, KeysFilteredAndZeroNeverShown) {
    FieldWindow<TEditInt> form;
    form.enter();
    // Letters, points, commas and blanks are dropped; only digits and the minus reach the text.
    form.type("-1a2.3,4 ");
    EXPECT_EQ(form.field->text(), QStringLiteral("-1234"));
    EXPECT_EQ(form.field->Value(), -1234);
    int returnsPassedOn = 0;
    QObject::connect(form.field, &QLineEdit::returnPressed, [&] { ++returnsPassedOn; });
    // As in TEditFloat, Return is swallowed and returnPressed does not fire.
    QTest::keyClick(form.field, Qt::Key_Return);
    EXPECT_EQ(returnsPassedOn, 0);

    // As in TEditFloat, zero is shown as empty text.
    form.field->SetValue(0);
    EXPECT_EQ(form.field->text(), QString());
    EXPECT_EQ(form.field->Value(), 0);

    form.field->SetValue(42);
    EXPECT_EQ(form.field->text(), QStringLiteral("42"));
    EXPECT_EQ(form.field->Value(), 42);

    // A lone minus reads as zero.
    form.field->setText(QStringLiteral("-"));
    EXPECT_EQ(form.field->Value(), 0);
}

TEST(TEditIntTest, TextThatIsNotAWholeNumberReportsTheError) {
    RecordingMessageSink messages;
    FieldWindow<TEditInt> form;
    form.enter();
    // A minus after a digit passes the key filter. The unreadable text is reported while typing,
    // before any leave, and stays shown.
    form.type("1-2");
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_TRUE(messages.last().contains(QStringLiteral("1-2")));
    EXPECT_EQ(form.field->text(), QStringLiteral("1-2"));
}

// ---- TEditAFM -------------------------------------------------------------------------------

TEST(TEditAFMTest, AnInvalidNumberTurnsTheFieldRedUntilItIsEnteredAgain) {
    FieldWindow<TEditAFM> form;
    // The original background and tooltip are saved to check that entering again restores them.
    const QColor background = form.field->palette().color(QPalette::Base);
    const QString hint = form.field->toolTip();

    form.enter();
    // 123456789 fails the field's check. On leaving, the field is marked with a red background,
    // white bold text and an error tooltip, and the text is kept.
    form.type("123456789");
    form.leave();
    EXPECT_TRUE(form.field->isMarkedInvalid());
    EXPECT_EQ(form.field->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(form.field->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(form.field->font().bold());
    EXPECT_EQ(form.field->toolTip(), QStringLiteral("Το ΑΦΜ που δώσατε δεν είναι σωστό"));
    EXPECT_EQ(form.field->text(), QStringLiteral("123456789"));

    // Entering again removes the mark and restores the saved background, normal weight and
    // previous tooltip, so the number can be corrected.
    form.enter();
    EXPECT_FALSE(form.field->isMarkedInvalid());
    EXPECT_EQ(form.field->palette().color(QPalette::Base), background);
    EXPECT_FALSE(form.field->font().bold());
    EXPECT_EQ(form.field->toolTip(), hint);

    // A number the check accepts leaves the field unmarked.
    form.field->setText(QStringLiteral("090000045"));
    form.leave();
    EXPECT_FALSE(form.field->isMarkedInvalid());
    EXPECT_EQ(form.field->palette().color(QPalette::Base), background);
}

TEST(TEditAFMTest, AValidOrEmptyNumberKeepsTheOwnAppearance) {
    // A tooltip set by the form survives leaving when the number is valid or empty; an empty field
    // is not marked.
    for (const char* text : {"090000045", ""}) {
        SCOPED_TRACE(text);
        FieldWindow<TEditAFM> form;
        form.field->setToolTip(QStringLiteral("ΑΦΜ ιδιοκτήτη"));
        form.enter();
        form.type(text);
        form.leave();
        EXPECT_FALSE(form.field->isMarkedInvalid());
        EXPECT_EQ(form.field->toolTip(), QStringLiteral("ΑΦΜ ιδιοκτήτη"));
    }
}

// ---- TMaskEditDate --------------------------------------------------------------------------

TEST(TMaskEditDateTest, StoredDateShowsAsDayMonthYear) {
    TMaskEditDate field;
    // useFourDigitYear switches the mask to a four-digit year. SetStoredDate takes year/month/day
    // and shows day/month/year, and StoredDate gives back the year/month/day form.
    field.useFourDigitYear();
    field.SetStoredDate(QStringLiteral("2021/02/01"));
    EXPECT_EQ(field.text(), QStringLiteral("01/02/2021"));
    EXPECT_EQ(field.StoredDate(), QStringLiteral("2021/02/01"));

    // An empty stored date gives an empty shown date and an empty stored date.
    field.SetStoredDate(QString());
    EXPECT_EQ(field.shownDate(), QString());
    EXPECT_EQ(field.StoredDate(), QString());
}

TEST(TMaskEditDateTest, LeavingStoresAValidDateAndClearsAnImpossibleOne) {
    struct Row {
        const char* keys;
        const char* shown;
        const char* stored;
    };
    // 31022021 is an impossible date and 0102 has no year, so on leaving both clear the shown and
    // stored dates. 29022020 falls in a leap year and is kept.
    for (const Row& row : {Row{"01022021", "01/02/2021", "2021/02/01"},
                           Row{"29022020", "29/02/2020", "2020/02/29"},
                           Row{"31022021", "", ""}, Row{"0102", "", ""}}) {
        SCOPED_TRACE(row.keys);
        FieldWindow<TMaskEditDate> form;
        form.field->useFourDigitYear();
        // A previous date is set and then erased with select-all and Backspace, so the typed keys
        // fill the mask from position 0. An invalid entry then shows that leaving clears the field
        // rather than restoring the old date.
        form.field->SetStoredDate(QStringLiteral("2000/01/01"));
        form.enter();
        form.field->selectAll();
        QTest::keyClick(form.field, Qt::Key_Backspace);
        form.field->setCursorPosition(0);
        form.type(row.keys);
        form.leave();
        EXPECT_EQ(form.field->shownDate(), QString::fromUtf8(row.shown));
        EXPECT_EQ(form.field->StoredDate(), QString::fromUtf8(row.stored));
    }
}

TEST(TMaskEditDateTest, OneDigitDayAndMonthArePadded) {
    FieldWindow<TMaskEditDate> form;
    form.field->useFourDigitYear();
    form.enter();
    form.field->setCursorPosition(0);
    // Day 1, move past the rest of the day, month 2, move on, year 2021.
    form.type("1");
    QTest::keyClick(form.field, Qt::Key_Right);
    form.type("2");
    QTest::keyClick(form.field, Qt::Key_Right);
    form.type("2021");
    // Leaving pads the one-digit day and month, turning 1 /2 /2021 into 01/02/2021.
    form.leave();
    EXPECT_EQ(form.field->shownDate(), QStringLiteral("01/02/2021"));
    EXPECT_EQ(form.field->StoredDate(), QStringLiteral("2021/02/01"));
}

TEST(TMaskEditDateTest, TheDefaultMaskFixesTheCentury) {
    // Without useFourDigitYear the mask takes a two-digit year and fixes the century, so 150321
    // becomes 15/03/2021.
    FieldWindow<TMaskEditDate> form;
    form.enter();
    form.field->setCursorPosition(0);
    form.type("150321");
    form.leave();
    EXPECT_EQ(form.field->shownDate(), QStringLiteral("15/03/2021"));
    EXPECT_EQ(form.field->StoredDate(), QStringLiteral("2021/03/15"));
}

}  // namespace
}  // namespace korvel::ui
