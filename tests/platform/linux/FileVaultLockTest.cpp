/*
 * Checks a folder lock that admits one holder at a time, with two lock objects on the same path. A
 * later holder reads the mark written by the holder before it, and each markWritten call yields a
 * new 32-byte mark. The lock creates its folder with mode 0700 and refuses a folder that others
 * may write to.
 */
#include "platform/linux/FileVaultLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantorel;

namespace {

TEST(FileVaultLock, OneHolderAtATimeAndEachWriteLeavesANewMark)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vantorel"));
    FileVaultLock first(path);
    FileVaultLock second(path); // another process's view of the same folder

    auto held = first.acquire();
    ASSERT_TRUE(held);
    EXPECT_TRUE(first.revision().isEmpty());
    const QByteArray mark = first.markWritten();
    EXPECT_EQ(mark.size(), 32);

    // Atomic because the worker thread sets it while the main thread reads it before the join.
    std::atomic<bool> acquired = false;
    QByteArray seen;
    std::thread other([&] {
        auto guard = second.acquire();
        acquired = true;
        seen = second.revision();
    });
    // The other holder waits until the first lets go; it then sees the first one's mark.
    EXPECT_FALSE(acquired);
    // Releasing the first hold unblocks the worker. Joining before the checks makes its writes to
    // acquired and seen visible here.
    held.reset();
    other.join();
    EXPECT_TRUE(acquired);
    EXPECT_EQ(seen, mark);
    EXPECT_NE(second.markWritten(), mark);

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(FileVaultLock, AFolderOthersMayWriteIsNotUsed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
    EXPECT_FALSE(FileVaultLock(path).acquire());
}

} // namespace
