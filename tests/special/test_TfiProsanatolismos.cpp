/*
 * Tests the dialog that asks where a property lies in its block, and DialogPositionQuestion, which
 * opens it for a street side. The tests find the buttons bt1 to bt6 by object name. They check
 * which buttons each PositionMode shows and captions, and that the lit marker on the sketch
 * follows keyboard focus. They also check the answer() a click, Tab and Return, or Escape gives.
 * The last test cannot act after AskPosition returns, because that call waits on a modal dialog.
 * So it arms a QTimer that fires inside the modal loop, reads the street label and presses a
 * button.
 */
#include "special/DialogPositionQuestion.h"
#include "special/PositionSketch.h"
#include "special/TfiProsanatolismos.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace korvel::special {
namespace {

using refdata::PositionMode;

QPushButton* Button(const QWidget& dialog, int number) {
    // Builds the name "bt1" to "bt6" from the number; findChild gives nullptr when no button has
    // that name.
    return dialog.findChild<QPushButton*>(QStringLiteral("bt%1").arg(number));
}

TEST(TfiProsanatolismos, ButtonsAndCaptionsOfEachMode) {
    struct Case {
        PositionMode mode;
        QStringList captions;
    };
    const Case cases[] = {
        {PositionMode::ThreePositions,
         {"Αριστερά του άξονα", "Δεξιά του άξονα", "Πάνω στον άξονα"}},
        {PositionMode::SixPositions,
         {"Αριστερό τμήμα", "Μεσαίο τμήμα", "Δεξιό τμήμα", "Πανω στον αρ. άξονα",
          "Πανω στον δεξ.άξονα", "Και στους δύο άξονες"}},
    };
    for (const Case& c : cases) {
        TfiProsanatolismos dialog(c.mode, QStringLiteral("ΔΡΑΚΟΥ"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Θέση του ακινήτου στο Οικ. Τετράγωνο"));
        // All six buttons exist in both modes. Those past the caption count must be hidden, so
        // three-position mode hides bt4 to bt6.
        for (int number = 1; number <= 6; ++number) {
            const bool offered = number <= c.captions.size();
            EXPECT_EQ(Button(dialog, number)->isVisible(), offered) << number;
            if (offered) {
                EXPECT_EQ(Button(dialog, number)->text(), c.captions[number - 1]);
            }
        }
    }
}

TEST(TfiProsanatolismos, FocusLightsTheMarkerOfItsButton) {
    TfiProsanatolismos dialog(PositionMode::SixPositions, QStringLiteral("ΔΡΑΚΟΥ"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Right after showing, the first marker is lit.
    EXPECT_EQ(dialog.sketch()->litPosition(), 1);
    QRect previous = dialog.sketch()->markerRect(1);
    for (int number = 2; number <= 6; ++number) {
        // Tab goes to whichever widget holds focus. Each press moves focus to the next button, and
        // the sketch must light that button's marker in a new place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.sketch()->litPosition(), number);
        EXPECT_NE(dialog.sketch()->markerRect(number), previous);
        previous = dialog.sketch()->markerRect(number);
    }
    // Both axes: the marker spans the markers of the left and the right axis.
    EXPECT_TRUE(dialog.sketch()->markerRect(6).contains(dialog.sketch()->markerRect(4).center()));
    EXPECT_TRUE(dialog.sketch()->markerRect(6).contains(dialog.sketch()->markerRect(5).center()));
}

TEST(TfiProsanatolismos, AnswerIsThePressedButtonOrOneWhenClosed) {
    TfiProsanatolismos pressed(PositionMode::ThreePositions, QStringLiteral("ΔΡΑΚΟΥ"));
    pressed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pressed));
    // A click on bt3 closes the dialog as Accepted with answer 3.
    QTest::mouseClick(Button(pressed, 3), Qt::LeftButton);
    EXPECT_EQ(pressed.answer(), 3);
    EXPECT_EQ(pressed.result(), QDialog::Accepted);

    TfiProsanatolismos keyboard(PositionMode::ThreePositions, QStringLiteral("ΔΡΑΚΟΥ"));
    keyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard));
    // One Tab moves focus from bt1 to bt2, and Return presses the focused button, giving 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(keyboard.answer(), 2);

    TfiProsanatolismos closed(PositionMode::SixPositions, QStringLiteral("ΔΡΑΚΟΥ"));
    closed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
    // Closing with Escape and no button pressed yields 1.
    QTest::keyClick(&closed, Qt::Key_Escape);
    EXPECT_EQ(closed.answer(), 1);
}

TEST(DialogPositionQuestion, AsksWithTheSidesStreetAndRefusesOtherSides) {
    QString shownStreet;
    // The callback maps a side to its street; only side 2 gives ΔΡΑΚΟΥ.
    DialogPositionQuestion question(nullptr, [](int side) {
        return side == 2 ? QStringLiteral("ΔΡΑΚΟΥ") : QStringLiteral("ΑΛΛΟΣ");
    });
    // Fires 50 ms into the modal loop of AskPosition. The ASSERT inside the lambda only leaves the
    // lambda.
    QTimer::singleShot(50, [&shownStreet] {
        auto* dialog = qobject_cast<TfiProsanatolismos*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownStreet = dialog->findChild<QLabel*>(QStringLiteral("lbDromos"))->text();
        // Clicking bt5 closes the modal dialog and lets AskPosition return 5.
        Button(*dialog, 5)->click();
    });
    EXPECT_EQ(question.AskPosition(2, PositionMode::SixPositions), 5);
    EXPECT_EQ(shownStreet, QStringLiteral("ΔΡΑΚΟΥ"));
    // No timer is armed for sides 8 and 0. These calls must return 1 without waiting on a dialog
    // that nothing would close.
    EXPECT_EQ(question.AskPosition(8, PositionMode::ThreePositions), 1);
    EXPECT_EQ(question.AskPosition(0, PositionMode::ThreePositions), 1);
}

}  // namespace
}  // namespace korvel::special
