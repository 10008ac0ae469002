/*
 * Checks the check that runs at startup. It is skipped while autocheck.ini exists in the working
 * folder. Otherwise it asks the test server for the latest version. When the server cannot be
 * reached, it shows a window that can switch the check off.
 */
#include "updates/ui/StartupCheck.h"

#include "ModalHelper.h"
#include "TestHttpServer.h"
#include "UpdateTestSupport.h"
#include "common/widgets/Messages.h"
#include "support/TestSupport.h"
#include "updates/UpdateServer.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace korvel::updates {
namespace {

TEST(StartupCheck, IsSkippedWhileTheMarkerExists) {
    test::TemporaryWorkingFolder folder;
    test::TestHttpServer server;
    test::ScopedEnvironment address("KORVEL_UPDATE_URL", server.address());
    server.serve(LatestVersionPath(), "ver 2.00");
    ui::RecordingMessageSink messages;

    // Only the marker's presence is needed here; its content differs in case from what the
    // no-connection window writes.
    folder.touch(QStringLiteral("autocheck.ini"), "Not OK\r\n");
    RunStartupVersionCheck(nullptr);
    EXPECT_TRUE(server.requests().isEmpty());

    QFile::remove(folder.file(QStringLiteral("autocheck.ini")));
    RunStartupVersionCheck(nullptr);
    // Exactly one request, to the latest-version path only, proves the check ran once the marker
    // was gone.
    EXPECT_EQ(server.requestedTargets(), QStringList({LatestVersionPath()}));
    // Silent: a current version says nothing.
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(StartupCheck, UnreachableServerOffersToSwitchTheCheckOff) {
    test::TemporaryWorkingFolder folder;
    test::ScopedEnvironment address("KORVEL_UPDATE_URL", test::RefusingAddress());
    ui::RecordingMessageSink messages;
    // Registered before the call because RunStartupVersionCheck blocks in the window's exec().
    // Ticking cbNotCheck is what should produce the one message and the marker file.
    test::WhenModalShown([](QWidget* modal) {
        test::Child<QCheckBox>(modal, "cbNotCheck")->setChecked(true);
        test::Child<QPushButton>(modal, "btContinue")->click();
    });
    RunStartupVersionCheck(nullptr);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("autocheck.ini"))));
}

}  // namespace
}  // namespace korvel::updates
