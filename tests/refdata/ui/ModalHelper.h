#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

#include "support/ModalDriver.h"

namespace korvel::refdata::test {

using korvel::test::WhenModalShows;
using korvel::test::WhenShown;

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
