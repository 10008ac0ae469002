#pragma once

#include <QWidget>

#include <functional>

namespace korvel::test {

// Runs `action` on the next modal window as soon as it is shown, so a test can look at and
// answer a window that blocks in exec(). A modal window that never appears is not waited for
// past a few seconds.
void WhenModalShown(std::function<void(QWidget*)> action);

// Finds a named child of a window, failing the test when it is missing.
template <typename Widget>
Widget* Child(QWidget* window, const char* name) {
    return window == nullptr ? nullptr : window->findChild<Widget*>(QString::fromLatin1(name));
}

// Lets the event loop run until `done` or the time limit.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000);

}  // namespace korvel::test
