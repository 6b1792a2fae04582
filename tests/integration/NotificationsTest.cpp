// Renewal notifications over the private session bus of scripts/test-session, where a fake
// notification server in this process owns org.freedesktop.Notifications. First
// DBusNotifications alone on a connection of its own; then the real program, which announces
// a renewal while locked without naming it, announces it once across restarts, and opens the
// record when the notification is chosen, after the password.
#include "platform/linux/DBusNotifications.h"
#include "platform/linux/LibsecretItemStore.h"

#include "support/StoredVault.h"
#include "support/EventLoopWait.h"
#include "support/PamWrapper.h"
#include "support/ProcessRun.h"
#include "support/VantorelProcess.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseItem.h"
#include "vault/LicenseStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using fakes::run;
using fakes::waitUntil;

QString uniqueConnectionName(const char *role)
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("vantorel-test-%1-%2").arg(QLatin1String(role)).arg(++counter);
}

// The arguments of one Notify call.
struct Notification {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;

    bool operator==(const Notification &) const = default;
};

void PrintTo(const Notification &notification, std::ostream *out)
{
    *out << "{app \"" << notification.appName.toStdString() << "\", replaces " << notification.replacesId
         << ", icon \"" << notification.appIcon.toStdString() << "\", summary \""
         << notification.summary.toStdString() << "\", body \"" << notification.body.toStdString()
         << "\", actions [" << notification.actions.join(QStringLiteral(", ")).toStdString() << "], hints {";
    for (auto hint = notification.hints.cbegin(); hint != notification.hints.cend(); ++hint)
        *out << hint.key().toStdString() << ": " << hint.value().toString().toStdString() << "; ";
    *out << "}, expires " << notification.expireTimeout << '}';
}

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");

// A desktop's notification server, as much of one as Vantorel uses: it keeps the arguments of
// each Notify and answers with the next id, closes a notification when asked, and sends an
// action when the test chooses one. Owns org.freedesktop.Notifications on a connection of
// its own while it lives.
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        Notification notification;
    };

    FakeNotificationServer()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, uniqueConnectionName("notification-server")))
    {
    }
    ~FakeNotificationServer() override
    {
        m_bus.unregisterService(notificationsService);
        m_bus.unregisterObject(notificationsPath);
        QDBusConnection::disconnectFromBus(m_bus.name());
    }
    FakeNotificationServer(const FakeNotificationServer &) = delete;
    FakeNotificationServer &operator=(const FakeNotificationServer &) = delete;

    // Takes the name; false without a bus or when another server holds it.
    bool start()
    {
        return m_bus.isConnected() && m_bus.registerObject(notificationsPath, this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(notificationsService);
    }

    const std::vector<Shown> &shown() const { return m_shown; }

    std::vector<Notification> notifications() const
    {
        std::vector<Notification> result;
        for (const Shown &shown : m_shown)
            result.push_back(shown.notification);
        return result;
    }

    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

    // What a click on the notification ("default") or on one of its buttons sends.
    void invokeAction(uint id, const QString &action) { send(QStringLiteral("ActionInvoked"), {id, action}); }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        m_shown.push_back({id, {appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout}});
        return id;
    }

    QStringList GetCapabilities() { return capabilities; }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Vantorel tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("Fake notification server");
    }

    // Reason 3: closed by a call to CloseNotification.
    void CloseNotification(uint id) { send(QStringLiteral("NotificationClosed"), {id, 3u}); }

private:
    void send(const QString &member, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(notificationsPath, notificationsInterface, member);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
    std::vector<Shown> m_shown;
    uint m_lastId = 0;
};

// Waits for the answer to a call on that connection; false when none came.
bool callAndWait(QDBusConnection &bus, const QDBusMessage &call)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(call));
    return waitUntil([&] { return watcher.isFinished(); }) && !watcher.isError();
}

