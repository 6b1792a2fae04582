// The real program, end to end: a private keyring, PAM through pam_wrapper, Xvfb. It
// unlocks through the dialog, adds a record through the editor, and the record is then in
// the keyring, where a later start reads it. Under a real window manager and tray host it
// unlocks from the tray with the main window closed, and reveals a key from a panel row.
// The same walk runs on X11 and on Wayland (weston): unlock, copy a key that is wiped after
// the delay or when the app quits, open the settings.
#include "support/PamWrapper.h"
#include "support/StoredVault.h"
#include "support/WaylandTrace.h"
#include "support/WestonSession.h"
#include "support/X11Desktop.h"
#include "support/ProcessRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QStandardPaths>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

const QString password = QStringLiteral("end-to-end-password");

QString storeItem()
{
    return fakes::run(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"),
                                                      QStringLiteral("app.vantorel.mac.vault"), QStringLiteral("account"),
                                                      QStringLiteral("vantorel-secure-store-v1")},
                      QProcessEnvironment::systemEnvironment(), 10000)
        .output;
}

using fakes::pollUntil;
using fakes::pressKeys;
using fakes::typeText;

// The shown top-level windows of that title, oldest first.
QStringList visibleWindows(const QString &title = QStringLiteral("^Vantorel$"))
{
    return fakes::shownWindows(title);
}

// Whether a shown window of ours that was not among `before` has the keyboard focus: a
// prompt or panel that has come up and takes what is typed.
bool newWindowHasFocus(const QStringList &before)
{
    const QString focused = fakes::focusedWindow();
    return !before.contains(focused) && visibleWindows().contains(focused);
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs the test services of scripts/test";
        ASSERT_TRUE(fakes::writePamMatrixService(folder.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 password));
        fakes::clearStoredVault();
    }

    // A window manager, and a tray host when asked for, as on a desktop.
    void startDesktop(fakes::X11Desktop::Tray tray)
    {
        if (const QString missing = fakes::X11Desktop::missingPrograms(tray); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        const QString failure = x11.start(tray);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    void TearDown() override { stop(); }

    // A vault of one record with the key, and these settings besides "Authenticate before
    // revealing a key".
    void storeRecord(const QString &name, const QString &key, const QString &settings)
    {
        const QString record = QJsonDocument(QJsonArray{QJsonObject{
                                                 {QStringLiteral("id"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")},
                                                 {QStringLiteral("appName"), name},
                                                 {QStringLiteral("company"), QString()},
                                                 {QStringLiteral("email"), QString()},
                                                 {QStringLiteral("website"), QString()},
                                                 {QStringLiteral("notes"), QString()},
                                                 {QStringLiteral("tags"), QJsonArray()},
                                                 {QStringLiteral("licenseKey"), key},
                                                 {QStringLiteral("isFavorite"), false},
                                                 {QStringLiteral("createdAt"), 700000000},
                                                 {QStringLiteral("updatedAt"), 700000000},
                                             }})
                                   .toJson(QJsonDocument::Compact);
        const QString item = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("license-items"), record}})
                                                   .toJson(QJsonDocument::Compact));
        QProcess store;
        store.start(QStringLiteral("secret-tool"), {QStringLiteral("store"), QStringLiteral("--label=Vantorel"), QStringLiteral("service"),
                                                   QStringLiteral("app.vantorel.mac.vault"), QStringLiteral("account"),
                                                   QStringLiteral("vantorel-secure-store-v1")});
        store.waitForStarted();
        store.write(item.toUtf8());
        store.closeWriteChannel();
        ASSERT_TRUE(store.waitForFinished(10000));
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("config/vantorel"))));
        writeFile(folder.filePath(QStringLiteral("config/vantorel/app.vantorel.json")),
                  QStringLiteral(R"({"settings.authenticate-to-reveal": true%1})").arg(settings));
    }

    void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    void start(const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : extra.keys())
            environment.insert(name, extra.value(name));
        fakes::addPamWrapperEnvironment(environment, folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/app/vantorel"), {});
        ASSERT_TRUE(app.waitForStarted(10000));
        ASSERT_TRUE(pollUntil([] { return !visibleWindows().isEmpty(); }, 20000)) << "the main window did not appear";
    }

    void stop()
    {
        if (app.state() == QProcess::NotRunning)
            return;
        app.terminate();
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    // The password prompt opens by itself at start over the main window and takes the focus;
    // once it has gone the vault is open and the main window has the focus again.
    void unlock()
    {
        ASSERT_TRUE(pollUntil([] {
            const QStringList windows = visibleWindows();
            return windows.size() == 2 && fakes::focusedWindow() == windows.last();
        }, 20000)) << "no focused password prompt over the main window";
        typeText(password);
        pressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(pollUntil([] {
            const QStringList windows = visibleWindows();
            return windows.size() == 1 && fakes::focusedWindow() == windows.first();
        }, 15000)) << "the prompt did not go";
    }

    QTemporaryDir folder;
    QProcess app;
    fakes::X11Desktop x11;
};

