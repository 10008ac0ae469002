#include "updates/VersionCheck.h"

#include "TestHttpServer.h"
#include "UpdateTestSupport.h"
#include "support/TestSupport.h"
#include "updates/InstallerStarter.h"
#include "updates/UpdateHttpClient.h"
#include "updates/UpdateServer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace korvel::updates {
namespace {

// Records what the check asked its windows to do.
class RecordingView final : public VersionCheckView {
public:
    void checkStarted() override { events.append(QStringLiteral("started")); }
    void showProgress(const ProgressStatus& status) override {
        shown.append(status);
        if (afterTransfer) {
            afterTransfer(static_cast<int>(shown.size()));
        }
    }
    void noNewerVersion() override { events.append(QStringLiteral("no newer")); }
    bool askToDownload() override {
        events.append(QStringLiteral("asked"));
        return answerYes;
    }
    void downloadStarting() override { events.append(QStringLiteral("download")); }
    void connectionFailed() override { events.append(QStringLiteral("no connection")); }
    void installerRefused(const QString& reason) override {
        events.append(QStringLiteral("refused"));
        refusal = reason;
    }
    void checkFinished() override { events.append(QStringLiteral("finished")); }

    bool answerYes = true;
    // Called whenever the counters are shown, with how often they were shown so far.
    std::function<void(int)> afterTransfer;
    QStringList events;
    QList<ProgressStatus> shown;
    QString refusal;
};

QByteArray InstallerBody(qsizetype size) {
    QByteArray body(size, '\0');
    for (qsizetype index = 0; index < size; ++index) {
        body[index] = static_cast<char>(index * 7 % 251);
    }
    return body;
}

QByteArray FileListFor(qint64 size) {
    return "1<br/>Setup.exe<br/>" + QByteArray::number(size) + "<br/>";
}

class VersionCheckAgainstServer : public ::testing::Test {
protected:
    VersionCheckAgainstServer() : address_("KORVEL_UPDATE_URL", server_.address()) {
        QDir(folder_.path()).mkpath(QStringLiteral("Upgrade"));
        client_.setTimeout(300);
    }

    VersionCheckOutcome check(bool interactive = true) {
        return RunVersionCheck(interactive, client_, view_, counters_);
    }

    // A published newer version with its file list, installer and signature.
    void publish(const QByteArray& installer, const QByteArray& fileList,
                 const QByteArray& signature) {
        server_.serve(LatestVersionPath(), "ver 2.01");
        server_.serve(FileListPath(), fileList);
        server_.serve(DownloadPath(), installer);
        server_.serve(SignaturePath(DownloadPath()), signature);
    }

    QString installerPath() const { return folder_.file(QStringLiteral("Upgrade/Setup.exe")); }

    test::TemporaryWorkingFolder folder_;
    test::TestHttpServer server_;
    test::ScopedEnvironment address_;
    test::TestSigningKey key_;
    RecordingInstallerStarter starter_;
    UpdateHttpClient client_;
    TransferCounters counters_;
    RecordingView view_;
};

struct CurrentVersionCase {
    const char* name;
    const char* answer;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const CurrentVersionCase& c, std::ostream* os) { *os << c.name; }

class CurrentVersion : public VersionCheckAgainstServer,
                       public ::testing::WithParamInterface<CurrentVersionCase> {};

TEST_P(CurrentVersion, IsReportedOnlyWhenInteractive) {
    server_.serve(LatestVersionPath(), GetParam().answer);

    EXPECT_EQ(check(true), VersionCheckOutcome::NoNewerVersion);
    EXPECT_EQ(view_.events, QStringList({"started", "no newer", "finished"}));

    view_.events.clear();
    EXPECT_EQ(check(false), VersionCheckOutcome::NoNewerVersion);
    EXPECT_EQ(view_.events, QStringList({"started", "finished"}));
    EXPECT_EQ(server_.requestedTargets(), QStringList({LatestVersionPath(), LatestVersionPath()}));
}

INSTANTIATE_TEST_SUITE_P(
    ServerAnswers, CurrentVersion,
    ::testing::Values(CurrentVersionCase{"Equal", "ver 2.00"},
                      CurrentVersionCase{"Older", "ver 1.99"},
                      CurrentVersionCase{"TwoDigitMajorComparesSmaller", "ver 10.00"}),
    [](const ::testing::TestParamInfo<CurrentVersionCase>& row) { return row.param.name; });

TEST_F(VersionCheckAgainstServer, SendsTheServersHeadersOnEveryRequest) {
    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(installer.size()), key_.sign(installer));
    ASSERT_EQ(check(), VersionCheckOutcome::InstallerStarted);