// DBusNotifications on a connection of its own, against the fake server on another.
class DBusNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the private session bus of scripts/test-session";
        m_clientBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, uniqueConnectionName("notifications")));
        ASSERT_TRUE(m_clientBus->isConnected());
    }

    void TearDown() override
    {
        m_notifications.reset();
        m_server.reset();
        if (m_clientBus)
            QDBusConnection::disconnectFromBus(m_clientBus->name());
    }

    void startServer()
    {
        m_server = std::make_unique<FakeNotificationServer>();
        ASSERT_TRUE(m_server->start()) << "another notification server holds the name on the test bus";
    }

    void startNotifications()
    {
        m_notifications = std::make_unique<DBusNotifications>(*m_clientBus);
        QObject::connect(m_notifications.get(), &Notifications::showChosen,
                         [this](const QString &showKey) { m_chosen << showKey; });
        // The bus has seen the signal subscriptions once a later call on the same connection returns.
        m_clientBus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    }

    // Shows a notification and waits until the server has it; the server's id. The server
    // answers before it sends anything else, so its later signals find the id known.
    uint notify(const QString &summary, const QString &body, const QString &showKey)
    {
        const std::size_t before = m_server->shown().size();
        m_notifications->notify(summary, body, showKey);
        if (!waitUntil([&] { return m_server->shown().size() > before; })) {
            ADD_FAILURE() << "no Notify reached the server for " << showKey.toStdString();
            return 0;
        }
        return m_server->shown().back().id;
    }

    std::unique_ptr<QDBusConnection> m_clientBus;
    std::unique_ptr<FakeNotificationServer> m_server;
    std::unique_ptr<DBusNotifications> m_notifications;
    QStringList m_chosen;
};

TEST_F(DBusNotificationsTest, NotifyCarriesTheAppItsIconTheShowActionAndTheServersTimeout)
{
    startServer();
    startNotifications();
    notify(QStringLiteral("Sublime Text renews on Apr 25, 2027"), QStringLiteral("In 6 days."), QStringLiteral("key-1"));
    notify(QStringLiteral("Sublime Text renews today"), QString(), QStringLiteral("key-2"));

    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.vantorel.Vantorel")}};
    const QStringList actions{QStringLiteral("default"), QStringLiteral("Show")};
    EXPECT_EQ(m_server->notifications(),
              (std::vector<Notification>{
                  {QStringLiteral("Vantorel"), 0, QStringLiteral("app.vantorel.Vantorel"),
                   QStringLiteral("Sublime Text renews on Apr 25, 2027"), QStringLiteral("In 6 days."), actions, hints, -1},
                  {QStringLiteral("Vantorel"), 0, QStringLiteral("app.vantorel.Vantorel"),
                   QStringLiteral("Sublime Text renews today"), QString(), actions, hints, -1},
              }));
}

// A server that reads markup in the body gets a record's name escaped; one that shows the
// body as it comes gets it unchanged.
TEST_F(DBusNotificationsTest, TheBodyIsEscapedOnlyForAServerThatReadsMarkup)
{
    const QString names = QStringLiteral("AT&T Tools, <Pro> \"X\" and 2 more.");
    struct Case {
        QStringList capabilities;
        QString body;
    };
    const Case cases[] = {
        {{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")},
         QStringLiteral("AT&amp;T Tools, &lt;Pro&gt; &quot;X&quot; and 2 more.")},
        {{QStringLiteral("actions"), QStringLiteral("body")}, names},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.capabilities.join(u' ').toStdString());
        startServer();
        m_server->capabilities = c.capabilities;
        startNotifications();
        notify(QStringLiteral("AT&T Tools renews today"), names, QStringLiteral("key"));
        notify(QStringLiteral("Second"), names, QStringLiteral("key-2")); // asked once, remembered
        ASSERT_EQ(m_server->shown().size(), 2u);
        for (const auto &shown : m_server->shown())
            EXPECT_EQ(shown.notification.body, c.body);
        EXPECT_EQ(m_server->shown().front().notification.summary, "AT&T Tools renews today") << "plain text";
        m_notifications.reset();
        m_server.reset();
    }
}

