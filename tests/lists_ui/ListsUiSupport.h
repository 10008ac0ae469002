/*
 * Widget lookup, label reading and clicking by object name, shared by the list UI tests.
 */
#pragma once

#include "support/ModalDriver.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvel::lists::test {

using korvel::test::TypeText;
using korvel::test::WhenModalShows;
using korvel::test::WhenShown;

// Returns the first child with this name whose top-level window is the parent's own window, so
// same-named widgets in other windows are skipped. If none is found it records a non-fatal failure
// and returns null.
template <typename Child>
Child* Find(const QWidget* parent, const char* name) {
    for (Child* child : parent->findChildren<Child*>(QLatin1String(name))) {
        if (child->window() == parent->window()) {
            return child;
        }
    }
    ADD_FAILURE() << "no component " << name;
    return nullptr;
}

inline QString Label(const QWidget* window, const char* name) {
    const QLabel* label = Find<QLabel>(window, name);
    // A missing label reads as empty text, so callers see a mismatch rather than a crash.
    return label != nullptr ? label->text() : QString();
}

inline void Click(const QWidget* window, const char* name) {
    QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
}

}  // namespace korvel::lists::test
