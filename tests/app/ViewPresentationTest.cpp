/*
 * Table-driven checks of the ViewPresentation text helpers: the key text for each reveal state,
 * row and tooltip wording, one-line accessible names, the stored-icon source and the lock tooltip
 * built from the auto-lock delay. Each helper is called with plain values and returns a string, so
 * the cases need no window or store.
 */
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
    // When revealKey is set, the revealed text is returned exactly, spaces kept. Otherwise hasKey
    // chooses between LicensePresentation's masked text and the no-key text.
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
    // An empty value reads as "Not saved", but a single space is kept as it is: only an empty
    // value counts, not a blank one.
    EXPECT_EQ(ViewPresentation::plainValue(QString()), QStringLiteral("Not saved"));
    EXPECT_EQ(ViewPresentation::plainValue(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_EQ(ViewPresentation::copyToolTip(QStringLiteral("Email")), QStringLiteral("Copy email"));
    EXPECT_EQ(ViewPresentation::deleteTitle(QStringLiteral("Untitled app")), QStringLiteral("Delete Untitled app?"));
    // With false the third argument is returned, and with true the second, each unchanged, leading
    // space included.
    EXPECT_EQ(ViewPresentation::keyToCopy(false, QStringLiteral("R"), QStringLiteral(" S")), QStringLiteral(" S"));
    EXPECT_EQ(ViewPresentation::keyToCopy(true, QStringLiteral("R"), QStringLiteral(" S")), QStringLiteral("R"));
}

TEST(ViewPresentation, AccessibleNamesReadOnOneLine)
{
    struct Case {
        const char *name;
        QString label;
        QString value;
        QString hint;
        QString expected;
    };
    // The label, value and hint are each trimmed. Line breaks, Unicode separators and control
    // characters in the value collapse to single spaces or vanish. A blank value is dropped, so no
    // stray space follows the label, and a hint joins after a comma.
    const Case cases[] = {
        {"label and value", QStringLiteral("Email"), QStringLiteral("ada@example.com"), {},
         QStringLiteral("Email ada@example.com")},
        {"with a hint", QStringLiteral("Renews"), QStringLiteral("Apr 25, 2024"), QStringLiteral("in 5 days"),
         QStringLiteral("Renews Apr 25, 2024, in 5 days")},
        {"an empty value leaves the label", QStringLiteral("Notes"), {}, {}, QStringLiteral("Notes")},
        {"a blank value leaves the label", QStringLiteral("Notes"), QStringLiteral(" \t "), {}, QStringLiteral("Notes")},
        {"an empty value keeps the hint", QStringLiteral("Renews"), {}, QStringLiteral("in 5 days"),
         QStringLiteral("Renews, in 5 days")},
        {"line breaks in the value", QStringLiteral("Notes"), QStringLiteral("first\nsecond\r\n\nthird"), {},
         QStringLiteral("Notes first second third")},
        {"control characters in the value", QStringLiteral("Company"), QStringLiteral("Acme\x01\x1b Inc\x7f"), {},
         QStringLiteral("Company Acme Inc")},
        {"unicode line and paragraph separators", QStringLiteral("Notes"), QStringLiteral("a\u2028b\u2029c"), {},
         QStringLiteral("Notes a b c")},
        {"spaces around the parts", QStringLiteral(" Website "), QStringLiteral("  example.com  "), {},
         QStringLiteral("Website example.com")},
        {"no label", {}, QStringLiteral("Apr 25, 2024"), {}, QStringLiteral("Apr 25, 2024")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewPresentation::accessibleName(c.label, c.value, c.hint), c.expected) << c.name;

    // An information row with nothing saved says so.
    EXPECT_EQ(ViewPresentation::accessibleName(QStringLiteral("Email"), ViewPresentation::plainValue(QString())),
              QStringLiteral("Email Not saved"));
}

TEST(ViewPresentation, IconSourceOnlyForAStoredIcon)
{
    // With no stored name there is no source, whatever the version. Otherwise the name is
    // percent-encoded, the space becoming %20, and the number is appended with six decimals, so
    // 12.5 becomes 12.500000.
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
    // Delays of whole minutes read in minutes and whole hours read in hours; 90 seconds is no
    // whole minute, so it stays in seconds. 59.6 rounds to 60 before that choice and reads "1
    // minute". Zero, negative and NaN delays mean auto-lock is off and leave only "Lock now", with
    // no middle dot.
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
