/*
 * Checks the screenshot demo's command-line flags and the fixed records built by ScreenshotDemo
 * and SampleData. A ManualClock makes creation times exact, so the records can be compared field
 * by field.
 */
#include "vault/SampleData.h"
#include "vault/ScreenshotDemo.h"

#include "support/ManualClock.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// A flag counts only as the exact, case-sensitive whole argument, and it may sit anywhere in the
// list, index 0 included.
TEST(ScreenshotDemo, FlagsNeedAnExactWholeArgument)
{
    const struct {
        const char *name;
        QStringList arguments;
        bool demo;
        bool menu;
    } cases[] = {
        {"none", {"vantorel"}, false, false},
        {"demo anywhere", {"vantorel", "-x", "--demo-screenshot"}, true, false},
        {"both", {"vantorel", "--menu-screenshot", "--demo-screenshot"}, true, true},
        {"prefix only", {"vantorel", "--demo-screenshot=1", "--demo-screenshots"}, false, false},
        {"other case", {"vantorel", "--Demo-Screenshot", "--MENU-SCREENSHOT"}, false, false},
        {"the program name itself", {"--menu-screenshot"}, false, true},
    };
    for (const auto &c : cases) {
        const auto flags = ScreenshotDemo::flagsFrom(c.arguments);
        EXPECT_EQ(flags.isDemoMode, c.demo) << c.name;
        EXPECT_EQ(flags.isMenuScreenshot, c.menu) << c.name;
    }
}

TEST(ScreenshotDemo, ThreeInventedRecordsTheFirstAFavourite)
{
    // With the clock stopped at 42, every createdAt must equal Timestamp(42).
    fakes::ManualClock clock(Timestamp(42));
    const auto items = ScreenshotDemo::build(clock);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].appName, QStringLiteral("Focus Timer"));
    EXPECT_EQ(items[2].appName, QStringLiteral("Writing Desk"));
    EXPECT_EQ(items[0].company, QStringLiteral("Demo Software Studio"));
    EXPECT_EQ(items[1].company, QStringLiteral("Example Apps Inc."));
    EXPECT_EQ(items[2].company, QStringLiteral("Sample Software Co."));
    // The test expects seconds since the reference date to be Unix seconds minus 978307200, so
    // both ways of reading the date are checked.
    EXPECT_EQ(items[0].purchaseDate, Timestamp::fromUnixSeconds(1714003200));
    EXPECT_EQ(items[0].purchaseDate->secondsSinceReferenceDate(), 1714003200.0 - 978307200.0);
    EXPECT_FALSE(items[1].purchaseDate || items[2].purchaseDate || items[0].renewalDate);
    EXPECT_EQ(items[0].notes, QStringLiteral("Demo license used only for product screenshots."));
    EXPECT_TRUE(items[1].notes.isEmpty());
    for (int i = 0; i < 3; ++i) {
        // License keys are numbered by position, 001 to 003, through arg(i + 1).
        EXPECT_EQ(items[std::size_t(i)].licenseKey, QStringLiteral("FAKE-KEY-FOR-SHOTS-00%1").arg(i + 1));
        EXPECT_EQ(items[std::size_t(i)].email, items[0].email);
        EXPECT_EQ(items[std::size_t(i)].isFavorite, i == 0);
        EXPECT_FALSE(items[std::size_t(i)].iconFilename);
        EXPECT_EQ(items[std::size_t(i)].createdAt, Timestamp(42));
        // All the sites share one host and, checked below, differ in their paths.
        EXPECT_EQ(QUrl(items[std::size_t(i)].website).host(), QUrl(items[0].website).host());
    }
    EXPECT_EQ(items[0].tags, (QStringList{"design", "demo"}));
    EXPECT_EQ(items[1].tags, QStringList{"productivity"});
    EXPECT_EQ(items[2].tags, QStringList{"writing"});
    EXPECT_NE(QUrl(items[0].website).path(), QUrl(items[1].website).path());
}

TEST(SampleData, OneSampleRecord)
{
    fakes::ManualClock clock;
    const auto items = SampleData::build(clock);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].appName, QStringLiteral("Example App"));
    EXPECT_EQ(items[0].company, QStringLiteral("Acme Software"));
    EXPECT_EQ(items[0].notes, QStringLiteral("Replace this sample with your real licenses."));
    EXPECT_TRUE(items[0].licenseKey.isEmpty());
    EXPECT_EQ(items[0].tags, QStringList{"sample"});
    EXPECT_FALSE(items[0].isFavorite || items[0].purchaseDate || items[0].renewalDate);
    // Each build makes a new identity, while sampleItems returns the same object on every call.
    EXPECT_NE(SampleData::build(clock)[0].id, items[0].id) << "each build is a fresh identity";
    EXPECT_EQ(&SampleData::sampleItems(clock), &SampleData::sampleItems(clock)) << "built once per process";
}

} // namespace
