#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vantorel {

// How large a window opens and where: at its wanted size, never below its minimum, both
// shrunk until the window with the desktop's frame around it lies whole on the screen's free
// area, and centred there.
struct WindowFit {
    // The client area (the frame goes around it), in the screen's coordinates.
    QRect geometry;
    QSize minimumSize;

    static WindowFit within(const QRect &available, const QMargins &frame, const QSize &wanted, const QSize &minimum);
};

} // namespace vantorel