// A window manager and a tray host, as on a desktop.
class DesktopEndToEndTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        if (!IsSkipped())
            startDesktop(fakes::X11Desktop::Tray::dock);
    }

    // A vault of one record, and "Authenticate before revealing a key" on.
    void storeOneRecord() { storeRecord(QStringLiteral("Tray App"), QStringLiteral("TRAY-KEY-1234"), {}); }

    void clickTrayIcon(int button = 1)
    {
        const QStringList hosts = fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("trayer")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(hosts.isEmpty()) << "no tray host window";
        QRect tray;
        for (const QString &host : hosts) {
            const QRect box = fakes::geometryOf(host);
            if (box.width() * box.height() > tray.width() * tray.height())
                tray = box;
        }
        fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(tray.center().x()),
                                                 QString::number(tray.center().y()), QStringLiteral("click"), QString::number(button)});
    }
};

TEST_F(DesktopEndToEndTest, UnlockFromTheTrayWithTheMainWindowClosedThenRevealFromARow)
{
    storeOneRecord();
    start();
    // The lock screen asks at once; keep it locked, then close the main window.
    ASSERT_TRUE(pollUntil([] { return visibleWindows().size() >= 2; }, 10000)) << "no prompt at start";
    pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(pollUntil([] { return visibleWindows().size() == 1; }, 5000));
    const QString mainWindow = visibleWindows().first();
    fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow});
    pressKeys(QStringLiteral("alt+F4"));
    ASSERT_TRUE(pollUntil([] { return visibleWindows().isEmpty(); }, 5000)) << "the main window did not close";
    ASSERT_EQ(app.state(), QProcess::Running) << "the tray keeps the app running";

    // The panel from the tray icon; its unlock button has the focus.
    clickTrayIcon();
    ASSERT_TRUE(pollUntil([] { return newWindowHasFocus({}); }, 5000)) << "the panel did not open";
    const QStringList panel = visibleWindows();
    pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(pollUntil([&] { return newWindowHasFocus(panel); }, 5000)) << "no password prompt with the main window closed";
    typeText(password);
    pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(pollUntil([&] { return visibleWindows() == panel && fakes::focusedWindow() == panel.first(); }, 8000))
        << "the prompt did not go";

    // Unlocked: the panel lists the record; Down and Return copy its key.
    pressKeys(QStringLiteral("Down"));
    pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(pollUntil([] { return fakes::clipboardText() == QLatin1String("TRAY-KEY-1234"); }, 5000))
        << "the row's key was not copied";

    // Reveal from the row (pin, then reveal): the prompt asks again, over the panel.
    pressKeys(QStringLiteral("Tab"));
    pressKeys(QStringLiteral("Tab"));
    pressKeys(QStringLiteral("space"));
    ASSERT_TRUE(pollUntil([&] { return newWindowHasFocus(panel); }, 5000)) << "no prompt for the reveal";
    typeText(password);
    pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(pollUntil([] { return visibleWindows().size() == 1; }, 8000)) << "the panel stays, the prompt goes";

    // The tray icon's context menu: its first entry opens the main window, its last quits.
    pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(pollUntil([] { return visibleWindows().isEmpty(); }, 5000));
    // A menu opens asynchronously: the keys go to it once it is on screen.
    const auto chooseFromTrayMenu = [this](const QString &key, const std::function<bool()> &done) {
        // The menu is one more shown window of ours.
        const auto shownWindows = [] {
            return fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--classname"), QStringLiteral("vantorel")})
                .count(QLatin1Char('\n'));
        };
        for (int attempt = 0; attempt < 3; ++attempt) {
            const qsizetype before = shownWindows();
            clickTrayIcon(3);
            pollUntil([&] { return shownWindows() > before; }, 3000);
            pressKeys(key);
            pressKeys(QStringLiteral("Return"));
            if (pollUntil(done, 4000))
                return true;
            pressKeys(QStringLiteral("Escape"));
        }
        return false;
    };
    EXPECT_TRUE(chooseFromTrayMenu(QStringLiteral("Down"), [] { return visibleWindows().size() == 1; })) << "Open Vantorel";
    const auto hasQuit = [this] { return app.state() == QProcess::NotRunning || app.waitForFinished(100); };
    EXPECT_TRUE(chooseFromTrayMenu(QStringLiteral("Up"), hasQuit)) << "Quit";
    app.waitForFinished(5000);
    EXPECT_EQ(app.exitCode(), 0);
}

