#include "updates/UpdateSource.h"

#include "TestHttpServer.h"
#include "data/WorkingFolder.h"
#include "UpdateTestSupport.h"
#include "support/TestSupport.h"
#include "updates/InstallerSignature.h"
#include "updates/UpdateHttpClient.h"
#include "updates/UpdateServer.h"
#include "updates/VersionCheck.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace korvel::updates {
namespace {

// No source in the environment, whatever the shell running the tests has set.
class UpdateSourceTest : public ::testing::Test {
protected:
    test::TemporaryWorkingFolder folder_;
    test::ScopedEnvironment noAddress_{"KORVEL_UPDATE_URL", QString()};
    test::ScopedEnvironment noKey_{"KORVEL_UPDATE_KEY", QString()};
};

TEST_F(UpdateSourceTest, AFreshWorkingFolderHasNoSource) {
    EXPECT_FALSE(UpdateSourceConfigured());
    EXPECT_TRUE(UpdateSourceAddress().isEmpty());
    EXPECT_TRUE(UpdateServerAddress().isEmpty());
    // The key shipped with the application stays the one that verifies.
    EXPECT_TRUE(SigningKeyPath().endsWith(QStringLiteral("/update-signing-key.pem")));
}

TEST_F(UpdateSourceTest, ASavedSourceIsReadBackAndUsedForRequestsAndTheKey) {
    folder_.touch(QStringLiteral("keys/vendor.pem"), "key");
    const QString key = folder_.file(QStringLiteral("keys/vendor.pem"));
    QString error;
    ASSERT_TRUE(SaveUpdateSource({QStringLiteral(" http://updates.example:8080/base "), key},
                                 &error))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(folder_.file(QStringLiteral("UpdateSource.ini"))));

    const UpdateSource saved = SavedUpdateSource();
    EXPECT_EQ(saved.address, QStringLiteral("http://updates.example:8080/base"));
    EXPECT_EQ(saved.signingKeyPath, key);
    EXPECT_TRUE(UpdateSourceConfigured());
    EXPECT_EQ(UpdateRequest(LatestVersionPath()).url().toString(),
              QStringLiteral("http://updates.example:8080/base/versions/VELTARIS/getveltarisver.php"));
    EXPECT_EQ(SigningKeyPath(), key);

    // The environment, where set, goes first (test servers, a vendor's staging server).
    test::ScopedEnvironment address("KORVEL_UPDATE_URL", QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(UpdateSourceAddress(), QStringLiteral("http://127.0.0.1:9"));
}

TEST_F(UpdateSourceTest, ASaveIntoAFolderThatCannotBeWrittenSaysSo) {
    // A working folder that is a plain file: nothing can be written inside it, not even by root.
    folder_.touch(QStringLiteral("plain-file"));
    data::WorkingFolder::Use(folder_.file(QStringLiteral("plain-file")));
    QString error;
    EXPECT_FALSE(SaveUpdateSource({QStringLiteral("http://updates.example"), QString()}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("UpdateSource.ini"))) << error.toStdString();
}

struct AddressCase {
    const char* name;
    const char* address;
    bool accepted;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class UpdateAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UpdateAddress, IsAcceptedOnlyAsAPlainServerAddress) {
    const std::optional<QString> problem =
        UpdateAddressProblem(QString::fromUtf8(GetParam().address));
    EXPECT_EQ(!problem.has_value(), GetParam().accepted);
    if (problem) {
        EXPECT_TRUE(problem->contains(QString::fromUtf8(GetParam().address).trimmed()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UpdateAddress,
    ::testing::Values(AddressCase{"EmptyMeansNoSource", "", true},
                      AddressCase{"Http", "http://updates.example", true},
                      AddressCase{"HttpsWithPortAndPath", "https://10.0.0.5:8443/korvel/", true},
                      AddressCase{"NoScheme", "updates.example", false},
                      AddressCase{"OtherScheme", "ftp://updates.example", false},
                      AddressCase{"LocalFile", "file:///etc/passwd", false},
                      AddressCase{"NoHost", "http://", false},
                      AddressCase{"WithQuery", "http://updates.example/?a=1", false},
                      AddressCase{"WithCredentials", "http://user:secret@updates.example", false},
                      AddressCase{"Spaces", "http://updates example", false}),
    [](const ::testing::TestParamInfo<AddressCase>& row) { return row.param.name; });

// Records the calls of a check that has no source.
class SourcelessView final : public VersionCheckView {
public:
    void checkStarted() override { events.append(QStringLiteral("started")); }
    void showProgress(const ProgressStatus&) override { events.append(QStringLiteral("progress")); }
    void noNewerVersion() override { events.append(QStringLiteral("no newer")); }
    bool askToDownload() override { return false; }
    void downloadStarting() override {}
    void connectionFailed() override { events.append(QStringLiteral("no connection")); }
    void installerRefused(const QString&) override {}
    void checkFinished() override { events.append(QStringLiteral("finished")); }
    void noUpdateSource() override { events.append(QStringLiteral("no source")); }

    QStringList events;
};

TEST_F(UpdateSourceTest, WithoutASourceTheCheckAsksNothingAndOnlyAnInteractiveOneSaysSo) {
    UpdateHttpClient client;
    TransferCounters counters;
    SourcelessView silent;
    EXPECT_EQ(RunVersionCheck(false, client, silent, counters), VersionCheckOutcome::NoUpdateSource);
    EXPECT_TRUE(silent.events.isEmpty());

    SourcelessView interactive;
    EXPECT_EQ(RunVersionCheck(true, client, interactive, counters),
              VersionCheckOutcome::NoUpdateSource);
    EXPECT_EQ(interactive.events, QStringList({"no source"}));
    EXPECT_EQ(counters.receivedTotal, 0);
}

TEST_F(UpdateSourceTest, WithASavedSourceTheCheckAsksThatServer) {
    test::TestHttpServer server;
    server.serve(LatestVersionPath(), "ver 2.00");
    ASSERT_TRUE(SaveUpdateSource({server.address(), QString()}));
    UpdateHttpClient client;
    client.setTimeout(2000);
    TransferCounters counters;
    SourcelessView view;
    EXPECT_EQ(RunVersionCheck(true, client, view, counters), VersionCheckOutcome::NoNewerVersion);
    EXPECT_EQ(view.events, QStringList({"started", "progress", "no newer", "finished"}));
    EXPECT_EQ(server.requestedTargets(), QStringList({LatestVersionPath()}));
}

}  // namespace
}  // namespace korvel::updates
