/*
 * Tests LicenseDraft, the editable form of a license record: it is opened empty with empty() or
 * copied from a LicenseItem with from(), then turned back into an item with makeItem. A
 * ManualClock starts at timestamp 1000 and is moved with set(), so each test can tell a time taken
 * when the draft opened from one taken when it was saved. The tests pin how each date pairs a
 * has-flag with a value, how texts are trimmed, how tags are joined and then split again by
 * splitTags, the blank-name rule of canSave, and the icon states left by removeIcon and
 * chooseIcon.
 */
#include "vault/LicenseDraft.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

class LicenseDraftTest : public ::testing::Test {
protected:
    // Builds an item with two tags and a stored icon file name, so that tests can check tag
    // joining and whether the icon is passed through or dropped.
    LicenseItem record()
    {
        LicenseItem item(clock);
        item.appName = QStringLiteral("Pixel Forge");
        item.tags = {QStringLiteral("a"), QStringLiteral("b")};
        item.iconFilename = QStringLiteral("X.png");
        return item;
    }
    // Starts at 1000. Tests move it with set() so that the time a draft opens differs from the
    // time it is saved.
    fakes::ManualClock clock{Timestamp(1000)};
};

TEST_F(LicenseDraftTest, EmptyDraftHasANewIdentityAndTheCurrentTime)
{
    const LicenseDraft draft = LicenseDraft::empty(clock);
    EXPECT_FALSE(draft.id.isNull());
    // A second empty() call must give a different id, so every new draft gets its own identity
    // rather than a shared default.
    EXPECT_NE(LicenseDraft::empty(clock).id, draft.id);
    EXPECT_EQ(draft.purchaseDate, Timestamp(1000));
    EXPECT_EQ(draft.renewalDate, Timestamp(1000));
    EXPECT_EQ(draft.createdAt, Timestamp(1000));
    // Each date already holds the current time while its has-flag stays false. The value is only
    // what an editor shows until the flag is switched on.
    EXPECT_FALSE(draft.hasPurchaseDate || draft.hasRenewalDate || draft.isFavorite || draft.removedIcon);
    EXPECT_FALSE(draft.iconFilename || draft.selectedIconURL);
    EXPECT_FALSE(draft.canSave());
}

TEST_F(LicenseDraftTest, DraftFromARecordCopiesItAndJoinsTags)
{
    LicenseItem item = record();
    item.purchaseDate = Timestamp(10);
    // The clock moves only after the item exists. Only the absent renewal date then takes the
    // draft's opening time of 2000, while the purchase date keeps 10 and createdAt keeps the
    // item's own value.
    clock.set(Timestamp(2000));
    const LicenseDraft draft = LicenseDraft::from(item, clock);
    EXPECT_EQ(draft.id, item.id);
    EXPECT_EQ(draft.tagText, QStringLiteral("a, b"));
    EXPECT_TRUE(draft.hasPurchaseDate);
    EXPECT_EQ(draft.purchaseDate, Timestamp(10));
    EXPECT_FALSE(draft.hasRenewalDate);
    EXPECT_EQ(draft.renewalDate, Timestamp(2000)) << "a missing date opens at the current time";
    EXPECT_EQ(draft.createdAt, item.createdAt);
    EXPECT_EQ(draft.iconFilename, QStringLiteral("X.png"));

    // Round trip: "a, b" splits back into the original two tags, and a renewal date whose flag was
    // never switched on comes back absent instead of as 2000.
    const LicenseItem saved = draft.makeItem(clock);
    EXPECT_EQ(saved.tags, item.tags);
    EXPECT_EQ(saved.purchaseDate, Timestamp(10));
    EXPECT_FALSE(saved.renewalDate) << "an untouched switch keeps the date absent";
}

