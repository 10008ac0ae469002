#include "updates/AutomaticCheckSetting.h"

#include "data/WorkingFolder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace korvel::updates {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AutomaticCheckSetting, FollowsTheMarkerFile) {
    test::TemporaryWorkingFolder folder;
    EXPECT_TRUE(AutomaticCheckEnabled());

    ASSERT_TRUE(SwitchOffAutomaticCheck(SettingsMarkerLine()));
    EXPECT_FALSE(AutomaticCheckEnabled());
    EXPECT_EQ(ReadFile(folder.file("autocheck.ini")).trimmed(), QByteArray("Not OK"));

    // Switching off again replaces the line.
    ASSERT_TRUE(SwitchOffAutomaticCheck(NoConnectionMarkerLine()));
    EXPECT_EQ(ReadFile(folder.file("autocheck.ini")).trimmed(), QByteArray("NOT OK"));

    ASSERT_TRUE(SwitchOnAutomaticCheck());
    EXPECT_TRUE(AutomaticCheckEnabled());
    EXPECT_FALSE(QFile::exists(folder.file("autocheck.ini")));
    EXPECT_TRUE(SwitchOnAutomaticCheck());
}

TEST(AutomaticCheckSetting, ReportsAMarkerThatCannotBeWritten) {
    test::TemporaryWorkingFolder folder;
    data::WorkingFolder::Use(folder.file("missing-folder"));
    QString error;
    EXPECT_FALSE(SwitchOffAutomaticCheck(SettingsMarkerLine(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(AutomaticCheckEnabled());
}

}  // namespace
}  // namespace korvel::updates
