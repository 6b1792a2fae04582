#pragma once

#include <chrono>

namespace vantorel {

class EarlySessionBus;

// The desktop's XDG portal (org.freedesktop.portal.Desktop on the session bus), asked before
// Qt starts.
class DesktopPortal {
public:
    static constexpr const char *busName = "org.freedesktop.portal.Desktop";

    // Whether the portal offers a file chooser, never waiting for a portal to start: a running
    // one is asked, within the timeout; one that the bus starts on demand is taken to offer one
    // (Qt's portal theme starts it in the background, long before a chooser opens). No session
    // bus, no portal, or a running one without a chooser is no.
    static bool offersFileChooser(const EarlySessionBus &bus, std::chrono::milliseconds timeout);
};

} // namespace vantorel
