#pragma once

#include "support/ProcessRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <chrono>

#include <unistd.h>

namespace vantorel::fakes {

// A Wayland desktop for a test: weston with its X11 backend, as one window filling the test
// session's X screen. Keys typed into the X display with xdotool reach the focused Wayland
// client; wl-paste reads the Wayland clipboard as another client does.
class WestonSession {
public:
    WestonSession() = default;
    ~WestonSession() { stop(); }
    WestonSession(const WestonSession &) = delete;
    WestonSession &operator=(const WestonSession &) = delete;

    // Whether weston and wl-clipboard are installed and there is an X display to run in.
    static bool isAvailable()
    {
        return !qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
            && !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("wl-paste")).isEmpty();
    }

    // Starts the compositor at a whole-number output scale; true once clients can connect.
    bool start(int scale = 1, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        static std::atomic<int> sessions = 0;
        m_socket = QStringLiteral("vantorel-wayland-%1-%2").arg(::getpid()).arg(sessions++);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("weston"),
                        {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--socket=") + m_socket,
                         QStringLiteral("--width=1600"), QStringLiteral("--height=1000"),
                         QStringLiteral("--scale=%1").arg(scale), QStringLiteral("--idle-time=0"),
                         QStringLiteral("--no-config")});
        if (!m_process.waitForStarted(5000))
            return false;
        const QString socketPath = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(m_socket);
        const QDeadlineTimer deadline(timeout);
        // The socket exists before the shell is up; a client that can read the clipboard has
        // met the whole desktop.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (QFileInfo(socketPath).exists() && run(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}, environment(), 5000).exitCode != -1)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The environment of a Wayland client of this desktop (Qt's Wayland platform plugin).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return environment;
    }

    // The text on the Wayland clipboard as another program pastes it; empty when there is none.
    QString paste() const
    {
        const ProcessResult result =
            run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")}, environment(), 5000);
        return result.exitCode == 0 ? result.output : QString();
    }

    // What weston printed, for a failure message.
    QString log() { return QString::fromUtf8(m_process.readAll()); }

private:
    QString m_socket;
    QProcess m_process;
};

} // namespace vantorel::fakes
