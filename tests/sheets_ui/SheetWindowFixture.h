#pragma once

#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace korvel::sheets::test {

// A working folder with the reference sets built from fixture/ (area 1, program code 7, with the
// street ΓΚΥΖΗ 103 and the city block 17 in zone Α), the empty templates of the owner register
// and the sheet store, and a fresh sheet store for every test.
class SheetWindowFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;

    // Rows of the sheet store, 0 when it does not exist.
    static int storedRows();
    static QString workingFile(const QString& name);

private:
    static std::unique_ptr<korvel::test::TemporaryWorkingFolder> working_;
    static std::unique_ptr<QTemporaryDir> temporary_;
};

using korvel::test::TypeText;
using korvel::test::WhenModalShows;
using korvel::test::WhenShown;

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

// Makes a window the application's active one and waits until it is. A dialog counts as active
// for QTest as soon as the window it belongs to has the focus, so QTest's own wait returns before
// the dialog's activation has arrived, and focus moves (which commit a left field) would not yet
// happen in it.
bool ActivateWindow(QWidget* window);

// Gives a field the focus, replaces its text by typing, and leaves it with Enter.
void TypeInto(QLineEdit* field, const QString& text);

}  // namespace korvel::sheets::test
