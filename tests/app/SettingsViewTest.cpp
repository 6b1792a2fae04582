/*
 * Tests the settings view and window through the app fixture. SettingsViewTest shows SettingsView
 * with named shared objects, or with a test's own AppSettings. It acts through mouse clicks or the
 * pickers' incrementCurrentIndex, then checks the fake defaults store, clipboard, login items and
 * authentication. SettingsDataTest adds a vault of two records and a temporary folder for import
 * and backup files. It finds popups and their items by objectName and calls the data actions'
 * methods directly for the chosen files. SettingsOptions is also checked on its own, for the order
 * and values of each choice list and how an unoffered value is named and placed.
 */
#include "AppFixture.h"

#include "app/PassphraseField.h"
#include "app/SettingsOptions.h"

#include <QFile>
#include <QTest>

using namespace vantorel;

namespace {

class SettingsViewTest : public fakes::AppFixture {
protected:
    // With own given, it goes to the view as "settings" in the extra map, so the view binds to
    // that object and not the fixture's shared one. Otherwise "settings" is taken from the shared
    // names.
    QQuickItem *showSettings(AppSettings *own = nullptr)
    {
        QStringList names{QStringLiteral("authentication"), QStringLiteral("launchAtLogin"), QStringLiteral("clipboard"),
                          QStringLiteral("appearance"), QStringLiteral("transfer")};
        QVariantMap extra;
        if (own)
            extra.insert(QStringLiteral("settings"), QVariant::fromValue(own));
        else
            names.append(QStringLiteral("settings"));
        return show(QStringLiteral("SettingsView"), names, extra);
    }

    // A null target fails the test and returns from this helper only. The click lands on the
    // target's centre in scene coordinates. processEvents then lets handlers and bindings run
    // before the caller checks anything.
    void click(QQuickItem *target)
    {
        ASSERT_TRUE(target);
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }

