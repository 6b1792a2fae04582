// The system events over real D-Bus: a fake logind owns org.freedesktop.login1 on the private
// bus that stands in for the system bus, and the screen savers' signals go out on the private
// session bus. Each case sends its signal and then a marker signal that does fire; D-Bus keeps
// one sender's messages in order, so once the marker arrives the case's signal has been handled.
#include "platform/linux/DBusSystemEvents.h"

#include "support/ScopedEnvironment.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

namespace vantorel {
namespace {

using fakes::ScopedEnvironment;

// FakeLogind is registered at this path, and the manager signals such as PrepareForSleep are sent
// from it.
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
// GetSession answers "c7" with exactly this path, so XDG_SESSION_ID=c7 makes it the watched
// session, and Lock or PropertiesChanged on it counts.
const QString ownSessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");
// A session the object under test never looks up; the same signals on this path must leave every
// count at zero.
const QString otherSessionPath = QStringLiteral("/org/freedesktop/login1/session/c8");
// GetSessionByPID returns this path for any pid, so it is the final result whenever every
// GetSession lookup fails.
const QString byPidSessionPath = QStringLiteral("/org/freedesktop/login1/session/by_pid");

// Qt hands back the existing connection when connectToBus is given a name already in use, so each
// role gets a fresh name from a counter shared by all tests: the first call with "logind" gives
// "vantorel-test-logind-1", a following "emitter" gives "vantorel-test-emitter-2".
QString uniqueConnectionName(const char *role)
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("vantorel-test-%1-%2").arg(QLatin1String(role)).arg(++counter);
}

// Answers the session lookups of org.freedesktop.login1.Manager, remembering what was asked.
class FakeLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Only ids listed here resolve; "c99" or an audit session id gets the NoSuchSession error,
    // which drives the lookup on to its next source.
    QStringList knownIds = {QStringLiteral("c7")};
    // Every lookup in arrival order, formatted as "GetSession c99" or "GetSessionByPID 1234", so
    // tests compare both which lookups ran and their order.
    QStringList calls;

public slots:
    // Records the id before checking it, so failed lookups also appear in calls; a known id is
    // appended to the session prefix, turning "c7" into ownSessionPath.
    QDBusObjectPath GetSession(const QString &id)
    {
        calls << QStringLiteral("GetSession ") + id;
        if (!knownIds.contains(id)) {
            // Having sent an error reply through QDBusContext, the empty path returned next is not
            // delivered to the caller.
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"), QStringLiteral("No such session"));
            return {};
        }
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/") + id);
    }

    // Never fails and ignores the pid it is given, apart from recording it.
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        calls << QStringLiteral("GetSessionByPID %1").arg(pid);
        return QDBusObjectPath(byPidSessionPath);
    }
};

// An interface no real service uses, so its Marker signal does nothing but mark a point in a
// connection's message stream.
const QString markerInterface = QStringLiteral("app.vantorel.Test");

// Counts markers arriving on either of the object's connections; sendMarkerAndWait compares
// against the count it read before sending.
class MarkerReceiver : public QObject {
    Q_OBJECT
public:
    int count = 0;
public slots:
    void receive() { ++count; }
};

// Collects warnings and errors from Qt's logging while alive.
class LogCapture {
public:
    // The shared list is cleared first so each capture starts empty, and the previous handler is
    // kept to be restored on destruction; two captures alive at once would share one list.
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // Tests expect this to be empty, meaning the code under test wrote no warning or error while
    // the capture was alive.
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Debug and info messages are dropped; warnings, critical and fatal messages are kept.
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_lines << message;
    }
    // Static because qInstallMessageHandler takes a plain function, which cannot reach a
    // particular LogCapture object.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// One counter per SystemEvents signal, in the order willSleep, screensDidSleep,
// sessionDidResignActive, so Counts{0, 0, 1} means one resign and nothing else.
struct Counts {
    int willSleep = 0;
    int screensDidSleep = 0;
    int sessionDidResignActive = 0;
    // The defaulted comparison lets one EXPECT_EQ check all three counters at once.
    bool operator==(const Counts &) const = default;
};

