#pragma once

#include "platform/SystemEvents.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

namespace vantorel {

// The system events from D-Bus: logind's PrepareForSleep on the system bus, the screen
// savers' ActiveChanged on the session bus, and Lock and Active of this process's own
// logind session. A missing bus or a missing logind only means fewer events.
class DBusSystemEvents final : public SystemEvents {
    Q_OBJECT
public:
    // The user's session bus where one runs, and the system bus (DBUS_SYSTEM_BUS_ADDRESS when set).
    explicit DBusSystemEvents(QObject *parent = nullptr);
    DBusSystemEvents(const QDBusConnection &sessionBus, const QDBusConnection &systemBus, QObject *parent = nullptr);

    // The object path of this process's logind session: empty until found, or when there is none.
    QString sessionPath() const { return m_sessionPath; }

signals:
    // The search for the own session is over, whether or not it found one.
    void sessionLookupFinished();

private slots:
    // QtDBus delivers signals to slots named by signature.
    void onPrepareForSleep(bool start);
    void onScreenSaverActiveChanged(bool active);
    void onSessionLock();
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);

private:
    struct SessionQuery {
        QString method;
        QVariant argument;
    };
    static QList<SessionQuery> sessionQueries();
    void lookUpSession(QList<SessionQuery> remaining);
    void watchSession(const QString &path);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    QString m_sessionPath;
};

} // namespace vantorel