    // Picks an option the way the keyboard does: the picker steps to it and reports it.
    void choose(const QString &picker, int index)
    {
        auto *combo = find(picker);
        ASSERT_TRUE(combo) << picker.toStdString();
        // The picker is first set one below the wanted index, -1 for index 0, with nothing
        // selected. The increment then moves it to the index the keyboard's way, and that step is
        // the change the view reacts to.
        combo->setProperty("currentIndex", index - 1);
        QMetaObject::invokeMethod(combo, "incrementCurrentIndex");
        QCoreApplication::processEvents();
    }
};

TEST_F(SettingsViewTest, EveryControlIsStoredAtOnce)
{
    openVault({});
    ASSERT_TRUE(showSettings());

    struct Case {
        const char *name;
        std::function<void()> act;
        std::function<bool(const AppSettings &)> stored;
    };
    // Indices follow the option lists checked in SettingsOptionsTest. Examples: reminderPicker 4
    // is "2 weeks" = 14, autoLockPicker 3 is "30 minutes" = 1800, clipboardClearPicker 2 is 60,
    // accentPicker 4 is Pink. The two switches start on, so one click stores false.
    const Case cases[] = {
        {"default sorting", [&] { choose(QStringLiteral("sortOrderPicker"), 2); },
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::Name; }},
        {"renewal reminders", [&] { choose(QStringLiteral("reminderPicker"), 4); },
         [](const AppSettings &s) { return s.reminderDays() == 14; }},
        {"auto-lock", [&] { choose(QStringLiteral("autoLockPicker"), 3); },
         [](const AppSettings &s) { return s.autoLockSeconds() == 1800; }},
        {"clear copied keys", [&] { choose(QStringLiteral("clipboardClearPicker"), 2); },
         [](const AppSettings &s) { return s.clipboardClearSeconds() == 60; }},
        {"lock on sleep", [&] { click(find(QStringLiteral("lockOnSleepSwitch"))); },
         [](const AppSettings &s) { return !s.lockOnSleep(); }},
        {"authenticate to reveal", [&] { click(find(QStringLiteral("authenticateToRevealSwitch"))); },
         [](const AppSettings &s) { return !s.authenticateToReveal(); }},
        {"appearance", [&] { choose(QStringLiteral("appearancePicker"), 2); },
         [](const AppSettings &s) { return s.appearance() == AppAppearance::Dark; }},
        {"accent color", [&] { choose(QStringLiteral("accentPicker"), 4); },
         [](const AppSettings &s) { return s.accent() == AccentChoice::Pink; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The write count must grow during the act, showing the control wrote to the defaults
        // store itself.
        const int writes = defaults.writeCount;
        c.act();
        EXPECT_GT(defaults.writeCount, writes);
        EXPECT_TRUE(c.stored(settings)) << "the shared settings follow";
        // A fresh AppSettings read from the defaults store proves the value reached storage, not
        // just the shared object in memory.
        const AppSettings reread(defaults);
        EXPECT_TRUE(c.stored(reread)) << "and the value is already stored";
    }
}

// A value the pickers do not offer (written by hand or by an older version) is shown as what
// it is, selected, and stays stored until the user picks another.
TEST_F(SettingsViewTest, AStoredValueOutsideTheChoicesIsShownAsItsOwnEntryUntilOneIsPicked)
{
    openVault({});
    struct Case {
        const char *name;
        QString key;
        double stored;
        QString picker;
        QString shown;
        int choices;
        std::function<double(const AppSettings &)> value;
        int pick;
        double picked;
        std::function<void(AppSettings &)> setElsewhere;
        QString shownAfterwards;
    };
    // Worked lists: clipboard 10 sits before every choice, giving [10,15,30,60], so pick 1 is 15.
    // Auto-lock 120 gives [60,120,300,600,1800], so pick 2 is 300. Auto-lock 90 gives
    // [60,90,300,600,1800], so pick 0 is 60. Reminder 5 gives [0,1,3,5,7,14,30], so pick 4 is 7.
    const Case cases[] = {
        {"clipboard clear delay", AppSettings::clipboardClearSecondsKey, 10, QStringLiteral("clipboardClearPicker"),
         QStringLiteral("After 10 seconds"), 3, [](const AppSettings &s) { return s.clipboardClearSeconds(); }, 1, 15,
         [](AppSettings &s) { s.setClipboardClearSeconds(60); }, QStringLiteral("After 60 seconds")},
        {"auto-lock time", AppSettings::autoLockSecondsKey, 120, QStringLiteral("autoLockPicker"),
         QStringLiteral("2 minutes"), 4, [](const AppSettings &s) { return s.autoLockSeconds(); }, 2, 300,
         [](AppSettings &s) { s.setAutoLockSeconds(600); }, QStringLiteral("10 minutes")},
        {"auto-lock in seconds", AppSettings::autoLockSecondsKey, 90, QStringLiteral("autoLockPicker"),
         QStringLiteral("90 seconds"), 4, [](const AppSettings &s) { return s.autoLockSeconds(); }, 0, 60,
         [](AppSettings &s) { s.setAutoLockSeconds(1800); }, QStringLiteral("30 minutes")},
        {"reminder lead", AppSettings::reminderDaysKey, 5, QStringLiteral("reminderPicker"), QStringLiteral("5 days"), 6,
         [](const AppSettings &s) { return s.reminderDays(); }, 4, 7, [](AppSettings &s) { s.setReminderDays(0); },
         QStringLiteral("Off")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The value is written before own is built, so own reads it at construction. The write
        // count is taken afterwards, so only writes made by showing the view are counted.
        defaults.setNumber(c.key, c.stored);
        const int writes = defaults.writeCount;
        AppSettings own(defaults);
        ASSERT_TRUE(showSettings(&own));
        auto *picker = find(c.picker);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->property("displayText").toString(), c.shown);
        EXPECT_EQ(picker->property("count").toInt(), c.choices + 1) << "the choices and the stored value";
        const int selected = picker->property("currentIndex").toInt();
        // The picker's current value equals the unoffered stored value, showing that its own entry
        // is the one selected.
        EXPECT_EQ(picker->property("currentValue").toDouble(), c.stored) << "selected at " << selected;
        EXPECT_EQ(c.value(own), c.stored) << "kept and used";
        EXPECT_EQ(defaults.writeCount, writes) << "nothing written by showing it";

        // The index of the offered choice, counted in the list that still holds the stored value.
        choose(c.picker, c.pick);
        EXPECT_EQ(c.value(own), c.picked);
        EXPECT_EQ(c.value(AppSettings(defaults)), c.picked) << "stored at once";
        // Once another value is picked, the extra entry leaves the list and the count falls back
        // to the offered choices.
        EXPECT_EQ(picker->property("count").toInt(), c.choices) << "the stored value's own entry is gone";
        EXPECT_EQ(picker->property("currentValue").toDouble(), c.picked);

        // Changed elsewhere: the picker follows.
        c.setElsewhere(own);
        // A change made straight on own reaches the picker. Examples: 600 shows "10 minutes", and
        // reminder 0 shows "Off".
        EXPECT_EQ(picker->property("displayText").toString(), c.shownAfterwards);
        // The view is deleted inside the iteration because own is destroyed at its end. The view
        // must not outlive the settings object it was bound to.
        delete view;
        view = nullptr;
    }
}

TEST_F(SettingsViewTest, LockNowAndClearClipboardNowEmptyTheClipboard)
{
    openVault({record(QStringLiteral("A"), QStringLiteral("KEY"))});
    unlock();
    ASSERT_TRUE(showSettings());

    clipboardActions.copy(QStringLiteral("KEY"));
    click(find(QStringLiteral("lockNowButton")));
    EXPECT_FALSE(authentication->isUnlocked());
    // Locking from the view also empties the clipboard that held the copied key.
    EXPECT_FALSE(pasteboard.string().has_value());

    // Already locked: still clears what another application put there.
    pasteboard.writeFromElsewhere(QStringLiteral("elsewhere"));
    // A second press with the vault already locked must still clear the clipboard.
    click(find(QStringLiteral("lockNowButton")));
    EXPECT_FALSE(pasteboard.string().has_value());

    pasteboard.writeFromElsewhere(QStringLiteral("elsewhere"));
    // The clear button empties text the app did not put there.
    click(find(QStringLiteral("clearClipboardButton")));
    EXPECT_FALSE(pasteboard.string().has_value());
}

TEST_F(SettingsViewTest, TheKeyboardsFocusIsScrolledIntoView)
{
    openVault({});
    // At 240 pixels tall the settings content overflows, so the view has to scroll. The assert
    // just below proves the accent picker starts out of view.
    window.resize(560, 240);
    QQuickItem *settingsView = showSettings();
    ASSERT_TRUE(settingsView);
    window.requestActivate();
    // Key events reach the focused item only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_FALSE(isShownIn(QStringLiteral("accentPicker"), settingsView)) << "short enough to scroll";
    // Tab moves forward to the accent picker and Backtab moves back to the launch switch. Each
    // time, the focused control is expected to be brought into view.
    ASSERT_TRUE(tabTo(QStringLiteral("accentPicker"), Qt::Key_Tab));
    EXPECT_TRUE(isShownIn(QStringLiteral("accentPicker"), settingsView));
    EXPECT_FALSE(isShownIn(QStringLiteral("launchAtLoginSwitch"), settingsView));
    ASSERT_TRUE(tabTo(QStringLiteral("launchAtLoginSwitch"), Qt::Key_Backtab));
    EXPECT_TRUE(isShownIn(QStringLiteral("launchAtLoginSwitch"), settingsView));
}

TEST_F(SettingsViewTest, ARefusedLaunchAtLoginSpringsBackAndShowsWhy)
{
    openVault({});
    // The next register call of the fake login items fails with this message.
    loginItems.registerFailure = Error{QStringLiteral("The autostart folder is read-only.")};
    ASSERT_TRUE(showSettings());
    auto *message = find(QStringLiteral("launchAtLoginMessage"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isVisible());

    auto *toggle = find(QStringLiteral("launchAtLoginSwitch"));
    click(toggle);
    EXPECT_EQ(loginItems.registerCount, 1);
    // The switch springs back to off after the refused registration, and the error text is shown.
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("The autostart folder is read-only."));

    // Without the failure, the same switch turns on and launch at login is enabled.
    loginItems.registerFailure.reset();
    click(toggle);
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_TRUE(launchAtLogin.isEnabled());
}

// The Data section and its dialogs, the file choosers aside (the desktop's own).
class SettingsDataTest : public SettingsViewTest {
protected:
    void SetUp() override
    {
        SettingsViewTest::SetUp();
        // The fixture's vault starts locked. TheActionsWaitForTheUnlock depends on that, and the
        // other tests call unlock first.
        openVault({record(QStringLiteral("Alpha"), QStringLiteral("A-1")), record(QStringLiteral("Beta"), QStringLiteral("B-2"))});
    }

    // EXPECT is used, since ASSERT cannot return a value. The QFile closes when it leaves scope,
    // so the bytes are flushed before the caller uses the URL.
    QUrl write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(files.filePath(name));
    }

    QObject *actions() const { return view->findChild<QObject *>(QStringLiteral("dataActions")); }

    // The items of a popup by name, through the item tree (a repeater's items are not its children).
    static QList<QQuickItem *> itemsNamed(QObject *popup, const QString &name)
    {
        QList<QQuickItem *> found;
        // A std::function is used so the lambda can call itself. A null popup or one without a
        // content item gives an empty list.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == name)
                found.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr)
            walk(content);
        return found;
    }
    QObject *popup(const QString &name) const { return view->findChild<QObject *>(name); }
    // A popup that does not exist counts as closed.
    bool isOpen(const QString &name) const { return popup(name) && popup(name)->property("opened").toBool(); }