// What a click on the notification itself sends.
const QString defaultAction = QStringLiteral("default");

// Which notification a case acts on or closes.
enum class Target { None, First, Second, NeverShown };
// Who sends the action: the server, or another connection on the bus pretending to be it.
enum class Sender { Server, AnotherConnection };

struct ActionCase {
    const char *name;
    Target closedBefore;
    Target actedOn;
    Sender sender;
    QString action;
    QStringList chosen;
};

void PrintTo(const ActionCase &row, std::ostream *out)
{
    *out << row.name;
}

class DBusNotificationsActionTest : public DBusNotificationsTest, public ::testing::WithParamInterface<ActionCase> {};

// Each case sends its signals and then the action of a marker notification, which is chosen:
// one sender's messages arrive in order, so once the marker's key is reported the case's
// signals have been handled.
TEST_P(DBusNotificationsActionTest, ReportsTheShowKeyOfTheNotificationChosen)
{
    const ActionCase &row = GetParam();
    startServer();
    startNotifications();
    const uint first = notify(QStringLiteral("First"), QString(), QStringLiteral("first-key"));
    const uint second = notify(QStringLiteral("Second"), QString(), QStringLiteral("second-key"));
    const uint marker = notify(QStringLiteral("Marker"), QString(), QStringLiteral("marker-key"));
    const auto idOf = [&](Target target) {
        switch (target) {
        case Target::First: return first;
        case Target::Second: return second;
        case Target::NeverShown: return marker + 100;
        case Target::None: break;
        }
        return 0u;
    };

    if (row.closedBefore != Target::None) {
        QDBusMessage close = QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                                            notificationsInterface, QStringLiteral("CloseNotification"));
        close << idOf(row.closedBefore);
        // NotificationClosed goes out before the answer, so before the action that follows.
        ASSERT_TRUE(callAndWait(*m_clientBus, close));
    }
    if (row.sender == Sender::Server) {
        m_server->invokeAction(idOf(row.actedOn), row.action);
    } else {
        QDBusConnection impostor =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, uniqueConnectionName("impostor"));
        QDBusMessage action =
            QDBusMessage::createSignal(notificationsPath, notificationsInterface, QStringLiteral("ActionInvoked"));
        action << idOf(row.actedOn) << row.action;
        ASSERT_TRUE(impostor.send(action));
        // Its messages are not ordered with the server's: a round trip has the bus route them first.
        impostor.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        QDBusConnection::disconnectFromBus(impostor.name());
    }
    m_server->invokeAction(marker, defaultAction);

    ASSERT_TRUE(waitUntil([&] { return m_chosen.contains(QStringLiteral("marker-key")); }))
        << "the marker's action was not reported; reported: " << m_chosen.join(u' ').toStdString();
    EXPECT_EQ(m_chosen, row.chosen + QStringList{QStringLiteral("marker-key")});
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DBusNotificationsActionTest,
    ::testing::Values(
        ActionCase{"DefaultOnTheFirst", Target::None, Target::First, Sender::Server, defaultAction, {"first-key"}},
        ActionCase{"DefaultOnTheSecond", Target::None, Target::Second, Sender::Server, defaultAction, {"second-key"}},
        ActionCase{"AnotherAction", Target::None, Target::First, Sender::Server, QStringLiteral("snooze"), {}},
        ActionCase{"UnknownId", Target::None, Target::NeverShown, Sender::Server, defaultAction, {}},
        ActionCase{"AfterItWasClosed", Target::First, Target::First, Sender::Server, defaultAction, {}},
        ActionCase{"AfterAnotherWasClosed", Target::Second, Target::First, Sender::Server, defaultAction, {"first-key"}},
        ActionCase{"FromAnotherConnection", Target::None, Target::First, Sender::AnotherConnection, defaultAction, {}}),
    [](const ::testing::TestParamInfo<ActionCase> &info) { return std::string(info.param.name); });

