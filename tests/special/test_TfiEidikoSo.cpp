/*
 * Drives the special Σ.Ο. dialog through QTest the way a user would and checks what it hands back.
 * The inputs are a plot area typed key by key and ended with Return, regularity checkboxes clicked
 * before OK, and Escape. Each test builds the dialog from a six-value input, shows it, and waits
 * until the window is exposed before sending focus, keys or clicks. Results are read from result()
 * and outcome().
 */
#include "special/TfiEidikoSo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvel::special {
namespace {

// Looks a child up by object name. A missing child records a non-fatal failure naming it, and the
// test goes on with nullptr.
template <typename Child>
Child* Find(const QObject* parent, const char* name) {
    Child* child = parent->findChild<Child*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Types the text key by key as a user does, Greek letters included (each key carries its text).
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // The key code is the Unicode value of the upper-cased character. For example, '5' gives
        // 0x35, which is Qt::Key_5, and 'a' gives 0x41, which is Qt::Key_A.
        const auto code = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, code, QString(c), Qt::NoModifier);
    }
}

TEST(TfiEidikoSo, PlotAreaIsTypedAndGivesTheSpecialSo) {
    struct Case {
        const char* typed;
        double so;
    };
    // "1 6a5ω0" must give the same 0.18 as "1.650". The stray space, the letter and ω must not
    // change the area the dialog reads.
    for (const Case& c : {Case{"550", 0.10}, Case{"551", 0.10}, Case{"1100", 0.14},
                          Case{"1.650", 0.18}, Case{"1 6a5ω0", 0.18}}) {
        SCOPED_TRACE(c.typed);
        // A fresh dialog per case, so the text typed and the result accepted in one case cannot
        // carry into the next.
        TfiEidikoSo dialog({10331, QStringLiteral("Α"), true, false, 0.0, 0.0});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Υπολογισμός Ειδικού Σ.Ο."));
        // With this input only the area field is offered; the regularity and cbPro1923 boxes stay
        // hidden.
        EXPECT_FALSE(Find<QCheckBox>(&dialog, "cbArt1")->isVisible());
        EXPECT_FALSE(Find<QCheckBox>(&dialog, "cbPro1923")->isVisible());
        auto* surface = Find<QLineEdit>(&dialog, "edSurfForSO");
        surface->setFocus();
        TypeText(surface, QString::fromUtf8(c.typed));
        // Return goes to the field itself, and the test expects it to accept the dialog straight
        // from there.
        QTest::keyClick(surface, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(dialog.outcome().so, c.so);
    }
}

TEST(TfiEidikoSo, RegularityChoicesForArea769) {
    // Here the area field is hidden and the regularity boxes are offered instead.
    TfiEidikoSo dialog({769, QStringLiteral("Α"), true, false, 0.0, 0.0});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(Find<QLineEdit>(&dialog, "edSurfForSO")->isVisible());
    auto* first = Find<QCheckBox>(&dialog, "cbArt1");
    auto* second = Find<QCheckBox>(&dialog, "cbArt2");
    EXPECT_EQ(first->text(), QStringLiteral("Η αρτιότητα είναι 500 τ.μ. (συνεκ. τμήμα)"));
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    // The regularity boxes are exclusive, so ticking cbArt2 must untick cbArt1.
    EXPECT_FALSE(first->isChecked()) << "one regularity at a time";
    QTest::mouseClick(Find<QPushButton>(&dialog, "btOk"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dialog.outcome().so, 0.55);
    // On this path the outcome also carries the optional worksheet value, filled with the same
    // 0.55.
    ASSERT_TRUE(dialog.outcome().worksheetSo.has_value());
    EXPECT_DOUBLE_EQ(*dialog.outcome().worksheetSo, 0.55);
}

TEST(TfiEidikoSo, SettlementAgeCaseAndLeavingWithoutAnswer) {
    TfiEidikoSo dialog({145, QStringLiteral("Β"), false, true, 0.0, 0.5});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // This input shows both cbPro1923 and the area field, with Label1 asking for the area.
    EXPECT_TRUE(Find<QCheckBox>(&dialog, "cbPro1923")->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(&dialog, "edSurfForSO")->isVisible());
    EXPECT_EQ(Find<QLabel>(&dialog, "Label1")->text(),
              QStringLiteral("Δώστε την επιφάνεια του οικοπέδου σε τ.μ."));
    // Escape rejects; no outcome is checked after leaving this way.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace korvel::special
