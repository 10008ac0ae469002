/*
 * Builds the reference sets from refdata/ui/fixture into one working folder the first time any
 * UiFixture suite starts, and keeps it for the rest of the test program: later SetUpTestSuite
 * calls return at once, TearDownTestSuite does nothing, and the folders are released only through
 * ReleaseWhenTestsEnd. OpenScratch then gives each test a fresh scratch block table in that
 * folder.
 */
#include "UiFixture.h"

#include "data/UserTables.h"
#include "refdata/ReferenceBuilder.h"
#include "support/SharedFixtures.h"

#include <QDir>

namespace korvel::refdata::test {

std::unique_ptr<korvel::test::TemporaryWorkingFolder> UiFixture::working_;
std::unique_ptr<QTemporaryDir> UiFixture::temporary_;

void UiFixture::SetUpTestSuite() {
    // A later suite finds the sets already built and reuses them.
    if (working_) {
        return;
    }
    temporary_ = std::make_unique<QTemporaryDir>();
    // The scratch copies of this program stay apart from any other program's.
    qputenv("TMPDIR", temporary_->path().toUtf8());
    working_ = std::make_unique<korvel::test::TemporaryWorkingFolder>();
    // The working folder is released before the temporary folder that TMPDIR now points at.
    korvel::test::ReleaseWhenTestsEnd([] {
        working_.reset();
        temporary_.reset();
    });
    const BuildResult built = BuildReferenceSets(
        korvel::test::TestDataPath(QStringLiteral("refdata/ui/fixture")), working_->path());
    // A failed build stops setup here, reporting the builder's error.
    ASSERT_TRUE(built.ok) << built.error.toStdString();
}

void UiFixture::TearDownTestSuite() {}

QString UiFixture::workingPath() {
    return working_->path();
}

// Any file left by an earlier call is removed first, so each scratch table starts empty; a schema
// failure is recorded, but the connection is still returned.
std::unique_ptr<data::SqlConnection> UiFixture::OpenScratch() {
    const QString path = working_->file(QStringLiteral("TempSqrTest.db"));
    QFile::remove(path);
    auto scratch = std::make_unique<data::SqlConnection>(path);
    QString error;
    EXPECT_TRUE(data::CreateScratchBlockSchema(scratch->database(), &error)) << error.toStdString();
    return scratch;
}

}  // namespace korvel::refdata::test
