#include "app/PlatformTheme.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(PlatformThemeTest, ThePortalsThemeOnlyWhereAPortalOffersAChooserAndTheUserNamedNone)
{
    struct Case {
        const char *name;
        QByteArray userTheme;
        QStringList arguments;
        bool portalOffers;
        QByteArray chosen;
        bool portalAsked;
    };
    const Case cases[] = {
        {"a portal with a file chooser", {}, {}, true, "xdgdesktopportal", true},
        {"no portal, or one without a chooser: Qt's choice", {}, {}, false, {}, true},
        {"the user's theme in the environment", "kde", {}, true, {}, false},
        {"the user's theme on the command line", {}, {"-platformtheme", "gtk3"}, true, {}, false},
        {"the same with two dashes", {}, {"--platformtheme", "gtk3"}, true, {}, false},
        {"a command line without a theme", {}, {"--background"}, true, "xdgdesktopportal", true},
    };
    for (const Case &c : cases) {
        bool asked = false;
        const QByteArray chosen = PlatformTheme::choose(c.userTheme, c.arguments, [&] {
            asked = true;
            return c.portalOffers;
        });
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(asked, c.portalAsked) << c.name << ": a portal that hangs delays the start";
    }
}

} // namespace
