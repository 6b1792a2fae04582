// Where the real program's windows open, as the desktop shows them, at scales 1, 1.5 and 2:
// under openbox with a tray host (X11), and in weston (Wayland), which says in its scene graph
// where it put each window. Every window, with the frame or title bar around it, lies whole on
// the screen's free area: the lock screen with its password prompt, then the settings window.
#include "support/PamWrapper.h"
#include "support/ProcessRun.h"
#include "support/VantorelProcess.h"
#include "support/WestonSession.h"
#include "support/X11Desktop.h"

#include <QMargins>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

using namespace vantorel;

namespace {

const char *const scales[] = {"1", "1.5", "2"};
// scripts/test-session's screen.
const QRect screenArea(0, 0, 1600, 1000);

// An X tool that answers in time; one that hangs (now and then, under load) is given up on,
// so a check that waits for a condition polls again instead of spending its deadline there.
// The last X tool that did not answer, for a failure message.
QString unanswered;

QString run(const QString &program, const QStringList &arguments)
{
    const fakes::ProcessResult result = fakes::run(program, arguments, QProcessEnvironment::systemEnvironment(), 3000);
    if (result.exitCode != -1)
        return result.output;
    unanswered = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    return {};
}

using fakes::pollUntil;
using fakes::pressKeys;

QString describe(const QString &title, const QRect &box)
{
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(title).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The program at a scale, with the password prompt answered by pam_wrapper.
class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs the test services of scripts/test";
        ASSERT_TRUE(fakes::writePamMatrixService(pam.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 QStringLiteral("placement-password")));
    }

    std::unique_ptr<fakes::VantorelProcess> startAt(const char *scale, const QProcessEnvironment &platform = {})
    {
        auto app = std::make_unique<fakes::VantorelProcess>();
        for (const QString &name : platform.keys())
            app->environment().insert(name, platform.value(name));
        app->environment().insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        fakes::addPamWrapperEnvironment(app->environment(), pam.path());
        app->process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!app->start({}))
            ADD_FAILURE() << "the program did not start";
        return app;
    }

    QTemporaryDir pam;
};

// X11 ---------------------------------------------------------------------------------------

// The shown top-level windows of that title.
QStringList visibleWindows(const QString &title)
{
    QStringList windows;
    // A window that goes while xdotool looks at it gets an X error among the ids.
    for (const QString &line :
         run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool isId = false;
        line.trimmed().toULongLong(&isId);
        if (isId)
            windows << line.trimmed();
    }
    return windows;
}

// A window's client area on the screen.
QRect clientGeometryOf(const QString &window)
{
    QRect client;
    for (const QString &line : run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.contains(QLatin1String("Absolute upper-left X:")))
            client.moveLeft(value);
        else if (line.contains(QLatin1String("Absolute upper-left Y:")))
            client.moveTop(value);
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            client.setWidth(value);
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            client.setHeight(value);
    }
    return client;
}

// The frame the window manager draws around a window (none without a window manager).
QMargins frameOf(const QString &window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5": left, right, top, bottom.
    const QStringList extents =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
            .section(QLatin1Char('='), 1)
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (extents.size() != 4)
        return {};
    return {extents[0].trimmed().toInt(), extents[2].trimmed().toInt(), extents[1].trimmed().toInt(),
            extents[3].trimmed().toInt()};
}

