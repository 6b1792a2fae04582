/*
 * Decides from the environment whether a session bus exists, and blocks autolaunch when none does.
 */
#include "SessionBus.h"

#include <sys/stat.h>

namespace vantorel {

bool SessionBus::isConfigured()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // A set address counts unless it is the refusing one set by preventAutolaunch.
    if (!address.isEmpty())
        return address != refusingAddress;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

void SessionBus::preventAutolaunch()
{
    if (!isConfigured())
        qputenv("DBUS_SESSION_BUS_ADDRESS", refusingAddress);
}

} // namespace vantorel
