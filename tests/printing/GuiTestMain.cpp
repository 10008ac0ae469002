// Test entry for the printing library: a QGuiApplication (offscreen), no widget toolkit, which
// proves that printing builds and runs without widgets.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
