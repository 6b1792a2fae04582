/*
 * Builds the TrayPanel QML view over the AppFixture's fakes (authenticator, scheduler, pasteboard,
 * login items, settings, appearance) and drives it as a user would. Helpers find visible items by
 * objectName anywhere in the visual tree, click their centres and type into the search field on
 * the fixture's window, then settle events before reading properties. The tests cover locking and
 * unlocking through the shared manager, a refused launch-at-login, search and the activity
 * countdown, empty states, revealing and copying keys, renewal marks, the standalone panel
 * window's look and the keyboard path.
 */
#include "AppFixture.h"

#include "app/QmlAuthenticationPrompt.h"
#include "app/VantorelApp.h"
#include "vault/LicenseListModel.h"
#include "vault/LicensePresentation.h"

#include <QQuickWindow>
#include <QTest>

using namespace vantorel;

namespace {

class TrayPanelTest : public fakes::AppFixture {
protected:
    QQuickItem *showMenu()
    {
        // The view receives the fixture's shared objects by name and an app property of null, so
        // no VantorelApp is needed.
        return show(QStringLiteral("TrayPanel"),
                    {QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("launchAtLogin"),
                     QStringLiteral("settings"), QStringLiteral("clipboard"), QStringLiteral("appearance")},
                    {{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}});
    }

    // Items of the visual tree (list rows live there, not among the view's QObject children).
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
    {
        // Depth first, parent before children; invisible items are never matched, but their
        // descendants are still searched.
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name && child->isVisible())
                found.append(child);
            collect(child, name, found);
        }
    }
    QList<QQuickItem *> items(const QString &name) const
    {
        QList<QQuickItem *> found;
        // With no view built yet every lookup gives an empty list instead of failing.
        if (view)
            collect(view, name, found);
        return found;
    }
    QQuickItem *item(const QString &name) const
    {
        const auto found = items(name);
        // The first match in depth-first order, or null so a caller can assert on absence.
        return found.isEmpty() ? nullptr : found.first();
    }
    static QQuickItem *inRow(QQuickItem *row, const QString &name)
    {
        // Looks only below the row, never at the row itself, so names repeated in every row
        // resolve to this row's item.
        QList<QQuickItem *> found;
        collect(row, name, found);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The names the list shows, in order, from its model (delegates come and go lazily).
    QStringList rowNames() const
    {
        QStringList names;
        auto *list = item(QStringLiteral("menuList"));
        if (!list)
            return names;
        // A model property that is not a QAbstractItemModel yields an empty list, like a missing
        // list.
        auto *model = qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>());
        if (!model)
            return names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data(LicenseListModel::DisplayNameRole).toString());
        return names;
    }

    void click(QQuickItem *target)
    {
        ASSERT_TRUE(target);
        // The click lands at the item's centre mapped to scene coordinates, so it reaches whatever
        // the window has at that point.
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        // Settles queued reactions so the caller can read the result at once.
        QCoreApplication::processEvents();
    }

    void type(const QString &text)
    {
        auto *field = item(QStringLiteral("menuSearchField"));
        ASSERT_TRUE(field);
        // Focus is forced first so the keystrokes reach the field wherever focus was.
        field->forceActiveFocus();
        // Each character is sent as its Latin-1 key, so only Latin-1 text can be typed this way.
        for (const QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
        QCoreApplication::processEvents();
    }
};

