// The real program started without a session bus address: it runs and shows its window, and
// it starts no bus of its own. libdbus and GLib would otherwise autolaunch one through
// dbus-launch, which outlives the program. Every process the program leaves behind carries
// a marker in its environment, so the search finds only its own, whatever else runs here.
#include "support/VantorelProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <signal.h>

namespace vantorel {
namespace {

using fakes::VantorelProcess;

const QString markerName = QStringLiteral("VANTOREL_TEST_MARKER");

// "pid command line" of every process whose environment holds the marker.
QStringList processesMarkedWith(const QString &marker)
{
    const QByteArray entry = (markerName + QLatin1Char('=') + marker).toUtf8();
    QStringList found;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.toInt() <= 0)
            continue;
        QFile environ(proc.filePath(pid + QStringLiteral("/environ")));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(entry))
            continue;
        QFile commandLine(proc.filePath(pid + QStringLiteral("/cmdline")));
        commandLine.open(QIODevice::ReadOnly);
        found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(commandLine.readAll().replace('\0', ' ')).trimmed();
    }
    return found;
}

struct StartCase {
    const char *name;
    QStringList arguments;
};

void PrintTo(const StartCase &row, std::ostream *out)
{
    *out << row.name;
}

const StartCase startCases[] = {
    {"DemoRecords", {QStringLiteral("--demo-screenshot")}},
    // Reads the vault store, which would look for a Secret Service on the session bus.
    {"LockedVault", {}},
};

class NoSessionBusTest : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the X display of scripts/test-session";
        if (!QFile::exists(VantorelProcess::binary()))
            GTEST_SKIP() << "the application is not built";
    }

    void TearDown() override
    {
        // A stray bus found by a failing case is ended here, not left to the machine, nor to
        // the next case, which would find its address on the X display and use it.
        for (const QString &process : processesMarkedWith(m_marker))
            ::kill(process.section(QLatin1Char(' '), 0, 0).toInt(), SIGTERM);
        const QDeadlineTimer deadline(5000);
        while (!processesMarkedWith(m_marker).isEmpty() && !deadline.hasExpired())
            QThread::msleep(50);
    }

    const QString m_marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_P(NoSessionBusTest, RunsWithoutStartingABus)
{
    VantorelProcess app;
    QProcessEnvironment &environment = app.environment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // A runtime folder without the per-user bus socket: no bus to be found there either.
    const QString runtime = app.folder() + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(markerName, m_marker);

    ASSERT_TRUE(app.start(GetParam().arguments));
    EXPECT_TRUE(app.waitForWindow()) << "the program shows its window without a session bus";
    // Whatever the program does on the bus at start has happened once its window is up.
    QThread::msleep(1000);
    EXPECT_TRUE(app.isRunning());
    app.stop();

    EXPECT_EQ(processesMarkedWith(m_marker), QStringList()) << "processes the program started and left behind";
}

INSTANTIATE_TEST_SUITE_P(Start, NoSessionBusTest, ::testing::ValuesIn(startCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace vantorel
