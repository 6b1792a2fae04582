/*
 * Tests PlatformTheme in two parts. The static choose decides which platform theme to request from
 * the user's theme variable, the command line and a portal probe. An instance sets the theme
 * variable while Qt loads and, once loaded, leaves only the user's own value. The probe is a
 * callback, so the tests can record whether it was called. themeAChildSees runs env in a child
 * process to read what programs started later inherit.
 */
#include "app/PlatformTheme.h"

#include "support/ProcessRun.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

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
        // The probe is consulted only when neither the environment nor the command line names a
        // theme, so a theme the user chose never waits on a portal.
        const QByteArray chosen = PlatformTheme::choose(c.userTheme, c.arguments, [&] {
            asked = true;
            return c.portalOffers;
        });
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(asked, c.portalAsked) << c.name << ": a portal that hangs delays the start";
    }
}

// What a program the app starts (a browser, a file manager) finds in its environment.
QByteArray themeAChildSees()
{
    const fakes::ProcessResult env = fakes::run(QStringLiteral("env"), {});
    // Scans the child's whole environment line by line and returns the value after the first "=",
    // or an empty value when the variable is absent.
    for (const QString &line : env.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(PlatformTheme::variable) + QLatin1Char('=')))
            return line.section(QLatin1Char('='), 1).toUtf8();
    }
    return {};
}

TEST(PlatformThemeTest, TheThemeItAskedForIsTakenBackOnceLoadedAndTheUsersStays)
{
    struct Case {
        const char *name;
        std::optional<QByteArray> userTheme;
        QByteArray chosen;
        QByteArray whileLoading;
        QByteArray childSees;
    };
    const Case cases[] = {
        {"the portal's theme, asked for by the app", std::nullopt, "xdgdesktopportal", "xdgdesktopportal", {}},
        {"the user's theme", QByteArray("kde"), {}, "kde", "kde"},
        {"no theme at all", std::nullopt, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The user's value for this case. As the expected empty readings show, nullopt stands for
        // no variable set.
        const fakes::ScopedEnvironment environment(PlatformTheme::variable, c.userTheme);
        PlatformTheme theme(c.chosen);
        EXPECT_EQ(qgetenv(PlatformTheme::variable), c.whileLoading) << "Qt reads it as the application object starts";
        // After loaded, a theme the app asked for is gone from the environment, while one the user
        // set remains.
        theme.loaded();
        EXPECT_EQ(qgetenv(PlatformTheme::variable), c.childSees);
        EXPECT_EQ(themeAChildSees(), c.childSees);
    }
}

} // namespace
