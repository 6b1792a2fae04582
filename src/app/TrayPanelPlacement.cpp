/*
 * Computes the panel's top-left corner from the icon's rectangle, or from the pointer when that
 * rectangle is empty. It then clamps the corner into the screen's available area.
 */
#include "TrayPanelPlacement.h"

#include <algorithm>

namespace vantorel {

namespace {

int clamped(int value, int low, int high)
{
    // A panel larger than the screen keeps its top-left corner on it.
    return std::max(low, std::min(value, high));
}

} // namespace

QPoint TrayPanelPlacement::topLeft(const QRect &iconGeometry, const QPoint &pointer, const QRect &available,
                               const QSize &panel)
{
    QPoint corner;
    if (iconGeometry.isEmpty()) {
        // The panel opens below an anchor in the upper half of the screen and above one in the
        // lower half.
        const bool upperHalf = pointer.y() < available.center().y();
        corner = {pointer.x() - panel.width() / 2, upperHalf ? pointer.y() + gap : pointer.y() - panel.height() - gap};
    } else if (iconGeometry.right() < available.left() || iconGeometry.left() > available.right()) {
        // A tray in a side panel: open beside it.
        const bool leftSide = iconGeometry.right() < available.left();
        // QRect::right() is inclusive, hence the +1 before the gap.
        corner = {leftSide ? iconGeometry.right() + 1 + gap : iconGeometry.left() - panel.width() - gap,
                  iconGeometry.center().y() - panel.height() / 2};
    } else {
        const bool upperHalf = iconGeometry.center().y() < available.center().y();
        corner = {iconGeometry.center().x() - panel.width() / 2,
                  upperHalf ? iconGeometry.bottom() + 1 + gap : iconGeometry.top() - panel.height() - gap};
    }
    // Example: available is 0,0 1920×1080, the panel is 400×300, and the icon centre is at x=1900.
    // The raw x is 1900−200=1700, and the highest allowed x is 1919+1−400=1520, so x becomes 1520.
    return {clamped(corner.x(), available.left(), available.right() + 1 - panel.width()),
            clamped(corner.y(), available.top(), available.bottom() + 1 - panel.height())};
}

} // namespace vantorel