    EXPECT_EQ(server_.requestedTargets(),
              QStringList({"/versions/VELTARIS/getveltarisver.php",
                           "/versions/VELTARIS/httpfilelist.php?cp=*.txt",
                           "/versions/VELTARIS/httpdnld.php", "/versions/VELTARIS/httpdnld.php.sig"}));
    for (const test::TestHttpServer::Request& request : server_.requests()) {
        EXPECT_EQ(request.headers.value("accept"), QByteArray("text/html, */*")) << request.target.toStdString();
        EXPECT_EQ(request.headers.value("user-agent"),
                  QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    }
}

TEST_F(VersionCheckAgainstServer, NewerVersionDeclinedFetchesNothingMore) {
    server_.serve(LatestVersionPath(), "ver 2.01");
    view_.answerYes = false;

    EXPECT_EQ(check(false), VersionCheckOutcome::DownloadDeclined);
    EXPECT_EQ(view_.events, QStringList({"started", "asked", "finished"}));
    EXPECT_EQ(server_.requestedTargets(), QStringList({LatestVersionPath()}));
}

TEST_F(VersionCheckAgainstServer, ShortDownloadIsDroppedSilently) {
    publish(InstallerBody(1000), "2<br/>a.txt<br/>100<br/>b.txt<br/>250<br/>", QByteArray());

    EXPECT_EQ(check(), VersionCheckOutcome::DownloadTooShort);
    EXPECT_EQ(counters_.expectedTotal, 350);
    EXPECT_EQ(view_.events, QStringList({"started", "asked", "download", "finished"}));
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_FALSE(server_.requestedTargets().contains(SignaturePath(DownloadPath())));
}

TEST_F(VersionCheckAgainstServer, SignedInstallerOfTheListedSizeIsWrittenAndStarted) {
    folder_.touch(QStringLiteral("Upgrade/Setup.exe"), "an older installer");
    const QByteArray installer = InstallerBody(1500);
    publish(installer, "2<br/>Setup.exe<br/>1400<br/>Readme.txt<br/>100<br/>", key_.sign(installer));

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerStarted);

    QFile written(installerPath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), installer);
    EXPECT_EQ(starter_.started(), QStringList({installerPath()}));
    EXPECT_TRUE(view_.refusal.isEmpty());
}

// The file started is the file whose bytes were checked: while the signature is on its way no
// file stands under the installer's name for anyone to change, and what is moved there and
// started is exactly the download that passed.
TEST_F(VersionCheckAgainstServer, TheInstallerNameOnlyEverHoldsTheVerifiedFile) {
    folder_.touch(QStringLiteral("Upgrade/Setup.exe"), "an older installer");
    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(installer.size()), key_.sign(installer));
    const QString upgrade = folder_.file(QStringLiteral("Upgrade"));
    int tampered = 0;
    view_.afterTransfer = [&](int) {
        // Whatever stands under the installer's name once the download is in is overwritten.
        QFile file(installerPath());
        if (file.exists() && file.size() == installer.size() && file.open(QIODevice::ReadWrite)) {
            file.write("MZ tampered");
            ++tampered;
        }
    };

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerStarted);
    EXPECT_EQ(tampered, 0);
    QFile started(installerPath());
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), installer);
    EXPECT_EQ(starter_.started(), QStringList({installerPath()}));
    // Nothing of the download is left beside it, and it is the user's alone.
    EXPECT_EQ(QDir(upgrade).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Setup.exe")});
#ifdef Q_OS_UNIX
    EXPECT_EQ(QFile::permissions(installerPath()) &
                  (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ReadOther),
              QFileDevice::Permissions());
#endif
}

