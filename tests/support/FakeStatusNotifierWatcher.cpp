/*
 * Implements a test double for the panel's status-notifier watcher: a service object exported on
 * its own session bus connection, on a worker thread. It records which items register and lets a
 * test act on them. start() opens a connection under a new name each time, moves the service to
 * m_thread, registers it there through a blocking queued call, then announces a host. stop()
 * disconnects on that thread and schedules the object's deletion. Registrations arrive on the
 * worker thread and are stored under m_mutex, so the test thread can read them at any time. The
 * remaining methods act as a panel would: they resolve an item to a bus name and path, call
 * Activate, and read and click its menu through blocking calls on the same connection.
 */
#include "FakeStatusNotifierWatcher.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>

namespace vantorel::fakes {

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
// Each blocking call gives up after five seconds, so an app that does not answer fails the test
// instead of stalling it.
constexpr int callTimeoutMs = 5000;

} // namespace

QStringList StatusNotifierWatcherService::registeredItems() const
{
    // Reads the owner's list, which is guarded by its mutex.
    return m_owner.registeredItems();
}

void StatusNotifierWatcherService::RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message)
{
    // An item names its bus name, or only its path on the caller's connection.
    const QString item = serviceOrPath.startsWith(QLatin1Char('/')) ? message.service() + serviceOrPath : serviceOrPath;
    // A path-only registration is recorded as the caller's unique name followed by the path, e.g.
    // ":1.42" + "/Tray" gives ":1.42/Tray", which address() later splits at the first slash.
    m_owner.recordItem(item);
    emit StatusNotifierItemRegistered(item);
}

// The host name is ignored; only the signal is emitted.
void StatusNotifierWatcherService::RegisterStatusNotifierHost(const QString &)
{
    emit StatusNotifierHostRegistered();
}

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher()
{
    // The worker thread runs for the object's whole life, so start and stop can be repeated.
    m_thread.start();
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher()
{
    // stop() must run while the thread still runs, since it blocks on that thread's event loop.
    stop();
    m_thread.quit();
    m_thread.wait();
}

QDBusConnection FakeStatusNotifierWatcher::connection() const
{
    return QDBusConnection(m_connectionName);
}

bool FakeStatusNotifierWatcher::start()
{
    // Already running: keeps the current connection and the recorded items.
    if (isRunning())
        return true;
    {
        QMutexLocker lock(&m_mutex);
        // Items and the registration count start over with each run.
        m_items.clear();
        m_registrations = 0;
    }
    // A fresh connection each time, as a restarted panel has a new unique name.
    m_connectionName = QStringLiteral("fake-status-notifier-watcher-%1").arg(++m_starts);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    // The service keeps a reference back to this object for recordItem; stop() deletes it through
    // deleteLater.
    m_service = new StatusNotifierWatcherService(*this);
    m_service->moveToThread(&m_thread);
    // The bus makes children of the object it exports: on the object's own thread.
    bool started = false;
    StatusNotifierWatcherService *watcher = m_service;
    // Blocks until the lambda has run on the worker thread, so capturing bus and started by
    // reference is valid and started is final on return.
    QMetaObject::invokeMethod(
        watcher,
        [&bus, watcher, &started] {
            // Short-circuits: nothing is registered on a dead connection, and the service name is
            // claimed only after the object is exported.
            started = bus.isConnected()
                      && bus.registerObject(path, watcher,
                                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                                | QDBusConnection::ExportAllProperties)
                      && bus.registerService(service);
            // Announces a host, as a running panel would, once the name is owned.
            if (started)
                emit watcher->StatusNotifierHostRegistered();
        },
        Qt::BlockingQueuedConnection);
    // On failure stop() disconnects and discards the service, so a later start() begins afresh.
    if (!started)
        stop();
    return started;
}

void FakeStatusNotifierWatcher::stop()
{
    if (!isRunning())
        return;
    const QString name = m_connectionName;
    QMetaObject::invokeMethod(
        m_service, [name] { QDBusConnection::disconnectFromBus(name); }, Qt::BlockingQueuedConnection);
    // Deletion happens later on the worker thread's loop; clearing m_service at once leaves no
    // dangling pointer for later calls.
    m_service->deleteLater();
    m_service = nullptr;
}

void FakeStatusNotifierWatcher::recordItem(const QString &item)
{
    QMutexLocker lock(&m_mutex);
    ++m_registrations;
    // Repeat registrations, such as an app re-registering its item, raise the count but keep a
    // single list entry.
    if (!m_items.contains(item))
        m_items.append(item);
}

QStringList FakeStatusNotifierWatcher::registeredItems() const
{
    QMutexLocker lock(&m_mutex);
    return m_items;
}

int FakeStatusNotifierWatcher::registrationCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_registrations;
}

