/*
 * Checks IsFileLocked on a temporary file. It must be false for a missing file and for one that
 * merely exists. It must be true while another descriptor holds an exclusive flock on the file,
 * and false again once that lock is released.
 */
#include "common/FileLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvel {
namespace {

TEST(IsFileLockedTest, MissingFreeAndLockedFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("printout.pdf"));
    EXPECT_FALSE(IsFileLocked(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    EXPECT_FALSE(IsFileLocked(path));

    // A viewer that holds the file open with a lock of its own.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // LOCK_NB makes the test fail at once instead of blocking if the exclusive lock cannot be
    // taken.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(IsFileLocked(path));

    ::flock(holder, LOCK_UN);
    EXPECT_FALSE(IsFileLocked(path));
    ::close(holder);
}

}  // namespace
}  // namespace korvel
