#pragma once

#include "platform/Notifications.h"

#include <QDBusConnection>
#include <QHash>

namespace vantorel {

// org.freedesktop.Notifications on the session bus: app name "Vantorel", the app's icon,
// a default "Show" action. Calls are asynchronous; an absent service is ignored.
class DBusNotifications final : public Notifications {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString interface = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString appName = QStringLiteral("Vantorel");
    static inline const QString appIcon = QStringLiteral("app.vantorel.Vantorel");

    explicit DBusNotifications(QDBusConnection bus, QObject *parent = nullptr);

    void notify(const QString &summary, const QString &body, const QString &showKey,
                Delivered delivered = {}) override;

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    // The show key of each notification still on screen, by the server's id.
    QHash<uint, QString> m_shown;
};

} // namespace vantorel
