// SessionBus's Qt connection, in a file apart: a program that only asks whether a bus is
// configured (vantorel-cli, over GLib) then links and loads no QtDBus.

#include "SessionBus.h"

namespace vantorel {

QDBusConnection SessionBus::connection()
{
    if (isConfigured())
        return QDBusConnection::sessionBus();
    // A connection by a name never connected: disconnected, and no bus is looked for.
    return QDBusConnection(QStringLiteral("vantorel-no-session-bus"));
}

} // namespace vantorel
