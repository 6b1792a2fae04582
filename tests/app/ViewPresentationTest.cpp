#include "app/ViewPresentation.h"

#include "vault/LicensePresentation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantorel;

namespace {

TEST(ViewPresentation, KeyTextByState)
{
    struct Case {
        const char *name;
        bool revealKey;
        QString revealed;
        bool hasKey;
        QString expected;
    };
    const Case cases[] = {
        {"masked", false, {}, true, LicensePresentation::maskedKey},
        {"no key", false, {}, false, QStringLiteral("No key saved")},
        {"revealed", true, QStringLiteral(" K "), true, QStringLiteral(" K ")},
        // The revealed text wins over a key that has since become blank.
        {"revealed, key gone", true, QStringLiteral("K"), false, QStringLiteral("K")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewPresentation::keyText(c.revealKey, c.revealed, c.hasKey), c.expected) << c.name;
}

TEST(ViewPresentation, RowTexts)
{
    EXPECT_EQ(ViewPresentation::plainValue(QString()), QStringLiteral("Not saved"));
    EXPECT_EQ(ViewPresentation::plainValue(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_EQ(ViewPresentation::copyToolTip(QStringLiteral("Email")), QStringLiteral("Copy email"));
    EXPECT_EQ(ViewPresentation::deleteTitle(QStringLiteral("Untitled app")), QStringLiteral("Delete Untitled app?"));
    EXPECT_EQ(ViewPresentation::keyToCopy(false, QStringLiteral("R"), QStringLiteral(" S")), QStringLiteral(" S"));
    EXPECT_EQ(ViewPresentation::keyToCopy(true, QStringLiteral("R"), QStringLiteral(" S")), QStringLiteral("R"));
}

TEST(ViewPresentation, IconSourceOnlyForAStoredIcon)
{
    EXPECT_EQ(ViewPresentation::storedIconSource(QString(), 5), QString());
    EXPECT_EQ(ViewPresentation::storedIconSource(QStringLiteral("A B.png"), 12.5),
              QStringLiteral("image://licenseicons/stored/A%20B.png?v=12.500000"));
}

TEST(ViewPresentation, LockToolTipStatesTheAutoLockDelay)
{
    struct Case {
        const char *name;
        double seconds;
        const char *expected;
    };
    const Case cases[] = {
        {"one minute", 60, "Lock now \u00b7 Auto-locks after 1 minute"},
        {"default five minutes", 300, "Lock now \u00b7 Auto-locks after 5 minutes"},
        {"thirty minutes", 1800, "Lock now \u00b7 Auto-locks after 30 minutes"},
        {"one hour", 3600, "Lock now \u00b7 Auto-locks after 1 hour"},
        {"two hours", 7200, "Lock now \u00b7 Auto-locks after 2 hours"},
        {"ninety seconds", 90, "Lock now \u00b7 Auto-locks after 90 seconds"},
        {"a stored 120", 120, "Lock now \u00b7 Auto-locks after 2 minutes"},
        {"fractions round", 59.6, "Lock now \u00b7 Auto-locks after 1 minute"},
        {"a second", 1, "Lock now \u00b7 Auto-locks after 1 second"},
        {"off: zero", 0, "Lock now"},
        {"off: negative", -5, "Lock now"},
        {"off: not a number", std::nan(""), "Lock now"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewPresentation::lockToolTip(c.seconds), QString::fromUtf8(c.expected)) << c.name;
}

} // namespace
