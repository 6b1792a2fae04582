#include "DBusNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vantorel {

namespace {

const QString showAction = QStringLiteral("default");

} // namespace

DBusNotifications::DBusNotifications(QDBusConnection bus, QObject *parent) : Notifications(parent), m_bus(bus)
{
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

void DBusNotifications::notify(const QString &summary, const QString &body, const QString &showKey,
                               Delivered delivered)
{
    if (!m_bus.isConnected()) {
        if (delivered)
            delivered(false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), appIcon}};
    // "default" is what a click on the notification itself chooses; it is also shown as "Show".
    call << appName << uint(0) << appIcon << summary << body
         << QStringList{showAction, QStringLiteral("Show")} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, showKey, delivered = std::move(delivered)](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (!reply.isError())
                    m_shown.insert(reply.value(), showKey);
                finished->deleteLater();
                if (delivered)
                    delivered(!reply.isError());
            });
}

void DBusNotifications::onActionInvoked(uint id, const QString &action)
{
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.constEnd() || action != showAction)
        return;
    emit showChosen(*shown);
}

void DBusNotifications::onNotificationClosed(uint id, uint)
{
    m_shown.remove(id);
}

} // namespace vantorel