TEST_F(DBusNotificationsTest, WithoutAServerNothingIsDeliveredAndAServerStartedLaterIsUsed)
{
    startNotifications();
    // Told it was not delivered, so that it can be tried again later.
    std::optional<bool> unseenDelivered;
    m_notifications->notify(QStringLiteral("Unseen"), QString(), QStringLiteral("unseen-key"),
                            [&](bool delivered) { unseenDelivered = delivered; });
    ASSERT_TRUE(waitUntil([&] { return unseenDelivered.has_value(); })) << "never told how it ended";
    EXPECT_FALSE(*unseenDelivered);

    // As a server started on demand would: after the client subscribed to its signals.
    startServer();
    std::optional<bool> seenDelivered;
    m_notifications->notify(QStringLiteral("Seen"), QString(), QStringLiteral("seen-key"),
                            [&](bool delivered) { seenDelivered = delivered; });
    ASSERT_TRUE(waitUntil([&] { return seenDelivered.has_value(); }));
    EXPECT_TRUE(*seenDelivered);
    const uint id = m_server->shown().back().id;
    m_server->invokeAction(id, defaultAction);
    ASSERT_TRUE(waitUntil([&] { return !m_chosen.isEmpty(); })) << "the later server's action was not reported";
    EXPECT_EQ(m_chosen, QStringList{QStringLiteral("seen-key")});
    QStringList received;
    for (const Notification &notification : m_server->notifications())
        received << notification.summary;
    EXPECT_EQ(received, QStringList{QStringLiteral("Seen")}) << "a call refused for want of a server stays refused";
}

// --- The real program ---

const QString password = QStringLiteral("renewal-notice-password");

QString cliBinary()
{
    return QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli");
}

// A record as the import reads it. Times are relative to now: the program reads the wall clock.
LicenseItem record(const QString &name, const QString &key, bool isFavorite, int updatedHoursAgo,
                   std::optional<int> renewalInDays)
{
    LicenseItem item;
    item.id = QUuid::createUuid();
    item.appName = name;
    item.licenseKey = key;
    item.isFavorite = isFavorite;
    item.createdAt = item.updatedAt =
        Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-3600 * updatedHoursAgo));
    // At noon, well inside the local day the program counts to.
    if (renewalInDays)
        item.renewalDate =
            Timestamp::fromDateTime(QDateTime(QDate::currentDate().addDays(*renewalInDays), QTime(12, 0)));
    return item;
}

QString output(const QString &program, const QStringList &arguments)
{
    const fakes::ProcessResult result = run(program, arguments, QProcessEnvironment::systemEnvironment(), 10000);
    return result.exitCode == 0 ? result.output.trimmed() : QString();
}

void press(const QStringList &keys)
{
    run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys);
}

void type(const QString &text)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// The window that has the keyboard, as xdotool names windows (a decimal id).
QString focusedWindow()
{
    return output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
}

int widthOf(const QString &window)
{
    const QString geometry =
        output(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString &line : geometry.split(u'\n'))
        if (line.startsWith(QLatin1String("WIDTH=")))
            return line.section(u'=', 1).toInt();
    return 0;
}

// The screen's top-level windows, top-most first, as decimal ids: without a window manager
// they are the root's children, which xwininfo lists from the top.
QStringList stackingOrder()
{
    QStringList order;
    const QString tree = output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    for (const QString &line : tree.split(u'\n')) {
        const QString first = line.trimmed().section(u' ', 0, 0);
        if (first.startsWith(QLatin1String("0x")))
            order << QString::number(first.toULongLong(nullptr, 16));
    }
    return order;
}

bool isAbove(const QString &window, const QString &other)
{
    const QStringList order = stackingOrder();
    const qsizetype at = order.indexOf(window);
    return at >= 0 && at < order.indexOf(other);
}

bool isViewable(const QString &window)
{
    return output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains(QLatin1String("IsViewable"));
}