// Lets gtest print a mismatching Counts by field instead of as raw bytes.
void PrintTo(const Counts &counts, std::ostream *out)
{
    *out << "{willSleep " << counts.willSleep << ", screensDidSleep " << counts.screensDidSleep
         << ", sessionDidResignActive " << counts.sessionDidResignActive << "}";
}

// Which sending connection a case uses: System sends from m_logindBus, the owner of
// org.freedesktop.login1, and Session sends from m_emitterBus.
enum class Bus { System, Session };

class SystemEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both addresses come from the test session script; without them the private buses are
        // absent and the case is skipped, not failed.
        if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the private buses of scripts/test-session";
        // The fake logind and the emitter each get their own connection, so their signals reach
        // the object under test from a different sender than its own connections.
        m_logindBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SystemBus, uniqueConnectionName("logind")));
        m_emitterBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, uniqueConnectionName("emitter")));
        ASSERT_TRUE(m_logindBus->isConnected());
        ASSERT_TRUE(m_emitterBus->isConnected());
    }

    void TearDown() override
    {
        // The object under test goes first, while the connections it was built on are still open.
        m_events.reset();
        // Destroying a QDBusConnection handle leaves a named connection open, so each one is
        // closed by name; the events' connections exist only if startEvents ran, hence the null
        // check.
        for (const auto &bus : {m_logindBus.get(), m_emitterBus.get(), m_eventsSessionBus.get(), m_eventsSystemBus.get()}) {
            if (bus)
                QDBusConnection::disconnectFromBus(bus->name());
        }
    }

    // Must run before startEvents for its session lookups to reach the fake; one test calls it
    // afterwards on purpose.
    void startLogind()
    {
        // The object is exported before the name is claimed, so a caller that sees the name appear
        // can already call GetSession; ExportAllSlots publishes both lookup slots.
        ASSERT_TRUE(m_logindBus->registerObject(login1Path, &m_logind, QDBusConnection::ExportAllSlots));
        // Claiming the name on the system bus makes this connection the sender the object under
        // test accepts manager and session signals from.
        ASSERT_TRUE(m_logindBus->registerService(QStringLiteral("org.freedesktop.login1")));
    }

    // The object under test on its own connections, with its session lookup finished.
    void startEvents(const QString &systemBusAddress = QString())
    {
        m_eventsSessionBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, uniqueConnectionName("events-session")));
        // An explicit address lets a test point the system connection at a socket with no bus
        // behind it, leaving it disconnected.
        m_eventsSystemBus = std::make_unique<QDBusConnection>(
            systemBusAddress.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, uniqueConnectionName("events-system"))
                : QDBusConnection::connectToBus(systemBusAddress, uniqueConnectionName("events-system")));
        m_events = std::make_unique<DBusSystemEvents>(*m_eventsSessionBus, *m_eventsSystemBus);
        // The handlers are connected before the wait, so no event emitted during the lookup is
        // lost.
        bool finished = false;
        QObject::connect(m_events.get(), &DBusSystemEvents::sessionLookupFinished, [&finished] { finished = true; });
        QObject::connect(m_events.get(), &SystemEvents::willSleep, [this] { ++m_counts.willSleep; });
        QObject::connect(m_events.get(), &SystemEvents::screensDidSleep, [this] { ++m_counts.screensDidSleep; });
        QObject::connect(m_events.get(), &SystemEvents::sessionDidResignActive, [this] { ++m_counts.sessionDidResignActive; });
        // Signals sent before the session path is known could not be matched against it, so cases
        // start only after the lookup has finished.
        ASSERT_TRUE(fakes::waitUntil([&] { return finished; }));
        for (const auto &bus : {m_eventsSessionBus.get(), m_eventsSystemBus.get()}) {
            // A connection that never reached its bus cannot take subscriptions, so the marker is
            // set up only on the connected ones.
            if (!bus->isConnected())
                continue;
            // The marker reaches the same connection, so it queues behind the signals under test.
            bus->connect(QString(), QStringLiteral("/marker"), markerInterface, QStringLiteral("Marker"), &m_markers,
                         SLOT(receive()));
            // The bus has seen every subscription once a later call on the same connection returns.
            bus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        }
    }

    void send(Bus bus, const QString &path, const QString &interface, const QString &member, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
        signal.setArguments(arguments);
        // The send only queues the message; whether and when it is handled is learned from the
        // marker that follows.
        ASSERT_TRUE((bus == Bus::System ? m_logindBus : m_emitterBus)->send(signal));
    }

    // Sends a marker on that bus and waits until it arrives: everything sent before from the
    // same connection has then been handled.
    void sendMarkerAndWait(Bus bus)
    {
        // Read before sending, so a marker left over from an earlier send cannot end the wait
        // early.
        const int before = m_markers.count;
        send(bus, QStringLiteral("/marker"), markerInterface, QStringLiteral("Marker"), {});
        ASSERT_TRUE(fakes::waitUntil([&] { return m_markers.count > before; }));
    }

    FakeLogind m_logind;
    MarkerReceiver m_markers;
    std::unique_ptr<QDBusConnection> m_logindBus;
    std::unique_ptr<QDBusConnection> m_emitterBus;
    std::unique_ptr<QDBusConnection> m_eventsSessionBus;
    std::unique_ptr<QDBusConnection> m_eventsSystemBus;
    std::unique_ptr<DBusSystemEvents> m_events;
    Counts m_counts;
};

