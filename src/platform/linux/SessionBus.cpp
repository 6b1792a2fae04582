#include "SessionBus.h"

#include <sys/stat.h>

namespace vantorel {

bool SessionBus::isConfigured()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address != refusingAddress;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

QDBusConnection SessionBus::connection()
{
    if (isConfigured())
        return QDBusConnection::sessionBus();
    // A connection by a name never connected: disconnected, and no bus is looked for.
    return QDBusConnection(QStringLiteral("vantorel-no-session-bus"));
}

void SessionBus::preventAutolaunch()
{
    if (!isConfigured())
        qputenv("DBUS_SESSION_BUS_ADDRESS", refusingAddress);
}

} // namespace vantorel