// The text on the clipboard as another program reads it; empty when there is none.
QString clipboardText()
{
    const fakes::ProcessResult read = run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                    QStringLiteral("clipboard")},
                                          QProcessEnvironment::systemEnvironment(), 10000);
    return read.exitCode == 0 ? read.output : QString();
}

// The program with a keyring of its records, PAM through pam_wrapper with the password, and
// the fake server owning the notifications name before it starts.
class RenewalNotificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            || fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs the test services of scripts/test";
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb, as CTest sets it";
        for (const char *tool : {"xdotool", "xclip", "xwininfo"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << "needs " << tool;
        if (!QFile::exists(fakes::VantorelProcess::binary()) || !QFile::exists(cliBinary()))
            GTEST_SKIP() << "the programs are not built";
        m_hasServices = true;
        ASSERT_TRUE(fakes::writePamMatrixService(m_app.folder(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 password));
        fakes::addPamWrapperEnvironment(m_app.environment(), m_app.folder());
        clearVault();
        m_server = std::make_unique<FakeNotificationServer>();
        ASSERT_TRUE(m_server->start()) << "another notification server holds the name on the test bus";
    }

    void TearDown() override
    {
        m_app.stop();
        if (m_hasServices)
            clearVault();
    }

    static void clearVault()
    {
        fakes::clearStoredVault();
    }

    // The vault holds these records, in this order.
    static void storeVault(const std::vector<LicenseItem> &items)
    {
        LibsecretItemStore secrets;
        KeychainCache cache;
        ASSERT_TRUE(Keychain(secrets, cache).save(LicenseCodec::encodeVault(items), LicenseStore::vaultAccount).ok());
    }

    // Adds the records with the command line's import, while the program is not running.
    void importRecords(const std::vector<LicenseItem> &items)
    {
        const QString file = m_app.folder() + QStringLiteral("/records.json");
        {
            QFile json(file);
            ASSERT_TRUE(json.open(QIODevice::WriteOnly));
            json.write(LicenseCodec::encodeVault(items));
        }
        const fakes::ProcessResult imported =
            run(cliBinary(), {QStringLiteral("import"), file}, m_app.environment(), 60000);
        QFile::remove(file);
        ASSERT_EQ(imported.exitCode, 0) << imported.output.toStdString();
    }

    void startProgram()
    {
        ASSERT_TRUE(m_app.start({}));
        ASSERT_TRUE(m_app.waitForWindow()) << "no main window; it said: "
                                           << m_app.process().readAllStandardError().toStdString();
    }

    // The program's shown windows: the main window, and the prompt while it asks.
    QStringList shownWindows()
    {
        return output(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(m_app.pid()), QStringLiteral("--name"),
                       QStringLiteral("^Vantorel$")})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // The prompt beside the main window, the narrower of the two; empty while it is not shown.
    QString shownPrompt()
    {
        const QStringList windows = shownWindows();
        if (windows.size() != 2)
            return {};
        return widthOf(windows[0]) < widthOf(windows[1]) ? windows[0] : windows[1];
    }

    bool m_hasServices = false;
    fakes::VantorelProcess m_app;
    std::unique_ptr<FakeNotificationServer> m_server;
};

TEST_F(RenewalNotificationTest, ALockedAnnouncementOpensItsRecordAfterThePasswordAndIsNotRepeatedAfterARestart)
{
    const LicenseItem renewing = record(QStringLiteral("Cobalt Sync"), QStringLiteral("COBALT-3333"), false, 24 * 30, 6);
    // Stored and listed before it: a favourite, then a record updated more recently; the first
    // is what the window shows when nothing selects another. Neither is announced: one renewed
    // yesterday, the other renews in 40 days.
    storeVault({record(QStringLiteral("Atlas Notes"), QStringLiteral("ATLAS-1111"), true, 48, -1),
                record(QStringLiteral("Brightline"), QStringLiteral("BRIGHT-2222"), false, 1, 40), renewing});
    if (HasFatalFailure())
        return;

    startProgram();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return !m_server->shown().empty(); }, 30s)) << "no notification at start";
    const uint id = m_server->shown().front().id;
    const Notification locked{QStringLiteral("Vantorel"),
                              0,
                              QStringLiteral("app.vantorel.Vantorel"),
                              QStringLiteral("1 license renews this week"),
                              QStringLiteral("Unlock Vantorel to see which."),
                              {QStringLiteral("default"), QStringLiteral("Show")},
                              {{QStringLiteral("desktop-entry"), QStringLiteral("app.vantorel.Vantorel")}},
                              -1};
    EXPECT_EQ(m_server->notifications(), std::vector<Notification>{locked});

    // The prompt that opens at start is put away: the action is what brings it back.
    ASSERT_TRUE(waitUntil(
        [&] {
            const QString prompt = shownPrompt();
            return !prompt.isEmpty() && focusedWindow() == prompt;
        },
        20s))
        << "no prompt with the keyboard at start: shown " << shownWindows().join(u' ').toStdString() << ", keyboard on "
        << focusedWindow().toStdString();
    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitUntil([&] { return shownWindows().size() == 1; })) << "the prompt did not go";
    const QString mainWindow = shownWindows().front();

    // Another program's window covers the main window.
    QWindow cover;
    cover.setTitle(QStringLiteral("Covering window"));
    cover.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    cover.raise();
    const QString coverWindow = QString::number(cover.winId());
    // Qt sends the raise when it gets round to it: the cover is at the top once it has.
    ASSERT_TRUE(waitUntil([&] { return stackingOrder().value(0) == coverWindow && isViewable(coverWindow); }))
        << "the cover is not over the main window";

    m_server->invokeAction(id, defaultAction);
    QString prompt;
    ASSERT_TRUE(waitUntil([&] { return !(prompt = shownPrompt()).isEmpty(); })) << "no prompt after the action";
    EXPECT_TRUE(waitUntil([&] { return isAbove(mainWindow, coverWindow) && isAbove(prompt, mainWindow); }))
        << "the main window did not come forward with the prompt in front: stacked "
        << stackingOrder().join(u' ').toStdString() << " from the top; main window " << mainWindow.toStdString() << ", prompt " << prompt.toStdString()
        << ", cover " << coverWindow.toStdString();
    cover.hide();

    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == prompt; })) << "the prompt does not have the keyboard";
    type(password);
    press({QStringLiteral("Return")});
    ASSERT_TRUE(waitUntil([&] { return shownWindows().size() == 1; }, 20s)) << "the password did not unlock";
    // Without a window manager nothing hands the keyboard back when the prompt goes; the test
    // does, as a window manager would.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == mainWindow; })) << "the main window did not take the keyboard";

    // The unlocked window starts in the search field; Tab goes to the list, then to the shown
    // record's Pin, Edit, Delete, Reveal and Copy.
    press({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
           QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return")});
    EXPECT_TRUE(waitUntil([&] { return clipboardText() == renewing.licenseKey; }))
        << "the record shown is not the one renewing: the clipboard holds \"" << clipboardText().toStdString()
        << "\", not \"" << renewing.licenseKey.toStdString() << '"';
    // All that the check at start sent came long before the prompt it led to.
    EXPECT_EQ(m_server->notifications(), std::vector<Notification>{locked});

    // A record added meanwhile gives the next start something to announce, so its one
    // notification shows the check ran: announced again, the first would make it "2 licenses".
    m_app.stop();
    importRecords({record(QStringLiteral("Driftwood"), QStringLiteral("DRIFT-4444"), false, 72, 3)});
    if (HasFatalFailure())
        return;
    startProgram();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return m_server->shown().size() > 1; }, 30s)) << "no notification at the next start";
    EXPECT_EQ(m_server->notifications(), (std::vector<Notification>{locked, locked}));
}

} // namespace
} // namespace vantorel

#include "NotificationsTest.moc"