TEST_F(TrayPanelTest, SwitchesBetweenLockedAndUnlockedWithTheSharedLock)
{
    openVault({record(QStringLiteral("Alpha"), QStringLiteral("KEY"))});
    ASSERT_TRUE(showMenu());
    EXPECT_TRUE(item(QStringLiteral("lockedContent")));
    EXPECT_FALSE(item(QStringLiteral("menuRow"))) << "nothing of the vault while locked";
    EXPECT_TRUE(authenticator.prompts.empty()) << "the locked panel never prompts by itself";

    auto *unlockButton = item(QStringLiteral("menuUnlockButton"));
    ASSERT_TRUE(unlockButton);
    EXPECT_EQ(unlockButton->property("text").toString(), QStringLiteral("Unlock"));
    // While the prompt is open the button shows the waiting text and is disabled, so a second
    // click cannot open another prompt.
    click(unlockButton);
    ASSERT_EQ(authenticator.prompts.size(), 1u);
    EXPECT_EQ(unlockButton->property("text").toString(), QStringLiteral("Authenticating\u2026"));
    EXPECT_FALSE(unlockButton->isEnabled());
    // A refusal's message is shown on the panel in menuErrorText.
    authenticator.answer(false, QStringLiteral("Authentication was canceled."));
    QCoreApplication::processEvents();
    EXPECT_EQ(item(QStringLiteral("menuErrorText"))->property("text").toString(),
              QStringLiteral("Authentication was canceled."));

    // Unlocked through the same manager elsewhere (the main window): the panel follows.
    unlock();
    EXPECT_FALSE(item(QStringLiteral("lockedContent")));
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("Alpha")});

    // A revealed key is hidden again by the footer's lock, which also reaches every window.
    QQuickItem *row = item(QStringLiteral("menuRow"));
    // Revealing asks the owner; the yes below is what puts the stored key on the key line.
    click(inRow(row, QStringLiteral("revealButton")));
    authenticator.answer(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(inRow(item(QStringLiteral("menuRow")), QStringLiteral("keyLine"))->property("text").toString(),
              QStringLiteral("KEY"));
    // The footer's lock locks the shared manager itself, not only the panel.
    click(item(QStringLiteral("lockButton")));
    EXPECT_FALSE(authentication->isUnlocked());
    EXPECT_TRUE(item(QStringLiteral("lockedContent")));
    // After unlocking again the key is masked, so a reveal does not outlast a lock.
    unlock();
    EXPECT_EQ(inRow(item(QStringLiteral("menuRow")), QStringLiteral("keyLine"))->property("text").toString(),
              LicensePresentation::maskedKey);
}

TEST_F(TrayPanelTest, ARefusedLaunchAtLoginSpringsBackLockedOrUnlocked)
{
    openVault({record(QStringLiteral("Alpha"), QStringLiteral("KEY"))});
    ASSERT_TRUE(showMenu());
    // Every register attempt fails from here until the reset below.
    loginItems.registerFailure = Error{QStringLiteral("The autostart folder is read-only.")};
    // The same refused click is tried first while locked, then unlocked, since the switch is on
    // the panel in both states.
    for (const bool unlocked : {false, true}) {
        if (unlocked)
            unlock();
        auto *toggle = item(QStringLiteral("launchAtLoginSwitch"));
        ASSERT_TRUE(toggle) << "unlocked: " << unlocked;
        const int registered = loginItems.registerCount;
        click(toggle);
        // Each click tries to register exactly once, and the switch springs back to off.
        EXPECT_EQ(loginItems.registerCount, registered + 1) << "unlocked: " << unlocked;
        EXPECT_FALSE(toggle->property("checked").toBool()) << "unlocked: " << unlocked;
        EXPECT_FALSE(launchAtLogin.isEnabled());
    }

    // With the failure cleared, the same click registers and the switch stays on.
    loginItems.registerFailure.reset();
    auto *toggle = item(QStringLiteral("launchAtLoginSwitch"));
    click(toggle);
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_TRUE(launchAtLogin.isEnabled());
}

TEST_F(TrayPanelTest, SearchNarrowsTheRowsAndEveryKeystrokeCountsAsActivity)
{
    openVault({record(QStringLiteral("Alpha Suite")), record(QStringLiteral("Beta Tool")),
               record(QStringLiteral("Alphabet Soup"))});
    unlock();
    ASSERT_TRUE(showMenu());
    EXPECT_EQ(rowNames().size(), 3);
    // Right after unlocking there is one pending deadline, 300 seconds from the start.
    ASSERT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{300});

    scheduler.advance(100);
    type(QStringLiteral("AL"));
    // In the store's order: the most recently updated first.
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("Alphabet Soup"), QStringLiteral("Alpha Suite")}))
        << "capitals find what lower case finds";
    // Typing at 100 seconds moves the only deadline to 100 + 300 = 400.
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{400}) << "the countdown restarts at the keystroke";
    EXPECT_TRUE(store->searchText().isEmpty()) << "the main window's search is left alone";

    scheduler.advance(50);
    type(QStringLiteral("phab"));
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("Alphabet Soup")});
    // 50 more seconds gives 150, so the deadline becomes 150 + 300 = 450.
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{450});

    auto *field = item(QStringLiteral("menuSearchField"));
    // Setting the text directly bypasses typing; a query of only spaces is treated as no query.
    field->setProperty("text", QStringLiteral("   "));
    QCoreApplication::processEvents();
    EXPECT_EQ(rowNames().size(), 3) << "a query of spaces shows every record";
}

