#pragma once

#include <chrono>

namespace vantorel {

// The desktop's XDG portal (org.freedesktop.portal.Desktop on the session bus), asked before
// Qt starts: through GLib's D-Bus, since Qt's needs the application object first.
class DesktopPortal {
public:
    // Whether a portal answers with a file chooser within the timeout. A portal the bus can
    // start on demand is started; no session bus, no portal or one without a file chooser is no.
    static bool offersFileChooser(std::chrono::milliseconds timeout);
};

} // namespace vantorel
