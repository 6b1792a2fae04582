/*
 * Turns logind and screen-saver D-Bus signals into the SystemEvents signals. Construction
 * subscribes to the screen savers' ActiveChanged on the session bus and to PrepareForSleep on the
 * system bus. It then looks up this process's logind session with asynchronous queries, tried one
 * after another until one yields a path. Once a session is found, its Lock signal and its Active
 * property changes are followed as well. sessionLookupFinished comes once the lookup ends: after a
 * success, after every query has failed, or, without a system bus, from the event loop.
 */
#include "DBusSystemEvents.h"

#include "SessionBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QMetaObject>

namespace vantorel {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

const QStringList screenSaverInterfaces = {
    QStringLiteral("org.freedesktop.ScreenSaver"),
    QStringLiteral("org.gnome.ScreenSaver"),
    QStringLiteral("org.xfce.ScreenSaver"),
};

// The kernel's audit session id, which logind uses as the session id; none when unset.
QString auditSessionId()
{
    // The file holds the id as decimal text. An unreadable file, text that is no unsigned number,
    // or the one excluded value gives an empty id.
    QFile file(QStringLiteral("/proc/self/sessionid"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString id = QString::fromLatin1(file.readAll()).trimmed();
    bool ok = false;
    const quint64 number = id.toULongLong(&ok);
    if (!ok || number == 0xffffffffULL)
        return {};
    return id;
}

} // namespace

DBusSystemEvents::DBusSystemEvents(QObject *parent)
    : DBusSystemEvents(SessionBus::connection(), QDBusConnection::systemBus(), parent)
{
}

DBusSystemEvents::DBusSystemEvents(const QDBusConnection &sessionBus, const QDBusConnection &systemBus,
                                   QObject *parent)
    : SystemEvents(parent), m_sessionBus(sessionBus), m_systemBus(systemBus)
{
    if (m_sessionBus.isConnected()) {
        // Each desktop's screen saver owns its own name; any of them may be the one running.
        for (const QString &interface : screenSaverInterfaces)
            m_sessionBus.connect(QString(), QString(), interface, QStringLiteral("ActiveChanged"), this,
                                 SLOT(onScreenSaverActiveChanged(bool)));
    }
    if (!m_systemBus.isConnected()) {
        // Queued, so that a caller connecting to sessionLookupFinished right after construction
        // still receives it.
        QMetaObject::invokeMethod(this, &DBusSystemEvents::sessionLookupFinished, Qt::QueuedConnection);
        return;
    }
    m_systemBus.connect(login1Service, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
    // PrepareForSleep is connected before the lookup, so sleep events arrive even when no session
    // is found.
    lookUpSession(sessionQueries());
}

QList<DBusSystemEvents::SessionQuery> DBusSystemEvents::sessionQueries()
{
    // Queries in order of preference. For example, XDG_SESSION_ID=3 and an audit id of 3 give
    // GetSession(3) then GetSessionByPID; the PID query is always last.
    QList<SessionQuery> queries;
    const QString environmentId = qEnvironmentVariable("XDG_SESSION_ID");
    if (!environmentId.isEmpty())
        queries.append({QStringLiteral("GetSession"), environmentId});
    const QString auditId = auditSessionId();
    // The audit id is skipped when it repeats the environment's, so the same session is not asked
    // for twice.
    if (!auditId.isEmpty() && auditId != environmentId)
        queries.append({QStringLiteral("GetSession"), auditId});
    // The PID goes as a 32-bit unsigned value, the type logind's GetSessionByPID takes.
    queries.append({QStringLiteral("GetSessionByPID"), QVariant::fromValue(quint32(QCoreApplication::applicationPid()))});
    return queries;
}

void DBusSystemEvents::lookUpSession(QList<SessionQuery> remaining)
{
    // The queries have run out, so the search ends without a session path.
    if (remaining.isEmpty()) {
        emit sessionLookupFinished();
        return;
    }
    // Each call handles the first remaining query and hands the rest to its reply handler, so the
    // queries run one at a time.
    const SessionQuery query = remaining.takeFirst();
    QDBusMessage call = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager, query.method);
    call << query.argument;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, remaining = std::move(remaining)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                // An error or an empty path moves on to the next query.
                if (reply.isError() || reply.value().path().isEmpty()) {
                    lookUpSession(remaining);
                    return;
                }
                watchSession(reply.value().path());
                // A success ends the chain; later queries are not tried.
                emit sessionLookupFinished();
            });
}

void DBusSystemEvents::watchSession(const QString &path)
{
    // Recorded before the caller emits sessionLookupFinished, so sessionPath is already set for
    // its listeners.
    m_sessionPath = path;
    m_systemBus.connect(login1Service, path, login1Session, QStringLiteral("Lock"), this, SLOT(onSessionLock()));
    m_systemBus.connect(login1Service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                        SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void DBusSystemEvents::onPrepareForSleep(bool start)
{
    // logind sends false again on resume.
    if (start)
        emit willSleep();
    else
        emit didWake();
}

void DBusSystemEvents::onScreenSaverActiveChanged(bool active)
{
    // Only activation is reported; the screen saver turning off emits nothing.
    if (active)
        emit screensDidSleep();
}

void DBusSystemEvents::onSessionLock()
{
    emit sessionDidResignActive();
}

void DBusSystemEvents::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    Q_UNUSED(invalidated);
    if (interface != login1Session)
        return;
    const auto active = changed.constFind(QStringLiteral("Active"));
    // Only a boolean Active that became false counts as leaving the session. Gaining it, other
    // properties and invalidated names are ignored.
    if (active != changed.constEnd() && active->metaType().id() == QMetaType::Bool && !active->toBool())
        emit sessionDidResignActive();
}

} // namespace vantorel
