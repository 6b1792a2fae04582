/*
 * Checks FocusReveal, which works out the scroll offset that brings a focused control into view.
 * offsetShowing takes one-dimensional geometry and keeps a margin around the control, and the
 * cases trace its rule with a margin of 8. contentYShowing reads the same values from a real
 * Flickable, mapping the item through the content item, and returns the current contentY for items
 * that are not the Flickable's own.
 */
#include "app/FocusReveal.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// A viewport 200 high over content 1000 high, scrolled to 300 (it shows 300 to 500).
TEST(FocusReveal, TheFormMovesOnlyAsFarAsTheControlNeeds)
{
    struct Case {
        const char *name;
        double itemStart;
        double itemLength;
        double offset;
        double contentLength;
        double expected;
    };
    const double viewport = 200;
    const double margin = 8;
    // Traced with margin 8: an item at 304 needs its top at 304-8=296; one at 600 of height 30
    // needs 600+30+8-200=438; an item taller than the view shows its top at 600-8=592; 4-8=-4 is
    // clamped to 0; 980+30+8-200=818 is clamped to 1000-200=800; a zero-height item at 600 gives
    // 608-200=408.
    const Case cases[] = {
        {"already visible", 350, 30, 300, 1000, 300},
        {"visible but inside the margin at the top", 304, 30, 300, 1000, 296},
        {"above comes down to its top", 100, 30, 300, 1000, 92},
        {"partly above", 290, 30, 300, 1000, 282},
        {"below comes up to its bottom", 600, 30, 300, 1000, 438},
        {"partly below", 480, 30, 300, 1000, 318},
        {"taller than the view, below, shows its top", 600, 400, 300, 1000, 592},
        {"taller than the view, above, shows its top", 100, 400, 300, 1000, 92},
        {"near the top goes no higher than the start", 4, 30, 300, 1000, 0},
        {"near the end goes no further than the end", 980, 30, 300, 1000, 800},
        {"content shorter than the view stays at the start", 150, 30, 0, 150, 0},
        {"a control of no height", 600, 0, 300, 1000, 408},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FocusReveal::offsetShowing(c.itemStart, c.itemLength, c.offset, viewport, c.contentLength, margin),
                  c.expected)
            << c.name;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN item position leaves the offset unchanged at 300, while a NaN offset gives 0.
    EXPECT_EQ(FocusReveal::offsetShowing(nan, 30, 300, viewport, 1000, margin), 300) << "a geometry not laid out yet";
    EXPECT_EQ(FocusReveal::offsetShowing(600, 30, nan, viewport, 1000, margin), 0) << "no offset yet";
}

// The same rule on a real Flickable: mapped through the content item, and only for its own items.
TEST(FocusReveal, ReadsTheFlickablesGeometry)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            Flickable {
                objectName: "flickable"
                width: 100; height: 200
                contentHeight: 1000
                contentY: 300
                Column {
                    y: 40
                    Item { width: 10; height: 560 }
                    Item { objectName: "below"; width: 10; height: 30 }
                }
            }
            Item { objectName: "outside"; y: 900; width: 10; height: 30 }
        })",
                      QUrl());
    // The unique_ptr owns the created tree, so it is deleted at the end of the test.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *flickable = root->findChild<QQuickItem *>(QStringLiteral("flickable"));
    auto *below = root->findChild<QQuickItem *>(QStringLiteral("below"));
    auto *outside = root->findChild<QQuickItem *>(QStringLiteral("outside"));
    ASSERT_TRUE(flickable && below && outside);

    // "below" sits 40 (the Column's y) plus 560 (the item above it) down the content, so
    // 600+30+8-200=438.
    EXPECT_EQ(FocusReveal::contentYShowing(below, flickable), 600 + 30 + 8 - 200);
    // An item outside the Flickable leaves contentY at 300; so does a null item, while a null
    // Flickable gives 0.
    EXPECT_EQ(FocusReveal::contentYShowing(outside, flickable), 300);
    EXPECT_EQ(FocusReveal::contentYShowing(nullptr, flickable), 300);
    EXPECT_EQ(FocusReveal::contentYShowing(below, nullptr), 0);
}

} // namespace
