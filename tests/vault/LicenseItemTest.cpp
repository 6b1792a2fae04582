/*
 * Tests LicenseItem: construction from an injected clock, the blank-name fallback of displayName,
 * the whitespace rule of hasLicenseKey, the lowercased text from searchableText, field-wise
 * equality, and the canonical UUID text helpers. Most tests start from record(), change one field
 * and check one outcome.
 */
#include "vault/LicenseItem.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Gives the tests one named item to start from; each call builds a fresh item, so cases in a loop
// never see each other's changes.
LicenseItem record()
{
    fakes::ManualClock clock;
    LicenseItem item(clock);
    item.appName = QStringLiteral("Pixel Forge");
    return item;
}

TEST(LicenseItem, NewRecordReadsTheClockAndGetsAnIdentity)
{
    // Both timestamps must equal the clock's time. A second item built from the same clock must
    // still get a different id, so the identity does not come from the time.
    fakes::ManualClock clock(Timestamp(123.5));
    const LicenseItem item(clock);
    EXPECT_FALSE(item.id.isNull());
    EXPECT_EQ(item.createdAt, Timestamp(123.5));
    EXPECT_EQ(item.updatedAt, Timestamp(123.5));
    EXPECT_TRUE(item.notes.isEmpty());
    EXPECT_TRUE(item.licenseKey.isEmpty());
    EXPECT_FALSE(item.isFavorite);
    EXPECT_NE(LicenseItem(clock).id, item.id);
}

TEST(LicenseItem, DisplayNameFallsBackOnlyForBlankNames)
{
    const struct {
        const char *name;
        QString appName;
        QString expected;
    } cases[] = {
        {"empty", QString(), QStringLiteral("Untitled app")},
        {"spaces", QStringLiteral("   "), QStringLiteral("Untitled app")},
        {"line breaks and tabs", QStringLiteral("\n\t \r\n"), QStringLiteral("Untitled app")},
        {"kept untrimmed", QStringLiteral("  Pixel Forge "), QStringLiteral("  Pixel Forge ")},
    };
    // Only names made wholly of whitespace fall back; a name with content comes back exactly as
    // stored, outer spaces included.
    for (const auto &c : cases) {
        LicenseItem item = record();
        item.appName = c.appName;
        EXPECT_EQ(item.displayName(), c.expected) << c.name;
    }
}

TEST(LicenseItem, HasLicenseKeyIgnoresWhiteSpace)
{
    LicenseItem item = record();
    item.licenseKey = QStringLiteral(" \n \t");
    EXPECT_FALSE(item.hasLicenseKey());
    // Once any other character is present, surrounding whitespace still counts as a key.
    item.licenseKey = QStringLiteral(" K ");
    EXPECT_TRUE(item.hasLicenseKey());
}

TEST(LicenseItem, SearchableTextKeepsASeparatorForEveryEmptyField)
{
    LicenseItem item = record();
    item.appName = QStringLiteral("Pixel FORGE");
    item.tags = {QStringLiteral("Design")};
    item.licenseKey = QStringLiteral("SECRET");
    // Fields are lowercased and joined by single spaces even when empty: "pixel forge", four empty
    // fields, then "design" gives five spaces, and the key never appears.
    EXPECT_EQ(item.searchableText(), QStringLiteral("pixel forge     design"));
}

TEST(LicenseItem, SearchableTextHasEveryFieldInOrderButNoKeyOrDates)
{
    LicenseItem item = record();
    item.appName = QStringLiteral("A");
    item.company = QStringLiteral("B");
    item.email = QStringLiteral("C@x");
    item.website = QStringLiteral("W");
    item.notes = QStringLiteral("N\nM");
    item.tags = {QStringLiteral("t1"), QStringLiteral("T2")};
    item.licenseKey = QStringLiteral("KEY");
    item.purchaseDate = Timestamp(1);
    // The order is name, company, email, website, notes, tags; the newline inside notes stays, and
    // neither the key nor the purchase date is included.
    EXPECT_EQ(item.searchableText(), QStringLiteral("a b c@x w n\nm t1 t2"));
}

TEST(LicenseItem, SearchableTextHasTheValuesOfDetailsThatAreNotSecret)
{
    LicenseItem item = record();
    item.appName = QStringLiteral("A");
    item.details = {{QStringLiteral("Licensed To"), QStringLiteral("Ada LOVELACE"), false},
                    {QStringLiteral("Activation Code"), QStringLiteral("HIDDEN-CODE"), true},
                    {QStringLiteral("Seats"), QStringLiteral("5"), false}};
    // A secret detail's value is left out, while the values that are not secret follow the other
    // fields, lowercased and in list order.
    EXPECT_EQ(item.searchableText(), QStringLiteral("a     ada lovelace 5"));
}

TEST(LicenseItem, EqualityComparesEveryFieldAndTextsByCanonicalEquivalence)
{
    const LicenseItem base = record();
    LicenseItem composed = base;
    composed.appName = QStringLiteral("Caf\u00e9");
    LicenseItem decomposed = base;
    decomposed.appName = QStringLiteral("Cafe\u0301");
    // Precomposed and decomposed forms of the same accented name must compare equal, so equality
    // normalises text rather than comparing code units.
    EXPECT_EQ(composed, decomposed);

    const struct {
        const char *name;
        void (*change)(LicenseItem &);
    } differences[] = {
        {"updatedAt", [](LicenseItem &i) { i.updatedAt = Timestamp(i.updatedAt.secondsSinceReferenceDate() + 1e-6); }},
        {"id", [](LicenseItem &i) { i.id = QUuid::createUuid(); }},
        {"purchase date present", [](LicenseItem &i) { i.purchaseDate = Timestamp(0); }},
        {"tag count", [](LicenseItem &i) { i.tags.append(QString()); }},
        {"favourite", [](LicenseItem &i) { i.isFavorite = true; }},
        {"icon present", [](LicenseItem &i) { i.iconFilename = QString(); }},
        {"key", [](LicenseItem &i) { i.licenseKey = QStringLiteral("x"); }},
    };
    // Each entry changes a single field of a copy, down to a one-microsecond shift of updatedAt,
    // and the copy must then differ from the base.
    for (const auto &d : differences) {
        LicenseItem changed = base;
        d.change(changed);
        EXPECT_FALSE(changed == base) << d.name;
    }
}

TEST(LicenseItem, UuidTextIsCanonicalUpperCaseAndParsingIsStrict)
{
    const QUuid id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    // The text form is upper case with hyphens and no braces.
    EXPECT_EQ(canonicalUuidText(id), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(parseCanonicalUuid(u"6f9619ff-8B86-d011-b42d-00c04fc964ff"), id);
    EXPECT_EQ(parseCanonicalUuid(u"00000000-0000-0000-0000-000000000000"), QUuid());
    // Parsing accepts either letter case but rejects braces, missing hyphens, a non-hex character,
    // empty text and a wrong separator.
    for (const char16_t *bad : {u"{6f9619ff-8b86-d011-b42d-00c04fc964ff}", u"6f9619ff8b86d011b42d00c04fc964ff",
                                u"6f9619ff-8b86-d011-b42d-00c04fc964fg", u"", u"6f9619ff-8b86-d011-b42d_00c04fc964ff"})
        EXPECT_FALSE(parseCanonicalUuid(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

} // namespace
