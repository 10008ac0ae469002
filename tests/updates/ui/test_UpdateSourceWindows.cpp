// The update source as the user meets it: a fresh installation starts without a word, the
// new-version tool says where the source is set, and the settings page sets it.
#include "ModalHelper.h"
#include "UpdateTestSupport.h"
#include "common/widgets/Messages.h"
#include "support/TestSupport.h"
#include "updates/UpdateSource.h"
#include "updates/ui/StartupCheck.h"
#include "updates/ui/TfiNewVer.h"
#include "updates/ui/TfiSettings.h"

#include <QApplication>
#include <QPixmap>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace korvel::updates {
namespace {

class NoSourceSet : public ::testing::Test {
protected:
    test::TemporaryWorkingFolder folder_;
    test::ScopedEnvironment noAddress_{"KORVEL_UPDATE_URL", QString()};
    ui::RecordingMessageSink messages_;
};

TEST_F(NoSourceSet, StartUpGoesOnWithoutAnyWindowOrMessage) {
    RunStartupVersionCheck(nullptr);
    EXPECT_TRUE(messages_.messages().isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    // Nothing was switched off on the user's behalf.
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("autocheck.ini"))));
}

TEST_F(NoSourceSet, TheNewVersionToolSaysWhereToSetIt) {
    TfiNewVer window;
    window.show();
    auto* notice = test::Child<QLabel>(&window, "lbNoUpdateSource");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("«Πηγή ενημερώσεων»")));

    test::Child<QPushButton>(&window, "btUpdate")->click();
    EXPECT_EQ(messages_.messages(), QStringList({NoUpdateSourceMessage()}));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(NoSourceSet, WithASourceSavedTheNoticeIsGone) {
    ASSERT_TRUE(SaveUpdateSource({QStringLiteral("http://127.0.0.1:9"), QString()}));
    TfiNewVer window;
    window.show();
    EXPECT_FALSE(test::Child<QLabel>(&window, "lbNoUpdateSource")->isVisible());
}

// Types into a field of the settings window and leaves it, as the user does with Enter.
void TypeAndLeave(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->setText(text);
    Q_EMIT field->editingFinished();
}

TEST_F(NoSourceSet, TheSettingsPageShowsSavesAndRefusesTheSource) {
    folder_.touch(QStringLiteral("vendor.pem"), "key");
    ASSERT_TRUE(SaveUpdateSource({QStringLiteral("http://old.example"), QString()}));
    TfiSettings settings;
    auto* group = test::Child<QGroupBox>(&settings, "gbUpdateSource");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Πηγή ενημερώσεων"));
    EXPECT_EQ(group->parentWidget()->objectName(), QStringLiteral("tbSettings1"));
    auto* address = test::Child<QLineEdit>(&settings, "edUpdateAddress");
    auto* key = test::Child<QLineEdit>(&settings, "edSigningKey");
    EXPECT_EQ(address->text(), QStringLiteral("http://old.example"));
    EXPECT_TRUE(key->text().isEmpty());

    TypeAndLeave(address, QStringLiteral("https://updates.example/korvel"));
    TypeAndLeave(key, folder_.file(QStringLiteral("vendor.pem")));
    EXPECT_TRUE(messages_.messages().isEmpty());
    EXPECT_EQ(SavedUpdateSource().address, QStringLiteral("https://updates.example/korvel"));
    EXPECT_EQ(SavedUpdateSource().signingKeyPath, folder_.file(QStringLiteral("vendor.pem")));

    // What cannot serve is not saved; the reason shows under the fields, without a message box.
    settings.show();
    auto* problem = test::Child<QLabel>(&settings, "lbUpdateSourceProblem");
    TypeAndLeave(address, QStringLiteral("updates.example"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("«updates.example»")));
    TypeAndLeave(address, QStringLiteral("https://updates.example/korvel"));
    EXPECT_FALSE(problem->isVisible());
    TypeAndLeave(key, folder_.file(QStringLiteral("missing.pem")));
    EXPECT_TRUE(problem->text().contains(QStringLiteral("missing.pem")));
    EXPECT_TRUE(messages_.messages().isEmpty());
    EXPECT_EQ(SavedUpdateSource().signingKeyPath, folder_.file(QStringLiteral("vendor.pem")));

    // Closing then says why and keeps the window open; with the key emptied, it closes.
    test::Child<QPushButton>(&settings, "btClose")->click();
    EXPECT_TRUE(settings.isVisible());
    ASSERT_EQ(messages_.messages().size(), 1);
    EXPECT_TRUE(messages_.last().contains(QStringLiteral("missing.pem")));
    key->setText(QString());
    test::Child<QPushButton>(&settings, "btClose")->click();
    EXPECT_FALSE(settings.isVisible());
    EXPECT_TRUE(SavedUpdateSource().signingKeyPath.isEmpty());
    EXPECT_EQ(SavedUpdateSource().address, QStringLiteral("https://updates.example/korvel"));
}

// Pictures of the settings page and of the new-version window without a source, for looking at
// the layout; written when KORVEL_GRAB_FOLDER names a folder.
TEST_F(NoSourceSet, PicturesForReview) {
    const QString folder = qEnvironmentVariable("KORVEL_GRAB_FOLDER");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    TfiSettings settings;
    settings.show();
    test::Child<QLineEdit>(&settings, "edUpdateAddress")->setText(QStringLiteral("updates.example"));
    Q_EMIT test::Child<QLineEdit>(&settings, "edUpdateAddress")->editingFinished();
    QApplication::processEvents();
    EXPECT_TRUE(settings.grab().save(folder + QStringLiteral("/settings-update-source.png")));
    test::Child<QLineEdit>(&settings, "edUpdateAddress")->clear();
    TfiNewVer window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/new-version-no-source.png")));
}

}  // namespace
}  // namespace korvel::updates
