#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantorel {

// Where the tray panel opens: against the tray icon, on the side away from the screen edge
// its panel sits on, or at the pointer when the tray does not tell where its icon is;
// always whole on the screen's free area.
class TrayPanelPlacement {
public:
    static constexpr int gap = 4;

    // `iconGeometry` is empty when unknown; `available` is the free area of the screen.
    static QPoint topLeft(const QRect &iconGeometry, const QPoint &pointer, const QRect &available,
                          const QSize &panel);
};

} // namespace vantorel
