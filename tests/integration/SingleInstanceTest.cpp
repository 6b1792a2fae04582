// One Vantorel per session, on the private session bus of the test services: a second launch
// hands over to a running instance that answers, says so and fails when the running one does
// not answer, and becomes the instance itself when the name is free or freed while it asks.
#include "app/SingleInstance.h"
#include "support/VantorelProcess.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <signal.h>

namespace vantorel {
namespace {

using fakes::VantorelProcess;

constexpr char holderFlag[] = "--hold-instance-name";

// A stand-in instance: claims the name with the application's own code and, asked to show
// its window, ends at once, so the question goes unanswered and the name becomes free.
int holdNameUntilAsked(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SingleInstance instance;
    instance.claim();
    QObject::connect(&instance, &SingleInstance::activationRequested, [] { std::_Exit(0); });
    return QCoreApplication::exec();
}

qint64 nameOwnerPid()
{
    const QDBusReply<uint> reply = QDBusConnection::sessionBus().interface()->servicePid(SingleInstance::serviceName);
    return reply.isValid() ? qint64(reply.value()) : -1;
}

bool waitForNameOwner(qint64 pid, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const QDeadlineTimer deadline(timeout);
    while (nameOwnerPid() != pid) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// What holds the name when the second launch starts.
enum class Running { Nothing, AnsweringInstance, StoppedInstance, OwnerQuittingUnanswered };
// What the second launch does.
enum class Outcome { HandsOverAndExitsZero, FailsWithMessage, BecomesTheInstance };

struct LaunchCase {
    const char *name;
    Running running;
    Outcome outcome;
};

void PrintTo(const LaunchCase &row, std::ostream *out)
{
    *out << row.name;
}

const LaunchCase launchCases[] = {
    {"NothingRunning", Running::Nothing, Outcome::BecomesTheInstance},
    {"RunningInstanceAnswers", Running::AnsweringInstance, Outcome::HandsOverAndExitsZero},
    {"RunningInstanceStopped", Running::StoppedInstance, Outcome::FailsWithMessage},
    {"OwnerQuitsWithoutAnswering", Running::OwnerQuittingUnanswered, Outcome::BecomesTheInstance},
};

class SingleInstanceTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the private session bus and X display of scripts/test-session";
        if (!QFile::exists(VantorelProcess::binary()))
            GTEST_SKIP() << "the application is not built";
        ASSERT_EQ(nameOwnerPid(), -1) << "another Vantorel holds the name on the test bus";
    }

    void TearDown() override
    {
        m_second.stop();
        m_first.stop();
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished(5000);
        }
    }

    void startRunning(Running running)
    {
        switch (running) {
        case Running::Nothing: return;
        case Running::AnsweringInstance:
        case Running::StoppedInstance:
            ASSERT_TRUE(m_first.start({QStringLiteral("--demo-screenshot")}));
            ASSERT_TRUE(waitForNameOwner(m_first.pid())) << "the first launch claims the name";
            // It answers from its event loop, which runs once its window is up.
            ASSERT_TRUE(m_first.waitForWindow());
            if (running == Running::StoppedInstance) {
                ASSERT_EQ(::kill(pid_t(m_first.pid()), SIGSTOP), 0);
            }
            return;
        case Running::OwnerQuittingUnanswered:
            m_holder.setProcessChannelMode(QProcess::ForwardedChannels);
            m_holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(holderFlag)});
            ASSERT_TRUE(m_holder.waitForStarted(10000));
            ASSERT_TRUE(waitForNameOwner(m_holder.processId())) << "the stand-in claims the name";
            return;
        }
    }

    VantorelProcess m_first;
    VantorelProcess m_second;
    QProcess m_holder;
};

TEST_P(SingleInstanceTest, SecondLaunch)
{
    const LaunchCase &row = GetParam();
    startRunning(row.running);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(m_second.start({QStringLiteral("--demo-screenshot")}));
    switch (row.outcome) {
    case Outcome::HandsOverAndExitsZero:
        ASSERT_TRUE(m_second.process().waitForFinished(10000)) << "the second launch ends";
        EXPECT_EQ(m_second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_second.process().exitCode(), 0);
        EXPECT_EQ(nameOwnerPid(), m_first.pid()) << "the running instance keeps the name";
        break;
    case Outcome::FailsWithMessage: {
        // Two seconds for the answer, the rest for starting the program.
        ASSERT_TRUE(m_second.process().waitForFinished(4000)) << "the second launch gives up on the silent instance";
        EXPECT_EQ(m_second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_NE(m_second.process().exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(m_second.process().readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.first().contains(QStringLiteral("did not answer within 2 seconds"))) << lines.first().toStdString();
        break;
    }
    case Outcome::BecomesTheInstance:
        EXPECT_TRUE(m_second.waitForWindow()) << "the second launch runs and shows its window; it said: "
                                              << m_second.process().readAllStandardError().toStdString();
        EXPECT_TRUE(m_second.isRunning() && waitForNameOwner(m_second.pid())) << "the second launch owns the name";
        break;
    }
    if (row.running == Running::OwnerQuittingUnanswered) {
        EXPECT_TRUE(m_holder.waitForFinished(5000)) << "the stand-in was asked and quit";
        EXPECT_EQ(m_holder.exitCode(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Launch, SingleInstanceTest, ::testing::ValuesIn(launchCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace vantorel

// The program's own main, so that it can run itself as the stand-in instance.
int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], vantorel::holderFlag) == 0)
        return vantorel::holdNameUntilAsked(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
