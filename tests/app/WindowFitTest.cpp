/*
 * Checks WindowFit::within and WindowFitter. WindowFit::within places a window of a wanted size
 * and a minimum size, together with its frame margins, inside a free screen area. WindowFitter
 * applies that fit to a real QWindow as it shows. The constants describe one 1600 x 1000 screen at
 * scales 1, 1.5 and 2 in Qt's units. usableArea trims the free area when the client does not place
 * windows itself and at fractional scales, and WindowingSystem decides from the platform name
 * which case holds.
 */
#include "app/WindowFit.h"
#include "app/WindowFitter.h"
#include "app/WindowingSystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// A 1600 x 1000 screen as Qt gives it at each scale, and openbox's frame (1, 20, 1, 5 pixels)
// and Qt's own Wayland title bar (3, 30, 3, 3 pixels) in the same units.
const QRect scale1(0, 0, 1600, 1000);
const QRect scale15(0, 0, 1067, 667);
const QRect scale2(0, 0, 800, 500);
const QMargins openbox1(1, 20, 1, 5);
const QMargins openbox15(1, 13, 1, 3);
const QMargins openbox2(1, 10, 1, 3);
const QMargins wayland2(2, 15, 2, 2);
const QSize mainWindow(980, 640);
const QSize settingsWindow(560, 500);
const QSize panel(390, 460);