// The process started is the one that runs: named as its program in ps and system monitors,
// with the environment it was given, which is what the programs it starts inherit.
TEST_F(EndToEndTest, TheRunningAppKeepsItsNameAndItsEnvironment)
{
    start();
    const QString process = QStringLiteral("/proc/%1/").arg(app.processId());
    QFile name(process + QStringLiteral("comm"));
    ASSERT_TRUE(name.open(QIODevice::ReadOnly));
    EXPECT_EQ(name.readAll().trimmed(), QByteArray("vantorel"));
    QFile environment(process + QStringLiteral("environ"));
    ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
    for (const QByteArray &variable : environment.readAll().split('\0'))
        EXPECT_FALSE(variable.startsWith("GLIBC_TUNABLES=")) << variable.constData();
}

// The test session's X server has no direct rendering, so OpenGL would be Mesa's software
// rasteriser: the window is drawn by the software scene graph instead, with no rasteriser threads.
TEST_F(EndToEndTest, WithoutDirectRenderingNoSoftwareRasteriserRuns)
{
    start();
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(app.processId()));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(threads.isEmpty());
    for (const QString &thread : threads) {
        QFile name(tasks.filePath(thread + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(name.readAll().startsWith("llvmpipe")) << "thread " << thread.toStdString();
        }
    }
}

TEST_F(EndToEndTest, MainWindowFitsTheScreenAtScaleTwo)
{
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    start(scaled);
    QRect largest;
    // scripts/test-session's screen: the window comes wholly on it, not just as small.
    EXPECT_TRUE(pollUntil([&] {
        largest = {};
        for (const QString &window : visibleWindows()) {
            const QRect box = fakes::geometryOf(window);
            if (box.width() > largest.width())
                largest = box;
        }
        return !largest.isEmpty() && QRect(0, 0, 1600, 1000).contains(largest);
    }, 10000)) << largest.x() << "," << largest.y() << " " << largest.width() << "x" << largest.height();
}

TEST_F(EndToEndTest, UnlockAddARecordAndFindItInTheKeyring)
{
    startDesktop(fakes::X11Desktop::Tray::none);
    start();
    ASSERT_TRUE(pollUntil([] { return storeItem().startsWith(QLatin1Char('{')); }, 10000))
        << "the first start creates the store item";
    unlock();

    // The editor opens with its name field focused as Ctrl+N is handled, before the next key.
    pressKeys(QStringLiteral("ctrl+n"));
    typeText(QStringLiteral("End To End App"));
    pressKeys(QStringLiteral("ctrl+s"));

    EXPECT_TRUE(pollUntil([] { return storeItem().contains(QLatin1String("End To End App")); }, 15000))
        << "stored: " << storeItem().left(200).toStdString();
    stop();

    // A later start reads the record back from the keyring and keeps it there.
    start();
    unlock();
    EXPECT_TRUE(storeItem().contains(QLatin1String("End To End App")));
}

// The desktop a walk runs on: how the app is started there, how a test sees its windows and
// which of them holds the keyboard focus, and how another program reads the clipboard.
// Keys typed with xdotool reach the focused window on both.
class WalkDesktop {
public:
    virtual ~WalkDesktop() = default;
    // Why the desktop cannot run here; empty when it runs.
    virtual QString start() = 0;
    virtual void prepare(QProcessEnvironment &environment, const QString &folder) = 0;
    virtual void watch(const QProcess &app) = 0;
    // The titles of the app's shown windows, oldest first.
    virtual QStringList titles() = 0;
    // Which of titles() holds the keyboard focus; -1 for none.
    virtual int focusedIndex() = 0;
    virtual QString paste() = 0;
    // Whether the app put a key on the clipboard, seen without taking the focus from it.
    virtual bool offeredKey(const QString &key) = 0;
    // Another program's window takes the keyboard focus from the app.
    virtual bool focusElsewhere() = 0;
};

