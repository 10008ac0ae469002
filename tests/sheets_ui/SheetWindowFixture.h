#pragma once

#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include "sheets/ui/SheetWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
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
    // Rows of the sheet store, 0 when it does not exist.
    static int storedRows();

protected:
    void SetUp() override;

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

// The window's components as a user sees and works them.
QString Text(const QWidget* window, const char* name);
QString Label(const QWidget* window, const char* name);
bool Shown(const QWidget* window, const char* name);
void Click(const QWidget* window, const char* name);
// Ticks a box or radio button with the space bar, as the keyboard user of the wizard does.
void Tick(const QWidget* window, const char* name);
void ChooseFromList(const QWidget* window, const char* name, int position);

// An owner in the register (ΠΑΠΑΔΟΠΟΥΛΟΣ, Α.Φ.Μ. 094014201); its code.
int StoreOwner();

// Step 1 as a user fills it: the stored owner picked from the register by its tax number, and
// the description typed.
void PickOwnerAndDescribe(sheets::SheetWindow* window, const QString& description);

// The window fills its place in the location step the way a user does: area, street and block
// 17 (zone Α, Τ.Ζ. 1.500, ΣΕ 1,50, fronting on ΓΚΥΖΗ) through their dialogs.
void LocateOnBlock17(sheets::SheetWindow* window);

// The same location coefficients in every period of the coefficient history, as a city block
// would give them: zone, Τ.Ζ., ΣΕ, ΣΑΟ code, Τ.ΣΑΟ, ΣΟ, ΤΟ, Κ as texts. The calculation date
// typed next selects them.
void SetCoefficientHistory(sheets::SheetWindow* window, const std::array<QString, 8>& texts);

// Pictures of every step of the window, "<prefix>_step<n>.png", into the folder that
// KORVEL_GRAB_FOLDER names; false (and nothing written) when it names none.
bool GrabSteps(sheets::SheetWindow* window, const QString& prefix);

// Saves, saves again (the same row), saves as under `otherDescription` (a second row) and then
// tries save as under the first description again (refused, back on step 1). Returns the number
// of the first row.
int SaveTwiceAndSaveAs(sheets::SheetWindow* window, const QString& otherDescription);

}  // namespace korvel::sheets::test
