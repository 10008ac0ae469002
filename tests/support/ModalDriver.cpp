/*
 * Answers modal windows by polling for the active modal widget on timers, so the event loop of the
 * window's exec() keeps running between checks; TypeText sends each character as its own key press
 * and release.
 */
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollLimit = 1000;

// Each attempt looks at the active modal widget and, if it does not match, reschedules itself
// after 10 ms. After 1000 attempts, about ten seconds, it records a failure and rejects any open
// dialog so that its exec() returns.
void Poll(const std::function<bool(QWidget*)>& matches,
          const std::function<void(QWidget*)>& action, int attempt) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && matches(modal)) {
        action(modal);
        return;
    }
    if (attempt >= kPollLimit) {
        ADD_FAILURE() << "the expected window did not open";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
        return;
    }
    QTimer::singleShot(kPollMilliseconds,
                       [matches, action, attempt] { Poll(matches, action, attempt + 1); });
}

}  // namespace

void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action) {
    // A zero delay makes the first check run once control is back in an event loop, which is the
    // one exec() starts after this call.
    QTimer::singleShot(0, [matches, action] { Poll(matches, action, 0); });
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with the character as the event text lets the widget insert any character,
        // Greek ones included.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace korvel::test