TEST_F(VersionCheckAgainstServer, InstallerThatCannotBeStartedIsReported) {
    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(installer.size()), key_.sign(installer));
    starter_.failNext();

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerRefused);
    EXPECT_FALSE(view_.refusal.isEmpty());
    EXPECT_TRUE(QFile::exists(installerPath()));
}

struct RefusalCase {
    const char* name;
    qint64 listedSizeChange;     // added to the true size in the file list
    bool signOtherData;          // a valid signature, but of other bytes
    int signatureStatus;         // HTTP status of the signature request
    qsizetype signatureLength;   // 0: the full signature
    const char* reasonContains;  // part of the message the user sees
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class InstallerRefusal : public VersionCheckAgainstServer,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(InstallerRefusal, DeletesTheDownloadAndStartsNothing) {
    const RefusalCase& refusal = GetParam();
    const QByteArray installer = InstallerBody(1500);
    QByteArray signature = key_.sign(refusal.signOtherData ? installer + "x" : installer);
    if (refusal.signatureLength > 0) {
        signature.truncate(refusal.signatureLength);
    }
    publish(installer, FileListFor(installer.size() + refusal.listedSizeChange), signature);
    server_.serve(SignaturePath(DownloadPath()), signature, refusal.signatureStatus);

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerRefused);
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_TRUE(view_.refusal.contains(QString::fromUtf8(refusal.reasonContains)))
        << view_.refusal.toStdString();
    EXPECT_TRUE(view_.refusal.contains(QStringLiteral("Το αρχείο διαγράφηκε")));
    EXPECT_EQ(view_.events.last(), QStringLiteral("finished"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, InstallerRefusal,
    ::testing::Values(
        RefusalCase{"BadSignature", 0, true, 200, 0, "υπογραφή του αρχείου ενημέρωσης δεν είναι έγκυρη"},
        RefusalCase{"TruncatedSignature", 0, false, 200, 63, "δεν είναι έγκυρη"},
        RefusalCase{"SizeSmallerThanListed", 1, false, 200, 0, "1.500 Bytes αντί για 1.501 Bytes"},
        RefusalCase{"SizeLargerThanListed", -1, false, 200, 0, "αντί για 1.499 Bytes"},
        RefusalCase{"NoSignatureOnServer", 0, false, 404, 0, "Δεν ήταν δυνατή η λήψη της ψηφιακής υπογραφής"}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST_F(VersionCheckAgainstServer, MissingPublicKeyRefusesTheInstaller) {
    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(installer.size()), key_.sign(installer));
    test::ScopedEnvironment noKey("KORVEL_UPDATE_KEY", folder_.file("no-such-key.pem"));

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerRefused);
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_TRUE(starter_.started().isEmpty());
}

TEST_F(VersionCheckAgainstServer, SignatureOfAnotherKeyIsRefused) {
    const QByteArray installer = InstallerBody(1500);
    test::TestSigningKey otherKey;  // now the one in KORVEL_UPDATE_KEY
    publish(installer, FileListFor(installer.size()), key_.sign(installer));

    EXPECT_EQ(check(), VersionCheckOutcome::InstallerRefused);
    EXPECT_TRUE(starter_.started().isEmpty());
}

enum class Fault { NoServer, VersionNeverAnswered, VersionNotFound, UnreadableFileList,
                   DownloadNeverAnswered, NoUpgradeFolder };

struct FailureCase {
    const char* name;
    Fault fault;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ConnectionFailure : public VersionCheckAgainstServer,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectionFailure, ShowsTheNoConnectionWindowAndStartsNothing) {
    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(installer.size()), key_.sign(installer));
    std::optional<test::ScopedEnvironment> refusing;
    switch (GetParam().fault) {
        case Fault::NoServer:
            refusing.emplace("KORVEL_UPDATE_URL", test::RefusingAddress());
            break;
        case Fault::VersionNeverAnswered:
            server_.neverAnswer(LatestVersionPath());
            break;
        case Fault::VersionNotFound:
            server_.serve(LatestVersionPath(), "missing", 404);
            break;
        case Fault::UnreadableFileList:
            server_.serve(FileListPath(), "<html>Service unavailable</html>");
            break;
        case Fault::DownloadNeverAnswered:
            server_.neverAnswer(DownloadPath());
            break;
        case Fault::NoUpgradeFolder:
            QDir(folder_.file(QStringLiteral("Upgrade"))).removeRecursively();
            break;
    }

    EXPECT_EQ(check(false), VersionCheckOutcome::ConnectionFailed);
    ASSERT_GE(view_.events.size(), 3);
    EXPECT_EQ(view_.events.first(), QStringLiteral("started"));
    EXPECT_EQ(view_.events.mid(view_.events.size() - 2),
              QStringList({"no connection", "finished"}));
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_FALSE(QFile::exists(installerPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConnectionFailure,
    ::testing::Values(FailureCase{"ConnectionRefused", Fault::NoServer},
                      FailureCase{"VersionTimeOut", Fault::VersionNeverAnswered},
                      FailureCase{"VersionNotFound", Fault::VersionNotFound},
                      FailureCase{"UnreadableFileList", Fault::UnreadableFileList},
                      FailureCase{"DownloadTimeOut", Fault::DownloadNeverAnswered},
                      FailureCase{"InstallerCannotBeWritten", Fault::NoUpgradeFolder}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

TEST_F(VersionCheckAgainstServer, ReceivedBytesAccumulateOverTheChecksOfARun) {
    server_.serve(LatestVersionPath(), "ver 2.00");
    check();
    check();
    EXPECT_EQ(counters_.receivedTotal, 16);
    // No file list read yet: more received than expected, so the panels stay empty.
    ASSERT_EQ(view_.shown.size(), 2);
    EXPECT_TRUE(view_.shown.last().receivedText.isEmpty());

    const QByteArray installer = InstallerBody(1500);
    publish(installer, FileListFor(4000), key_.sign(installer));
    view_.shown.clear();
    check();
    EXPECT_EQ(counters_.expectedTotal, 4000);
    // Version (8) + file list (29) + download (1500) + signature (64), after 16 earlier bytes.
    EXPECT_EQ(counters_.receivedTotal, 16 + 8 + 29 + 1500 + 64);
    ASSERT_EQ(view_.shown.size(), 4);
    EXPECT_EQ(view_.shown[2].receivedText, QStringLiteral("Παραλήφθησαν 1.553 Bytes"));
    EXPECT_EQ(view_.shown[2].expectedText, QStringLiteral("από σύνολο 4.000 Bytes"));
    EXPECT_EQ(view_.shown[2].percent, 39);
}

TEST(UpdateServerAddress, IsTakenFromTheEnvironmentWhenSet) {
    test::ScopedEnvironment address("KORVEL_UPDATE_URL", QStringLiteral("http://127.0.0.1:9/"));
    const QNetworkRequest request = UpdateRequest(FileListPath());
    EXPECT_EQ(request.url().toString(),
              QStringLiteral("http://127.0.0.1:9/versions/VELTARIS/httpfilelist.php?cp=*.txt"));
    EXPECT_EQ(request.transferTimeout(), 5000);
}

}  // namespace
}  // namespace korvel::updates
