/*
 * Opens a private GDBus connection to the session bus for queries made before Qt's D-Bus can be
 * used. Name questions go to the bus daemon with a fixed one-second timeout. Property reads go to
 * the named owner with the caller's timeout and without auto-start. Each query answers false or
 * null when the connection was not opened or the call fails, and errors are discarded.
 */
#include "EarlySessionBus.h"

#include "SessionBus.h"

#include <algorithm>

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace vantorel {

namespace {

// The bus daemon's own answers come at once; this bounds a bus that is stuck.
constexpr int busAnswerMs = 1000;

// Synchronous call to the bus daemon itself; any error is dropped and shows only as a null reply.
// A floating arguments variant is consumed by the call.
GVariant *callBus(GDBusConnection *bus, const char *method, GVariant *arguments, const GVariantType *replyType)
{
    GError *error = nullptr;
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method, arguments, replyType,
                                                  G_DBUS_CALL_FLAGS_NONE, busAnswerMs, nullptr, &error);
    g_clear_error(&error);
    return reply;
}

} // namespace

EarlySessionBus::EarlySessionBus()
{
    // Left unconnected when SessionBus reports no configured session bus.
    if (!SessionBus::isConfigured())
        return;
    GError *error = nullptr;
    gchar *address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (address) {
        // MESSAGE_BUS_CONNECTION registers with the bus daemon, so names can be addressed;
        // AUTHENTICATION_CLIENT performs the client side of authentication.
        m_bus = g_dbus_connection_new_for_address_sync(
            address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                 | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
    }
    // g_free accepts null, so this runs whether or not an address was found.
    g_free(address);
    g_clear_error(&error);
}

EarlySessionBus::~EarlySessionBus()
{
    if (!m_bus)
        return;
    // Closed before the last unref, so the connection ends here.
    g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
    g_object_unref(m_bus);
}

bool EarlySessionBus::isNameOwned(const char *name) const
{
    if (!m_bus)
        return false;
    GVariant *reply = callBus(m_bus, "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"));
    gboolean owned = FALSE;
    if (reply) {
        // A failed call leaves owned at FALSE.
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    return owned;
}

bool EarlySessionBus::isNameActivatable(const char *name) const
{
    if (!m_bus)
        return false;
    GVariant *reply = callBus(m_bus, "ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"));
    bool found = false;
    if (reply) {
        const gchar **names = nullptr;
        // ^a&s yields an array whose strings point into reply, so only the array is freed, and the
        // reply is unrefed after the loop.
        g_variant_get(reply, "(^a&s)", &names);
        for (const gchar **each = names; each && *each && !found; ++each)
            found = g_strcmp0(*each, name) == 0;
        g_free(names);
        g_variant_unref(reply);
    }
    return found;
}

GVariant *EarlySessionBus::property(const char *name, const char *path, const char *interface, const char *property,
                                    std::chrono::milliseconds timeout) const
{
    if (!m_bus)
        return nullptr;
    GError *error = nullptr;
    // The timeout is clamped to the range GLib's int takes, with at least 1 ms; for example, 0 ms
    // becomes 1 ms.
    const int milliseconds = int(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 1, G_MAXINT));
    GVariant *reply = g_dbus_connection_call_sync(m_bus, name, path, "org.freedesktop.DBus.Properties", "Get",
                                                  g_variant_new("(ss)", interface, property), G_VARIANT_TYPE("(v)"),
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, milliseconds, nullptr, &error);
    g_clear_error(&error);
    if (!reply)
        return nullptr;
    GVariant *value = nullptr;
    // Unpacking (v) gives a new reference to the inner value, which the caller then owns.
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return value;
}

} // namespace vantorel
