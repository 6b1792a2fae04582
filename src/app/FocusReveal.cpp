/*
 * Computes the scroll offset that brings a focused item into view with a margin: first as plain
 * arithmetic on one axis, then applied to a flickable's contentY.
 */
#include "FocusReveal.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

FocusReveal::FocusReveal(QObject *parent) : QObject(parent) {}

double FocusReveal::offsetShowing(double itemStart, double itemLength, double offset, double viewportLength,
                                  double contentLength, double margin)
{
    for (double value : {itemStart, itemLength, offset, viewportLength, contentLength, margin}) {
        // Any non-finite input keeps the current offset, or 0 when the offset itself is not
        // finite.
        if (!std::isfinite(value))
            return std::isfinite(offset) ? offset : 0;
    }
    const double top = itemStart - margin;
    const double bottom = itemStart + std::max(0.0, itemLength) + margin;
    double target = offset;
    if (top < offset)
        target = top;
    else if (bottom > offset + viewportLength)
        target = bottom - top > viewportLength ? top : bottom - viewportLength;
    const double last = std::max(0.0, contentLength - viewportLength);
    return std::clamp(target, 0.0, last);
}

double FocusReveal::contentYShowing(QQuickItem *item, QQuickItem *flickable)
{
    if (!flickable)
        return 0;
    const double contentY = flickable->property("contentY").toDouble();
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!item || !content)
        return contentY;
    QQuickItem *at = item;
    // Walks up the parents to check that the item lies inside the content item, so its position in
    // content coordinates is meaningful.
    while (at && at != content)
        at = at->parentItem();
    if (!at)
        return contentY;
    const double top = item->mapToItem(content, QPointF(0, 0)).y();
    return offsetShowing(top, item->height(), contentY, flickable->height(),
                         flickable->property("contentHeight").toDouble(), formMargin);
}

} // namespace vantorel
