/*
 * Drives the new-version window against a local HTTP server. It covers the version question,
 * download counters, installer signature refusal, and both ways a connection can fail. Each test
 * serves canned answers on the update paths and pre-answers the confirmation question through the
 * recording message sink. It then compares the returned VersionCheckOutcome with the recorded
 * messages and the files left in the working folder.
 */
#include "updates/ui/TfiNewVer.h"

#include "ModalHelper.h"
#include "TestHttpServer.h"
#include "UpdateTestSupport.h"
#include "common/NumberFormat.h"
#include "common/widgets/Messages.h"
#include "support/TestSupport.h"
#include "updates/InstallerStarter.h"
#include "updates/UpdateServer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

namespace korvel::updates {
namespace {

class NewVersionWindow : public ::testing::Test {
protected:
    // Members are built in declaration order. `server_` exists before `address_` reads its
    // address, and `window_` is built last so it sees the environment and the recording sink and
    // starter.
    NewVersionWindow() : address_("KORVEL_UPDATE_URL", server_.address()) {
        QDir(folder_.path()).mkpath(QStringLiteral("Upgrade"));
        // The short timeout keeps the never-answering case within the modal helper's five-second
        // watch.
        window_.HTTP().setTimeout(300);
    }

    test::TemporaryWorkingFolder folder_;
    test::TestHttpServer server_;
    test::ScopedEnvironment address_;
    test::TestSigningKey key_;
    ui::RecordingMessageSink messages_;
    RecordingInstallerStarter starter_;
    TfiNewVer window_;
};

TEST_F(NewVersionWindow, UpdateButtonReportsACurrentVersion) {
    server_.serve(LatestVersionPath(), "ver 2.00");
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Έλεγχος για νέα έκδοση της εφαρμογής"));
    window_.show();
    // The click runs the whole check before returning, so the message can be asserted right away.
    // The window stays open afterwards.
    test::Child<QPushButton>(&window_, "btUpdate")->click();
    EXPECT_EQ(messages_.messages(), QStringList({"Δεν υπάρχει νεώτερη έκδοση της εφαρμογής"}));
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(NewVersionWindow, AsksBeforeDownloadingANewerVersion) {
    server_.serve(LatestVersionPath(), "ver 2.01");
    messages_.answerNext(false);
    // Answering no to the only question stops the check before any file list or download request.
    EXPECT_EQ(window_.CheckForNewVersion(false), VersionCheckOutcome::DownloadDeclined);
    EXPECT_EQ(messages_.messages(),
              QStringList({QString::fromUtf8("Υπάρχει νέα έκδοση της εφαρμογής.\r\n Η διαδικασία "
                                             "ενημέρωσης θα διαρκέσει πολύ λίγο χρόνο. Θέλετε "
                                             "να την κατεβάσετε τώρα;")}));
}

TEST_F(NewVersionWindow, ShowsTheCountersAfterEachTransfer) {
    server_.serve(LatestVersionPath(), "ver 2.01");
    server_.serve(FileListPath(), "1<br/>Setup.exe<br/>1000000<br/>");
    // The file list announces 1000000 bytes but only 900 are served, so the download is judged too
    // short and no Setup.exe is kept.
    server_.serve(DownloadPath(), QByteArray(900, 'x'));
    messages_.answerNext(true);
    EXPECT_EQ(window_.CheckForNewVersion(true), VersionCheckOutcome::DownloadTooShort);

    const TransferCounters& counters = TransferCounters::OfThisRun();
    EXPECT_EQ(counters.expectedTotal, 1000000);
    EXPECT_EQ(test::Child<QLabel>(&window_, "sbInfoPanel1")->text(),
              QStringLiteral("Παραλήφθησαν ") +
                  FormatNumber(static_cast<double>(counters.receivedTotal), 0) +
                  QStringLiteral(" Bytes"));
    EXPECT_EQ(test::Child<QLabel>(&window_, "sbInfoPanel2")->text(),
              QStringLiteral("από σύνολο 1.000.000 Bytes"));
    // The bar's value is received bytes divided by 10000, rounded. For example, 900 received gives
    // 0.09, which rounds to 0. The total label groups thousands with dots.
    EXPECT_EQ(test::Child<QProgressBar>(&window_, "pbInfo")->value(),
              qRound(static_cast<double>(counters.receivedTotal) / 10000.0));
    EXPECT_FALSE(QFile::exists(folder_.file("Upgrade/Setup.exe")));
}

TEST_F(NewVersionWindow, RefusedInstallerIsExplained) {
    const QByteArray installer(2000, 'i');
    server_.serve(LatestVersionPath(), "ver 2.01");
    server_.serve(FileListPath(), "1<br/>Setup.exe<br/>2000<br/>");
    server_.serve(DownloadPath(), installer);
    // The signature is made over different content, so it cannot match the 2000 served bytes and
    // the installer must be refused.
    server_.serve(SignaturePath(DownloadPath()), key_.sign("something else"));
    messages_.answerNext(true);

    EXPECT_EQ(window_.CheckForNewVersion(false), VersionCheckOutcome::InstallerRefused);
    // Two messages are expected: the download question and the refusal, which names the signature.
    ASSERT_EQ(messages_.messages().size(), 2);
    EXPECT_TRUE(messages_.last().contains(QStringLiteral("υπογραφή")));
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_FALSE(QFile::exists(folder_.file("Upgrade/Setup.exe")));
}

struct NoConnectionCase {
    const char* name;
    // A running server that never answers has to fail by timeout, which is a different path from a
    // refused connection.
    bool serverRunning;  // false: connection refused; true: the server never answers
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const NoConnectionCase& c, std::ostream* os) { *os << c.name; }

class NoConnection : public NewVersionWindow,
                     public ::testing::WithParamInterface<NoConnectionCase> {};

TEST_P(NoConnection, ShowsTheNoConnectionWindow) {
    std::optional<test::ScopedEnvironment> refusing;
    if (GetParam().serverRunning) {
        server_.neverAnswer(LatestVersionPath());
    } else {
        // This overrides the fixture's address for this test only. The optional is destroyed
        // before the fixture, so the fixture's variable is restored afterwards.
        refusing.emplace("KORVEL_UPDATE_URL", test::RefusingAddress());
    }
    QString shownWindow;
    bool noticeShown = false;
    test::WhenModalShown([&](QWidget* modal) {
        shownWindow = modal->objectName();
        // Only the failure state counts: the not-check label shown and the wait label hidden.
        noticeShown = !test::Child<QLabel>(modal, "lbNotCheck")->isHidden() &&
                      test::Child<QLabel>(modal, "lbWait")->isHidden();
        test::Child<QPushButton>(modal, "btContinue")->click();
    });
    EXPECT_EQ(window_.CheckForNewVersion(false), VersionCheckOutcome::ConnectionFailed);
    EXPECT_EQ(shownWindow, QStringLiteral("fiNoConnection"));
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(messages_.messages().isEmpty());
    // The checkbox is left clear, so continuing must not write the marker.
    EXPECT_FALSE(QFile::exists(folder_.file("autocheck.ini")));
}

INSTANTIATE_TEST_SUITE_P(Faults, NoConnection,
                         ::testing::Values(NoConnectionCase{"ConnectionRefused", false},
                                           NoConnectionCase{"TimeOut", true}),
                         [](const ::testing::TestParamInfo<NoConnectionCase>& row) {
                             // Case names become test name suffixes, such as
                             // Faults/NoConnection.ShowsTheNoConnectionWindow/TimeOut.
                             return row.param.name;
                         });

}  // namespace
}  // namespace korvel::updates
