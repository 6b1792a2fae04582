// A keyring daemon that dies in the middle of a call. A program of its own, because it
// kills the session's gnome-keyring; it starts a new one, unlocked, before it ends.
#include "platform/linux/LibsecretItemStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>

namespace vantorel {
namespace {

// The throw-away password scripts/test-session unlocks the login keyring with.
constexpr char keyringPassword[] = "vantorel-test-password";

uint keyringPid()
{
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
    return pid.isValid() ? pid.value() : 0;
}

bool startKeyring()
{
    QProcess daemon;
    daemon.start(QStringLiteral("gnome-keyring-daemon"), {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForStarted())
        return false;
    daemon.write(keyringPassword);
    daemon.closeWriteChannel();
    if (!daemon.waitForFinished(30000))
        return false;
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!deadline.hasExpired()) {
        QProcess probe;
        probe.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                    QStringLiteral("service"), QStringLiteral("vantorel-probe")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && keyringPid() != 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

TEST(SecretServiceDaemonTest, DeathInTheMiddleOfACallIsAnErrorAndARestartedKeyringServesAgain)
{
    const QString service = QStringLiteral("app.vantorel.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString account = QStringLiteral("vault");
    LibsecretItemStore store;
    ASSERT_EQ(store.add(service, account, "value"), SecretStatus::success);
    const uint pid = keyringPid();
    ASSERT_NE(pid, 0u);

    // Frozen, the daemon takes the call and never answers; then it dies with the call open.
    ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
    auto pending = std::async(std::launch::async, [&] { return store.find(service, account); });
    const bool stillWaiting = pending.wait_for(std::chrono::milliseconds(500)) == std::future_status::timeout;
    ::kill(pid_t(pid), SIGKILL);
    const bool answered = pending.wait_for(std::chrono::seconds(60)) == std::future_status::ready;

    const bool restarted = startKeyring();
    if (!answered) {
        ADD_FAILURE() << "the call never returned after the daemon died";
        std::_Exit(EXIT_FAILURE); // the stuck thread cannot be joined
    }
    EXPECT_TRUE(stillWaiting) << "the call should have waited for the frozen daemon";
    const SecretLookup lookup = pending.get();
    EXPECT_EQ(lookup.status, SecretStatus::noService);
    EXPECT_TRUE(lookup.data.isEmpty());

    ASSERT_TRUE(restarted);
    // The same store opens a session with the new daemon, which reads the same keyring file.
    const SecretLookup again = store.find(service, account);
    EXPECT_EQ(again.status, SecretStatus::success);
    EXPECT_EQ(again.data, "value");
    QProcess::execute(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"), service});
}

} // namespace
} // namespace vantorel
