#pragma once

#include "platform/Notifications.h"

#include <QDBusConnection>
#include <QHash>

#include <optional>
#include <vector>

namespace vantorel {

// org.freedesktop.Notifications on the session bus: app name "Vantorel", the app's icon,
// a default "Show" action. Calls are asynchronous; an absent service is ignored. The body is
// plain text: escaped for a server that reads markup in it, which is asked once.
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
    struct Waiting {
        QString summary;
        QString body;
        QString showKey;
        Delivered delivered;
    };

    void send(const QString &summary, const QString &body, const QString &showKey, Delivered delivered);
    void onCapabilities(const QStringList &capabilities, bool known);

    QDBusConnection m_bus;
    // Whether the server reads the body as markup; unknown until it has answered.
    std::optional<bool> m_bodyMarkup;
    // Notifications held while that question is on its way.
    std::vector<Waiting> m_waiting;
    // The show key of each notification still on screen, by the server's id.
    QHash<uint, QString> m_shown;
};

} // namespace vantorel