// One row of the signal table: which connection sends, the signal's path, interface, member and
// arguments, and the counts expected afterwards.
struct SignalCase {
    const char *name;
    Bus bus;
    QString path;
    QString interface;
    QString member;
    QVariantList arguments;
    Counts expected;
};

void PrintTo(const SignalCase &row, std::ostream *out) { *out << row.name; }

// Builds the three PropertiesChanged arguments: interface name, map of changed values, and an
// empty list of invalidated properties.
QVariantList propertiesChanged(const QString &interface, const QVariantMap &changed)
{
    return {interface, changed, QStringList()};
}

const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
using B = Bus;

// Gives the parameterised cases the same buses, fake logind and helpers as the plain fixture
// tests.
class SystemEventsSignalTest : public SystemEventsTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SystemEventsSignalTest, MapsTheSignal)
{
    // "c7" is in knownIds, so the first GetSession succeeds and the session path is fixed before
    // any signal is sent.
    ScopedEnvironment environment("XDG_SESSION_ID", QByteArray("c7"));
    startLogind();
    startEvents();
    // If the path were wrong, the own-session rows would fail for that reason and not because of
    // their mapping.
    ASSERT_EQ(m_events->sessionPath(), ownSessionPath);

    const SignalCase &row = GetParam();
    send(row.bus, row.path, row.interface, row.member, row.arguments);
    sendMarkerAndWait(row.bus);
    EXPECT_EQ(m_counts, row.expected);
}

