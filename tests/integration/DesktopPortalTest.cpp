// The desktop portal on the private session bus of scripts/test-session, where
// tests/support/fake-desktop-portal stands in for the desktop's. The real program saves an
// export through the portal's file chooser when a portal offers one, and through Qt's own
// chooser when none does or the user named another platform theme; the colour scheme the
// portal reports is followed live, by the application's appearance and the program's windows.
#include "app/Appearance.h"
#include "platform/linux/DesktopPortal.h"
#include "platform/linux/EarlySessionBus.h"
#include "services/AppSettings.h"

#include "support/EventLoopWait.h"
#include "support/FakeDesktopPortal.h"
#include "support/MemoryDefaultsStore.h"
#include "support/PamWrapper.h"
#include "support/ProcessRun.h"
#include "support/VantorelProcess.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using fakes::run;
using fakes::waitUntil;

// The owner's password, written into the pam_wrapper matrix service by PortalProgramTest::SetUp
// and typed into the prompt by startExport.
const QString password = QStringLiteral("portal-test-password");

class DesktopPortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // VANTOREL_TEST_SESSION is set only inside the test session, whose private bus and service
        // folder every test here needs; GTEST_SKIP ends this SetUp only, so subclasses check
        // IsSkipped themselves.
        if (qEnvironmentVariableIsEmpty("VANTOREL_TEST_SESSION"))
            GTEST_SKIP() << "needs the test services of scripts/test";
    }

    // A fresh fake for each test, and on the bus only once start is called, which the first check
    // of AFileChooserIsOfferedOnlyWhereAPortalAnswersWithOne relies on.
    fakes::FakeDesktopPortal portal;
};

TEST_F(DesktopPortalTest, AFileChooserIsOfferedOnlyWhereAPortalAnswersWithOne)
{
    // Before start nothing owns or can activate the portal name, so the answer must be no within
    // the five-second limit.
    EXPECT_FALSE(DesktopPortal::offersFileChooser(EarlySessionBus(), 5s)) << "no portal on the bus";
    ASSERT_TRUE(portal.start({}));
    EXPECT_TRUE(DesktopPortal::offersFileChooser(EarlySessionBus(), 5s));
}

