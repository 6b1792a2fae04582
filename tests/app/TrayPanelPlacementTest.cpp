/*
 * Checks the pure placement rule that puts a 390 x 460 panel next to the tray icon, or at the
 * pointer when the icon rectangle is null, kept inside the screen's free area.
 */
#include "app/TrayPanelPlacement.h"

#include <gtest/gtest.h>

using vantorel::TrayPanelPlacement;

namespace {

// A 1920 x 1080 screen less a bar at one edge.
const QSize panel(390, 460);
// A 32-pixel bar at the top, so the free area starts at y 32.
const QRect topBarFree(0, 32, 1920, 1048);
const QRect bottomBarFree(0, 0, 1920, 1048);
// A 48-pixel bar on the left, so the free area starts at x 48.
const QRect leftBarFree(48, 0, 1872, 1080);

TEST(TrayPanelPlacementTest, OpensByTheIconAwayFromItsBar)
{
    struct Case {
        const char *name;
        QRect icon;
        QRect available;
        QPoint expected;
    };
    // The expected points are centred on QRect::center: an icon at x 1000, 24 wide, has right edge
    // 1023 and centre 1011, minus half the panel width 195; beside a side bar the centre y 611
    // minus half the height 230. The pointer (5, 5) is passed to every case, and the results show
    // the icon is followed instead.
    const Case cases[] = {
        {"top bar, below the icon", QRect(1000, 4, 24, 24), topBarFree, QPoint(1011 - 195, 32)},
        {"bottom bar, above the icon", QRect(1000, 1052, 24, 24), bottomBarFree,
         QPoint(1011 - 195, 1052 - 460 - TrayPanelPlacement::gap)},
        {"at the screen's right edge, kept whole", QRect(1890, 4, 24, 24), topBarFree, QPoint(1920 - 390, 32)},
        {"at the left edge, kept whole", QRect(2, 4, 24, 24), topBarFree, QPoint(0, 32)},
        {"side bar, beside the icon", QRect(12, 600, 24, 24), leftBarFree, QPoint(48, 611 - 230)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrayPanelPlacement::topLeft(c.icon, QPoint(5, 5), c.available, panel), c.expected);
    }
}

TEST(TrayPanelPlacementTest, WithoutTheIconsPlaceItOpensAtThePointer)
{
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(), QPoint(800, 10), topBarFree, panel), QPoint(605, 32));
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(), QPoint(800, 1000), bottomBarFree, panel),
              QPoint(605, 1000 - 460 - TrayPanelPlacement::gap));
    // Pushed back onto the free area.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(), QPoint(1919, 1079), bottomBarFree, panel), QPoint(1530, 1048 - 460));
}

TEST(TrayPanelPlacementTest, AScreenSmallerThanThePanelKeepsItsCorner)
{
    // A 320 x 400 free area cannot hold 390 x 460, so the panel goes to the area's top-left (0,
    // 24) rather than the icon.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(100, 2, 20, 20), QPoint(), QRect(0, 24, 320, 400), panel), QPoint(0, 24));
}

} // namespace
