#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Drives windows the way a user does in the window tests: answers the modal windows that the
// code under test opens with exec(), and types text key by key.
namespace korvel::test {

// Acts on the next modal window that `matches` as soon as it shows. A window that never shows
// fails the test after ten seconds instead of hanging it; any modal window still open then is
// closed.
void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action);

template <typename Window>
void WhenShown(std::function<void(Window*)> action) {
    WhenModalShows([](QWidget* widget) { return qobject_cast<Window*>(widget) != nullptr; },
                   [action](QWidget* widget) { action(qobject_cast<Window*>(widget)); });
}

// Types the text key by key, each key carrying its character, so Greek letters type as on a
// Greek keyboard layout (the test library's own typing knows only Latin characters).
void TypeText(QWidget* widget, const QString& text);

}  // namespace korvel::test
