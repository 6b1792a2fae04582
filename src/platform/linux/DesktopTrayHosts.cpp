/*
 * Tracks whether a StatusNotifier host exists by querying the watcher's
 * IsStatusNotifierHostRegistered property with a blocking call, and answers the XEmbed question
 * from the X server directly. A host registration sets the state to true at once. A host
 * unregistration or a newly appeared watcher triggers a fresh query, and a vanished watcher sets
 * the state to false. setHasHost emits only on an actual change.
 */
#include "DesktopTrayHosts.h"

#include "platform/LogCategories.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace vantorel {

namespace {

// Bounds askWatcher's blocking call, which runs at construction and on each watcher or host
// change.
constexpr int watcherTimeoutMs = 1000;

// Owns an xcb reply, which has to be released with free.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

DesktopTrayHosts::DesktopTrayHosts(QDBusConnection bus, QObject *parent)
    : TrayHosts(parent)
    , m_bus(bus)
    , m_watcher(watcherService, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Without a session bus no signal is connected and m_hasHost stays false.
    if (!m_bus.isConnected())
        return;
    // The watcher tells about hosts by signals; a new watcher is asked, a gone one has none.
    m_bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                  SLOT(hostRegistered()));
    m_bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostUnregistered"), this,
                  SLOT(hostUnregistered()));
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { setHasHost(askWatcher()); });
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { setHasHost(false); });
    // The first state is assigned directly, so construction emits no change signal.
    m_hasHost = askWatcher();
}

void DesktopTrayHosts::hostRegistered()
{
    setHasHost(true);
}

void DesktopTrayHosts::hostUnregistered()
{
    // Another host may still be registered.
    setHasHost(askWatcher());
}

bool DesktopTrayHosts::askWatcher() const
{
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({watcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, watcherTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // The Get reply wraps the value in a D-Bus variant, which is unwrapped before it is read as a
    // boolean.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void DesktopTrayHosts::setHasHost(bool present)
{
    if (m_hasHost == present)
        return;
    m_hasHost = present;
    qCDebug(logTray) << (present ? "a tray host appeared" : "the tray host went away");
    emit statusNotifierHostChanged(present);
}

bool DesktopTrayHosts::hasXEmbedTray() const
{
    // Off X11, or before the application object exists, there is no xcb connection and so no
    // XEmbed tray.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // The screen comes from DISPLAY. For example, ":0.1" gives screen 1 and the selection
    // _NET_SYSTEM_TRAY_S1; an unparsable DISPLAY falls back to screen 0.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    else
        screen = 0;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    // only_if_exists is set, so an atom that no client has created comes back as XCB_ATOM_NONE
    // instead of being created.
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    // A tray exists only while some window owns the selection.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace vantorel