TEST_F(LicenseDraftTest, MakeItemTrimsTextsButKeepsInnerLineBreaks)
{
    LicenseDraft draft = LicenseDraft::empty(clock);
    draft.appName = QStringLiteral("  Pixel \n");
    draft.company = QStringLiteral("\tCo ");
    draft.email = QStringLiteral(" e ");
    draft.website = QStringLiteral(" w ");
    draft.licenseKey = QStringLiteral(" KEY\n");
    // Outer spaces, tabs and line breaks go, but inner ones stay, so "\n one\n two \n" becomes
    // "one\n two".
    draft.notes = QStringLiteral("\n one\n two \n");
    // makeItem stamps updatedAt from the clock at save time (5000), while createdAt keeps the
    // draft's opening time of 1000.
    clock.set(Timestamp(5000));
    const LicenseItem item = draft.makeItem(clock);
    EXPECT_EQ(item.appName, QStringLiteral("Pixel"));
    EXPECT_EQ(item.company, QStringLiteral("Co"));
    EXPECT_EQ(item.email, QStringLiteral("e"));
    EXPECT_EQ(item.website, QStringLiteral("w"));
    EXPECT_EQ(item.licenseKey, QStringLiteral("KEY"));
    EXPECT_EQ(item.notes, QStringLiteral("one\n two"));
    EXPECT_EQ(item.createdAt, Timestamp(1000));
    EXPECT_EQ(item.updatedAt, Timestamp(5000));
}

TEST_F(LicenseDraftTest, TagsSplitOnlyAtCommas)
{
    const struct {
        const char *name;
        QString text;
        QStringList tags;
    } cases[] = {
        {"empty", QString(), {}},
        {"messy", QStringLiteral(" a ,, ,b,a , C"), {"a", "b", "a", "C"}},
        {"other separators stay", QStringLiteral("x;y\nz"), {"x;y\nz"}},
        {"only commas", QStringLiteral(",,,"), {}},
    };
    // splitTags trims each piece, drops empty pieces, and keeps duplicates and case. Semicolons
    // and line breaks stay inside a tag, so " a ,, ,b,a , C" gives four tags and ",,," gives none.
    for (const auto &c : cases)
        EXPECT_EQ(splitTags(c.text), c.tags) << c.name;
}

TEST_F(LicenseDraftTest, OnlyABlankNameBlocksSaving)
{
    LicenseDraft draft = LicenseDraft::empty(clock);
    // canSave trims before it checks, so spaces and line breaks alone count as blank. makeItem
    // still builds an item from such a draft, and its displayName falls back to "Untitled app".
    draft.appName = QStringLiteral(" \n ");
    EXPECT_FALSE(draft.canSave());
    EXPECT_EQ(draft.makeItem(clock).displayName(), QStringLiteral("Untitled app"));
    draft.appName = QStringLiteral(" x");
    EXPECT_TRUE(draft.canSave());
}

TEST_F(LicenseDraftTest, IconChoicesKeepTheStatesTheStoreReads)
{
    LicenseDraft draft = LicenseDraft::from(record(), clock);
    // removeIcon sets removedIcon and clears the stored file name, so the saved item carries no
    // icon.
    draft.removeIcon();
    EXPECT_TRUE(draft.removedIcon);
    EXPECT_FALSE(draft.iconFilename);
    EXPECT_FALSE(draft.makeItem(clock).iconFilename);

    // Choosing a file after removing one clears removedIcon again and keeps the chosen URL, so the
    // new file is the one taken up when the draft is saved.
    draft.chooseIcon(QUrl::fromLocalFile(QStringLiteral("/tmp/new.png")));
    EXPECT_FALSE(draft.removedIcon) << "choosing after removing imports the new file";
    EXPECT_EQ(draft.selectedIconURL, QUrl::fromLocalFile(QStringLiteral("/tmp/new.png")));

    // A draft whose icon was never touched passes the stored file name through unchanged.
    LicenseDraft unchanged = LicenseDraft::from(record(), clock);
    EXPECT_EQ(unchanged.makeItem(clock).iconFilename, QStringLiteral("X.png"));
}

} // namespace
