/*
 * Checks ListNavigation's two static functions through tables. targetRow maps a key press to the
 * row to select, and rowsPerPage derives the page size from the viewport. Each case is a single
 * call with no view involved.
 */
#include "app/ListNavigation.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(ListNavigation, KeysMoveTheSelectionInsideTheList)
{
    struct Case {
        const char *name;
        int current;
        int count;
        int key;
        int expected;
    };
    // Five rows per page: page down from row 3 gives 8, and from row 7 it would give 12, which is
    // clamped to the last row, 9.
    const int page = 5;
    const Case cases[] = {
        {"down", 3, 10, Qt::Key_Down, 4},
        {"down stops at the end", 9, 10, Qt::Key_Down, 9},
        {"up", 3, 10, Qt::Key_Up, 2},
        {"up stops at the top", 0, 10, Qt::Key_Up, 0},
        {"page down", 3, 10, Qt::Key_PageDown, 8},
        {"page down stops at the end", 7, 10, Qt::Key_PageDown, 9},
        {"page up", 8, 10, Qt::Key_PageUp, 3},
        {"page up stops at the top", 2, 10, Qt::Key_PageUp, 0},
        {"home", 6, 10, Qt::Key_Home, 0},
        {"end", 2, 10, Qt::Key_End, 9},
        {"nothing selected: down starts at the top", -1, 10, Qt::Key_Down, 0},
        {"nothing selected: page down starts at the top", -1, 10, Qt::Key_PageDown, 0},
        {"nothing selected: up starts at the end", -1, 10, Qt::Key_Up, 9},
        {"selection outside the list counts as none", 12, 10, Qt::Key_Down, 0},
        {"empty list", -1, 0, Qt::Key_Down, -1},
        {"other keys do nothing", 3, 10, Qt::Key_A, -1},
        {"one row", 0, 1, Qt::Key_End, 0},
    };
    // A result of -1 means there is no row to select, either because the list is empty or because
    // the key is not handled.
    for (const Case &c : cases)
        EXPECT_EQ(ListNavigation::targetRow(c.current, c.count, c.key, page), c.expected) << c.name;
    // With a page size of 0, page down still moves one row, from 3 to 4.
    EXPECT_EQ(ListNavigation::targetRow(3, 10, Qt::Key_PageDown, 0), 4) << "a page is at least a row";
}

TEST(ListNavigation, APageIsAsManyRowsAsTheViewportShows)
{
    struct Case {
        const char *name;
        double viewportHeight;
        double contentHeight;
        int rowCount;
        int expected;
    };
    const Case cases[] = {
        {"ten rows of 40 in 200", 200, 400, 10, 5},
        {"a part row does not count", 230, 400, 10, 5},
        {"all rows fit", 800, 400, 10, 10},
        {"a viewport shorter than a row", 20, 400, 10, 1},
        {"empty list", 200, 0, 0, 1},
        {"not laid out yet", 0, 0, 10, 1},
        {"content height not known", 200, 0, 10, 1},
        {"a negative height", -50, 400, 10, 1},
    };
    // Rows count as equal in height: content of 400 over 10 rows gives 40 per row, so a viewport
    // of 230 holds 5 whole rows. Every degenerate input yields 1, so paging never stands still.
    for (const Case &c : cases)
        EXPECT_EQ(ListNavigation::rowsPerPage(c.viewportHeight, c.contentHeight, c.rowCount), c.expected) << c.name;
}

} // namespace
