#pragma once

#include "support/ProcessRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <chrono>
#include <vector>

#include <unistd.h>

namespace vantorel::fakes {

// A Wayland desktop for a test: weston with its X11 backend, as one window filling the test
// session's X screen, set up by tests/support/weston.ini (VANTOREL_SOURCE_DIR is the source
// tree; integration tests define it). Keys typed into the X display with xdotool reach the
// focused Wayland client; wl-paste reads the Wayland clipboard as another client does.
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
                         QStringLiteral("--scale=%1").arg(scale),
                         QStringLiteral("--config=" VANTOREL_SOURCE_DIR "/tests/support/weston.ini"),
                         // --debug lets weston-debug read the scene graph (where windows are).
                         QStringLiteral("--debug")});
        if (!m_process.waitForStarted(5000))
            return false;
        const QString socketPath = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(m_socket);
        const QDeadlineTimer deadline(timeout);
        // The socket exists before the shell is up; a client that can read the clipboard has
        // met the whole desktop (wl-paste fails with another message when it cannot connect).
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (QFileInfo(socketPath).exists()) {
                const ProcessResult types = run(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}, environment(), 5000);
                if (types.exitCode == 0 || types.output.contains(QLatin1String("No selection")))
                    return true;
            }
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
    // Like every Wayland client that reads the clipboard, wl-paste takes the keyboard focus
    // for a moment, and weston need not give it back to the window that had it.
    QString paste() const
    {
        const ProcessResult result =
            run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")}, environment(), 5000);
        return result.exitCode == 0 ? result.output : QString();
    }

    // A surface on the screen as weston shows it, in the output's pixels. A top-level
    // window's box takes in the decorations its client draws.
    struct View {
        QString description;  // as "top-level window 'Title' of app.id", "panel for output X11-1"
        qint64 pid = 0;
        QRect box;
    };

    // The output and every surface shown on it, from weston's own scene graph; empty when
    // weston cannot tell.
    struct Scene {
        QRect output;
        std::vector<View> views;

        std::vector<View> topLevelWindows(qint64 pid) const
        {
            std::vector<View> windows;
            for (const View &view : views) {
                if (view.pid == pid && view.description.startsWith(QLatin1String("top-level window")))
                    windows.push_back(view);
            }
            return windows;
        }
        // The output less the desktop's panel along one of its edges: where windows go.
        QRect freeArea() const
        {
            QRect area = output;
            for (const View &view : views) {
                if (!view.description.startsWith(QLatin1String("panel for output")))
                    continue;
                if (view.box.width() == output.width())
                    (view.box.top() == output.top() ? area.setTop(view.box.bottom() + 1)
                                                    : area.setBottom(view.box.top() - 1));
                else if (view.box.height() == output.height())
                    (view.box.left() == output.left() ? area.setLeft(view.box.right() + 1)
                                                      : area.setRight(view.box.left() - 1));
            }
            return area;
        }
    };

    Scene scene() const
    {
        const ProcessResult dump =
            run(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}, environment(), 5000);
        Scene scene;
        if (dump.exitCode != 0)
            return scene;
        // "\tposition: (0, 32) -> (1610, 1068)": the corners, the second one past the box.
        static const QRegularExpression corners(QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
        static const QRegularExpression view(QStringLiteral(R"(View \d+ \(role [^,]*, PID (\d+), surface ID \d+, (.*), 0x[0-9a-f]+\):)"));
        const auto box = [](const QRegularExpressionMatch &m) {
            return QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                         QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1));
        };
        enum { none, output, surface } reading = none;
        for (const QString &line : dump.output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Output ")) && scene.output.isNull()) {
                reading = output;
            } else if (const QRegularExpressionMatch m = view.match(line); m.hasMatch()) {
                scene.views.push_back({m.captured(2), m.captured(1).toLongLong(), {}});
                reading = surface;
            } else if (const QRegularExpressionMatch m = corners.match(line); m.hasMatch()) {
                if (reading == output)
                    scene.output = box(m);
                else if (reading == surface)
                    scene.views.back().box = box(m);
                reading = none;
            }
        }
        return scene;
    }

    // What weston printed, for a failure message.
    QString log() { return QString::fromUtf8(m_process.readAll()); }

private:
    QString m_socket;
    QProcess m_process;
};

} // namespace vantorel::fakes
