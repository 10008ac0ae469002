// Test entry for the rules libraries: a QCoreApplication only, no widget toolkit.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"
#include "support/SharedFixtures.h"

int main(int argc, char** argv) {
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    korvel::test::ReleaseSharedFixtures();
    return result;
}
