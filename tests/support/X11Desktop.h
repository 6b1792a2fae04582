#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantorel::fakes {

// The test session's Xvfb as a desktop: a window manager (openbox) that gives the focus and
// frames windows as a desktop does and, when asked for, a tray host (trayer) docked along
// the top. `start` returns once each of them has taken the screen, never after a fixed time.
class X11Desktop {
public:
    enum class Tray { none, dock };

    X11Desktop() = default;
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;
    ~X11Desktop();

    // Why the desktop is not there (a missing program is also a reason to skip); empty once
    // it runs.
    QString start(Tray tray = Tray::none);
    static QString missingPrograms(Tray tray);
    void stop();

private:
    QProcess m_windowManager;
    QProcess m_trayHost;
};

// X tools on the test session's display: what they print on standard output. A tool that hangs (now and then, under load) is
// given up on after the timeout with an empty answer, so a wait polls again instead of
// spending its deadline there.
QString xtool(const QString &program, const QStringList &arguments, int timeoutMs = 3000);

// Looks every 100 ms until the condition holds or the deadline passes; returns the condition.
bool pollUntil(const std::function<bool()> &condition, int timeoutMs);

// Shown top-level windows whose title matches the pattern, oldest first; only the process's
// when a pid is given.
QStringList shownWindows(const QString &titlePattern, qint64 pid = 0);
// The window that has the keyboard focus.
QString focusedWindow();
// A window's frame on the screen, as the window manager placed it.
QRect geometryOf(const QString &window);

// Keys (xdotool names, "ctrl+n") and text to the focused window.
void pressKeys(const QString &keys, int delayMs = 50);
void typeText(const QString &text);

// The clipboard's text, as another program reads it.
QString clipboardText();

} // namespace vantorel::fakes