// PrepareForSleep counts only when its argument is true, ActiveChanged only when true and on one
// of the three screen saver interfaces, and Lock or Active=false only on the own session path and
// session interface.
INSTANTIATE_TEST_SUITE_P(
    Signals, SystemEventsSignalTest,
    ::testing::Values(
        SignalCase{"PrepareForSleepTrue", B::System, login1Path, QStringLiteral("org.freedesktop.login1.Manager"),
                   QStringLiteral("PrepareForSleep"), {true}, {1, 0, 0}},
        SignalCase{"PrepareForSleepFalse", B::System, login1Path, QStringLiteral("org.freedesktop.login1.Manager"),
                   QStringLiteral("PrepareForSleep"), {false}, {0, 0, 0}},
        SignalCase{"FreedesktopScreenSaverActive", B::Session, QStringLiteral("/org/freedesktop/ScreenSaver"),
                   QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), {true}, {0, 1, 0}},
        SignalCase{"FreedesktopScreenSaverInactive", B::Session, QStringLiteral("/org/freedesktop/ScreenSaver"),
                   QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), {false}, {0, 0, 0}},
        SignalCase{"GnomeScreenSaverActive", B::Session, QStringLiteral("/org/gnome/ScreenSaver"),
                   QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("ActiveChanged"), {true}, {0, 1, 0}},
        SignalCase{"GnomeScreenSaverInactive", B::Session, QStringLiteral("/org/gnome/ScreenSaver"),
                   QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("ActiveChanged"), {false}, {0, 0, 0}},
        SignalCase{"XfceScreenSaverActive", B::Session, QStringLiteral("/org/xfce/ScreenSaver"),
                   QStringLiteral("org.xfce.ScreenSaver"), QStringLiteral("ActiveChanged"), {true}, {0, 1, 0}},
        SignalCase{"XfceScreenSaverInactive", B::Session, QStringLiteral("/org/xfce/ScreenSaver"),
                   QStringLiteral("org.xfce.ScreenSaver"), QStringLiteral("ActiveChanged"), {false}, {0, 0, 0}},
        SignalCase{"OtherInterfaceActiveChanged", B::Session, QStringLiteral("/org/example/Thing"),
                   QStringLiteral("org.example.Thing"), QStringLiteral("ActiveChanged"), {true}, {0, 0, 0}},
        SignalCase{"OwnSessionLock", B::System, ownSessionPath, sessionInterface, QStringLiteral("Lock"), {}, {0, 0, 1}},
        SignalCase{"OtherSessionLock", B::System, otherSessionPath, sessionInterface, QStringLiteral("Lock"), {}, {0, 0, 0}},
        SignalCase{"OwnSessionInactive", B::System, ownSessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                   propertiesChanged(sessionInterface, {{QStringLiteral("Active"), false}}), {0, 0, 1}},
        SignalCase{"OwnSessionInactiveAmongOthers", B::System, ownSessionPath, propertiesInterface,
                   QStringLiteral("PropertiesChanged"),
                   propertiesChanged(sessionInterface, {{QStringLiteral("Active"), false}, {QStringLiteral("IdleHint"), true}}),
                   {0, 0, 1}},
        SignalCase{"OwnSessionActive", B::System, ownSessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                   propertiesChanged(sessionInterface, {{QStringLiteral("Active"), true}}), {0, 0, 0}},
        SignalCase{"OwnSessionOtherProperty", B::System, ownSessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                   propertiesChanged(sessionInterface, {{QStringLiteral("IdleHint"), false}}), {0, 0, 0}},
        SignalCase{"OwnPathOtherInterfaceInactive", B::System, ownSessionPath, propertiesInterface,
                   QStringLiteral("PropertiesChanged"),
                   propertiesChanged(QStringLiteral("org.freedesktop.login1.Other"), {{QStringLiteral("Active"), false}}),
                   {0, 0, 0}},
        SignalCase{"OtherSessionInactive", B::System, otherSessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                   propertiesChanged(sessionInterface, {{QStringLiteral("Active"), false}}), {0, 0, 0}}),
    [](const ::testing::TestParamInfo<SignalCase> &info) { return std::string(info.param.name); });

// The impostor is a plain system-bus connection that does not own org.freedesktop.login1, so its
// Lock on the own session path must not count.
TEST_F(SystemEventsTest, SignalsFromAnotherSenderThanLogindAreIgnored)
{
    ScopedEnvironment environment("XDG_SESSION_ID", QByteArray("c7"));
    startLogind();
    startEvents();
    auto impostor = QDBusConnection::connectToBus(QDBusConnection::SystemBus, uniqueConnectionName("impostor"));
    QDBusMessage lock = QDBusMessage::createSignal(ownSessionPath, sessionInterface, QStringLiteral("Lock"));
    ASSERT_TRUE(impostor.send(lock));
    // The impostor's messages are not ordered with the marker's; a round trip makes the bus route them first.
    impostor.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    sendMarkerAndWait(B::System);
    EXPECT_EQ(m_counts, (Counts{0, 0, 0}));
    // Named connections stay open until closed by name, so the impostor is closed here; TearDown
    // does not know of it.
    QDBusConnection::disconnectFromBus(impostor.name());
}