TEST(WindowFitTest, OpensWholeOnTheFreeAreaAtEveryScale)
{
    struct Case {
        const char *name;
        QRect available;
        QMargins frame;
        QSize wanted;
        QSize minimum;
        QRect expected;
        QSize expectedMinimum;
    };
    // Each fit centres the window with its frame in the room. At scale 1 the framed size is 982 x
    // 665, giving (1600 − 982) / 2 = 309 and (1000 − 665) / 2 = 167 rounded down, and the frame's
    // left and top then move the window to 310, 187. Where the framed size does not fit, the
    // window fills the room and its minimum shrinks to match: at scale 2 that is 800 − 2 = 798 by
    // 500 − 13 = 487. The Wayland panel fits 390 wide and loses height.
    const Case cases[] = {
        {"scale 1: as asked, centred with its frame", scale1, openbox1, mainWindow, mainWindow,
         QRect(QPoint(309 + 1, 167 + 20), mainWindow), mainWindow},
        {"scale 1.5: still as asked", scale15, openbox15, mainWindow, mainWindow, QRect(QPoint(42 + 1, 5 + 13), mainWindow),
         mainWindow},
        {"scale 2: the window and its minimum shrink to the room the frame leaves", scale2, openbox2, mainWindow,
         mainWindow, QRect(1, 10, 798, 487), QSize(798, 487)},
        {"scale 2: a fixed-size window keeps its width and loses height", scale2, openbox2, settingsWindow,
         settingsWindow, QRect(119 + 1, 10, 560, 487), QSize(560, 487)},
        {"scale 2 under a panel: below it", QRect(0, 16, 800, 484), openbox2, mainWindow, mainWindow,
         QRect(1, 16 + 10, 798, 471), QSize(798, 471)},
        {"scale 2 on Wayland: room for the title bar and for panels", WindowFitter::usableArea(scale2, false, 2), wayland2,
         mainWindow, mainWindow, QRect(2, 15, 748, 435), QSize(748, 435)},
        {"scale 2 on Wayland: the tray panel's window", WindowFitter::usableArea(scale2, false, 2), wayland2, panel, panel,
         QRect(QPoint(179 + 2, 15), QSize(390, 435)), QSize(390, 435)},
        {"a larger wanted size shrinks to the room, the minimum stays", scale15, openbox15, QSize(1200, 800), QSize(600, 400),
         QRect(1, 13, 1065, 651), QSize(600, 400)},
        {"a second screen: on it", QRect(1600, 0, 1920, 1080), openbox1, mainWindow, mainWindow,
         QRect(QPoint(1600 + 469 + 1, 207 + 20), mainWindow), mainWindow},
        {"no frame (no window manager): the whole screen at most", scale2, QMargins(), mainWindow, mainWindow,
         QRect(0, 0, 800, 500), QSize(800, 500)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit fit = WindowFit::within(c.available, c.frame, c.wanted, c.minimum);
        EXPECT_EQ(fit.geometry, c.expected);
        // The minimum shrinks only when it does not fit. The 1200 x 800 case at 1.5 shrinks to the
        // 1065 x 651 room, but its 600 x 400 minimum already fits and is kept.
        EXPECT_EQ(fit.minimumSize, c.expectedMinimum);
        // Every case must pass this check: the window plus its frame stays inside the free area.
        EXPECT_TRUE(c.available.contains(fit.geometry.marginsAdded(c.frame))) << "whole, with its frame";
    }
}

TEST(WindowFitTest, AScreenSmallerThanTheFrameStillGetsAWindow)
{
    const WindowFit fit = WindowFit::within(QRect(0, 0, 10, 10), openbox1, mainWindow, mainWindow);
    // A 10 x 10 screen leaves 10 − 2 = 8 wide and 10 − 25, below zero, high. The height is held at
    // 1 so a window still exists, its top still below the 20-unit frame.
    EXPECT_EQ(fit.geometry, QRect(1, 20, 8, 1));
    EXPECT_EQ(fit.minimumSize, QSize(8, 1));
}

TEST(WindowFitTest, OnlyWaylandKeepsPlacementToTheDesktop)
{
    struct Case {
        const char *platform;
        bool placesWindows;
    };
    const Case cases[] = {{"xcb", true}, {"wayland", false}, {"wayland-egl", false}, {"offscreen", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(WindowingSystem::clientPlacesWindows(QString::fromLatin1(c.platform)), c.placesWindows);
        // At scale 1, usableArea returns the area unchanged exactly when the client places
        // windows.
        EXPECT_EQ(WindowFitter::usableArea(scale1, c.placesWindows, 1) == scale1, c.placesWindows)
            << "room is left for panels only where the free area is not told";
    }
}

TEST(WindowFitTest, AFractionalScaleKeepsRoomForRounding)
{
    // 1600 x 1000 at 1.5 under a 32-pixel dock: Qt says 0,21 1067x646 and a frame of 1, 13, 1, 3
    // for openbox's 1, 20, 1, 5 pixels; the window still fits in whole pixels.
    const QRect area = WindowFitter::usableArea(QRect(0, 21, 1067, 646), true, 1.5);
    // At scale 1.5 two units are trimmed from each side, so 0,21 1067x646 becomes 2,23 1063x642,
    // leaving room for rounding when units turn into pixels.
    EXPECT_EQ(area, QRect(2, 23, 1063, 642));
    const WindowFit fit = WindowFit::within(area, openbox15, mainWindow, mainWindow);
    // Back to pixels: position and size are multiplied by 1.5, and openbox's pixel frame is added
    // (1 left, 20 top, 2 across, 25 down). The result must fit below the 32-pixel dock.
    const QRectF pixels(fit.geometry.x() * 1.5 - 1, fit.geometry.y() * 1.5 - 20, fit.geometry.width() * 1.5 + 2,
                        fit.geometry.height() * 1.5 + 25);
    EXPECT_TRUE(QRectF(0, 32, 1600, 968).contains(pixels)) << pixels.y() << " " << pixels.height();
    EXPECT_EQ(WindowFitter::usableArea(scale2, true, 2), scale2) << "whole scales round nothing";
}

// The fitter on a real window: the sizes the window declares, fitted as it shows.
TEST(WindowFitterTest, AWindowShowsFittedToItsScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *name;
        QSize wanted;
        QSize minimum;
        QSize maximum;
    };
    const Case cases[] = {
        {"larger than the screen", screen.size() + QSize(200, 100), screen.size() + QSize(100, 50), QSize()},
        {"fixed, larger than the screen", screen.size() + QSize(20, 10), screen.size() + QSize(20, 10),
         screen.size() + QSize(20, 10)},
        {"smaller than the screen", QSize(300, 200), QSize(300, 200), QSize()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWindow window;
        window.resize(c.wanted);
        window.setMinimumSize(c.minimum);
        if (c.maximum.isValid())
            window.setMaximumSize(c.maximum);
        // Attached before show so that the fit is made as the window first appears; the test keeps
        // no pointer to it.
        new WindowFitter(window);
        window.show();
        QCoreApplication::processEvents();
        // The expectation uses the frame margins the window really has, so the comparison holds
        // under any window manager.
        const WindowFit expected = WindowFit::within(screen, window.frameMargins(), c.wanted, c.minimum);
        EXPECT_EQ(window.geometry(), expected.geometry);
        EXPECT_EQ(window.minimumSize(), expected.minimumSize);
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        if (c.maximum.isValid()) {
            // With a maximum equal to its minimum, the window has one fixed size; its maximum is
            // lowered with the fitted size so it stays fixed.
            EXPECT_EQ(window.maximumSize(), window.size()) << "still one size";
        }
    }
}

} // namespace
