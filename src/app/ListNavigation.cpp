/*
 * Computes keyboard movement through a list without keeping any state. rowsPerPage derives the
 * page step from the view's heights, and targetRow applies one key to the current row.
 */
#include "ListNavigation.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

ListNavigation::ListNavigation(QObject *parent) : QObject(parent) {}

bool ListNavigation::isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

int ListNavigation::rowsPerPage(double viewportHeight, double contentHeight, int rowCount)
{
    // This also rejects NaN, since every comparison with it is false.
    if (rowCount <= 0 || !(viewportHeight > 0) || !(contentHeight > 0))
        return 1;
    // E.g. a 300-high viewport over 1000 of content with 50 rows gives floor(15) = 15 rows.
    const double rows = std::floor(viewportHeight * rowCount / std::max(1.0, contentHeight));
    return rows >= 1 ? static_cast<int>(std::min(rows, double(rowCount))) : 1;
}

int ListNavigation::targetRow(int currentRow, int rowCount, int key, int rowsPerPage)
{
    if (rowCount <= 0 || !isNavigationKey(key))
        return -1;
    const int last = rowCount - 1;
    const int page = std::max(1, rowsPerPage);
    // A row outside the list counts as no selection, so Down then gives 0 and Up gives the last
    // row.
    const bool hasCurrent = currentRow >= 0 && currentRow <= last;
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_Down:
        return hasCurrent ? std::min(currentRow + 1, last) : 0;
    case Qt::Key_PageDown:
        return hasCurrent ? std::min(currentRow + page, last) : 0;
    case Qt::Key_Up:
        return hasCurrent ? std::max(currentRow - 1, 0) : last;
    case Qt::Key_PageUp:
        return hasCurrent ? std::max(currentRow - page, 0) : last;
    default:
        return -1;
    }
}

} // namespace vantorel
