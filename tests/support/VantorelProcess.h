#pragma once

#include "support/ProcessRun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>

#include <signal.h>

namespace vantorel::fakes {

// The built program as a child of an integration test: the environment of the test session
// with configuration and data folders of its own, on the test session's X display.
// VANTOREL_TEST_BINARY_DIR is the build folder (integration tests define it).
class VantorelProcess {
public:
    VantorelProcess()
    {
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    ~VantorelProcess() { stop(); }
    VantorelProcess(const VantorelProcess &) = delete;
    VantorelProcess &operator=(const VantorelProcess &) = delete;

    static QString binary() { return QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/app/vantorel"); }

    QProcessEnvironment &environment() { return m_environment; }
    QString folder() const { return m_folder.path(); }
    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    bool start(const QStringList &arguments)
    {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(binary(), arguments);
        return m_process.waitForStarted(10000);
    }

    // Whether this process maps a window titled exactly "Vantorel" before the timeout.
    bool waitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        const QDeadlineTimer deadline(timeout);
        while (isRunning() && !deadline.hasExpired()) {
            const ProcessResult search =
                run(QStringLiteral("xdotool"),
                    // --all: every condition must hold, not any one of them.
                    {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^Vantorel$")},
                    QProcessEnvironment::systemEnvironment(), 5000);
            if (search.exitCode == 0 && !search.output.trimmed().isEmpty())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // Ends the process, waking it first in case a test stopped it.
    void stop()
    {
        if (!isRunning())
            return;
        ::kill(pid_t(pid()), SIGCONT);
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
};

} // namespace vantorel::fakes
