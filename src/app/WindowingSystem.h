#pragma once

#include <QString>

namespace vantorel::WindowingSystem {

// Whether a client places its own top-level windows and learns the area the desktop's panels
// take: X11 lets it; Wayland keeps both to the compositor (the platform "wayland", "wayland-egl").
inline bool clientPlacesWindows(const QString &platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"));
}

} // namespace vantorel::WindowingSystem
