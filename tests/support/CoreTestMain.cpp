// Test entry for the rules libraries: a QCoreApplication only, no widget toolkit.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"

int main(int argc, char** argv) {
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
