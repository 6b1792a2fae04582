/*
 * Checks LicensePresentation's text helpers on records that have only an app name set. The
 * initials cases cover word splitting, blank and padded names, upper-casing, and characters made
 * of several code units or code points, such as flags, skin tones, joined emoji and jamo, each
 * expected to stay whole in the result. The second test covers the line under the name, the
 * company and tag lines, and the masked key.
 */
#include "vault/LicensePresentation.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Every other field keeps its default, so only the name can affect the result.
LicenseItem named(const QString &name)
{
    LicenseItem item;
    item.appName = name;
    return item;
}

TEST(LicensePresentation, InitialsComeFromTheFirstTwoWords)
{
    // Each case's name is printed with a failure to show which one broke.
    const struct {
        const char *name;
        QString appName;
        QString initials;
    } cases[] = {
        {"three words", QStringLiteral("pixel forge studio"), QStringLiteral("PF")},
        {"one word", QStringLiteral("lumen"), QStringLiteral("L")},
        {"blank", QStringLiteral("   "), QStringLiteral("UA")},
        {"runs of spaces", QStringLiteral("  Focus    Timer  "), QStringLiteral("FT")},
        {"non-ASCII", QStringLiteral("éclair über"), QStringLiteral("ÉÜ")},
        {"outside the basic plane", QStringLiteral("\U0001D400x y"), QStringLiteral("\U0001D400Y")},
        {"combining accent", QStringLiteral("e\u0301clair Studio"), QStringLiteral("E\u0301S")},
        {"flag", QStringLiteral("\U0001F1EB\U0001F1F7 Fonts"), QStringLiteral("\U0001F1EB\U0001F1F7F")},
        {"emoji with skin tone", QStringLiteral("\U0001F44B\U0001F3FD hello"), QStringLiteral("\U0001F44B\U0001F3FDH")},
        {"family joined by zero-width joiners", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 app"),
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467A")},
        {"Hangul syllable from jamo", QStringLiteral("\u1112\u1161\u11AB x"), QStringLiteral("\u1112\u1161\u11ABX")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LicensePresentation::initials(named(c.appName)), c.initials) << c.name;
}

TEST(LicensePresentation, LinesUnderTheName)
{
    LicenseItem item = named(QStringLiteral("A"));
    item.email = QStringLiteral("me@example.com");
    // With no company, the subtitle falls back to the email.
    EXPECT_EQ(LicensePresentation::subtitle(item), QStringLiteral("me@example.com"));
    EXPECT_EQ(LicensePresentation::companyLine(item), QStringLiteral("No company saved"));
    item.company = QStringLiteral("Co");
    // Once a company is set, the subtitle shows it instead of the email.
    EXPECT_EQ(LicensePresentation::subtitle(item), QStringLiteral("Co"));
    EXPECT_EQ(LicensePresentation::companyLine(item), QStringLiteral("Co"));
    item.tags = {QStringLiteral("a"), QStringLiteral("b")};
    // Tags are joined with two spaces.
    EXPECT_EQ(LicensePresentation::tagLine(item), QStringLiteral("a  b"));
    // The masked key is sixteen copies of U+2022, whatever the key's length.
    EXPECT_EQ(LicensePresentation::maskedKey, QString(16, QChar(0x2022)));
}

} // namespace
