#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace korvel::refdata::test {

// Acts on the next modal window of type Window as soon as it shows, as a user answers a window
// that the code under test opens with exec(). A window that never shows fails the test after two
// seconds instead of hanging it; any modal window still open then is closed.
void WhenModalShows(const std::function<bool(QWidget*)>& matches,
                    const std::function<void(QWidget*)>& action);

template <typename Window>
void WhenShown(std::function<void(Window*)> action) {
    WhenModalShows([](QWidget* widget) { return qobject_cast<Window*>(widget) != nullptr; },
                   [action](QWidget* widget) { action(qobject_cast<Window*>(widget)); });
}

// The child of `parent` with the object name, failing the test when there is none.
template <typename Child>
Child* Find(const QObject* parent, const char* name) {
    Child* child = parent->findChild<Child*>(QLatin1String(name));
    if (child == nullptr) {
        ADD_FAILURE() << "no component " << name;
    }
    return child;
}

// Types the text key by key as a user does, Greek letters included (each key carries its text).
inline void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        const auto code = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, code, QString(c), Qt::NoModifier);
    }
}

}  // namespace korvel::refdata::test