// A portal the bus would start on demand, written into the test session's service folder for
// one test; its program never takes the name, so anything that starts it hears a no.
class ActivatablePortal {
public:
    // The service file lands in the test session's dbus-services folder under VANTOREL_TEST_WORK;
    // Exec=/bin/false means an activation attempt starts a program that exits without taking the
    // name.
    ActivatablePortal()
        : m_file(qEnvironmentVariable("VANTOREL_TEST_WORK")
                 + QStringLiteral("/dbus-services/org.freedesktop.portal.Desktop.service"))
    {
        QFile service(m_file);
        // Short-circuit: nothing is written when open fails, and an empty write also counts as
        // failure.
        m_written = service.open(QIODevice::WriteOnly)
                    && service.write("[D-BUS Service]\nName=org.freedesktop.portal.Desktop\nExec=/bin/false\n") > 0;
        service.close();
        // m_written also needs the bus to accept ReloadConfig, so a test that asserts isWritten
        // knows the bus has been asked to reread its service files.
        m_written = m_written && reloadBus();
    }
    // Removing the file and reloading again leaves later tests a bus with no activatable portal;
    // the reload's result is ignored here.
    ~ActivatablePortal()
    {
        QFile::remove(m_file);
        reloadBus();
    }
    bool isWritten() const { return m_written; }

private:
    // True only when dbus-send exits 0; --print-reply makes it wait for the bus daemon's reply, so
    // the reload is done when this returns.
    static bool reloadBus()
    {
        return run(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
                    QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.ReloadConfig")})
                   .exitCode
               == 0;
    }

    QString m_file;
    bool m_written = false;
};

TEST_F(DesktopPortalTest, APortalTheBusStartsOnDemandIsTakenAtItsWordWithoutWaitingForIt)
{
    // Declared before the bus connection, so it outlives it and the service file is removed only
    // after the connection is gone.
    const ActivatablePortal activatable;
    ASSERT_TRUE(activatable.isWritten());
    const EarlySessionBus bus;
    ASSERT_TRUE(bus.isConnected());
    // The name is activatable but unowned, because the fake portal is never started in this test.
    EXPECT_TRUE(bus.isNameActivatable(DesktopPortal::busName));
    // Starting this one would end in a no.
    EXPECT_TRUE(DesktopPortal::offersFileChooser(bus, 20s));
}

TEST_F(DesktopPortalTest, TheAppearanceFollowsTheDesktopsColourSchemeWithoutARestart)
{
    // Started with scheme 1, which the first wait below expects to read as dark.
    ASSERT_TRUE(portal.start({}, 1));
    // In-memory defaults keep the settings of this test out of any file.
    fakes::MemoryDefaultsStore defaults;
    AppSettings settings(defaults);
    Appearance appearance(settings);
    // Polled because the scheme arrives from the portal asynchronously after construction.
    EXPECT_TRUE(waitUntil([&] { return appearance.systemIsDark(); })) << "read at start";
    EXPECT_TRUE(appearance.isDark()) << "the windows follow the desktop by default";

    // Attached after the initial read, so only the switches below are counted.
    QSignalSpy changes(&appearance, &Appearance::changed);
    ASSERT_TRUE(portal.setColorScheme(2));
    EXPECT_TRUE(waitUntil([&] { return !appearance.systemIsDark(); })) << "light";
    EXPECT_FALSE(appearance.isDark());
    // Exactly one change for the one switch from dark to light; a duplicate emission fails here.
    EXPECT_EQ(changes.size(), 1);

    ASSERT_TRUE(portal.setColorScheme(1));
    EXPECT_TRUE(waitUntil([&] { return appearance.systemIsDark(); })) << "dark again";
    ASSERT_TRUE(portal.setColorScheme(0));
    EXPECT_TRUE(waitUntil([&] { return !appearance.systemIsDark(); })) << "no preference reads as light";

    // A window with a chosen scheme keeps it while the desktop's changes.
    settings.setAppearance(AppAppearance::Dark);
    // The chosen scheme wins while the desktop still reports light from the scheme 0 step above.
    EXPECT_TRUE(appearance.isDark());
    EXPECT_FALSE(appearance.systemIsDark());
}

// The real program with the screenshot records, the password through pam_wrapper.
class PortalProgramTest : public DesktopPortalTest {
protected:
    void SetUp() override
    {
        DesktopPortalTest::SetUp();
        // After the base skip, GTEST_SKIP only returned from the base SetUp, so this check stops
        // the rest from running.
        if (IsSkipped())
            return;
        if (fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs pam_wrapper";
        // Lets pam_wrapper accept the password for the "vantorel" service and the user running the
        // tests.
        ASSERT_TRUE(fakes::writePamMatrixService(app.folder(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 password));
        fakes::addPamWrapperEnvironment(app.environment(), app.folder());
        // HOME in the app folder makes its Documents folder the one
        // AnExportIsSavedWhereThePortalsChooserSays expects as the chooser's current_folder.
        app.environment().insert(QStringLiteral("HOME"), app.folder());
        ASSERT_TRUE(QDir().mkpath(app.folder() + QStringLiteral("/Documents")));
        // Cleared so the program picks the chooser itself; one case of
        // WithoutAPortalOrWithAThemeTheUserNamedQtsOwnChooserOpens sets it again.
        app.environment().remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    }

    void writeSettings(const QString &appearance)
    {
        ASSERT_TRUE(QDir().mkpath(app.folder() + QStringLiteral("/config/vantorel")));
        QFile file(app.folder() + QStringLiteral("/config/vantorel/app.vantorel.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The appearance value is inserted as given; authenticate-to-reveal is turned off in every
        // settings file written here.
        file.write(QStringLiteral(R"({"settings.appearance":"%1","settings.authenticate-to-reveal":false})")
                       .arg(appearance)
                       .toUtf8());
    }

    static QStringList visibleWindows(const QString &title)
    {
        // The ^ and $ anchors make "Vantorel" match only that exact title, not "Vantorel
        // Settings"; xdotool prints one window id per line.
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QLatin1Char('^') + title + QLatin1Char('$')})
            .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static bool waitForWindows(const QString &title, int count = 1)
    {
        return waitUntil([&] { return visibleWindows(title).size() >= count; }, 20s);
    }

    static void press(const QString &keys)
    {
        // 150 ms between keys gives each one time to reach the focused window.
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), keys});
    }

    // Settings, Data, Export…, the plain-text question, the owner's password: then the chooser.
    void startExport()
    {
        ASSERT_TRUE(app.start({QStringLiteral("--demo-screenshot")}));
        ASSERT_TRUE(app.waitForWindow());
        press(QStringLiteral("ctrl+comma"));
        ASSERT_TRUE(waitForWindows(QStringLiteral("Vantorel Settings")));
        // Tab to Restore…, the last control, then back past Back Up… and Export Renewals….
        for (int i = 0; i < 16; ++i)
            press(QStringLiteral("Tab"));
        // The Tab and shift+Tab counts depend on the settings window's control order; adding or
        // moving a control there changes which button space presses.
        for (int i = 0; i < 3; ++i)
            press(QStringLiteral("shift+Tab"));
        press(QStringLiteral("space"));
        // Taken before Return so the prompt can be told apart as a window that was not shown yet.
        const QStringList before = visibleWindows(QStringLiteral("Vantorel"));
        press(QStringLiteral("Return"));
        // The password prompt is a window of its own, titled like the main window, and takes the keyboard.
        const auto promptHasFocus = [&] {
            const QString focused = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).output.trimmed();
            return !before.contains(focused) && visibleWindows(QStringLiteral("Vantorel")).contains(focused);
        };
        ASSERT_TRUE(waitUntil(promptHasFocus, 20s)) << "the password prompt";
        run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), password});
        press(QStringLiteral("Return"));
    }

    // The window's colour near its top left corner, as a grey from 0 (black) to 255.
    static int brightness(const QString &window)
    {
        // A one-pixel crop at (4,4), its intensity scaled to 0–255 and rounded, printed as text.
        const QString grey = run(QStringLiteral("import"),
                                 {QStringLiteral("-window"), window, QStringLiteral("-crop"), QStringLiteral("1x1+4+4"),
                                  QStringLiteral("+repage"), QStringLiteral("-format"),
                                  QStringLiteral("%[fx:round(255*intensity)]"), QStringLiteral("info:")})
                                 .output.trimmed();
        bool ok = false;
        const int value = grey.toInt(&ok);
        // -1 when the capture prints no number, which the dark check excludes with >= 0.
        return ok ? value : -1;
    }

    fakes::VantorelProcess app;
};

