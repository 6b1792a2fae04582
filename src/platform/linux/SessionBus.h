#pragma once

#include <QDBusConnection>

namespace vantorel {

// The user's session bus, only where one already runs. With neither DBUS_SESSION_BUS_ADDRESS
// nor the per-user socket $XDG_RUNTIME_DIR/bus, libdbus and GLib would autolaunch a bus of
// their own through dbus-launch, and that bus outlives the program: then there is no bus.
class SessionBus {
public:
    // What DBUS_SESSION_BUS_ADDRESS holds for "no session bus": no transport has that name,
    // so every D-Bus library fails at once instead of starting a bus.
    static inline const QByteArray refusingAddress = QByteArrayLiteral("disabled:");

    // Whether an address other than the refusing one is set, or the per-user socket exists.
    static bool isConfigured();

    // Qt's shared session bus connection, or a disconnected one when none is configured.
    static QDBusConnection connection();

    // Without a configured bus, sets the refusing address for the whole process, so that
    // code which asks for the session bus on its own (such as Qt's accessibility bridge and
    // tray icon) starts none either. Call it before the application object exists.
    static void preventAutolaunch();
};

} // namespace vantorel
