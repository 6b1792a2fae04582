#pragma once

#include "platform/TrayHosts.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace vantorel {

// The trays of a Linux desktop. The StatusNotifierWatcher (org.kde.StatusNotifierWatcher) is
// followed on the session bus: its arrival, its departure and its hosts' (un)registration, so
// a panel that starts after the app, or restarts, is seen. The XEmbed tray is the owner of the
// X selection _NET_SYSTEM_TRAY_S<screen>, read when asked; there is none off X11.
class DesktopTrayHosts final : public TrayHosts {
    Q_OBJECT
public:
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

    // Reads the watcher's state once, now (a call of at most a second), then follows it.
    explicit DesktopTrayHosts(QDBusConnection bus, QObject *parent = nullptr);

    bool hasStatusNotifierHost() const override { return m_hasHost; }
    bool hasXEmbedTray() const override;

private slots:
    void hostRegistered();
    void hostUnregistered();

private:
    // Asks the watcher whether a host is registered; false when no watcher answers.
    bool askWatcher() const;
    void setHasHost(bool present);

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    bool m_hasHost = false;
};

} // namespace vantorel