    // A button inside a popup, by its name.
    void press(const QString &popupName, const QString &button)
    {
        QObject *holder = popup(popupName);
        ASSERT_TRUE(holder) << popupName.toStdString();
        // findChild may return null, which click's own assert reports.
        click(holder->findChild<QQuickItem *>(button));
    }

    void type(const QString &field, const QString &text)
    {
        auto *input = popup(QStringLiteral("passphraseDialog"))->findChild<QQuickItem *>(field);
        ASSERT_TRUE(input) << field.toStdString();
        // Sets the text property directly, with no key events. This is enough for the dialog to
        // read the field.
        input->setProperty("text", text);
    }

    QString problem() const
    {
        auto *label = popup(QStringLiteral("passphraseDialog"))->findChild<QQuickItem *>(QStringLiteral("passphraseProblem"));
        // An empty string means no problem is shown: the label is missing or hidden. This keeps a
        // message comparison from passing on stale hidden text.
        return label && label->isVisible() ? label->property("text").toString() : QString();
    }

    QStringList names() const
    {
        QStringList all;
        for (const LicenseItem &item : store->items())
            all.append(item.appName);
        return all;
    }

    QTemporaryDir files;
};

TEST_F(SettingsDataTest, TheActionsWaitForTheUnlock)
{
    ASSERT_TRUE(showSettings());
    // All five data buttons stay disabled while the vault is locked, and a note is shown instead.
    const QStringList buttons{"importButton", "exportButton", "exportRenewalsButton", "backUpButton", "restoreButton"};
    for (const QString &button : buttons)
        EXPECT_FALSE(find(button)->isEnabled()) << button.toStdString();
    ASSERT_TRUE(find(QStringLiteral("dataLockedNote"))->isVisible());

    click(find(QStringLiteral("dataUnlockButton")));
    // The unlock button asks the fake authenticator, and answering true unlocks the vault.
    authenticator.answer(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(authentication->isUnlocked());
    for (const QString &button : buttons)
        EXPECT_TRUE(find(button)->isEnabled()) << button.toStdString();
    EXPECT_FALSE(find(QStringLiteral("dataLockedNote"))->isVisible());
}

TEST_F(SettingsDataTest, ExportingRenewalsOfAVaultWithoutDatesSaysSoInsteadOfAskingForAFile)
{
    unlock();
    ASSERT_TRUE(showSettings());
    click(find(QStringLiteral("exportRenewalsButton")));
    ASSERT_TRUE(isOpen(QStringLiteral("transferResult")));
    // The vault's records have names and keys only. So the export reports that there are no dates
    // and never reaches a file chooser.
    EXPECT_EQ(popup(QStringLiteral("transferResult"))->property("title").toString(), QStringLiteral("No Renewal Dates"));
}

TEST_F(SettingsDataTest, UnknownColumnsAreChosenOverAPreviewThenImported)
{
    unlock();
    ASSERT_TRUE(showSettings());
    // "Item" and "Code" are not known headers, so a mapping dialog opens. "Seats" is known as a
    // licence detail. Two data rows of three columns give the six preview cells.
    transfer->fileImport()->importFile(write(QStringLiteral("sheet.csv"), "Item,Code,Seats\nSketch,SK-1,3\nNova,NV-2,1\n"));
    transferRunner.waitForIdle();
    ASSERT_TRUE(isOpen(QStringLiteral("mappingDialog")));

    QObject *dialog = popup(QStringLiteral("mappingDialog"));
    EXPECT_EQ(itemsNamed(dialog, QStringLiteral("previewCell")).size(), 6) << "two rows of three";
    auto pickers = itemsNamed(dialog, QStringLiteral("columnPicker"));
    ASSERT_EQ(pickers.size(), 3);
    // itemsNamed returns items in tree order. Sorting by x puts the pickers in column order, left
    // to right.
    std::sort(pickers.begin(), pickers.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    auto *importButton = dialog->findChild<QQuickItem *>(QStringLiteral("importButton"));
    EXPECT_FALSE(importButton->isEnabled()) << "no column of names yet";
    EXPECT_TRUE(pickers[0]->hasActiveFocus()) << "the keyboard starts at the first column";

    // The keyboard's way: a step down from "Leave out" to "Name", then to "License key".
    const auto step = [](QQuickItem *picker, int steps) {
        for (int i = 0; i < steps; ++i)
            QMetaObject::invokeMethod(picker, "incrementCurrentIndex");
        QCoreApplication::processEvents();
    };
    // One step maps the first column ("Item") to Name. Four steps map "Code" to License key.
    // "Seats" is left alone and becomes a detail.
    step(pickers[0], 1);
    step(pickers[1], 4);
    EXPECT_TRUE(importButton->isEnabled());
    click(importButton);

    EXPECT_FALSE(isOpen(QStringLiteral("mappingDialog")));
    // Imported records are appended after the two existing ones. back() is therefore Nova.
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta", "Sketch", "Nova"}));
    EXPECT_EQ(store->items().back().licenseKey, "NV-2");
    EXPECT_EQ(store->items().back().details, (LicenseDetails{{QStringLiteral("Seats"), QStringLiteral("1"), false}}))
        << "a column known as a licence detail is kept as one";
    ASSERT_TRUE(isOpen(QStringLiteral("transferResult")));
    EXPECT_EQ(popup(QStringLiteral("transferResult"))->property("message").toString(),
              "Imported 2 licenses. Kept as details: Seats.");
}

TEST_F(SettingsDataTest, ABackupIsMadeWithThePassphraseTypedTwiceAndRestoredFromIt)
{
    unlock();
    ASSERT_TRUE(showSettings());
    // The backup starts only after the fake authenticator approves. The chosen file is then passed
    // by calling backupFileChosen directly.
    QMetaObject::invokeMethod(actions(), "startBackup");
    authenticator.answer(true);
    QCoreApplication::processEvents();
    const QUrl backup = QUrl::fromLocalFile(files.filePath(QStringLiteral("vault.vtbackup")));
    QMetaObject::invokeMethod(actions(), "backupFileChosen", Q_ARG(QVariant, backup));
    ASSERT_TRUE(isOpen(QStringLiteral("passphraseDialog")));

    type(QStringLiteral("passphraseField"), QStringLiteral("correct horse"));
    type(QStringLiteral("passphraseAgainField"), QStringLiteral("correct hose"));
    press(QStringLiteral("passphraseDialog"), QStringLiteral("actionButton"));
    // Different passphrases are refused inside the dialog, and no transfer starts.
    EXPECT_EQ(problem(), PassphraseField::differentPassphrases());
    EXPECT_FALSE(transfer->isBusy());

    type(QStringLiteral("passphraseAgainField"), QStringLiteral("correct horse"));
    press(QStringLiteral("passphraseDialog"), QStringLiteral("actionButton"));
    auto *field = popup(QStringLiteral("passphraseDialog"))->findChild<QQuickItem *>(QStringLiteral("passphraseField"));
    EXPECT_TRUE(field->property("text").toString().isEmpty()) << "the field lets go of the passphrase";
    // The field is cleared right after the press. The dialog stays open until the runner finishes
    // sealing the file.
    EXPECT_TRUE(isOpen(QStringLiteral("passphraseDialog"))) << "open while the backup is sealed";
    transferRunner.waitForIdle();
    EXPECT_FALSE(isOpen(QStringLiteral("passphraseDialog")));
    ASSERT_TRUE(QFile::exists(backup.toLocalFile()));
    // The result popup is hidden before the restore, so the restore runs with no popup left open
    // from the backup.
    popup(QStringLiteral("transferResult"))->setProperty("visible", false);

    // Deleting Alpha leaves only Beta. The restore's effect can then be seen in names().
    store->deleteItem(store->items().front());
    QMetaObject::invokeMethod(actions(), "restoreFileChosen", Q_ARG(QVariant, backup));
    type(QStringLiteral("passphraseField"), QStringLiteral("wrong"));
    press(QStringLiteral("passphraseDialog"), QStringLiteral("actionButton"));
    // A wrong passphrase shows this problem in the dialog and leaves it open for another try.
    transferRunner.waitForIdle();
    EXPECT_EQ(problem(), "The passphrase is wrong, or the backup file was changed.");
    EXPECT_TRUE(isOpen(QStringLiteral("passphraseDialog"))) << "asked again";

    type(QStringLiteral("passphraseField"), QStringLiteral("correct horse"));
    press(QStringLiteral("passphraseDialog"), QStringLiteral("actionButton"));
    transferRunner.waitForIdle();
    ASSERT_TRUE(isOpen(QStringLiteral("restoreChoiceDialog")));
    press(QStringLiteral("restoreChoiceDialog"), QStringLiteral("replaceButton"));
    ASSERT_TRUE(isOpen(QStringLiteral("replaceConfirmation")));
    // Choosing replace opens a confirmation first. The store changes only when that confirmation's
    // action is pressed.
    EXPECT_EQ(names(), QStringList{"Beta"}) << "nothing replaced before the confirmation";
    press(QStringLiteral("replaceConfirmation"), QStringLiteral("actionButton"));
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(SettingsDataTest, LockingClosesTheDialogs)
{
    unlock();
    ASSERT_TRUE(showSettings());
    transfer->fileImport()->importFile(write(QStringLiteral("sheet.csv"), "Product,Code,Seats\nSketch,SK-1,3\n"));
    transferRunner.waitForIdle();
    ASSERT_TRUE(isOpen(QStringLiteral("mappingDialog")));
    // Locking while the mapping dialog is open closes the dialog and drops the pending import's
    // headers.
    authentication->lock();
    QCoreApplication::processEvents();
    EXPECT_FALSE(isOpen(QStringLiteral("mappingDialog")));
    EXPECT_TRUE(transfer->fileImport()->mappingHeaders().isEmpty());
}

TEST(SettingsOptionsTest, ChoicesInOrderWithTheirStoredValues)
{
    // Each entry is written as "title=value", so one comparison checks both the order and the
    // stored numbers.
    const auto titles = [](const std::vector<SettingsOptions::Option> &options) {
        QStringList list;
        for (const auto &option : options)
            list.append(option.title + QLatin1Char('=') + QString::number(option.value));
        return list;
    };
    EXPECT_EQ(titles(SettingsOptions::sortOrderOptions()),
              (QStringList{"Favorites First=0", "Recently Updated=1", "Name=2", "Renewal Date=3"}));
    EXPECT_EQ(titles(SettingsOptions::autoLockOptions()),
              (QStringList{"1 minute=60", "5 minutes=300", "10 minutes=600", "30 minutes=1800"}));
    EXPECT_EQ(titles(SettingsOptions::clipboardClearOptions()),
              (QStringList{"After 15 seconds=15", "After 30 seconds=30", "After 60 seconds=60"}));
    EXPECT_EQ(titles(SettingsOptions::reminderOptions()),
              (QStringList{"Off=0", "1 day=1", "3 days=3", "1 week=7", "2 weeks=14", "30 days=30"}));
    EXPECT_EQ(titles(SettingsOptions::appearanceOptions()), (QStringList{"System=0", "Light=1", "Dark=2"}));
    EXPECT_EQ(titles(SettingsOptions::accentOptions()),
              (QStringList{"Monochrome=0", "Teal=1", "Blue=2", "Purple=3", "Pink=4", "Orange=5"}));

    const SettingsOptions options;
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 600), 2);
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 120), -1);
    // indexOf matches only exact values. 120 is not offered, and 600.5 is not rounded to 600, so
    // both give -1.
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 600.5), -1);
}