TEST_F(TrayPanelTest, EmptyStatesTellAnEmptyVaultFromAMissedSearch)
{
    struct Case {
        const char *name;
        bool hasRecords;
        QString query;
        QString symbol;
        QString title;
        QString help;
    };
    const Case cases[] = {
        {"missed search", true, QStringLiteral("zzz"), QStringLiteral("magnifyingglass"), QStringLiteral("No Matches"),
         QStringLiteral("Try a different search.")},
        {"empty vault", false, QString(), QStringLiteral("key.horizontal"), QStringLiteral("No Keys Saved"),
         QStringLiteral("Add a license in Vantorel.")},
        {"empty vault while typing", false, QStringLiteral("zzz"), QStringLiteral("key.horizontal"),
         QStringLiteral("No Keys Saved"), QStringLiteral("Add a license in Vantorel.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old view is deleted and cleared so showMenu builds a fresh one and lookups never
        // reach the previous case's tree.
        delete view;
        view = nullptr;
        openVault(c.hasRecords ? std::vector<LicenseItem>{record(QStringLiteral("Alpha"))} : std::vector<LicenseItem>{});
        unlock();
        ASSERT_TRUE(showMenu());
        if (!c.query.isEmpty())
            type(c.query);
        auto *empty = item(QStringLiteral("emptyState"));
        ASSERT_TRUE(empty);
        // The empty state replaces the list rather than sitting above an empty one.
        EXPECT_FALSE(item(QStringLiteral("menuList")));
        EXPECT_EQ(item(QStringLiteral("emptyTitle"))->property("text").toString(), c.title);
        EXPECT_EQ(item(QStringLiteral("emptyHelp"))->property("text").toString(), c.help);
        QList<QQuickItem *> icons;
        // An empty name gathers every visible item without an objectName, among them the state's
        // icon, whose symbol property tells the two states apart.
        collect(empty, QString(), icons);
        EXPECT_TRUE(std::any_of(icons.begin(), icons.end(),
                                [&](QQuickItem *i) { return i->property("symbol").toString() == c.symbol; }));
    }
}

TEST_F(TrayPanelTest, RevealAndCopyAKeyExactlyAsStored)
{
    // Leading and trailing spaces show that the key is revealed and copied untrimmed.
    const QString key = QStringLiteral("  ABCD-1234-EFGH ");
    openVault({record(QStringLiteral("Alpha"), key)});
    unlock();
    ASSERT_TRUE(showMenu());
    QQuickItem *row = item(QStringLiteral("menuRow"));
    ASSERT_TRUE(row);
    auto *keyLine = inRow(row, QStringLiteral("keyLine"));
    auto *reveal = inRow(row, QStringLiteral("revealButton"));
    auto *copy = inRow(row, QStringLiteral("copyButton"));
    EXPECT_EQ(keyLine->property("text").toString(), LicensePresentation::maskedKey);

    // Revealing asks first; a refusal changes nothing.
    click(reveal);
    // The click opens exactly one prompt.
    ASSERT_EQ(authenticator.openPrompts(), 1);
    authenticator.answer(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyLine->property("text").toString(), LicensePresentation::maskedKey);
    click(reveal);
    authenticator.answer(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyLine->property("text").toString(), key);
    EXPECT_EQ(reveal->property("toolTip").toString(), QStringLiteral("Hide license key"));
    // Counted here so the hide below can be shown to open no prompt.
    const auto promptsBefore = authenticator.prompts.size();
    click(reveal);
    EXPECT_EQ(keyLine->property("text").toString(), LicensePresentation::maskedKey) << "hidden at once";
    EXPECT_EQ(authenticator.prompts.size(), promptsBefore) << "hiding never asks";

    // A hidden key copies too, untrimmed; "Copied" lasts 1.5 seconds.
    scheduler.advance(10);
    click(copy);
    EXPECT_EQ(pasteboard.string(), key);
    EXPECT_EQ(copy->property("toolTip").toString(), QStringLiteral("Copied"));
    EXPECT_EQ(copy->property("symbol").toString(), QStringLiteral("checkmark.circle.fill"));
    // After the 10-second advance now is 10, so the fresh deadline must be at 310.
    const double now = scheduler.nowSeconds();
    const auto due = scheduler.pendingDueSeconds();
    EXPECT_NE(std::find(due.begin(), due.end(), now + 300), due.end()) << "copying counts as activity";
    // At 1.4 seconds the copied state remains; at exactly 1.5 it returns to the plain tooltip and
    // symbol.
    scheduler.advance(1.4);
    EXPECT_EQ(copy->property("toolTip").toString(), QStringLiteral("Copied"));
    scheduler.advance(0.1);
    EXPECT_EQ(copy->property("toolTip").toString(), QStringLiteral("Copy license key"));
    EXPECT_EQ(copy->property("symbol").toString(), QStringLiteral("doc.on.doc"));
}

TEST_F(TrayPanelTest, RowsOfRenewalsWithinTheReminderDaysAreMarked)
{
    const auto renewingIn = [&](const QString &name, int days) {
        LicenseItem item = record(name);
        // Renewal dates are the clock's time plus whole days of 86400 seconds.
        item.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + days * 86400.0);
        return item;
    };
    openVault({renewingIn(QStringLiteral("Soon"), 3), renewingIn(QStringLiteral("Later"), 20),
               record(QStringLiteral("Never"))});
    unlock();
    ASSERT_TRUE(showMenu());
    const auto marked = [&] {
        QStringList names;
        for (QQuickItem *row : items(QStringLiteral("menuRow")))
            if (inRow(row, QStringLiteral("renewsSoonMark")))
                names.append(row->property("displayName").toString());
        names.sort();
        return names;
    };
    // With the starting reminder setting only the 3-day renewal is marked; the record with no
    // renewal date never is.
    EXPECT_EQ(marked(), QStringList{"Soon"});
    settings.setReminderDays(30);
    QCoreApplication::processEvents();
    // A 30-day window takes in both 3 and 20 days.
    EXPECT_EQ(marked(), (QStringList{"Later", "Soon"}));
    settings.setReminderDays(0);
    QCoreApplication::processEvents();
    // Zero days marks nothing, even the renewal 3 days away.
    EXPECT_EQ(marked(), QStringList());
}

TEST_F(TrayPanelTest, OnlyAnEmptyStoredKeyDisablesRevealAndCopy)
{
    // A record made without a key stores an empty key, while the second stores three spaces.
    openVault({record(QStringLiteral("Empty")), record(QStringLiteral("Spaces"), QStringLiteral("   "))});
    // Sorting by name fixes the rows as Empty then Spaces, so rows.at(0) and rows.at(1) are known.
    settings.setSortOrder(LicenseSortOrder::Name);
    unlock();
    ASSERT_TRUE(showMenu());
    const auto rows = items(QStringLiteral("menuRow"));
    ASSERT_EQ(rows.size(), 2);

    QQuickItem *empty = rows.at(0);
    EXPECT_EQ(inRow(empty, QStringLiteral("keyLine"))->property("text").toString(), QStringLiteral("No key saved"));
    EXPECT_FALSE(inRow(empty, QStringLiteral("revealButton"))->isEnabled());
    EXPECT_FALSE(inRow(empty, QStringLiteral("copyButton"))->isEnabled());
    // Clicking the disabled copy button leaves the pasteboard with no string at all.
    click(inRow(empty, QStringLiteral("copyButton")));
    EXPECT_FALSE(pasteboard.string().has_value());

    QQuickItem *spaces = rows.at(1);
    // Spaces count as a stored key: it is masked and both buttons work.
    EXPECT_EQ(inRow(spaces, QStringLiteral("keyLine"))->property("text").toString(), LicensePresentation::maskedKey);
    EXPECT_TRUE(inRow(spaces, QStringLiteral("revealButton"))->isEnabled());
    EXPECT_TRUE(inRow(spaces, QStringLiteral("copyButton"))->isEnabled());

    // Pinning still works for a record without a key.
    auto *favorite = inRow(empty, QStringLiteral("favoriteButton"));
    EXPECT_EQ(favorite->property("toolTip").toString(), QStringLiteral("Pin to favorites"));
    click(favorite);
    const auto pinned = std::find_if(store->items().begin(), store->items().end(),
                                     [](const LicenseItem &i) { return i.appName == QStringLiteral("Empty"); });
    ASSERT_NE(pinned, store->items().end());
    EXPECT_TRUE(pinned->isFavorite);
}

TEST_F(TrayPanelTest, ThePanelWindowTakesTheDesktopsLookAndHidesOnEscape)
{
    openVault({});
    // The settings ask for a dark teal look while the desktop is light, so the checks below show
    // which one the window follows.
    settings.setAppearance(AppAppearance::Dark);
    settings.setAccent(AccentChoice::Teal);
    appearance.setSystemIsDark(false);
    QmlAuthenticationPrompt prompt;
    // The window gets the fixture's shared objects plus a null app and a real
    // QmlAuthenticationPrompt.
    QVariantMap properties = shared();
    properties.insert(QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr));
    properties.insert(QStringLiteral("prompt"), QVariant::fromValue(&prompt));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/TrayPanelWindow.qml")));
    std::unique_ptr<QQuickWindow> panel(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
    ASSERT_TRUE(panel) << component.errorString().toStdString();
    EXPECT_EQ(panel->size(), QSize(390, 460));
    EXPECT_TRUE(panel->flags() & Qt::FramelessWindowHint);

    // The light desktop and the system accent, not the settings' dark teal.
    EXPECT_EQ(panel->color(), QColor(QStringLiteral("#ececec")));
    const auto highlight = [&] {
        return panel->property("palette").value<QObject *>()->property("highlight").value<QColor>();
    };
    EXPECT_EQ(highlight(), appearance.systemAccentColor());
    // With the desktop switched to dark the window's colour changes at once and the highlight
    // becomes the dark blue accent.
    appearance.setSystemIsDark(true);
    EXPECT_EQ(panel->color(), QColor(QStringLiteral("#1e1e1e"))) << "follows the desktop live";
    EXPECT_EQ(highlight(), Appearance::color(AccentChoice::Blue, true));

    panel->show();
    QCoreApplication::processEvents();
    // The vault was opened but never unlocked, so the window shows the locked content.
    EXPECT_TRUE(panel->findChild<QQuickItem *>(QStringLiteral("lockedContent")));
    // The window is activated so Escape is delivered to it.
    panel->requestActivate();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    QTest::keyClick(panel.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
}

} // namespace

namespace {

// Reuses TrayPanelTest's helpers under its own test suite name.
class TrayPanelKeyboardTest : public TrayPanelTest {};

TEST_F(TrayPanelKeyboardTest, SearchHasFocusAndTheListTakesTheKeys)
{
    openVault({record(QStringLiteral("Alpha"), QStringLiteral("A-KEY")), record(QStringLiteral("Beta"), QStringLiteral("B-KEY"))});
    unlock();
    ASSERT_TRUE(showMenu());
    // The window must be active for the search field to report active focus.
    window.requestActivate();
    QCoreApplication::processEvents();
    auto *search = item(QStringLiteral("menuSearchField"));
    auto *list = item(QStringLiteral("menuList"));
    ASSERT_TRUE(search && list);
    EXPECT_TRUE(search->hasActiveFocus()) << "the panel opens ready for typing";

    // Down moves focus from the search into the list, at its first row.
    QTest::keyClick(&window, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->hasActiveFocus());
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(list->property("currentIndex").toInt(), 1);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    // With two rows a page down lands on the last one, index 1.
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(list->property("currentIndex").toInt(), 1);

    // Return copies the key of the row the keys are on; Up from the top goes back to the search.
    QTest::keyClick(&window, Qt::Key_Return);
    // Return copies the key of the current row, index 1, which is Alpha.
    EXPECT_EQ(pasteboard.string(), QStringLiteral("A-KEY")) << "Alpha is older, so listed second";
    // The first Up moves from index 1 to 0; the second, from the top row, hands focus back to the
    // search.
    QTest::keyClick(&window, Qt::Key_Up);
    QTest::keyClick(&window, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_TRUE(search->hasActiveFocus());
}

TEST_F(TrayPanelKeyboardTest, LockToolTipFollowsTheSettingAndQuitIsThereWhileLocked)
{
    openVault({record(QStringLiteral("Alpha"))});
    settings.setAutoLockSeconds(1800);
    unlock();
    ASSERT_TRUE(showMenu());
    auto *lock = item(QStringLiteral("lockButton"));
    ASSERT_TRUE(lock);
    // 1800 seconds is written as 30 minutes.
    EXPECT_EQ(lock->property("toolTip").toString(), QString::fromUtf8("Lock now \u00b7 Auto-locks after 30 minutes"));
    settings.setAutoLockSeconds(60);
    // The tooltip follows the setting without reopening, and 60 seconds is worded in the singular.
    EXPECT_EQ(lock->property("toolTip").toString(), QString::fromUtf8("Lock now \u00b7 Auto-locks after 1 minute"));

    authentication->lock();
    QCoreApplication::processEvents();
    EXPECT_TRUE(item(QStringLiteral("lockedQuitButton"))) << "quitting needs no unlock";
}

TEST_F(TrayPanelKeyboardTest, EmptyStatesAreCentred)
{
    openVault({});
    unlock();
    ASSERT_TRUE(showMenu());
    // The view is given the panel's 390 x 460 size so the bounds below can be checked against it.
    view->setSize(QSizeF(390, 460));
    QCoreApplication::processEvents();
    for (const char *name : {"emptyTitle", "emptyHelp"}) {
        QQuickItem *text = item(QString::fromLatin1(name));
        ASSERT_TRUE(text) << name;
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        EXPECT_GE(box.left(), 0) << name;
        EXPECT_LE(box.right(), 390) << name;
        EXPECT_EQ(text->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter)) << name;
        // A content width no wider than the item shows the text fits without being cut.
        EXPECT_LE(text->property("contentWidth").toReal(), text->width()) << name << " is not clipped";
    }
}

} // namespace
