// The desktop's trays as the app sees them: a StatusNotifierWatcher on the test session's bus
// (the fake a panel stands in for) coming, going and coming back, and an XEmbed tray (trayer)
// holding its X selection on the test session's display.
#include "platform/linux/DesktopTrayHosts.h"

#include "support/EventLoopWait.h"
#include "support/FakeStatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(DesktopTrayHostsTest, FollowsAStatusNotifierWatcherThatComesGoesAndComesBack)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs the test session's bus";
    fakes::FakeStatusNotifierWatcher watcher;
    DesktopTrayHosts hosts(QDBusConnection::sessionBus());
    QSignalSpy changes(&hosts, &TrayHosts::statusNotifierHostChanged);
    EXPECT_FALSE(hosts.hasStatusNotifierHost());

    ASSERT_TRUE(watcher.start());
    EXPECT_TRUE(fakes::waitUntil([&] { return hosts.hasStatusNotifierHost(); })) << "a watcher that came later";
    watcher.stop();
    EXPECT_TRUE(fakes::waitUntil([&] { return !hosts.hasStatusNotifierHost(); })) << "a watcher that went";
    ASSERT_TRUE(watcher.start());
    EXPECT_TRUE(fakes::waitUntil([&] { return hosts.hasStatusNotifierHost(); })) << "a restarted watcher";
    EXPECT_EQ(changes.count(), 3);

    // Made while a watcher is there, it knows at once.
    EXPECT_TRUE(DesktopTrayHosts(QDBusConnection::sessionBus()).hasStatusNotifierHost());
}

TEST(DesktopTrayHostsTest, SeesAnXEmbedTrayByItsSelection)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "needs the test session's display and trayer";
    DesktopTrayHosts hosts(QDBusConnection::sessionBus());
    ASSERT_FALSE(hosts.hasXEmbedTray()) << "the test session has no tray of its own";

    QProcess tray;
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top")});
    ASSERT_TRUE(tray.waitForStarted(5000));
    EXPECT_TRUE(fakes::waitUntil([&] { return hosts.hasXEmbedTray(); })) << "trayer's selection";
    tray.kill();
    tray.waitForFinished(5000);
    EXPECT_TRUE(fakes::waitUntil([&] { return !hosts.hasXEmbedTray(); })) << "the selection goes with the tray";
}

} // namespace
} // namespace vantorel
