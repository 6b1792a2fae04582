// The tray on a desktop whose panel is a StatusNotifierWatcher (a fake one on the test
// session's bus, tests/support/FakeStatusNotifierWatcher), started after the app as at
// login, or restarted; and a desktop with no tray at all, where the window is the way in.
#include "support/EventLoopWait.h"
#include "support/FakeStatusNotifierWatcher.h"
#include "support/PamWrapper.h"
#include "support/VantorelProcess.h"
#include "support/X11Desktop.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using fakes::run;

constexpr auto windowTimeout = 20s;

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            || fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs the test services of scripts/test";
        // The lock screen's password prompt comes from PAM's conversation.
        ASSERT_TRUE(fakes::writePamMatrixService(app.folder(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 QStringLiteral("tray-password")));
        fakes::addPamWrapperEnvironment(app.environment(), app.folder());
    }
    void TearDown() override
    {
        app.stop();
        watcher.stop();
    }

    // A window manager, for closing and minimising windows as a desktop does.
    void startWindowManager()
    {
        if (const QString missing = fakes::X11Desktop::missingPrograms(fakes::X11Desktop::Tray::none); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        const QString failure = desktop.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // Runs the event loop (the fake watcher answers through it) and looks every 100 ms.
    template <typename Condition>
    static bool waitFor(Condition condition, std::chrono::milliseconds timeout = windowTimeout)
    {
        QElapsedTimer sinceLook;
        sinceLook.start();
        bool holds = condition();
        fakes::waitUntil(
            [&] {
                if (!holds && sinceLook.elapsed() >= 100) {
                    holds = condition();
                    sinceLook.restart();
                }
                return holds;
            },
            timeout);
        return holds;
    }

    // The app's windows titled exactly that, shown or all.
    QStringList windows(const QString &title = QStringLiteral("Vantorel"), bool onlyVisible = true)
    {
        QStringList arguments{QStringLiteral("search"), QStringLiteral("--all")};
        if (onlyVisible)
            arguments << QStringLiteral("--onlyvisible");
        arguments << QStringLiteral("--pid") << QString::number(app.pid()) << QStringLiteral("--name")
                  << QLatin1Char('^') + title + QLatin1Char('$');
        return run(QStringLiteral("xdotool"), arguments).output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    qsizetype shownCount() { return windows().size(); }

    // The main window while the window manager holds it minimised, else empty.
    QString minimisedWindow()
    {
        for (const QString &window : windows(QStringLiteral("Vantorel"), false)) {
            if (run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_STATE")})
                    .output.contains(QLatin1String("Iconic")))
                return window;
        }
        return {};
    }

    void press(const QString &keys)
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), keys});
    }

    bool hasQuit() { return !app.isRunning() || app.process().waitForFinished(0); }

    void activate(const QString &window)
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    }

    // The lock screen's prompt, shown at start over the main window, dismissed.
    void dismissStartPrompt()
    {
        ASSERT_TRUE(waitFor([&] { return shownCount() == 2; })) << "no window and prompt";
        press(QStringLiteral("Escape"));
        ASSERT_TRUE(waitFor([&] { return shownCount() == 1; })) << "the prompt did not go";
    }

    // A choice of the main window's menu (F10), by the keys that reach it.
    void chooseFromWindowMenu(const QString &keys)
    {
        const QStringList shown = windows();
        ASSERT_FALSE(shown.isEmpty());
        activate(shown.first());
        press(QStringLiteral("F10"));
        for (const QString &key : keys.split(QLatin1Char(' ')))
            press(key);
        press(QStringLiteral("Return"));
    }

    // The item the app registered with the watcher.
    QString waitForItem(int registrations = 1)
    {
        if (!waitFor([&] { return watcher.registrationCount() >= registrations; }, 15s))
            return {};
        return watcher.registeredItems().value(0);
    }

    fakes::VantorelProcess app;
    fakes::FakeStatusNotifierWatcher watcher;
    fakes::X11Desktop desktop;
};

TEST_F(TrayTest, APanelThatStartsAfterTheAppGetsTheIconWhoseClickAndMenuWork)
{
    ASSERT_TRUE(app.start({}));
    // The main window and the password prompt: by now the app has looked for a tray.
    ASSERT_TRUE(waitFor([&] { return shownCount() == 2; })) << "no window and prompt";

    ASSERT_TRUE(watcher.start());
    const QString item = waitForItem();
    ASSERT_FALSE(item.isEmpty()) << "the icon never registered with the watcher that came later";
    EXPECT_EQ(watcher.menuLabels(item), (QStringList{QStringLiteral("Open Vantorel"), QStringLiteral("Lock"),
                                                     QStringLiteral("Settings\u2026"), QStringLiteral("Quit")}));

    // A click on the icon opens the panel.
    ASSERT_TRUE(watcher.activate(item));
    EXPECT_TRUE(waitFor([&] { return shownCount() == 3; })) << "the panel did not open";

    ASSERT_TRUE(watcher.clickMenuEntry(item, QStringLiteral("Quit")));
    ASSERT_TRUE(waitFor([&] { return hasQuit(); })) << "Quit from the tray's menu";
    EXPECT_EQ(app.process().exitCode(), 0);
}

