#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <utility>
#include <vector>

namespace vantorel::fakes {

class FakeStatusNotifierWatcher;

// The watcher's object on the bus; it lives on the fake's own thread.
class StatusNotifierWatcherService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit StatusNotifierWatcherService(FakeStatusNotifierWatcher &owner) : m_owner(owner) {}

    QStringList registeredItems() const;
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message);
    void RegisterStatusNotifierHost(const QString &host);

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    FakeStatusNotifierWatcher &m_owner;
};

// A panel's StatusNotifierWatcher with its host, on a connection of its own to the session
// bus, as plasmashell, waybar or GNOME's AppIndicator extension run it. It records the items
// that register, and acts as the host does: activates an item (a click on its icon) and
// clicks an entry of its com.canonical.dbusmenu menu. It answers on a thread of its own, so
// blocking calls from the test's thread (as Qt's tray code makes) are answered too.
class FakeStatusNotifierWatcher {
public:
    static inline const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString path = QStringLiteral("/StatusNotifierWatcher");

    FakeStatusNotifierWatcher();
    ~FakeStatusNotifierWatcher();
    FakeStatusNotifierWatcher(const FakeStatusNotifierWatcher &) = delete;
    FakeStatusNotifierWatcher &operator=(const FakeStatusNotifierWatcher &) = delete;

    // Takes the watcher's name and announces its host; false when the name is taken.
    bool start();
    // Leaves the bus, as a panel that quits: the name and the registered items go.
    void stop();
    bool isRunning() const { return m_service != nullptr; }

    QStringList registeredItems() const;
    // Registrations since this watcher last started.
    int registrationCount() const;

    // The item a click on its icon reaches: Activate(x, y), as a host calls it.
    bool activate(const QString &item, int x = 0, int y = 0);
    // The labels of the item's menu entries, top level, in order (separators left out).
    QStringList menuLabels(const QString &item);
    // Opens the item's menu and clicks the entry of that label; false when there is none.
    bool clickMenuEntry(const QString &item, const QString &label);

private:
    friend class StatusNotifierWatcherService;
    struct Entry {
        int id = 0;
        QString label;
    };
    void recordItem(const QString &item);
    QDBusConnection connection() const;
    // The item's bus name and object path; an item registers with either.
    static std::pair<QString, QString> address(const QString &item);
    QString menuPath(const QString &item);
    std::vector<Entry> menuEntries(const QString &item);

    QThread m_thread;
    StatusNotifierWatcherService *m_service = nullptr;
    QString m_connectionName;
    int m_starts = 0;
    mutable QMutex m_mutex;
    QStringList m_items;
    int m_registrations = 0;
};

} // namespace vantorel::fakes
