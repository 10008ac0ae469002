/*
 * Runs an action on a modal window that is about to open: WhenModalShows starts a chain of
 * single-shot timers that check the active modal widget every 10 ms and run the action once on the
 * first one that matches. The modal's exec blocks the caller, so the chain must be armed before
 * the call that opens it; the event loop of that exec fires the timers.
 */
#include "ModalHelper.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace korvel::refdata::test {
namespace {

constexpr int kPollMilliseconds = 10;
// After 200 retries, about two seconds, the poll gives up.
constexpr int kGiveUpAfter = 200;

void Poll(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action,
          int attempts) {
    // matches, action and attempts are captured by value, since the lambda runs after this call
    // has returned.
    QTimer::singleShot(kPollMilliseconds, [matches, action, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && matches(modal)) {
            action(modal);
            return;
        }
        if (attempts >= kGiveUpAfter) {
            ADD_FAILURE() << "the expected window did not show";
            // Rejecting a modal dialog that did not match lets its exec return, so the test goes
            // on instead of hanging.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
            return;
        }
        // Each retry is a new timer, so waiting does not deepen the stack.
        Poll(matches, action, attempts + 1);
    });
}

}  // namespace

void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action) {
    Poll(matches, action, 0);
}

}  // namespace korvel::refdata::test