TEST_F(TrayTest, StartedInTheBackgroundOnlyTheIconShowsAndARestartedPanelGetsItAgain)
{
    ASSERT_TRUE(watcher.start());
    ASSERT_TRUE(app.start({QStringLiteral("--background")}));
    const QString item = waitForItem();
    ASSERT_FALSE(item.isEmpty());

    // No window and no prompt: the click's panel is the only window.
    ASSERT_TRUE(watcher.activate(item));
    EXPECT_TRUE(waitFor([&] { return shownCount() == 1; })) << "the panel did not open alone";

    // The panel restarts: Qt's icon registers again with the new watcher.
    watcher.stop();
    ASSERT_TRUE(watcher.start());
    const QString again = waitForItem();
    ASSERT_FALSE(again.isEmpty()) << "the icon was not registered with the restarted watcher";
    EXPECT_EQ(watcher.registeredItems().size(), 1) << "one icon, not two";
    ASSERT_TRUE(watcher.clickMenuEntry(again, QStringLiteral("Settings\u2026")));
    EXPECT_TRUE(waitFor([&] { return windows(QStringLiteral("Vantorel Settings")).size() == 1; }))
        << "the menu of the re-registered icon does not work";
}

TEST_F(TrayTest, WhileTheTrayIsThereClosingTheWindowKeepsTheAppAndOnceItLeftClosingQuits)
{
    startWindowManager();
    ASSERT_TRUE(watcher.start());
    ASSERT_TRUE(app.start({}));
    const QString item = waitForItem();
    ASSERT_FALSE(item.isEmpty());
    dismissStartPrompt();

    const auto closeMainWindow = [&] {
        const QStringList shown = windows();
        ASSERT_EQ(shown.size(), 1);
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), shown.first()});
        press(QStringLiteral("alt+F4"));
        ASSERT_TRUE(waitFor([&] { return shownCount() == 0 || hasQuit(); })) << "the window did not close";
    };
    closeMainWindow();
    // Still there: the icon opens the panel.
    ASSERT_TRUE(watcher.activate(item));
    ASSERT_TRUE(waitFor([&] { return shownCount() == 1; })) << "the app did not stay with its icon";
    press(QStringLiteral("Escape"));
    ASSERT_TRUE(waitFor([&] { return shownCount() == 0; }));

    // The panel quits while no window is shown: the window comes back, minimised, as the way in.
    watcher.stop();
    EXPECT_TRUE(waitFor([&] { return !minimisedWindow().isEmpty(); })) << "no window and no icon";
    // The window, opened again by a second launch and closed, takes the app with it.
    QProcess second;
    second.setProcessEnvironment(app.environment());
    second.start(fakes::VantorelProcess::binary(), {});
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning || second.waitForFinished(0); }));
    ASSERT_TRUE(waitFor([&] { return shownCount() >= 1; })) << "the second launch did not show the window";
    // Locked, the window asks for the password again; the prompt goes first.
    if (waitFor([&] { return shownCount() == 2; }, 3s)) {
        press(QStringLiteral("Escape"));
        ASSERT_TRUE(waitFor([&] { return shownCount() == 1; }));
    }
    closeMainWindow();
    EXPECT_TRUE(waitFor([&] { return hasQuit(); })) << "closing the window left a process with no window and no icon";
}

TEST_F(TrayTest, WithoutATrayTheWindowsMenuReachesSettingsAndQuits)
{
    startWindowManager();
    ASSERT_TRUE(app.start({}));
    dismissStartPrompt();

    chooseFromWindowMenu(QStringLiteral("Down"));
    ASSERT_TRUE(waitFor([&] { return windows(QStringLiteral("Vantorel Settings")).size() == 1; }))
        << "Settings\u2026 from the window's menu";
    activate(windows(QStringLiteral("Vantorel Settings")).first());
    press(QStringLiteral("alt+F4"));
    ASSERT_TRUE(waitFor([&] { return windows(QStringLiteral("Vantorel Settings")).isEmpty(); }));
    ASSERT_FALSE(hasQuit()) << "the main window is still open";

    // Lock, disabled while locked, is passed over.
    chooseFromWindowMenu(QStringLiteral("Down Down"));
    ASSERT_TRUE(waitFor([&] { return hasQuit(); })) << "Quit from the window's menu";
    EXPECT_EQ(app.process().exitCode(), 0);
}

TEST_F(TrayTest, WithoutATrayClosingTheWindowQuits)
{
    startWindowManager();
    ASSERT_TRUE(app.start({}));
    dismissStartPrompt();
    activate(windows().first());
    press(QStringLiteral("alt+F4"));
    EXPECT_TRUE(waitFor([&] { return hasQuit(); }));
    EXPECT_EQ(app.process().exitCode(), 0);
}

TEST_F(TrayTest, StartedInTheBackgroundWithoutATrayTheWindowWaitsMinimisedAndAsksOnceOpened)
{
    startWindowManager();
    ASSERT_TRUE(app.start({QStringLiteral("--background")}));
    // Once the tray's wait is over: the main window, minimised by the window manager.
    QString minimised;
    ASSERT_TRUE(waitFor([&] { return !(minimised = minimisedWindow()).isEmpty(); }, 30s))
        << "no minimised window after the tray's wait";
    EXPECT_EQ(shownCount(), 0) << "neither the window nor a prompt on screen";

    // Opened, it asks for the password.
    activate(minimised);
    EXPECT_TRUE(waitFor([&] { return shownCount() == 2; })) << "no prompt once the window was opened";
}

} // namespace
} // namespace vantorel