TEST(SettingsOptionsTest, AStoredValueNoneOffersIsNamedAndPlacedInOrder)
{
    const auto titles = [](const std::vector<SettingsOptions::Option> &options) {
        QStringList list;
        for (const auto &option : options)
            list.append(option.title);
        return list;
    };
    struct Case {
        const char *name;
        std::vector<SettingsOptions::Option> options;
        QStringList expected;
    };
    // A value already offered changes nothing. Any other value is inserted in numeric order, with
    // a title in the list's own unit. 1 is singular, and 12.5 keeps its fraction. 45 is not a
    // whole minute, so it stays in seconds. 3600 reads "60 minutes". A reminder of 2 becomes "2
    // days".
    const Case cases[] = {
        {"an offered value adds nothing", SettingsOptions::clipboardClearOptions(30),
         {"After 15 seconds", "After 30 seconds", "After 60 seconds"}},
        {"shorter than every choice", SettingsOptions::clipboardClearOptions(10),
         {"After 10 seconds", "After 15 seconds", "After 30 seconds", "After 60 seconds"}},
        {"longer than every choice", SettingsOptions::clipboardClearOptions(90),
         {"After 15 seconds", "After 30 seconds", "After 60 seconds", "After 90 seconds"}},
        {"one second", SettingsOptions::clipboardClearOptions(1),
         {"After 1 second", "After 15 seconds", "After 30 seconds", "After 60 seconds"}},
        {"a fraction of a second", SettingsOptions::clipboardClearOptions(12.5),
         {"After 12.5 seconds", "After 15 seconds", "After 30 seconds", "After 60 seconds"}},
        {"whole minutes between choices", SettingsOptions::autoLockOptions(120),
         {"1 minute", "2 minutes", "5 minutes", "10 minutes", "30 minutes"}},
        {"seconds that are no whole minute", SettingsOptions::autoLockOptions(45),
         {"45 seconds", "1 minute", "5 minutes", "10 minutes", "30 minutes"}},
        {"an hour", SettingsOptions::autoLockOptions(3600),
         {"1 minute", "5 minutes", "10 minutes", "30 minutes", "60 minutes"}},
        {"a day between the reminder choices", SettingsOptions::reminderOptions(2),
         {"Off", "1 day", "2 days", "3 days", "1 week", "2 weeks", "30 days"}},
        {"a reminder longer than the choices", SettingsOptions::reminderOptions(60),
         {"Off", "1 day", "3 days", "1 week", "2 weeks", "30 days", "60 days"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(c.options), c.expected) << c.name;
}

} // namespace

namespace {

class SettingsWindowTest : public fakes::AppFixture {};

TEST_F(SettingsWindowTest, EscapeAndCtrlWCloseTheWindow)
{
    openVault({});
    // Each key gets a fresh window, so the second check does not start from a window the first one
    // already closed.
    for (const auto &[name, key, modifiers] : {std::tuple{"Escape", Qt::Key_Escape, Qt::KeyboardModifiers()},
                                               std::tuple{"Ctrl+W", Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/SettingsWindow.qml")));
        // The unique_ptr deletes the window at the end of each pass. component.errorString() is
        // printed just below if creation failed.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(shared()));
        auto *settingsWindow = qobject_cast<QQuickWindow *>(object.get());
        ASSERT_TRUE(settingsWindow) << component.errorString().toStdString();
        settingsWindow->show();
        settingsWindow->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(settingsWindow));
        QTest::keyClick(settingsWindow, key, modifiers);
        QCoreApplication::processEvents();
        // Closing is checked as the window no longer being visible.
        EXPECT_FALSE(settingsWindow->isVisible()) << name;
    }
}

} // namespace
