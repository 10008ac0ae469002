// Test entry for window tests: a QApplication (run offscreen under ctest).
#include <QApplication>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
