/*
 * Decides from the session bus, before Qt starts, whether the desktop portal can offer a file
 * chooser.
 */
#include "DesktopPortal.h"

#include "EarlySessionBus.h"

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace vantorel {

bool DesktopPortal::offersFileChooser(const EarlySessionBus &bus, std::chrono::milliseconds timeout)
{
    if (!bus.isNameOwned(busName))
        return bus.isNameActivatable(busName);
    GVariant *version = bus.property(busName, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.FileChooser",
                                     "version", timeout);
    // Only a uint32 version above 0 counts; a missing, mistyped or zero property means no.
    const bool offered = version && g_variant_is_of_type(version, G_VARIANT_TYPE_UINT32)
                         && g_variant_get_uint32(version) > 0;
    if (version)
        g_variant_unref(version);
    return offered;
}

} // namespace vantorel
