/*
 * Computes a window's client geometry and its effective minimum from the free area, the frame
 * margins and the wanted and minimum sizes: room is the area less the frame, the minimum is
 * clipped to room, the size lies between them, and the framed window is centred.
 */
#include "WindowFit.h"

#include <algorithm>

namespace vantorel {

WindowFit WindowFit::within(const QRect &available, const QMargins &frame, const QSize &wanted, const QSize &minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // A screen smaller than the frame alone still leaves a window of one pixel.
    const QSize room(std::max(1, available.width() - frameWidth), std::max(1, available.height() - frameHeight));
    const QSize least = minimum.boundedTo(room);
    // Example: room 800×600, minimum 400×300, wanted 1000×500 gives 800×500.
    const QSize size = wanted.expandedTo(least).boundedTo(room);
    // Where the frame alone overflows the area, the offset clamps to 0 and the frame starts at the
    // area's corner.
    const QPoint frameCorner(available.left() + std::max(0, (available.width() - size.width() - frameWidth) / 2),
                             available.top() + std::max(0, (available.height() - size.height() - frameHeight) / 2));
    return {QRect(frameCorner + QPoint(frame.left(), frame.top()), size), least};
}

} // namespace vantorel