// Xvfb with a window manager, which gives the focus as a desktop does.
class X11WalkDesktop final : public WalkDesktop {
public:
    ~X11WalkDesktop() override
    {
        m_other.kill();
        m_other.waitForFinished(3000);
    }
    QString start() override { return m_desktop.start(); }
    void prepare(QProcessEnvironment &environment, const QString &) override
    {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    void watch(const QProcess &app) override { m_pid = app.processId(); }
    QStringList titles() override
    {
        QStringList titles;
        for (const QString &window : windows())
            titles << fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).trimmed();
        return titles;
    }
    int focusedIndex() override { return int(windows().indexOf(fakes::focusedWindow())); }
    QString paste() override { return fakes::clipboardText(); }
    bool offeredKey(const QString &key) override { return paste() == key; }
    bool focusElsewhere() override
    {
        m_other.start(QStringLiteral("xlogo"), {QStringLiteral("-name"), QStringLiteral("other-program")});
        if (!m_other.waitForStarted(5000))
            return false;
        fakes::xtool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(m_other.processId()),
                                                 QStringLiteral("windowactivate"), QStringLiteral("--sync")},
                     10000);
        return pollUntil([this] { return focusedIndex() == -1; }, 5000);
    }

private:
    // The app's shown windows, oldest first.
    QStringList windows() const { return fakes::shownWindows(QStringLiteral("."), m_pid); }

    qint64 m_pid = 0;
    fakes::X11Desktop m_desktop;
    QProcess m_other;
};

