/*
 * Drives the vault's QML views through VaultViewFixture. Each test opens a vault of records, shows
 * it with showVault, then acts by clicking, typing keys or setting store state, and calls settle
 * before reading items back by objectName. Checks run both ways: from the store to the view
 * (search text, selection, error message, editor flag) and from the view to the store. They cover
 * the sidebar rows, the detail pane and its actions, the alerts, the editor sheet, keyboard focus,
 * layout at small sizes, the revealed key's selection, and license icons.
 */
#include "VaultViewFixture.h"

#include <QDir>
#include <QImage>

using namespace vantorel;

namespace {

class ContentViewTest : public fakes::VaultViewFixture {};

// Reads an item's color property, or gives a default QColor when the item was not found, so a
// missing child fails its colour check instead of crashing.
QColor colorOf(QQuickItem *item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

TEST_F(ContentViewTest, SearchMatchingNothingStillCountsEveryRecord)
{
    const LicenseItem first = record(QStringLiteral("Alpha"));
    openVault({first, record(QStringLiteral("Beta")), record(QStringLiteral("Gamma"))});
    // Starts with nothing selected.
    store->setSelectedUuid(std::nullopt);
    ASSERT_TRUE(showVault());
    auto *list = find(QStringLiteral("licenseList"));
    ASSERT_TRUE(list);

    auto *search = find(QStringLiteral("searchField"));
    ASSERT_TRUE(search);
    search->forceActiveFocus();
    // Each z goes to the focused search field as a key click.
    for (char key : {'z', 'z', 'z'})
        QTest::keyClick(&window, key);
    settle();
    EXPECT_EQ(store->searchText(), QStringLiteral("zzz")) << "every keystroke reaches the store";
    EXPECT_EQ(list->property("count").toInt(), 0);
    // The saved count counts the vault, not the list, so it stays at 3 when nothing matches.
    EXPECT_EQ(textOf(find(QStringLiteral("savedCount"))), QStringLiteral("3 saved"));

    // Nothing listed and nothing selected: the empty state.
    EXPECT_TRUE(find(QStringLiteral("emptyState"))->isVisible());
    EXPECT_FALSE(pane());

    // A selection outlives a search that hides it.
    store->setSelectedUuid(first.id);
    // settle lets the bindings catch up before the empty state and the pane are read.
    settle();
    EXPECT_FALSE(find(QStringLiteral("emptyState"))->isVisible());
    ASSERT_TRUE(pane());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Alpha"));

    // The store's search text reaches the field too.
    store->setSearchText(QString());
    settle();
    EXPECT_EQ(textOf(search), QString());
    // Clearing the search from the store also lists all 3 records again.
    EXPECT_EQ(list->property("count").toInt(), 3);
}

TEST_F(ContentViewTest, EmptyVaultShowsZeroAndTheEmptyState)
{
    openVault({});
    ASSERT_TRUE(showVault());
    // An empty vault still shows a count, and the empty state's own add button opens the editor
    // through the store.
    EXPECT_EQ(textOf(find(QStringLiteral("savedCount"))), QStringLiteral("0 saved"));
    EXPECT_TRUE(find(QStringLiteral("emptyState"))->isVisible());
    click(find(QStringLiteral("emptyAddButton")));
    EXPECT_TRUE(store->isShowingEditor());
}

TEST_F(ContentViewTest, ClickingARowSelectsAndShowsIt)
{
    // Older also gets the key K1; the list shows the newer record first.
    openVault({record(QStringLiteral("Older"), QStringLiteral("K1")), record(QStringLiteral("Newer"))});
    store->setSelectedUuid(std::nullopt);
    ASSERT_TRUE(showVault());

    // No selection: the first listed record is shown, and no row is highlighted.
    ASSERT_TRUE(pane());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Newer"));
    auto *older = row(QStringLiteral("Older"));
    auto *newer = row(QStringLiteral("Newer"));
    ASSERT_TRUE(older && newer);
    // The highlight is read as the alpha of selectionBackground's colour, where 0 means no
    // highlight.
    EXPECT_EQ(colorOf(older->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
    EXPECT_EQ(colorOf(newer->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);

    click(older);
    // items() keeps Older first while the list shows Newer first, so items().front() is the row
    // just clicked.
    EXPECT_EQ(store->selectedId(), store->items().front().idText());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Older"));
    EXPECT_GT(colorOf(older->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
    EXPECT_EQ(colorOf(newer->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
}

TEST_F(ContentViewTest, SidebarRowLines)
{
    // Tagged has every secondary field set: an email, two tags, the favourite flag, and a renewal
    // two days from now on the fixture clock.
    LicenseItem tagged = record(QStringLiteral("Tagged"));
    tagged.email = QStringLiteral("me@example.com");
    tagged.tags = {QStringLiteral("work"), QStringLiteral("design")};
    tagged.isFavorite = true;
    // A day is 86400 seconds, counted from the fixture clock's now.
    tagged.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + 2 * 86400.0);
    // Plain has a name of spaces only, a company, and a renewal 40 days away.
    LicenseItem plain = record(QStringLiteral("   "));
    plain.company = QStringLiteral("Acme");
    plain.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + 40 * 86400.0);
    openVault({tagged, plain});
    ASSERT_TRUE(showVault());

    auto *taggedRow = row(QStringLiteral("Tagged"));
    ASSERT_TRUE(taggedRow);
    // The tagged row's subtitle is its email; the plain row, which has only a company, shows the
    // company instead.
    EXPECT_EQ(textOf(taggedRow->findChild<QQuickItem *>(QStringLiteral("subtitleText"))), QStringLiteral("me@example.com"));
    auto *tagLine = taggedRow->findChild<QQuickItem *>(QStringLiteral("tagLineText"));
    EXPECT_TRUE(tagLine->isVisible());
    // Tags are joined by two spaces.
    EXPECT_EQ(textOf(tagLine), QStringLiteral("work  design"));
    EXPECT_TRUE(taggedRow->findChild<QQuickItem *>(QStringLiteral("favoriteStar"))->isVisible());
    EXPECT_TRUE(taggedRow->findChild<QQuickItem *>(QStringLiteral("renewsSoonMark"))->isVisible())
        << "renews within the week";

    // Rows are found by the name they show.
    auto *plainRow = row(QStringLiteral("Untitled app"));
    ASSERT_TRUE(plainRow) << "a blank name shows as Untitled app";
    EXPECT_EQ(textOf(plainRow->findChild<QQuickItem *>(QStringLiteral("subtitleText"))), QStringLiteral("Acme"));
    // With no tags the tag line is hidden, and 40 days is too far off for the renews-soon mark.
    EXPECT_FALSE(plainRow->findChild<QQuickItem *>(QStringLiteral("tagLineText"))->isVisible());
    EXPECT_FALSE(plainRow->findChild<QQuickItem *>(QStringLiteral("favoriteStar"))->isVisible());
    EXPECT_FALSE(plainRow->findChild<QQuickItem *>(QStringLiteral("renewsSoonMark"))->isVisible());
}

TEST_F(ContentViewTest, ErrorAlertClearsTheMessageWhenDismissed)
{
    openVault({record(QStringLiteral("A"))});
    ASSERT_TRUE(showVault());
    QObject *alert = popup(QStringLiteral("errorAlert"));
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->property("visible").toBool());

    // Setting the store's error message is what shows the alert, and the message is shown word for
    // word.
    store->setErrorMessage(QStringLiteral("The keyring returned status -25293."));
    settle();
    ASSERT_TRUE(alert->property("visible").toBool());
    EXPECT_EQ(textOf(inPopup(QStringLiteral("errorAlert"), QStringLiteral("alertTitle"))), QStringLiteral("Vantorel"));
    EXPECT_EQ(textOf(inPopup(QStringLiteral("errorAlert"), QStringLiteral("alertMessage"))),
              QStringLiteral("The keyring returned status -25293."));
    // The alert's only visible button is its cancelButton, labelled OK; its actionButton is
    // hidden.
    auto *ok = inPopup(QStringLiteral("errorAlert"), QStringLiteral("cancelButton"));
    EXPECT_EQ(textOf(ok), QStringLiteral("OK"));
    EXPECT_FALSE(inPopup(QStringLiteral("errorAlert"), QStringLiteral("actionButton"))->isVisible());

    // Dismissing writes back to the store: the message is cleared and nothing else changes.
    click(ok);
    EXPECT_FALSE(store->hasErrorMessage());
    EXPECT_FALSE(alert->property("visible").toBool());
    EXPECT_EQ(store->itemCount(), 1) << "dismissing changes nothing else";

    // A later failure shows again.
    store->setErrorMessage(QStringLiteral("Again."));
    settle();
    EXPECT_TRUE(alert->property("visible").toBool());
}

TEST_F(ContentViewTest, EditorSheetFollowsTheStoreAndClosingItClearsTheFlag)
{
    openVault({record(QStringLiteral("A"))});
    ASSERT_TRUE(showVault());
    QObject *sheet = popup(QStringLiteral("editorSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->property("visible").toBool());

    // addButton sets the store's editor flag. That shows the sheet at 620 by 650 and loads the
    // editor into editorLoader.
    click(find(QStringLiteral("addButton")));
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(sheet->property("width").toReal(), 620);
    EXPECT_EQ(sheet->property("height").toReal(), 650);
    auto *editor = sheet->findChild<QQuickItem *>(QStringLiteral("editorLoader"));
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->property("item").value<QObject *>()) << "the editor is loaded with the store";

    // Escape closes the popup; the sheet's closing clears the store's flag, and the loader drops
    // its item.
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
    EXPECT_FALSE(store->isShowingEditor()) << "closing the sheet by any means clears the flag";
    EXPECT_FALSE(editor->property("item").value<QObject *>());

    // beginEdit with an id text reopens the sheet from the store's side, and clearing the flag
    // closes it again.
    store->beginEdit(store->items().front().idText());
    settle();
    EXPECT_TRUE(sheet->property("visible").toBool());
    store->setShowingEditor(false);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
}

// Keyboard alone: Tab goes search, list, the record's actions; the list keys move the
// selection; a focused control shows a ring.
TEST_F(ContentViewTest, KeyboardReachesAndMovesTheSelection)
{
    // Four records with the same key, listed newest first.
    std::vector<LicenseItem> items;
    for (const char *name : {"Alpha", "Beta", "Gamma", "Delta"})
        items.push_back(record(QString::fromLatin1(name), QStringLiteral("KEY")));
    openVault(items);
    store->setSelectedUuid(std::nullopt);
    ASSERT_TRUE(showVault());
    // Activating the window lets it take keys; the search field holds focus first.
    window.requestActivate();
    auto *search = find(QStringLiteral("searchField"));
    auto *list = find(QStringLiteral("licenseList"));
    ASSERT_TRUE(search && list);
    EXPECT_TRUE(search->hasActiveFocus()) << "typing goes to the search first";

    QTest::keyClick(&window, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(list->hasActiveFocus()) << "Tab reaches the record list";
    // Newest first: Delta, Gamma, Beta, Alpha.
    const auto selectedName = [&] { return textOf(inPane(QStringLiteral("nameText"))); };
    // Down with nothing selected selects the top row.
    QTest::keyClick(&window, Qt::Key_Down);
    settle();
    EXPECT_EQ(selectedName(), QStringLiteral("Delta"));
    EXPECT_FALSE(store->selectedId().isEmpty());
    QTest::keyClick(&window, Qt::Key_Down);
    settle();
    EXPECT_EQ(selectedName(), QStringLiteral("Gamma"));
    // The selected row's rowFocusRing shows while the list has focus.
    auto *ring = row(QStringLiteral("Gamma"))->findChild<QQuickItem *>(QStringLiteral("rowFocusRing"));
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible()) << "the focused list shows where the keys are";
    // End goes to the last row and Home to the first. With only four rows, PageDown from the top
    // also lands on the last.
    QTest::keyClick(&window, Qt::Key_End);
    settle();
    EXPECT_EQ(selectedName(), QStringLiteral("Alpha"));
    QTest::keyClick(&window, Qt::Key_Home);
    settle();
    EXPECT_EQ(selectedName(), QStringLiteral("Delta"));
    QTest::keyClick(&window, Qt::Key_PageDown);
    settle();
    EXPECT_EQ(selectedName(), QStringLiteral("Alpha"));

    // Then the record's actions, in order, each with a visible focus ring.
    QTest::keyClick(&window, Qt::Key_Tab);
    settle();
    auto *pin = inPane(QStringLiteral("pinButton"));
    ASSERT_TRUE(pin);
    EXPECT_TRUE(pin->hasActiveFocus());
    bool ringShown = false;
    // A ring is found as a visible child whose class name starts with FocusRing, the prefix QML
    // gives to instances of a FocusRing type.
    for (QQuickItem *child : pin->findChildren<QQuickItem *>())
        ringShown = ringShown || (QByteArray(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible());
    EXPECT_TRUE(ringShown) << "a focused control draws its ring";
    QTest::keyClick(&window, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(inPane(QStringLiteral("editButton"))->hasActiveFocus());
    // Return on the focused edit button opens the editor.
    QTest::keyClick(&window, Qt::Key_Return);
    settle();
    EXPECT_TRUE(store->isShowingEditor()) << "Return activates the focused button";
}

TEST_F(ContentViewTest, DeleteAlertTakesReturnAsCancelAndEscapeCloses)
{
    openVault({record(QStringLiteral("Keep Me"))});
    ASSERT_TRUE(showVault());
    window.requestActivate();
    // deleteAlert is found inside the pane.
    click(inPane(QStringLiteral("deleteButton")));
    QObject *alert = pane()->findChild<QObject *>(QStringLiteral("deleteAlert"));
    ASSERT_TRUE(alert && alert->property("visible").toBool());
    // Return never destroys: the default button of a destructive alert is Cancel.
    QTest::keyClick(&window, Qt::Key_Return);
    settle();
    EXPECT_FALSE(alert->property("visible").toBool());
    EXPECT_EQ(store->itemCount(), 1);

    click(inPane(QStringLiteral("deleteButton")));
    ASSERT_TRUE(alert->property("visible").toBool());
    // Escape closes the alert too, and the record is still kept.
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(alert->property("visible").toBool());
    EXPECT_EQ(store->itemCount(), 1);

    // The error alert's only button, OK, takes Return.
    store->setErrorMessage(QStringLiteral("Failed."));
    settle();
    // Return on the error alert acts as OK and clears the store's message.
    QTest::keyClick(&window, Qt::Key_Return);
    settle();
    EXPECT_FALSE(store->hasErrorMessage());
}

// Every action stays inside the window, however long the record's texts and however many
// tags, at the smallest window and at the size a scale of 2 leaves on a 1600 x 1000 screen.
TEST_F(ContentViewTest, ActionsStayInsideTheWindowWithLongContent)
{
    // Every text is far longer than the pane is wide; the 13 tags include one of 200 characters.
    LicenseItem item = record(QStringLiteral("An Application With A Remarkably Long Name That Goes On And On"));
    item.company = QString(120, QLatin1Char('C'));
    item.email = QStringLiteral("someone.with.a.very.long.address.indeed@an-extremely-long-domain-name.example.com");
    item.website = QStringLiteral("https://") + QString(150, QLatin1Char('w')) + QStringLiteral(".example.com");
    item.notes = QString(4000, QLatin1Char('n'));
    item.licenseKey = QString(300, QLatin1Char('K'));
    for (int i = 0; i < 12; ++i)
        item.tags.append(QStringLiteral("tag-number-%1").arg(i));
    item.tags.append(QString(200, QLatin1Char('t')));
    openVault({item});

    for (const QSize size : {QSize(980, 640), QSize(800, 500)}) {
        window.resize(size);
        ASSERT_TRUE(showVault());
        // The window and the view both take the size before settling.
        view->setSize(size);
        settle();
        const QRectF inside(0, 0, size.width(), size.height());
        // Each action's box, mapped to scene coordinates, must lie wholly inside the window's
        // rectangle.
        for (const char *name : {"pinButton", "editButton", "deleteButton", "revealButton", "copyButton"}) {
            QQuickItem *button = inPane(QString::fromLatin1(name));
            ASSERT_TRUE(button) << name;
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_TRUE(inside.contains(box)) << name << " at " << size.width() << "x" << size.height() << ": "
                                              << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        }
        // The tags wrap onto further lines rather than widen the pane.
        QList<QQuickItem *> chips;
        // Only children named tagChip count, and all 13 tags must be among them. A last chip lower
        // than the first shows that the tags wrapped.
        for (QQuickItem *child : inPane(QStringLiteral("tagRow"))->childItems())
            if (child->objectName() == QLatin1String("tagChip"))
                chips.append(child);
        ASSERT_EQ(chips.size(), 13);
        EXPECT_GT(chips.last()->y(), chips.first()->y());
        // No chip, not even the 200-character one, may reach past the window's right edge.
        for (QQuickItem *chip : chips)
            EXPECT_LE(chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height())).right(), size.width());
        // The view is deleted and reset, so the next size works with a new view from showVault.
        delete view;
        view = nullptr;
    }
}

TEST_F(ContentViewTest, HidingOrLeavingARevealedKeyDropsTheSelectionWeOwn)
{
    const LicenseItem first = record(QStringLiteral("First"), QStringLiteral("FIRST-KEY"));
    const LicenseItem second = record(QStringLiteral("Second"), QStringLiteral("SECOND-KEY"));
    openVault({first, second});
    // With authenticateToReveal off, Reveal shows the key without a prompt.
    settings.setAuthenticateToReveal(false);
    store->setSelectedUuid(first.id);
    ASSERT_TRUE(showVault());

    // Reveals the key, then selects its text in the fake pasteboard as this application, as a user
    // selecting it would.
    const auto revealAndSelect = [&] {
        click(inPane(QStringLiteral("revealButton")));
        ASSERT_TRUE(view->property("revealKey").toBool());
        pasteboard.selectHere(view->property("revealedKeyValue").toString());
    };
    revealAndSelect();
    // A second click hides the key, and that must drop the selection this application owns.
    click(inPane(QStringLiteral("revealButton")));
    EXPECT_EQ(pasteboard.selection(), std::nullopt) << "Hide";

    revealAndSelect();
    // Showing another record drops it as well.
    store->setSelectedUuid(second.id);
    settle();
    EXPECT_EQ(pasteboard.selection(), std::nullopt) << "another record shown";

    // Another application's selection is left alone.
    pasteboard.selectElsewhere(QStringLiteral("theirs"));
    // Reveal, then hide again: the other application's selection survives.
    click(inPane(QStringLiteral("revealButton")));
    click(inPane(QStringLiteral("revealButton")));
    EXPECT_EQ(pasteboard.selection(), QStringLiteral("theirs"));
}

TEST_F(ContentViewTest, ChangedDraftIsKeptByNewLicenseAndConfirmedBeforeDiscarding)
{
    openVault({record(QStringLiteral("A"))});
    ASSERT_TRUE(showVault());
    window.requestActivate();
    // newLicense returns true when it opens a new draft, and an untouched new draft has no unsaved
    // changes.
    ASSERT_TRUE(drafts->newLicense());
    settle();
    QObject *sheet = popup(QStringLiteral("editorSheet"));
    ASSERT_TRUE(sheet->property("visible").toBool());
    EXPECT_FALSE(drafts->hasUnsavedChanges());

    // The editor is editorLoader's loaded item; typing into its appNameField changes the store's
    // draft.
    auto *loaded = sheet->findChild<QObject *>(QStringLiteral("editorLoader"))->property("item").value<QQuickItem *>();
    ASSERT_TRUE(loaded);
    QQuickItem *nameField = loaded->findChild<QQuickItem *>(QStringLiteral("appNameField"));
    ASSERT_TRUE(nameField);
    nameField->forceActiveFocus();
    for (const char letter : {'T', 'y', 'p', 'e', 'd'})
        QTest::keyClick(&window, letter);
    settle();
    EXPECT_TRUE(drafts->hasUnsavedChanges());
    // Once the draft has typed input, newLicense refuses and returns false, and the draft keeps
    // "Typed".
    EXPECT_FALSE(drafts->newLicense()) << "New License keeps typed input";
    EXPECT_EQ(store->draft().appName, QStringLiteral("Typed"));

    // Escape asks first; keeping on editing keeps everything.
    QObject *discard = sheet->findChild<QObject *>(QStringLiteral("discardAlert"));
    ASSERT_TRUE(discard);
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(discard->property("visible").toBool());
    EXPECT_EQ(textOf(discard->findChild<QQuickItem *>(QStringLiteral("alertTitle"))), QStringLiteral("Discard changes?"));
    // Return takes the alert's default button, which keeps editing: the sheet stays open and the
    // draft is unchanged.
    QTest::keyClick(&window, Qt::Key_Return);
    settle();
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(store->draft().appName, QStringLiteral("Typed"));

    // Cancel asks too; Discard closes.
    auto *editorView = sheet->findChild<QObject *>(QStringLiteral("editorLoader"))->property("item").value<QQuickItem *>();
    ASSERT_TRUE(editorView);
    // The editor's own cancelButton also asks first. The alert's actionButton discards, closes the
    // sheet and clears the editor flag.
    click(editorView->findChild<QQuickItem *>(QStringLiteral("cancelButton")));
    ASSERT_TRUE(discard->property("visible").toBool());
    click(discard->findChild<QQuickItem *>(QStringLiteral("actionButton")));
    EXPECT_FALSE(sheet->property("visible").toBool());
    EXPECT_FALSE(store->isShowingEditor());

    // An unchanged draft closes at once, and New License may replace it.
    ASSERT_TRUE(drafts->newLicense());
    settle();
    // A second newLicense over an unchanged draft is accepted.
    EXPECT_TRUE(drafts->newLicense());
    // Escape closes an unchanged draft straight away, with no alert.
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(store->isShowingEditor());
}

} // namespace

namespace {

class LicenseIconViewTest : public fakes::VaultViewFixture {};

TEST_F(LicenseIconViewTest, StoredPictureOrInitialsTile)
{
    LicenseItem pictured = record(QStringLiteral("Pictured"));
    // An icon is a file in the icon storage folder named after the record's id. Missing File names
    // one that is never written.
    pictured.iconFilename = pictured.idText() + QStringLiteral(".png");
    LicenseItem missing = record(QStringLiteral("Missing File"));
    missing.iconFilename = missing.idText() + QStringLiteral(".png");
    ASSERT_TRUE(QDir().mkpath(iconStorage.folderPath()));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // An 8 by 8 red PNG is saved for Pictured only.
    ASSERT_TRUE(picture.save(iconStorage.folderPath() + QLatin1Char('/') + *pictured.iconFilename));
    openVault({pictured, missing});
    ASSERT_TRUE(showVault());

    auto *withPicture = row(QStringLiteral("Pictured"));
    auto *withoutPicture = row(QStringLiteral("Missing File"));
    ASSERT_TRUE(withPicture && withoutPicture);
    auto *image = withPicture->findChild<QQuickItem *>(QStringLiteral("iconImage"));
    // Images load asynchronously, so the test waits up to 5 seconds for the picture to show; a
    // shown picture hides the initials tile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->isVisible(); }, 5000));
    EXPECT_FALSE(withPicture->findChild<QQuickItem *>(QStringLiteral("initialsTile"))->isVisible());

    // The missing file's load has ended, in an error.
    auto *missingImage = withoutPicture->findChild<QQuickItem *>(QStringLiteral("iconImage"));
    constexpr int imageError = 3; // Image.Error
    // The missing file's image must reach the Error status and stay hidden, with the initials tile
    // shown in its place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return missingImage->property("status").toInt() == imageError; }, 5000));
    EXPECT_FALSE(missingImage->isVisible());
    EXPECT_TRUE(withoutPicture->findChild<QQuickItem *>(QStringLiteral("initialsTile"))->isVisible());
}

} // namespace
