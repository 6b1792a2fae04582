#pragma once

#include <QString>
#include <QStringList>

namespace vantorel::RenderingHardware {

// What the running display says about who would draw OpenGL for this process.
struct Signs {
    QString platform;            // Qt's platform plugin: "xcb", "wayland", ...
    QStringList x11Extensions;   // the X server's extensions, on X11
    bool renderNodeAccessible = false; // a /dev/dri render node this user can open
    bool userChoseRenderer = false;    // QT_QUICK_BACKEND or QSG_RHI_BACKEND set
};

// Whether windows should be drawn by Qt Quick's software renderer: where OpenGL would be a
// software rasteriser (an X server without direct rendering, no GPU render node), the
// rasteriser's start-up, threads and memory buy nothing a plain software scene graph does not
// draw as well. The user's own choice of renderer always stands.
bool prefersSoftwareRenderer(const Signs &signs);

// The signs of the running QGuiApplication's display.
Signs read();

} // namespace vantorel::RenderingHardware
