#include "app/ViewPresentation.h"

#include "vault/LicensePresentation.h"

#include <gtest/gtest.h>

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

} // namespace