class WaylandDesktop final : public WalkDesktop {
public:
    ~WaylandDesktop() override
    {
        m_other.kill();
        m_other.waitForFinished(3000);
    }
    QString start() override
    {
        if (!fakes::WestonSession::isAvailable())
            return QStringLiteral("needs weston and wl-clipboard");
        if (!m_weston.start())
            return QStringLiteral("weston did not start: ") + m_weston.log();
        return {};
    }
    void prepare(QProcessEnvironment &environment, const QString &folder) override
    {
        const QProcessEnvironment weston = m_weston.environment();
        for (const QString &name : {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
            environment.insert(name, weston.value(name));
        // The protocol trace is how the test sees the app's windows and focus.
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
        m_traceFile.setFileName(folder + QStringLiteral("/wayland-trace.log"));
    }
    void watch(const QProcess &) override {}
    QString traceFileName() const { return m_traceFile.fileName(); }
    QStringList titles() override { return trace().titles(); }
    int focusedIndex() override { return trace().focusedIndex(); }
    QString paste() override { return m_weston.paste(); }
    bool offeredKey(const QString &) override { return trace().offeredSecret(); }
    bool focusElsewhere() override
    {
        m_other.setProcessEnvironment(m_weston.environment());
        m_other.start(QStringLiteral("weston-simple-shm"), {});
        return m_other.waitForStarted(5000) && pollUntil([this] { return focusedIndex() == -1; }, 5000);
    }

private:
    const fakes::WaylandTrace &trace()
    {
        if (!m_traceFile.isOpen())
            m_traceFile.open(QIODevice::ReadOnly);
        m_trace.add(m_traceFile.readAll());
        return m_trace;
    }

    fakes::WestonSession m_weston;
    QFile m_traceFile;
    fakes::WaylandTrace m_trace;
    QProcess m_other;
};

enum class Platform { X11, Wayland };

void PrintTo(Platform platform, std::ostream *out)
{
    *out << (platform == Platform::X11 ? "X11" : "Wayland");
}

std::string platformName(const ::testing::TestParamInfo<Platform> &info)
{
    return info.param == Platform::X11 ? "X11" : "Wayland";
}

// One walk on each desktop.
class DesktopWalkTest : public EndToEndTest, public ::testing::WithParamInterface<Platform> {
protected:
    static inline const QString key = QStringLiteral("WALK-KEY-1234");

    void SetUp() override
    {
        EndToEndTest::SetUp();
        if (IsSkipped())
            return;
        if (GetParam() == Platform::X11)
            desktop = std::make_unique<X11WalkDesktop>();
        else
            desktop = std::make_unique<WaylandDesktop>();
        const QString unavailable = desktop->start();
        if (!unavailable.isEmpty() && GetParam() == Platform::Wayland
            && QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
        ASSERT_TRUE(unavailable.isEmpty()) << unavailable.toStdString();
    }

    void TearDown() override
    {
        EndToEndTest::TearDown();
        desktop.reset();
    }

    // Starts the app with one stored record and waits for the password prompt, which opens
    // by itself over the main window and holds the focus.
    void startLocked(const QString &settings)
    {
        storeRecord(QStringLiteral("Walk App"), key, settings);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        fakes::addPamWrapperEnvironment(environment, folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        desktop->prepare(environment, folder.path());
        app.setProcessEnvironment(environment);
        if (auto *wayland = dynamic_cast<WaylandDesktop *>(desktop.get()))
            app.setStandardErrorFile(wayland->traceFileName());
        app.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/app/vantorel"), {});
        ASSERT_TRUE(app.waitForStarted(10000));
        desktop->watch(app);
        ASSERT_TRUE(pollUntil([this] { return shows({"Vantorel", "Vantorel"}, 1); }, 20000))
            << "no focused password prompt over the main window: " << state();
    }

    void unlock()
    {
        typeText(password);
        pressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(pollUntil([this] { return shows({"Vantorel"}, 0); }, 15000)) << "the prompt did not go: " << state();
    }

    // The key of the shown record, from its Copy button: the search field has the focus, then
    // come the list, Pin, Edit, Delete, Reveal and Copy.
    void copyTheKey()
    {
        for (int tab = 0; tab < 6; ++tab)
            pressKeys(QStringLiteral("Tab"));
        pressKeys(QStringLiteral("space"));
    }

    bool shows(const QStringList &titles, int focused)
    {
        return desktop->titles() == titles && desktop->focusedIndex() == focused;
    }

    std::string state()
    {
        return QStringLiteral("windows %1, focus on %2")
            .arg(desktop->titles().join(QStringLiteral(", ")))
            .arg(desktop->focusedIndex())
            .toStdString();
    }

    std::unique_ptr<WalkDesktop> desktop;
};

TEST_P(DesktopWalkTest, UnlockCopyAKeyWipedAfterTheDelayWithAnotherWindowFocusedAndOpenTheSettings)
{
    startLocked(QStringLiteral(R"(, "settings.clipboard-clear-seconds": 10)"));
    unlock();
    copyTheKey();
    // Again at once: a copy replaces our own key, which is no wipe.
    pressKeys(QStringLiteral("space"));
    pressKeys(QStringLiteral("ctrl+comma"));
    ASSERT_TRUE(pollUntil([this] { return shows({"Vantorel", "Vantorel Settings"}, 1); }, 10000))
        << "the settings did not open: " << state();

    ASSERT_TRUE(pollUntil([this] { return desktop->paste() == key; }, 5000)) << "the key was not copied";
    // The user went on to paste elsewhere.
    ASSERT_TRUE(desktop->focusElsewhere()) << state();
    EXPECT_TRUE(pollUntil([this] { return desktop->paste().isEmpty(); }, 25000))
        << "the key outlived the delay: " << desktop->paste().toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
}

TEST_P(DesktopWalkTest, AKeyCopiedIsGoneOnceTheAppQuitsBeforeTheDelay)
{
    startLocked(QStringLiteral(R"(, "settings.clipboard-clear-seconds": 120)"));
    unlock();
    copyTheKey();
    ASSERT_TRUE(pollUntil([this] { return desktop->offeredKey(key); }, 5000)) << "the key was not copied";
    pressKeys(QStringLiteral("ctrl+q"));
    ASSERT_TRUE(app.waitForFinished(15000)) << "Ctrl+Q did not quit: " << state();
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(pollUntil([this] { return desktop->paste().isEmpty(); }, 5000))
        << "the key outlived the app: " << desktop->paste().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWalkTest, ::testing::Values(Platform::X11, Platform::Wayland), platformName);

} // namespace
