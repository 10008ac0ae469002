// Test entry for window tests: a QApplication (run offscreen under ctest).
#include <QApplication>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"
#include "support/SharedFixtures.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    korvel::test::ReleaseSharedFixtures();
    return result;
}
