/*
 * Gives tests two ways to drive an event loop they do not own. One is a polling timer that acts
 * once a modal window appears inside a blocking exec(). The other pumps events until a condition
 * holds or a deadline passes.
 */
#include "ModalHelper.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace korvel::test {

void WhenModalShown(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The timer is polled from whatever event loop is running, including the nested loop of
    // exec(). It stops after 500 polls of 10 ms, about five seconds.
    QObject::connect(timer, &QTimer::timeout, [timer, action, attempts = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            // The timer is stopped before `action` runs, so the action fires only once even if it
            // spins the event loop itself. deleteLater is used because the timer is still inside
            // its own slot.
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (++attempts > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    // The condition is checked once more after the loop, so a condition that became true right at
    // the deadline still counts as success.
    return done();
}

}  // namespace korvel::test
