#include "DesktopPortal.h"

#include "SessionBus.h"

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace vantorel {

bool DesktopPortal::offersFileChooser(std::chrono::milliseconds timeout)
{
    if (!SessionBus::isConfigured())
        return false;
    GError *error = nullptr;
    // A connection of our own, closed here: GLib's shared one would outlive the question.
    gchar *address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    GDBusConnection *bus = address ? g_dbus_connection_new_for_address_sync(
                                         address,
                                         GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                                              | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                         nullptr, nullptr, &error)
                                   : nullptr;
    g_free(address);
    bool offered = false;
    if (bus) {
        GVariant *reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.DBus.Properties",
            "Get", g_variant_new("(ss)", "org.freedesktop.portal.FileChooser", "version"), G_VARIANT_TYPE("(v)"),
            G_DBUS_CALL_FLAGS_NONE, int(timeout.count()), nullptr, &error);
        if (reply) {
            GVariant *version = nullptr;
            g_variant_get(reply, "(v)", &version);
            offered = g_variant_is_of_type(version, G_VARIANT_TYPE_UINT32) && g_variant_get_uint32(version) > 0;
            g_variant_unref(version);
            g_variant_unref(reply);
        }
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
    }
    g_clear_error(&error);
    return offered;
}

} // namespace vantorel