std::pair<QString, QString> FakeStatusNotifierWatcher::address(const QString &item)
{
    // With no slash the item is a bare bus name and /StatusNotifierItem is used as its path;
    // otherwise ":1.42/Tray" splits into ":1.42" and "/Tray".
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {item, QStringLiteral("/StatusNotifierItem")};
    return {item.left(slash), item.mid(slash)};
}

bool FakeStatusNotifierWatcher::activate(const QString &item, int x, int y)
{
    const auto [bus, objectPath] = address(item);
    QDBusMessage call = QDBusMessage::createMethodCall(bus, objectPath, itemInterface, QStringLiteral("Activate"));
    // x and y are the click's screen position.
    call.setArguments({x, y});
    // Only a normal reply counts; an error reply or a timeout gives false.
    return connection().call(call, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

QString FakeStatusNotifierWatcher::menuPath(const QString &item)
{
    const auto [bus, objectPath] = address(item);
    QDBusMessage get = QDBusMessage::createMethodCall(bus, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({itemInterface, QStringLiteral("Menu")});
    const QDBusMessage reply = connection().call(get, QDBus::Block, callTimeoutMs);
    // An empty string when the item does not answer or returns no Menu value.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a variant whose content is an object path.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
}

std::vector<FakeStatusNotifierWatcher::Entry> FakeStatusNotifierWatcher::menuEntries(const QString &item)
{
    const QString menu = menuPath(item);
    if (menu.isEmpty())
        return {};
    const QString bus = address(item).first;
    // A host announces the menu's opening first, so the app can update its entries.
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(bus, menu, menuInterface, QStringLiteral("AboutToShow"));
    // Argument 0 is the root menu's id.
    aboutToShow.setArguments({0});
    // Its reply is not checked; the layout is fetched regardless.
    connection().call(aboutToShow, QDBus::Block, callTimeoutMs);

    QDBusMessage getLayout = QDBusMessage::createMethodCall(bus, menu, menuInterface, QStringLiteral("GetLayout"));
    // Root id 0, depth 1 for direct children only, and an empty name list to request all
    // properties.
    getLayout.setArguments({0, 1, QStringList()});
    const QDBusMessage reply = connection().call(getLayout, QDBus::Block, callTimeoutMs);
    // The first reply argument is the layout revision; the layout itself is the second.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return {};
    // The layout is (id, properties, children as variants of the same structure).
    const QDBusArgument root = reply.arguments().at(1).value<QDBusArgument>();
    int rootId = 0;
    QVariantMap rootProperties;
    // Reads the root's id and properties, then walks its array of children.
    root.beginStructure();
    root >> rootId >> rootProperties;
    std::vector<Entry> entries;
    root.beginArray();
    while (!root.atEnd()) {
        QDBusVariant child;
        root >> child;
        // Each child is a variant holding a nested structure of the same shape, read the same way.
        const QDBusArgument node = child.variant().value<QDBusArgument>();
        Entry entry;
        QVariantMap properties;
        node.beginStructure();
        node >> entry.id >> properties;
        node.endStructure();
        // Separators are skipped, so the entries and labels lists hold only non-separator items.
        if (properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
            continue;
        entry.label = properties.value(QStringLiteral("label")).toString();
        entries.push_back(entry);
    }
    root.endArray();
    root.endStructure();
    return entries;
}

QStringList FakeStatusNotifierWatcher::menuLabels(const QString &item)
{
    QStringList labels;
    for (const Entry &entry : menuEntries(item))
        labels.append(entry.label);
    return labels;
}

bool FakeStatusNotifierWatcher::clickMenuEntry(const QString &item, const QString &label)
{
    for (const Entry &entry : menuEntries(item)) {
        if (entry.label != label)
            continue;
        // The first entry whose label matches is clicked; menuPath is fetched again for the call.
        QDBusMessage event = QDBusMessage::createMethodCall(address(item).first, menuPath(item), menuInterface,
                                                            QStringLiteral("Event"));
        // The clicked event carries an empty string variant as its data and the current time in
        // seconds.
        event.setArguments({entry.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())),
                            uint(QDateTime::currentSecsSinceEpoch())});
        // The click may quit the app before it answers: sent, not awaited.
        return connection().send(event);
    }
    // No entry had that label.
    return false;
}

} // namespace vantorel::fakes