// Reads the kernel audit session id; an unreadable file, or the single value compared against
// below, gives an empty string, and the expected call list then has no audit lookup.
QString auditSessionId()
{
    QFile file(QStringLiteral("/proc/self/sessionid"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString id = QString::fromLatin1(file.readAll()).trimmed();
    return id == QLatin1String("4294967295") ? QString() : id;
}

// "c99" is not in knownIds, so the lookup falls through: GetSession c99 fails, then GetSession
// with the audit id if there is one, then GetSessionByPID with this process's pid.
TEST_F(SystemEventsTest, LooksUpTheSessionByEnvironmentThenAuditIdThenProcess)
{
    ScopedEnvironment environment("XDG_SESSION_ID", QByteArray("c99"));
    startLogind();
    startEvents();

    QStringList expected = {QStringLiteral("GetSession c99")};
    if (const QString audit = auditSessionId(); !audit.isEmpty())
        expected << QStringLiteral("GetSession ") + audit;
    expected << QStringLiteral("GetSessionByPID %1").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(m_logind.calls, expected);
    EXPECT_EQ(m_events->sessionPath(), byPidSessionPath);

    // The Lock on the by-PID path counts, showing the fallback's answer is the session that is
    // watched.
    send(B::System, byPidSessionPath, sessionInterface, QStringLiteral("Lock"), {});
    sendMarkerAndWait(B::System);
    EXPECT_EQ(m_counts, (Counts{0, 0, 1}));
}

TEST_F(SystemEventsTest, WithoutSessionIdAsksByProcess)
{
    // With the variable unset, no GetSession for an environment id appears and the list starts
    // with the audit lookup, if any.
    ScopedEnvironment environment("XDG_SESSION_ID", std::nullopt);
    startLogind();
    startEvents();
    QStringList expected;
    if (const QString audit = auditSessionId(); !audit.isEmpty())
        expected << QStringLiteral("GetSession ") + audit;
    expected << QStringLiteral("GetSessionByPID %1").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(m_logind.calls, expected);
    EXPECT_EQ(m_events->sessionPath(), byPidSessionPath);
}

TEST_F(SystemEventsTest, WithoutLogindWatchesNoSessionQuietlyAndTakesLogindLater)
{
    ScopedEnvironment environment("XDG_SESSION_ID", QByteArray("c7"));
    LogCapture log;
    startEvents();
    // With no logind owning the name, every lookup fails; the path stays empty and nothing is
    // logged.
    EXPECT_EQ(m_events->sessionPath(), QString());
    EXPECT_EQ(log.lines(), QStringList());

    // logind appearing later is picked up for its manager signals.
    startLogind();
    // A round trip on the events' own system connection before sending, so the bus has handled
    // what that connection sent earlier.
    m_eventsSystemBus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    send(B::System, ownSessionPath, sessionInterface, QStringLiteral("Lock"), {});
    sendMarkerAndWait(B::System);
    // Even with logind now present, no session path was ever resolved, so a Lock on the own
    // session path still counts nothing.
    EXPECT_EQ(m_counts, (Counts{0, 0, 0}));
}

TEST_F(SystemEventsTest, WithoutSystemBusConstructsQuietlyAndSessionSignalsStillWork)
{
    LogCapture log;
    // Nothing listens at this address, so the system connection stays disconnected and only the
    // session-bus side is set up.
    startEvents(QStringLiteral("unix:path=/nonexistent/vantorel-no-system-bus"));
    EXPECT_FALSE(m_eventsSystemBus->isConnected());
    EXPECT_EQ(m_events->sessionPath(), QString());

    send(B::Session, QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
         QStringLiteral("ActiveChanged"), {true});
    sendMarkerAndWait(B::Session);
    // The GNOME screen saver signal still maps while the system bus is missing, and the log stays
    // empty.
    EXPECT_EQ(m_counts, (Counts{0, 1, 0}));
    EXPECT_EQ(log.lines(), QStringList());
}

// Uses the constructor that picks the process's own buses and does not skip without the private
// buses; it checks only that the lookup finishes and logs nothing.
TEST(SystemEventsDefaults, ConstructOnTheProcessBusesQuietly)
{
    LogCapture log;
    DBusSystemEvents events;
    bool finished = false;
    QObject::connect(&events, &DBusSystemEvents::sessionLookupFinished, [&finished] { finished = true; });
    EXPECT_TRUE(fakes::waitUntil([&] { return finished; }));
    EXPECT_EQ(log.lines(), QStringList());
}

} // namespace
} // namespace vantorel

#include "SystemEventsTest.moc"