// The least size a window allows, as it tells the window manager; empty when it sets none.
QSize minimumSizeOf(const QString &window)
{
    // "\t\tprogram specified minimum size: 980 by 640"
    static const QRegularExpression minimum(QStringLiteral(R"(minimum size: (\d+) by (\d+))"));
    const QRegularExpressionMatch match =
        minimum.match(run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")}));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// The screen less the docks and panels, as the window manager tells it.
QRect workArea()
{
    const QStringList area = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                                 .section(QLatin1Char('='), 1)
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (area.size() < 4)
        return screenArea;
    return {area[0].trimmed().toInt(), area[1].trimmed().toInt(), area[2].trimmed().toInt(), area[3].trimmed().toInt()};
}

// What the last check of the X11 windows found wrong, for a failure message.
std::string lastMisplaced;

// Each of our windows that is not whole on the free area, or could not shrink to fit it.
std::string misplacedX11Windows()
{
    const QRect free = workArea();
    const QStringList windows = visibleWindows(QStringLiteral("^Vantorel"));
    if (windows.isEmpty())
        return "no window found (last tool without an answer: " + unanswered.toStdString() + ")";
    QStringList wrong;
    for (const QString &window : windows) {
        const QMargins margins = frameOf(window);
        const QRect frame = clientGeometryOf(window).marginsAdded(margins);
        const QString title = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).trimmed();
        if (!free.contains(frame))
            wrong << describe(title, frame);
        const QSize least = minimumSizeOf(window).grownBy(margins);
        if (least.width() > free.width() || least.height() > free.height())
            wrong << QStringLiteral("%1 allows no less than %2x%3 with its frame").arg(title).arg(least.width()).arg(least.height());
    }
    return wrong.join(QStringLiteral("; ")).toStdString();
}

// Whether the X11 windows lie whole before the deadline; else what was last found wrong.
::testing::AssertionResult x11WindowsLieWhole()
{
    lastMisplaced.clear();
    const bool whole = pollUntil([] {
        const std::string wrong = misplacedX11Windows();
        if (!wrong.empty())
            lastMisplaced = wrong;
        return wrong.empty();
    }, 15000);
    if (whole)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "until the deadline: " << lastMisplaced << "; now: " << misplacedX11Windows();
}

// A window manager and a tray host (a dock along the top), as on a desktop.
class X11WindowPlacementTest : public WindowPlacementTest {
protected:
    void SetUp() override
    {
        WindowPlacementTest::SetUp();
        if (IsSkipped())
            return;
        if (const QString missing = fakes::X11Desktop::missingPrograms(fakes::X11Desktop::Tray::dock); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        const QString failure = desktop.start(fakes::X11Desktop::Tray::dock);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    fakes::X11Desktop desktop;
};

TEST_F(X11WindowPlacementTest, WindowsOpenWholeOnTheFreeAreaAtEveryScale)
{
    for (const char *scale : scales) {
        SCOPED_TRACE(std::string("scale ") + scale);
        auto app = startAt(scale);
        ASSERT_TRUE(pollUntil([] { return visibleWindows(QStringLiteral("^Vantorel$")).size() == 2; }, 20000))
            << "no lock screen with its prompt";
        EXPECT_TRUE(x11WindowsLieWhole());
        if (std::string_view(scale) == "1") {
            const auto sizes = [] {
                QStringList found;
                for (const QString &window : visibleWindows(QStringLiteral("^Vantorel$"))) {
                    const QRect client = clientGeometryOf(window);
                    found << QStringLiteral("%1x%2").arg(client.width()).arg(client.height());
                }
                return found;
            };
            EXPECT_TRUE(pollUntil([&] { return sizes().contains(QStringLiteral("980x640")); }, 5000))
                << "where it fits, as large as it asks: " << sizes().join(QStringLiteral(", ")).toStdString();
        }

        pressKeys(QStringLiteral("Escape"));
        ASSERT_TRUE(pollUntil([] { return visibleWindows(QStringLiteral("^Vantorel$")).size() == 1; }, 5000)) << "the prompt did not go";
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                        visibleWindows(QStringLiteral("^Vantorel$")).value(0)});
        pressKeys(QStringLiteral("ctrl+comma"));
        ASSERT_TRUE(pollUntil([] { return visibleWindows(QStringLiteral("^Vantorel Settings$")).size() == 1; }, 5000))
            << "no settings window";
        EXPECT_TRUE(x11WindowsLieWhole());
    }
}

// Wayland -----------------------------------------------------------------------------------

class WaylandWindowPlacementTest : public WindowPlacementTest {
protected:
    void SetUp() override
    {
        WindowPlacementTest::SetUp();
        if (IsSkipped())
            return;
        if (!fakes::WestonSession::isAvailable() || QStandardPaths::findExecutable(QStringLiteral("weston-debug")).isEmpty())
            GTEST_SKIP() << "needs weston";
        ASSERT_TRUE(weston.start()) << weston.log().toStdString();
    }

    // Each of the program's windows that is not whole on the free area.
    std::string misplaced(qint64 pid) const
    {
        const fakes::WestonSession::Scene scene = weston.scene();
        const auto shown = scene.topLevelWindows(pid);
        if (shown.empty())
            return "no window found";
        QStringList wrong;
        for (const auto &window : shown) {
            if (!scene.freeArea().contains(window.box))
                wrong << describe(window.description, window.box);
        }
        return wrong.join(QStringLiteral("; ")).toStdString();
    }

    fakes::WestonSession weston;
};

TEST_F(WaylandWindowPlacementTest, WindowsOpenWholeOnTheFreeAreaAtEveryScale)
{
    for (const char *scale : scales) {
        SCOPED_TRACE(std::string("scale ") + scale);
        auto app = startAt(scale, weston.environment());
        const qint64 pid = app->pid();
        const auto windows = [&] { return weston.scene().topLevelWindows(pid); };
        ASSERT_TRUE(pollUntil([&] { return windows().size() == 2; }, 20000)) << "no lock screen with its prompt";
        EXPECT_TRUE(pollUntil([&] { return misplaced(pid).empty(); }, 5000)) << misplaced(pid);
        if (std::string_view(scale) == "1") {
            const auto asLargeAsAsked = [&] {
                const auto shown = windows();
                return std::any_of(shown.begin(), shown.end(),
                                   [](const auto &window) { return window.box.width() >= 980 && window.box.height() >= 640; });
            };
            EXPECT_TRUE(pollUntil(asLargeAsAsked, 5000)) << "where it fits, as large as it asks";
        }

        pressKeys(QStringLiteral("Escape"));
        ASSERT_TRUE(pollUntil([&] { return windows().size() == 1; }, 5000)) << "the prompt did not go";
        const auto settingsShown = [&] {
            const auto shown = windows();
            return std::any_of(shown.begin(), shown.end(), [](const auto &window) {
                return window.description.contains(QLatin1String("'Vantorel Settings'"));
            });
        };
        // The keys go to the main window once a click on its title bar has focused it, which
        // weston does in its own time: the click and the keys again until the settings come.
        const QRect main = windows().front().box;
        bool opened = false;
        for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
            run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(main.center().x()),
                                            QString::number(main.top() + 8), QStringLiteral("click"), QStringLiteral("1")});
            pressKeys(QStringLiteral("ctrl+comma"));
            opened = pollUntil(settingsShown, 2500);
        }
        ASSERT_TRUE(opened) << "no settings window";
        EXPECT_TRUE(pollUntil([&] { return misplaced(pid).empty(); }, 5000)) << misplaced(pid);
    }
}

} // namespace
