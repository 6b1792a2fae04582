/*
 * Sends desktop notifications through the Notify method and reports when the user clicks one.
 * Before the first send it asks the server's capabilities once, and queues every notify that
 * arrives meanwhile. The body is escaped only when the server reads markup. Each delivered
 * notification's server id is kept with its show key until the server reports it closed, and a
 * click on the default action of a kept id emits showChosen with that key. A failed Notify forgets
 * the capabilities, so the next notify asks again.
 */
#include "DBusNotifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace vantorel {

namespace {

// Action key sent with every notification, and the only action onActionInvoked reacts to.
const QString showAction = QStringLiteral("default");

} // namespace

DBusNotifications::DBusNotifications(QDBusConnection bus, QObject *parent) : Notifications(parent), m_bus(bus)
{
    // Signals from any sender at the notification path reach the two slots; ids not in m_shown are
    // ignored there.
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
    if (m_bodyMarkup)
        return send(summary, body, showKey, std::move(delivered));
    m_waiting.push_back({summary, body, showKey, std::move(delivered)});
    // Only the first queued notification starts GetCapabilities; later ones wait for the same
    // answer and are sent by onCapabilities in arrival order.
    if (m_waiting.size() > 1)
        return; // the question is on its way
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QStringList> reply = *finished;
        finished->deleteLater();
        // An error reply passes known=false, which leaves m_bodyMarkup empty, so a later notify
        // asks again.
        onCapabilities(reply.isError() ? QStringList() : reply.value(), !reply.isError());
    });
}

void DBusNotifications::onCapabilities(const QStringList &capabilities, bool known)
{
    // Without an answer (no server yet) the notifications still go, and fail as they would.
    if (known)
        m_bodyMarkup = capabilities.contains(QStringLiteral("body-markup"));
    // std::exchange takes the whole queue and leaves m_waiting empty before any send.
    for (Waiting &waiting : std::exchange(m_waiting, {}))
        send(waiting.summary, waiting.body, waiting.showKey, std::move(waiting.delivered));
}

void DBusNotifications::send(const QString &summary, const QString &body, const QString &showKey,
                             Delivered delivered)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The desktop-entry hint names the app's desktop file. Below it, replaces id 0 asks for a new
    // notification and an expiry of -1 leaves the timeout to the server.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), appIcon}};
    // A record's name in the body must show as written, never as markup ("AT&T" would blank it).
    const QString shownBody = m_bodyMarkup.value_or(false) ? body.toHtmlEscaped() : body;
    // "default" is what a click on the notification itself chooses; it is also shown as "Show".
    call << appName << uint(0) << appIcon << summary << shownBody
         << QStringList{showAction, QCoreApplication::translate("DBusNotifications", "Show")} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, showKey, delivered = std::move(delivered)](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // The reply is the server's notification id, which ActionInvoked and
                // NotificationClosed later name.
                if (!reply.isError())
                    m_shown.insert(reply.value(), showKey);
                else
                    m_bodyMarkup.reset(); // the server has gone: its successor may differ
                finished->deleteLater();
                if (delivered)
                    delivered(!reply.isError());
            });
}

void DBusNotifications::onActionInvoked(uint id, const QString &action)
{
    const auto shown = m_shown.constFind(id);
    // Both the id and the action must match, so clicks on other applications' notifications, or on
    // other actions, do nothing.
    if (shown == m_shown.constEnd() || action != showAction)
        return;
    emit showChosen(*shown);
}

void DBusNotifications::onNotificationClosed(uint id, uint)
{
    m_shown.remove(id);
}

} // namespace vantorel
