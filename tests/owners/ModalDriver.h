#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace korvel::owners::test {

// Acts on the next modal dialog of type Dialog as soon as it is shown, the way a user answers a
// window that a service opens with exec(). Should the dialog not appear within two seconds, any
// modal window still open is closed so that a faulty test fails instead of hanging.
void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action);

template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> action) {
    WhenModalShows([](QWidget* widget) { return qobject_cast<Dialog*>(widget) != nullptr; },
                   [action](QWidget* widget) { action(qobject_cast<Dialog*>(widget)); });
}

}  // namespace korvel::owners::test

namespace korvel::owners::test {

// Types text into a widget key by key, as a keyboard with a Greek layout would; the test
// library's own typing knows only Latin characters.
void TypeText(QWidget* widget, const QString& text);

}  // namespace korvel::owners::test
