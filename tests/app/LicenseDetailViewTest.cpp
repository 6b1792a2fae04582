/*
 * Drives the license detail pane of the vault window through a fixture of fakes. Each test opens a
 * vault over records built with record(), shows it, then clicks pane items found by object name
 * and checks their text, visibility and the view's properties. The fakes are stepped by hand.
 * Settings choose whether revealing asks for authentication. The scripted authenticator collects
 * prompts and is answered explicitly. The scheduler and clock move only when advanced, and the
 * pasteboard holds whatever a copy wrote. After every answer, time step or property change,
 * settle() runs before the pane is read again.
 */
#include "VaultViewFixture.h"

#include "vault/LicensePresentation.h"

#include <QAccessible>

using namespace vantorel;

namespace {

// Shared helpers that read pane state by object name, so each test states only the clicks and the
// expected text.
class LicenseDetailViewTest : public fakes::VaultViewFixture {
protected:
    QString keyText() { return textOf(inPane(QStringLiteral("keyText"))); }
    // The view's own reveal flag, checked alongside the shown text so a test catches the flag and
    // the label getting out of step.
    bool revealed() const { return view->property("revealKey").toBool(); }
    // The plain key the view currently holds; the tests expect it to be empty whenever the key is
    // hidden.
    QString revealedValue() const { return view->property("revealedKeyValue").toString(); }
    // An empty pasteboard reads as an empty string here, so this cannot tell "nothing copied" from
    // "empty copied"; the empty-value test checks has_value() directly for that reason.
    QString copied() const { return pasteboard.string().value_or(QString()); }
    // Counts only visible children named tagChip, so hidden or differently named children of the
    // row are not counted; a missing tag row counts as zero.
    int chips()
    {
        int count = 0;
        if (auto *tags = inPane(QStringLiteral("tagRow")))
            for (QQuickItem *child : tags->childItems())
                count += child->objectName() == QLatin1String("tagChip") && child->isVisible();
        return count;
    }
};

TEST_F(LicenseDetailViewTest, RevealThenHideWithoutAuthentication)
{
    settings.setAuthenticateToReveal(false);
    // Spaces on both sides of the key let the test see that revealing shows the stored text
    // untrimmed.
    openVault({record(QStringLiteral("App"), QStringLiteral("  KEY-1 "))});
    ASSERT_TRUE(showVault());
    EXPECT_EQ(keyText(), LicensePresentation::maskedKey);

    auto *reveal = inPane(QStringLiteral("revealButton"));
    click(reveal);
    EXPECT_EQ(keyText(), QStringLiteral("  KEY-1 ")) << "the key as stored, untrimmed";
    EXPECT_EQ(textOf(reveal), QStringLiteral("Hide"));
    EXPECT_TRUE(revealed());

    click(reveal);
    EXPECT_EQ(keyText(), LicensePresentation::maskedKey);
    EXPECT_EQ(textOf(reveal), QStringLiteral("Reveal"));
    EXPECT_FALSE(revealed());
    // Hiding also empties the revealed value, so the plain key is not left in the view after it is
    // masked again.
    EXPECT_EQ(revealedValue(), QString());
}

TEST_F(LicenseDetailViewTest, RefusedRevealChangesNothing)
{
    // Authentication to reveal is left at its default, which the assertion below requires to be
    // on.
    openVault({record(QStringLiteral("App"), QStringLiteral("KEY-1"))});
    ASSERT_TRUE(showVault());
    ASSERT_TRUE(settings.authenticateToReveal());
    // Prompts are counted relative to this snapshot, so any prompt the fixture raised earlier does
    // not upset the check.
    const std::size_t promptsBefore = authenticator.prompts.size();

    click(inPane(QStringLiteral("revealButton")));
    ASSERT_EQ(authenticator.prompts.size(), promptsBefore + 1) << "revealing asks the app lock";
    EXPECT_EQ(keyText(), LicensePresentation::maskedKey) << "nothing shows before the answer";
    // A refusal with the cancel text must leave the key masked, the flag off, the value empty and
    // the label at Reveal.
    authenticator.answer(false, fakes::ScriptedAuthenticator::canceledText);
    settle();
    EXPECT_EQ(keyText(), LicensePresentation::maskedKey);
    EXPECT_FALSE(revealed());
    EXPECT_EQ(revealedValue(), QString());
    EXPECT_EQ(textOf(inPane(QStringLiteral("revealButton"))), QStringLiteral("Reveal"));

    // A second attempt that is accepted shows the key, which proves the refusal left the button
    // working.
    click(inPane(QStringLiteral("revealButton")));
    authenticator.answer(true);
    settle();
    EXPECT_EQ(keyText(), QStringLiteral("KEY-1"));
}

TEST_F(LicenseDetailViewTest, ChangingTheSelectionDropsTheRevealedKeyAndThePaneState)
{
    settings.setAuthenticateToReveal(false);
    openVault({record(QStringLiteral("First"), QStringLiteral("KEY-1")), record(QStringLiteral("Second"), QStringLiteral("KEY-2"))});
    ASSERT_TRUE(showVault());
    click(row(QStringLiteral("First")));
    click(inPane(QStringLiteral("revealButton")));
    ASSERT_EQ(keyText(), QStringLiteral("KEY-1"));

    // Clicking the selected row again is no change of selection.
    click(row(QStringLiteral("First")));
    // The key stays revealed because selecting the row that is already selected is not treated as
    // a change.
    EXPECT_EQ(keyText(), QStringLiteral("KEY-1"));

    // Copy is clicked so the label reads Copied, giving the later selection change a pane state to
    // reset.
    click(inPane(QStringLiteral("copyButton")));
    ASSERT_EQ(textOf(inPane(QStringLiteral("copyButton"))), QStringLiteral("Copied"));

    // Moving to another record must restore the copy label, clear the reveal flag and value, and
    // mask the new key.
    click(row(QStringLiteral("Second")));
    EXPECT_EQ(textOf(inPane(QStringLiteral("copyButton"))), QStringLiteral("Copy")) << "a fresh pane";
    EXPECT_FALSE(revealed());
    EXPECT_EQ(revealedValue(), QString());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Second"));
    EXPECT_EQ(keyText(), LicensePresentation::maskedKey);
}

TEST_F(LicenseDetailViewTest, CopyTakesTheStoredOrRevealedKeyAndShowsCopiedForAWhile)
{
    settings.setAuthenticateToReveal(false);
    openVault({record(QStringLiteral("App"), QStringLiteral(" KEY-1"))});
    ASSERT_TRUE(showVault());
    auto *copy = inPane(QStringLiteral("copyButton"));

    click(copy);
    // While the key is masked, copy still writes the stored key, leading space included.
    EXPECT_EQ(copied(), QStringLiteral(" KEY-1")) << "masked: the key as stored";
    EXPECT_EQ(textOf(copy), QStringLiteral("Copied"));
    // The label still reads Copied after 1.4 s but has reverted after 1.5 s in total, so its wait
    // ends between those two points.
    scheduler.advance(1.4);
    settle();
    EXPECT_EQ(textOf(copy), QStringLiteral("Copied"));
    scheduler.advance(0.1);
    settle();
    EXPECT_EQ(textOf(copy), QStringLiteral("Copy"));

    // Revealed: the revealed text, which is what the window holds.
    click(inPane(QStringLiteral("revealButton")));
    // Setting the revealed value directly on the view shows that copy reads what the view holds,
    // not the record's key.
    view->setProperty("revealedKeyValue", QStringLiteral("SHOWN"));
    settle();
    click(copy);
    EXPECT_EQ(copied(), QStringLiteral("SHOWN"));
    EXPECT_EQ(textOf(copy), QStringLiteral("Copied"));

    // A second copy does not stretch the first one's wait.
    scheduler.advance(1.0);
    click(copy);
    scheduler.advance(0.5);
    settle();
    EXPECT_EQ(textOf(copy), QStringLiteral("Copy"));
}

TEST_F(LicenseDetailViewTest, DetailsShowInOrderTheSecretOneMaskedRevealedAndCopiedAsTheKeyIs)
{
    LicenseItem item = record(QStringLiteral("App"), QStringLiteral("KEY-1"));
    // The third field marks a detail as secret: the first row is plain, the second is secret.
    item.details = {{QStringLiteral("Licensed To"), QStringLiteral("Ada Quill"), false},
                    {QStringLiteral("Activation Code"), QStringLiteral("AC-1"), true}};
    openVault({item});
    ASSERT_TRUE(showVault());
    auto *section = inPane(QStringLiteral("detailsSection"));
    ASSERT_TRUE(section && section->isVisible());
    // Detail rows are named by position (detailRow0, detailRow1, …), so the lookups follow the
    // order of item.details.
    auto detailItem = [this](const char *name) { return findItem(pane(), QLatin1String(name)); };
    auto *plain = detailItem("detailRow0");
    ASSERT_TRUE(plain);
    EXPECT_EQ(textOf(findItem(plain, QStringLiteral("copyValue"))), QStringLiteral("Ada Quill"));
    auto *secretRow = detailItem("detailRow1");
    ASSERT_TRUE(secretRow);
    auto *secret = findItem(secretRow, QStringLiteral("secretValue"));
    EXPECT_EQ(textOf(secret), LicensePresentation::maskedKey);

    // Revealing asks the owner first, as for the key.
    const std::size_t promptsBefore = authenticator.prompts.size();
    // Revealing a secret detail raises exactly one authentication prompt, just as revealing the
    // key does.
    click(findItem(secretRow, QStringLiteral("revealDetailButton")));
    ASSERT_EQ(authenticator.prompts.size(), promptsBefore + 1);
    EXPECT_EQ(textOf(secret), LicensePresentation::maskedKey) << "nothing shows before the answer";
    authenticator.answer(true);
    settle();
    EXPECT_EQ(textOf(secret), QStringLiteral("AC-1"));
    // A second click on the detail's reveal button masks it again.
    click(findItem(secretRow, QStringLiteral("revealDetailButton")));
    EXPECT_EQ(textOf(secret), LicensePresentation::maskedKey);

    // Copied through the clipboard that clears itself.
    click(findItem(secretRow, QStringLiteral("copyDetailButton")));
    EXPECT_EQ(copied(), QStringLiteral("AC-1"));
    EXPECT_EQ(textOf(findItem(secretRow, QStringLiteral("copyDetailButton"))), QStringLiteral("Copied"));
    // Time is advanced one second past the configured clear delay, so the clipboard has certainly
    // emptied itself.
    scheduler.advance(settings.clipboardClearSeconds() + 1);
    settle();
    EXPECT_EQ(copied(), QString());
}

TEST_F(LicenseDetailViewTest, ARecordWithoutDetailsShowsNoDetailsSection)
{
    openVault({record(QStringLiteral("App"), QStringLiteral("KEY-1"))});
    ASSERT_TRUE(showVault());
    auto *section = inPane(QStringLiteral("detailsSection"));
    // The section exists even with no details; it is only hidden.
    ASSERT_TRUE(section);
    EXPECT_FALSE(section->isVisible());
}

TEST_F(LicenseDetailViewTest, BlankKeyShowsNoKeySavedWithBothKeyButtonsDisabled)
{
    // A key made only of spaces counts as blank, unlike the test above where spaces surround a
    // real key.
    openVault({record(QStringLiteral("App"), QStringLiteral("   "))});
    ASSERT_TRUE(showVault());
    EXPECT_EQ(keyText(), QStringLiteral("No key saved"));
    EXPECT_FALSE(inPane(QStringLiteral("revealButton"))->isEnabled());
    EXPECT_FALSE(inPane(QStringLiteral("copyButton"))->isEnabled());
}

TEST_F(LicenseDetailViewTest, DeleteAsksFirstAndDeletesOnlyOnDelete)
{
    const LicenseItem doomed = record(QStringLiteral("Doomed"));
    openVault({record(QStringLiteral("Keep")), doomed});
    // The second record is selected explicitly, so the pane shows the record that will be deleted.
    store->setSelectedUuid(doomed.id);
    ASSERT_TRUE(showVault());
    ASSERT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Doomed"));

    click(inPane(QStringLiteral("deleteButton")));
    // The alert is found as a plain QObject child of the pane rather than as a visual item in it.
    QObject *alert = pane()->findChild<QObject *>(QStringLiteral("deleteAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(pane()->property("isConfirmingDelete").toBool());
    auto *title = alert->findChild<QQuickItem *>(QStringLiteral("alertTitle"));
    EXPECT_EQ(textOf(title), QStringLiteral("Delete Doomed?"));
    EXPECT_EQ(textOf(alert->findChild<QQuickItem *>(QStringLiteral("alertMessage"))),
              QStringLiteral("This license entry will be permanently removed."));

    auto *cancel = alert->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
    EXPECT_EQ(textOf(cancel), QStringLiteral("Cancel"));
    // Cancel must leave both records in place and clear the pane's confirming flag.
    click(cancel);
    EXPECT_EQ(store->itemCount(), 2);
    EXPECT_FALSE(pane()->property("isConfirmingDelete").toBool());

    click(inPane(QStringLiteral("deleteButton")));
    alert = pane()->findChild<QObject *>(QStringLiteral("deleteAlert"));
    auto *confirm = alert->findChild<QQuickItem *>(QStringLiteral("actionButton"));
    EXPECT_EQ(textOf(confirm), QStringLiteral("Delete"));
    // Only the alert's Delete action removes the record. The pane then moves to the remaining
    // record instead of disappearing.
    click(confirm);
    ASSERT_EQ(store->itemCount(), 1);
    EXPECT_EQ(store->items().front().appName, QStringLiteral("Keep"));
    ASSERT_TRUE(pane());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Keep"));
}

TEST_F(LicenseDetailViewTest, PinAndEditReachTheStore)
{
    openVault({record(QStringLiteral("App"))});
    ASSERT_TRUE(showVault());
    auto *pin = inPane(QStringLiteral("pinButton"));
    EXPECT_EQ(textOf(pin), QStringLiteral("Pin"));
    // Pinning writes isFavorite on the stored record, and the button label follows it.
    click(pin);
    EXPECT_TRUE(store->items().front().isFavorite);
    EXPECT_EQ(textOf(inPane(QStringLiteral("pinButton"))), QStringLiteral("Pinned"));

    // Edit opens the store's editor with a draft filled from the shown record.
    click(inPane(QStringLiteral("editButton")));
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_EQ(store->draft().appName, QStringLiteral("App"));
}

TEST_F(LicenseDetailViewTest, EmptyValuesReadNotSavedAndCannotBeCopied)
{
    LicenseItem bare = record(QStringLiteral("Bare"));
    // Notes made only of spaces are not treated as empty, unlike the empty notes in the next test.
    bare.notes = QStringLiteral("  ");
    openVault({bare});
    ASSERT_TRUE(showVault());
    EXPECT_EQ(textOf(inPane(QStringLiteral("companyText"))), QStringLiteral("No company saved"));
    EXPECT_EQ(chips(), 0);
    EXPECT_TRUE(inPane(QStringLiteral("notesSection"))->isVisible()) << "notes of spaces still show";

    // Every empty info row hides its copy value, shows "Not saved" in a plain value, and copies
    // nothing when clicked.
    for (const char *name : {"emailRow", "websiteRow", "purchasedRow", "renewalRow"}) {
        SCOPED_TRACE(name);
        auto *infoRow = inPane(QString::fromLatin1(name));
        ASSERT_TRUE(infoRow);
        EXPECT_FALSE(infoRow->findChild<QQuickItem *>(QStringLiteral("copyValue"))->isVisible());
        auto *plain = infoRow->findChild<QQuickItem *>(QStringLiteral("plainValue"));
        EXPECT_TRUE(plain->isVisible());
        EXPECT_EQ(textOf(plain), QStringLiteral("Not saved"));
        click(infoRow);
        // has_value() is used here because copied() would turn "nothing copied" into an empty
        // string.
        EXPECT_FALSE(pasteboard.string().has_value());
    }
    // The updated row always has a timestamp, so it never reads "Not saved".
    EXPECT_NE(textOf(inPane(QStringLiteral("updatedRow"))->findChild<QQuickItem *>(QStringLiteral("plainValue"))),
              QStringLiteral("Not saved"));
}

TEST_F(LicenseDetailViewTest, FilledRowsCopyOnClick)
{
    LicenseItem full = record(QStringLiteral("Full"));
    full.email = QStringLiteral("me@example.com");
    full.website = QStringLiteral("https://example.com");
    full.tags = {QStringLiteral("a"), QStringLiteral("b")};
    openVault({full});
    ASSERT_TRUE(showVault());
    // Empty notes hide the notes section, whereas notes of spaces show it.
    EXPECT_FALSE(inPane(QStringLiteral("notesSection"))->isVisible());
    EXPECT_EQ(chips(), 2);

    auto *email = inPane(QStringLiteral("emailRow"));
    auto *value = email->findChild<QQuickItem *>(QStringLiteral("copyValue"));
    ASSERT_TRUE(value->isVisible());
    EXPECT_EQ(textOf(value), QStringLiteral("me@example.com"));
    click(value);
    EXPECT_EQ(copied(), QStringLiteral("me@example.com"));

    // A click beside the value copies as well.
    auto *website = inPane(QStringLiteral("websiteRow"));
    // A point 20 px in from the row's left edge, halfway down, mapped to scene coordinates for the
    // window click, so it lands beside the value rather than on it.
    const QPointF label = website->mapToScene(QPointF(20, website->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, label.toPoint());
    settle();
    EXPECT_EQ(copied(), QStringLiteral("https://example.com"));
}

TEST_F(LicenseDetailViewTest, RenewalRowSaysHowFarOffTintedWhenSoonOrPast)
{
    LicenseItem renewing = record(QStringLiteral("Renewing"));
    // The renewal is set five days (5 × 86400 s) after the fake clock's current time.
    renewing.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + 5 * 86400.0);
    openVault({renewing});
    ASSERT_TRUE(showVault());
    auto *row = inPane(QStringLiteral("renewalRow"));
    const auto hint = [&] { return textOf(row->findChild<QQuickItem *>(QStringLiteral("hintText"))); };
    const auto tint = [&] {
        return row->findChild<QQuickItem *>(QStringLiteral("hintText"))->property("color").value<QColor>();
    };
    // Steps the fake clock by whole days and tells the store the day changed. The row is then
    // found again, so later reads use the item now in the pane.
    const auto nextDays = [&](int days) {
        clock.advance(days * 86400.0);
        store->dayChanged();
        settle();
        row = inPane(QStringLiteral("renewalRow"));
    };

    EXPECT_EQ(hint(), QStringLiteral("in 5 days"));
    // Accessibility is switched on only around the query. The row's accessible name must end with
    // the same hint text that is shown.
    QAccessible::setActive(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
    ASSERT_TRUE(accessible);
    EXPECT_TRUE(accessible->text(QAccessible::Name).endsWith(QStringLiteral(", in 5 days")))
        << accessible->text(QAccessible::Name).toStdString();
    QAccessible::setActive(false);
    // The colour under the default reminder window counts as "soon". Once the window is 3 days, 5
    // days out falls outside it and must be tinted differently.
    const QColor soon = tint();
    settings.setReminderDays(3);
    settle();
    const QColor plain = tint();
    EXPECT_NE(plain, soon) << "five days off is outside a three-day window";

    // After 5 days the renewal is today, which is inside the 3-day window, so it takes the soon
    // tint again.
    nextDays(5);
    EXPECT_EQ(hint(), QStringLiteral("today"));
    EXPECT_EQ(tint(), soon);
    // Three days past the renewal gives a third colour, different from both the soon tint and the
    // plain tint.
    nextDays(3);
    EXPECT_EQ(hint(), QStringLiteral("3 days ago"));
    EXPECT_NE(tint(), soon);
    EXPECT_NE(tint(), plain);
}

TEST_F(LicenseDetailViewTest, ALongNameTakesTheWholeWidthWithTheCompanyRightUnderIt)
{
    LicenseItem wordy = record(QStringLiteral("Sublime Text Editor Professional Lifetime Unlimited Seats Edition"));
    wordy.company = QStringLiteral("Sublime HQ");
    openVault({wordy});
    ASSERT_TRUE(showVault());
    // The layout is checked at three window widths. The view is resized along with the window so
    // the pane actually relays out.
    for (const int width : {1100, 900, 700}) {
        window.resize(width, 760);
        view->setSize(window.size());
        settle();
        auto *name = inPane(QStringLiteral("nameText"));
        auto *company = inPane(QStringLiteral("companyText"));
        const qreal nameBottom = name->mapToScene(QPointF(0, name->height())).y();
        const qreal gap = company->mapToScene(QPointF(0, 0)).y() - nameBottom;
        // The name's height stays within 1 px of its text's content height, so the name is neither
        // clipped nor padded out.
        EXPECT_LE(name->height(), name->property("contentHeight").toReal() + 1) << "window " << width;
        EXPECT_LE(gap, 12) << "window " << width;
        // A name that does not fit beside the actions takes the whole width, the actions below.
        EXPECT_GE(inPane(QStringLiteral("headerActions"))->mapToScene(QPointF(0, 0)).y(), nameBottom)
            << "window " << width;
    }
}

} // namespace
