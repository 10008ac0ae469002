/*
 * Drives modal windows from tests. WhenModalShows defers a check to the event loop. The check
 * looks at the active modal widget every 10 ms and runs the action on the first one the predicate
 * accepts. After 200 retries it gives up. TypeText sends each character of a string as a key press
 * and release carrying that text.
 */
#include "ModalDriver.h"

#include <QTest>

#include <gtest/gtest.h>


namespace korvel::owners::test {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollLimit = 200;

void Poll(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action,
          int attempt) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && matches(modal)) {
        action(modal);
        return;
    }
    // On giving up, the test is failed and a dialog left open is rejected, so the caller's wait on
    // it ends instead of hanging.
    if (attempt >= kPollLimit) {
        ADD_FAILURE() << "the expected window did not open";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
        return;
    }
    QTimer::singleShot(kPollMilliseconds, [matches, action, attempt] {
        Poll(matches, action, attempt + 1);
    });
}

}  // namespace

void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action) {
    // A zero delay lets the first check run only once the event loop turns, which is after the
    // caller has opened its modal window.
    QTimer::singleShot(0, [matches, action] { Poll(matches, action, 0); });
}

}  // namespace korvel::owners::test

namespace korvel::owners::test {

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace korvel::owners::test