TEST_F(PortalProgramTest, AnExportIsSavedWhereThePortalsChooserSays)
{
    const QString chosen = app.folder() + QStringLiteral("/chosen/licenses.csv");
    ASSERT_TRUE(QDir().mkpath(app.folder() + QStringLiteral("/chosen")));
    // The fake is started with the path it will answer with; the export must end up at exactly
    // this path.
    ASSERT_TRUE(portal.start(chosen));
    writeSettings(QStringLiteral("light"));
    startExport();

    // The first recorded call is the one checked; any later calls are ignored.
    ASSERT_TRUE(portal.waitForCall()) << "the chooser went through the portal";
    const QJsonObject call = portal.calls().constFirst();
    EXPECT_EQ(call.value(QStringLiteral("method")).toString(), QStringLiteral("SaveFile"));
    EXPECT_EQ(call.value(QStringLiteral("title")).toString(), QStringLiteral("Export Licenses"));
    EXPECT_EQ(call.value(QStringLiteral("current_folder")).toString(), app.folder() + QStringLiteral("/Documents"));
    EXPECT_TRUE(call.value(QStringLiteral("parent_window")).toString().startsWith(QStringLiteral("x11:")))
        << "over the settings window";
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(chosen); }, 20s)) << "the export is written to the chosen file";
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Lumen Darkroom"));
    // A window titled "Export Licenses" would be Qt's own chooser, the one the next test waits
    // for.
    EXPECT_TRUE(visibleWindows(QStringLiteral("Export Licenses")).isEmpty()) << "no chooser of Qt's own";
}

TEST_F(PortalProgramTest, WithoutAPortalOrWithAThemeTheUserNamedQtsOwnChooserOpens)
{
    struct Case {
        const char *name;
        bool portalRuns;
        QString userTheme;
    };
    // One case with no portal at all, one with a running portal overridden by a theme the user
    // named.
    const Case cases[] = {
        {"no portal on the bus", false, {}},
        {"the user's theme", true, QStringLiteral("generic")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.portalRuns) {
            // A path the export must never reach, since the portal's chooser must not be asked.
            ASSERT_TRUE(portal.start(app.folder() + QStringLiteral("/never.csv")));
        }
        // An empty theme leaves the variable as SetUp removed it; the insert persists across
        // cases, so the themed case must come last.
        if (!c.userTheme.isEmpty())
            app.environment().insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), c.userTheme);
        writeSettings(QStringLiteral("light"));
        startExport();
        EXPECT_TRUE(waitForWindows(QStringLiteral("Export Licenses"))) << "Qt's own chooser";
        EXPECT_TRUE(portal.calls().isEmpty());
        // Both are stopped so the next case starts with a new process and, when it wants one, a
        // new portal.
        app.stop();
        portal.stop();
    }
}

TEST_F(PortalProgramTest, TheWindowsTakeTheDesktopsNewColourSchemeWithoutARestart)
{
    // Started with scheme 2, which the first wait reads as light, and settings set to follow the
    // system.
    ASSERT_TRUE(portal.start({}, 2));
    writeSettings(QStringLiteral("system"));
    ASSERT_TRUE(app.start({QStringLiteral("--demo-screenshot")}));
    ASSERT_TRUE(app.waitForWindow());
    const QStringList windows = visibleWindows(QStringLiteral("Vantorel"));
    // The anchored title must match only the main window, whose id the brightness checks then
    // capture.
    ASSERT_EQ(windows.size(), 1);
    const QString window = windows.front();
    // Above 180 counts as light, below 80 as dark; the middle range passes neither check.
    EXPECT_TRUE(waitUntil([&] { return brightness(window) > 180; }, 10s)) << "light: " << brightness(window);

    ASSERT_TRUE(portal.setColorScheme(1));
    EXPECT_TRUE(waitUntil([&] { return brightness(window) >= 0 && brightness(window) < 80; }, 10s))
        << "dark: " << brightness(window);
    ASSERT_TRUE(portal.setColorScheme(2));
    EXPECT_TRUE(waitUntil([&] { return brightness(window) > 180; }, 10s)) << "light again: " << brightness(window);
}

} // namespace
} // namespace vantorel
