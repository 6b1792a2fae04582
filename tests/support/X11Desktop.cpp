/*
 * Brings up a small X desktop for integration tests and offers helpers that drive it through
 * command-line tools. start launches openbox and, when a tray is wanted, trayer, then waits until
 * each owns its X selection and shows itself; stop kills both. The free helpers run xdotool, xprop
 * or xclip through xtool, which drops standard error and gives back only standard output, empty on
 * a timeout. pollUntil retries a condition every 100 ms until its deadline.
 */
#include "X11Desktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>

namespace vantorel::fakes {

namespace {

// Trayer docks at the top right, 32 pixels high, sized to its icons, and is marked as a dock
// window that reserves its strip of the screen.
const QStringList trayerArguments{
    QStringLiteral("--edge"),      QStringLiteral("top"),     QStringLiteral("--align"),       QStringLiteral("right"),
    QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),      QStringLiteral("32"),
    QStringLiteral("--SetDockType"), QStringLiteral("true"),  QStringLiteral("--SetPartialStrut"), QStringLiteral("true"),
};

// Whether a client owns the X selection: how a window manager (WM_S0) and a system tray
// (_NET_SYSTEM_TRAY_S0) say that they have taken the screen.
bool selectionIsOwned(const char *name)
{
    // A connection of its own to the display named by DISPLAY; xcb returns a connection object
    // even on failure, so every path disconnects it.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    bool owned = false;
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    // xcb allocates each reply and it is freed here; a null reply, as after an X error, counts as
    // not owned.
    if (xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, atomCookie, nullptr)) {
        const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
        if (xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(connection, ownerCookie, nullptr)) {
            owned = owner->owner != XCB_NONE;
            free(owner);
        }
        free(atom);
    }
    xcb_disconnect(connection);
    return owned;
}

} // namespace

X11Desktop::~X11Desktop()
{
    stop();
}

QString X11Desktop::missingPrograms(Tray tray)
{
    QStringList missing;
    QStringList programs{QStringLiteral("openbox"), QStringLiteral("xdotool")};
    if (tray == Tray::dock)
        programs << QStringLiteral("trayer");
    for (const QString &program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    }
    // With only trayer missing this gives "needs trayer"; an empty string means every program was
    // found.
    return missing.isEmpty() ? QString() : QStringLiteral("needs ") + missing.join(QStringLiteral(", "));
}

// Generous: a wait on a condition costs nothing when the machine is quick, and a loaded one
// (a whole suite on two cores) has taken more than ten seconds to start a tray host.
constexpr int startDeadlineMs = 30000;

// Returns an empty string once the desktop is ready, otherwise a message naming the first problem;
// processes already started are left for stop() or the destructor.
QString X11Desktop::start(Tray tray)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("needs the X display of scripts/test-session");
    if (const QString missing = missingPrograms(tray); !missing.isEmpty())
        return missing;
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(5000))
        return QStringLiteral("openbox did not start");
    // A window manager owns WM_S0 and announces itself on the root window once it manages
    // windows.
    if (!pollUntil([] { return selectionIsOwned("WM_S0")
                               && xtool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                      .contains(QLatin1String("window id")); },
                   startDeadlineMs))
        return QStringLiteral("openbox did not take the screen");
    // Without a tray the desktop is ready as soon as the window manager is.
    if (tray == Tray::none)
        return {};
    m_trayHost.start(QStringLiteral("trayer"), trayerArguments);
    if (!m_trayHost.waitForStarted(5000))
        return QStringLiteral("trayer did not start");
    // A tray host takes icons once it owns the tray selection and its dock is shown.
    if (!pollUntil([] { return selectionIsOwned("_NET_SYSTEM_TRAY_S0")
                               && !xtool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                    QStringLiteral("--class"), QStringLiteral("trayer")})
                                       .isEmpty(); },
                   startDeadlineMs))
        return QStringLiteral("trayer did not take the tray");
    return {};
}

void X11Desktop::stop()
{
    // The tray host is killed before the window manager, and each gets up to three seconds to
    // exit.
    for (QProcess *process : {&m_trayHost, &m_windowManager}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished(3000);
    }
}

QString xtool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    // What a tool complains of (an empty clipboard, a window gone) is no answer.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A tool that hangs is killed and reaped, and its output counts as empty.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool pollUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition runs at least once, even with a zero timeout; after the deadline passes the
    // loop gives up without one more check, so 30000 ms allows about 300 checks.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

QStringList shownWindows(const QString &titlePattern, qint64 pid)
{
    // With --all every condition must hold; a pid of zero or below leaves out the process filter.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible")};
    if (pid > 0)
        arguments << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << titlePattern;
    QStringList windows;
    // A window that goes while xdotool looks at it leaves an X error among the ids.
    for (const QString &line : xtool(QStringLiteral("xdotool"), arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool isId = false;
        line.trimmed().toULongLong(&isId);
        if (isId)
            windows << line.trimmed();
    }
    // Sorted by numeric value so that "900" comes before "1000", which string order would reverse.
    std::sort(windows.begin(), windows.end(), [](const QString &a, const QString &b) { return a.toULongLong() < b.toULongLong(); });
    return windows;
}

QString focusedWindow()
{
    return xtool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed();
}

QRect geometryOf(const QString &window)
{
    QRect box;
    for (const QString &line : xtool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                                   .split(QLatin1Char('\n'))) {
        // An unreadable window yields no lines, and the result is an empty QRect at the origin.
        const int value = line.section(QLatin1Char('='), 1).toInt();
        // The position is set with move calls so that a later WIDTH or HEIGHT keeps it, which
        // makes the order of the lines irrelevant.
        if (line.startsWith(QLatin1String("X=")))
            box.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            box.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            box.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            box.setHeight(value);
    }
    return box;
}

void pressKeys(const QString &keys, int delayMs)
{
    // The delay, in milliseconds, is the pause between keys.
    xtool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs), keys});
}

void typeText(const QString &text)
{
    // Types with 30 ms between characters; the whole text is one argument, so its spaces are typed
    // as they are.
    xtool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

QString clipboardText()
{
    // Reads the CLIPBOARD selection, not PRIMARY; when nothing is there, xclip's complaint goes to
    // standard error, which xtool drops, so the result is empty.
    return xtool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

} // namespace vantorel::fakes
