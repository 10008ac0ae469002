// Test entry for the window tests on a screen of a given size (KORVEL_TEST_SCREEN_WIDTH ×
// KORVEL_TEST_SCREEN_HEIGHT, set by the build): the offscreen platform is given that one screen,
// as a laptop or a desktop shows the windows.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/ProcessTemporaryFolder.h"

int main(int argc, char** argv) {
    const korvel::test::ProcessTemporaryFolder temporaryFolder;
    QTemporaryDir configFolder;
    const QString config = QDir(configFolder.path()).filePath(QStringLiteral("screen.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            return 2;
        }
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(KORVEL_TEST_SCREEN_WIDTH)
                       .arg(KORVEL_TEST_SCREEN_HEIGHT)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
