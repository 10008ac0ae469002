/*
 * Tests the settings window's automatic-update check box against the marker file autocheck.ini,
 * each test in its own temporary working folder. The parameterised test opens the window through
 * ShowSettings with the marker present or absent and reads the box from inside the modal callback.
 * The other tests build TfiSettings directly: they click the box and watch the marker appear and
 * vanish, check the titles and the starting page, and drive the keys that move focus. The expected
 * rule is that a present marker shows the box unchecked, and opening the window alone never writes
 * or deletes the marker.
 */
#include "updates/ui/TfiSettings.h"

#include "ModalHelper.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace korvel::updates {
namespace {

// Returns an empty array when the file cannot be opened, so a missing marker compares as empty
// instead of failing the read.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row of the parameterised test: the name labels the case, and markerPresent says whether the
// marker is created before opening.
struct OpenCase {
    const char* name;
    bool markerPresent;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SettingsOpened : public ::testing::TestWithParam<OpenCase> {};

TEST_P(SettingsOpened, ShowTheAutomaticCheckAsTheMarkerSays) {
    test::TemporaryWorkingFolder folder;
    if (GetParam().markerPresent) {
        // Only the file's presence matters here; its text is not the text the check box itself
        // writes.
        folder.touch(QStringLiteral("autocheck.ini"), "NOT OK\r\n");
    }
    std::optional<bool> shownChecked;
    // The callback is registered before ShowSettings so it runs once the modal window appears;
    // closing the window after reading the box lets ShowSettings return.
    test::WhenModalShown([&](QWidget* modal) {
        shownChecked = test::Child<QCheckBox>(modal, "cbAutoCheckUpdate")->isChecked();
        modal->close();
    });
    ShowSettings(nullptr);
    // shownChecked stays empty if the callback never ran, and then it equals neither true nor
    // false, so the test fails.
    EXPECT_EQ(shownChecked, !GetParam().markerPresent);
    // Opening alone changes nothing.
    EXPECT_EQ(QFile::exists(folder.file("autocheck.ini")), GetParam().markerPresent);
}

INSTANTIATE_TEST_SUITE_P(Markers, SettingsOpened,
                         ::testing::Values(OpenCase{"MarkerPresent", true},
                                           OpenCase{"MarkerAbsent", false}),
                         [](const ::testing::TestParamInfo<OpenCase>& row) {
                             // The name becomes the test-name suffix, e.g.
                             // Markers/SettingsOpened.ShowTheAutomaticCheckAsTheMarkerSays/MarkerPresent.
                             return row.param.name;
                         });

TEST(TfiSettings, CheckBoxWritesAndDeletesTheMarker) {
    test::TemporaryWorkingFolder folder;
    TfiSettings settings;
    // Starting checked makes the first click an uncheck, which should write the marker.
    settings.setAutoCheckUpdate(true);
    auto* autoCheck = test::Child<QCheckBox>(&settings, "cbAutoCheckUpdate");

    autoCheck->click();
    EXPECT_FALSE(autoCheck->isChecked());
    // trimmed drops the line ending, so only the written words are compared.
    EXPECT_EQ(ReadFile(folder.file("autocheck.ini")).trimmed(), QByteArray("Not OK"));

    autoCheck->click();
    EXPECT_TRUE(autoCheck->isChecked());
    EXPECT_FALSE(QFile::exists(folder.file("autocheck.ini")));
}

TEST(TfiSettings, OpensOnTheGeneralPage) {
    TfiSettings settings;
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Ρυθμίσεις"));
    auto* categories = test::Child<QListWidget>(&settings, "lvCategories");
    // ASSERT stops the test before item(1) is read when fewer than two rows exist.
    ASSERT_EQ(categories->count(), 2);
    EXPECT_EQ(categories->item(0)->text(), QStringLiteral("Γενικές Ρυθμίσεις"));
    EXPECT_EQ(categories->item(1)->text(), QStringLiteral("Αντίγραφα Ασφαλείας"));
    EXPECT_EQ(categories->currentRow(), 0);
    EXPECT_EQ(test::Child<QStackedWidget>(&settings, "pcSettings")->currentWidget()->objectName(),
              QStringLiteral("tbSettings1"));
}

TEST(TfiSettings, EnterAndArrowsMoveBetweenControls) {
    test::TemporaryWorkingFolder folder;
    TfiSettings settings;
    settings.show();
    // Focus moves only inside the active window, and it may arrive through an event, hence the
    // wait.
    QApplication::setActiveWindow(&settings);
    auto* categories = test::Child<QListWidget>(&settings, "lvCategories");
    auto* autoCheck = test::Child<QCheckBox>(&settings, "cbAutoCheckUpdate");
    categories->setFocus();
    ASSERT_TRUE(test::WaitUntil([&] { return settings.focusWidget() == categories; }));

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(categories, &down);
    EXPECT_EQ(settings.focusWidget(), autoCheck);

    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(autoCheck, &up);
    EXPECT_EQ(settings.focusWidget(), categories);

    autoCheck->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(autoCheck, &enter);
    // Enter moves focus on without closing the window, and no marker appearing shows it did not
    // switch the automatic check off.
    EXPECT_NE(settings.focusWidget(), autoCheck);
    EXPECT_TRUE(settings.isVisible());
    EXPECT_FALSE(QFile::exists(folder.file("autocheck.ini")));
}

}  // namespace
}  // namespace korvel::updates
