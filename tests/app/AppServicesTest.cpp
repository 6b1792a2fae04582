/*
 * Exercises the application's service objects over the fixture's fakes. It covers locking on
 * system events, the tray panel's own search, the selected-license card and opening a record while
 * locked. It also covers copy feedback timing, the QML authentication prompt's answers and date
 * formatting. Most tests call openVault first, because the store and authentication manager exist
 * only after it. Time-driven behaviour is moved on by advancing a manual scheduler, and queued
 * answers are delivered by processing events.
 */
#include "AppFixture.h"

#include "app/CopyFeedback.h"
#include "app/DateText.h"
#include "app/TrayPanelSearch.h"
#include "app/QmlAuthenticationPrompt.h"
#include "app/RecordOpener.h"
#include "app/SelectedLicense.h"
#include "app/SystemEventLock.h"
#include "support/FakeSystemEvents.h"

#include <QSignalSpy>

using namespace vantorel;

namespace {

class AppServicesTest : public fakes::AppFixture {};

TEST_F(AppServicesTest, SystemEventsLockAsTheSettingSaysWhenTheyArrive)
{
    // Each case pairs an event, chosen through a member-function pointer, with the lock-on-sleep
    // setting and whether a lock is expected. A session switch locks whatever the setting says.
    const struct {
        const char *name;
        void (fakes::FakeSystemEvents::*send)();
        bool lockOnSleep;
        bool locks;
    } cases[] = {
        {"sleep, setting on", &fakes::FakeSystemEvents::sendWillSleep, true, true},
        {"sleep, setting off", &fakes::FakeSystemEvents::sendWillSleep, false, false},
        {"screens sleep, setting on", &fakes::FakeSystemEvents::sendScreensDidSleep, true, true},
        {"screens sleep, setting off", &fakes::FakeSystemEvents::sendScreensDidSleep, false, false},
        {"session switched, setting off", &fakes::FakeSystemEvents::sendSessionDidResignActive, false, true},
        {"session switched, setting on", &fakes::FakeSystemEvents::sendSessionDidResignActive, true, true},
    };
    for (const auto &c : cases) {
        // Each case opens a fresh store and authentication manager, so one case's lock cannot leak
        // into the next.
        openVault({record("A")});
        fakes::FakeSystemEvents events;
        SystemEventLock lock(events, settings, *authentication);
        unlock();
        ASSERT_TRUE(authentication->isUnlocked());
        // Set after unlocking and before the event, so the lock must read the setting at the
        // moment the event arrives.
        settings.setLockOnSleep(c.lockOnSleep); // read when the event arrives
        // Text written from elsewhere gives the clipboard something a lock would have to clear.
        pasteboard.writeFromElsewhere(QStringLiteral("x"));
        (events.*c.send)();
        EXPECT_EQ(!authentication->isUnlocked(), c.locks) << c.name;
        EXPECT_EQ(!pasteboard.string().has_value(), c.locks) << c.name << ": a lock clears the clipboard";
    }
}

TEST_F(AppServicesTest, PanelSearchIsIndependentOfTheMainSearchAndSaysWhyItIsEmpty)
{
    LicenseItem one = record("Pixel Forge");
    LicenseItem two = record("Focus Timer");
    openVault({one, two});
    TrayPanelSearch search;
    search.setStore(store.get());
    EXPECT_EQ(search.model()->rowCount(), 2);

    // Surrounding spaces and letter case do not affect the match.
    search.setSearchText(QStringLiteral("  PIXEL "));
    EXPECT_EQ(search.model()->rowCount(), 1);
    // The panel filters in its own model, so the store's filtered list still holds both records.
    // In the other direction, the store's search text leaves the panel's single match unchanged.
    EXPECT_EQ(store->filteredItems().size(), 2u) << "the main window's list is untouched";
    store->setSearchText(QStringLiteral("focus"));
    EXPECT_EQ(search.model()->rowCount(), 1);
    EXPECT_EQ(search.model()->itemAt(0)->appName, QStringLiteral("Pixel Forge"));

    search.setSearchText(QStringLiteral("zzz"));
    EXPECT_TRUE(search.isEmpty());
    EXPECT_EQ(search.emptyTitle(), QStringLiteral("No Matches"));
    EXPECT_EQ(search.emptyHelp(), QStringLiteral("Try a different search."));
    EXPECT_EQ(search.emptySymbol(), QStringLiteral("magnifyingglass"));

    // With no records left, the empty-vault text wins over the no-matches text even though a query
    // is still set.
    store->deleteItem(one);
    store->deleteItem(two);
    EXPECT_EQ(search.emptyTitle(), QStringLiteral("No Keys Saved")) << "also while a query is typed";
    EXPECT_EQ(search.emptyHelp(), QStringLiteral("Add a license in Vantorel."));
    EXPECT_EQ(search.emptySymbol(), QStringLiteral("key.horizontal"));
}

TEST_F(AppServicesTest, PanelListFollowsChangesMadeElsewhere)
{
    openVault({record("A")});
    TrayPanelSearch search;
    search.setStore(store.get());
    // beginAdd, setDraft and saveDraft are the store's path for adding a record. The panel model
    // must pick the new row up with no call on the search object.
    store->beginAdd();
    LicenseDraft draft = store->draft();
    draft.appName = QStringLiteral("B");
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_EQ(search.model()->rowCount(), 2) << "a record added in the main window appears in the panel";
}

TEST_F(AppServicesTest, SelectedLicenseFollowsTheStore)
{
    LicenseItem a = record("A");
    // A null company makes the card show its placeholder line.
    a.company = QString();
    LicenseItem b = record("B");
    openVault({a, b});
    SelectedLicense selected;
    QSignalSpy changed(&selected, &SelectedLicense::cardChanged);
    selected.setStore(store.get());
    ASSERT_TRUE(selected.exists());
    EXPECT_EQ(selected.card().displayName, QStringLiteral("A"));
    EXPECT_EQ(selected.card().companyLine, QStringLiteral("No company saved"));

    store->toggleFavorite(a.id);
    EXPECT_TRUE(selected.card().isFavorite);
    store->setSelectedId(b.idText());
    EXPECT_EQ(selected.card().id, b.idText());
    // A freshly generated id matches no record, so the selection no longer exists.
    store->setSelectedId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    EXPECT_FALSE(selected.exists());
    // The favorite toggle, the change of selection and the unknown id each notify, hence at least
    // three signals.
    EXPECT_GE(changed.count(), 3);
}

TEST_F(AppServicesTest, ARecordOpenedWhileLockedIsSelectedOnlyByTheUnlockItAskedFor)
{
    openVault({record(QStringLiteral("First")), record(QStringLiteral("Second")), record(QStringLiteral("Third"))});
    const QString first = store->items()[0].idText(), second = store->items()[1].idText(),
                  third = store->items()[2].idText();
    RecordOpener opener(*store, *authentication);
    // Processing events delivers the authenticator's queued answer to the opener and the
    // authentication manager.
    const auto settle = [] { QCoreApplication::processEvents(); };

    // Cancelled: forgotten, so a later unlock from elsewhere leaves the selection alone.
    opener.open(second);
    // While locked, open starts an authentication instead of selecting the record.
    ASSERT_EQ(authenticator.openPrompts(), 1) << "locked, it asks for the unlock";
    authenticator.answer(false);
    settle();
    authentication->authenticate();
    authenticator.answer(true);
    settle();
    // The unlock came from elsewhere, after the opener's request had been cancelled, so the
    // selection stays on the first record.
    EXPECT_EQ(store->selectedId(), first);

    // Unlocked: at once, without a prompt.
    opener.open(third);
    EXPECT_EQ(store->selectedId(), third);
    EXPECT_EQ(authenticator.openPrompts(), 0);

    // Locked again, asked, and the prompt ended by a lock (the computer slept): forgotten too.
    authentication->lock();
    opener.open(second);
    authentication->lock();
    settle();
    authentication->authenticate();
    authenticator.answer(true);
    settle();
    EXPECT_EQ(store->selectedId(), third);

    // Asked again: selected by the unlock.
    authentication->lock();
    opener.open(second);
    // This answer completes the opener's own prompt, the only case that selects the waiting
    // record.
    authenticator.answer(true);
    settle();
    EXPECT_EQ(store->selectedId(), second);
}

TEST_F(AppServicesTest, CopiedFeedbackEndsWithTheFirstWait)
{
    CopyFeedback feedback;
    feedback.setClipboard(&clipboardActions);
    // The first copy starts a wait; the second copy, one second later, does not restart it. The
    // feedback therefore ends 1.5 s after the first copy, and the later advance shows nothing
    // turns it back on.
    feedback.copied();
    scheduler.advance(1.0);
    feedback.copied();
    EXPECT_TRUE(feedback.isCopied());
    scheduler.advance(0.5);
    EXPECT_FALSE(feedback.isCopied()) << "1.5 s after the first copy, 0.5 s after the second";
    scheduler.advance(1.0);
    EXPECT_FALSE(feedback.isCopied());
}

TEST_F(AppServicesTest, CopiedFeedbackWaitsOnTheSchedulerOfItsClipboard)
{
    // A scheduler that only this test advances, so the two feedbacks' waits can be told apart.
    fakes::ManualScheduler otherScheduler;
    ClipboardActions otherActions{clipboard, settings, otherScheduler};
    CopyFeedback here;
    here.setClipboard(&clipboardActions);
    CopyFeedback there;
    there.setClipboard(&otherActions);
    here.copied();
    there.copied();

    // Advancing the fixture's scheduler ends only the feedback tied to the fixture's clipboard
    // actions.
    scheduler.advance(CopyFeedback::feedbackSeconds);
    EXPECT_FALSE(here.isCopied());
    EXPECT_TRUE(there.isCopied()) << "no scheduler is shared by every feedback";
    otherScheduler.advance(CopyFeedback::feedbackSeconds);
    EXPECT_FALSE(there.isCopied());
}

TEST_F(AppServicesTest, AuthenticationDialogAnswersOnceAndWipesNothingItStillNeeds)
{
    QmlAuthenticationPrompt prompt;
    std::vector<std::optional<QString>> answers;
    AuthenticationQuestion question;
    question.reason = QStringLiteral("Unlock your saved license keys");
    question.cancelTitle = QStringLiteral("Keep Locked");
    // ask opens the prompt and keeps the callback. The callback receives the typed text, or
    // nullopt for a cancel.
    prompt.ask(question, [&](std::optional<QString> answer) { answers.push_back(answer); });
    EXPECT_TRUE(prompt.isOpen());
    EXPECT_EQ(prompt.cancelTitle(), QStringLiteral("Keep Locked"));
    prompt.submit(QStringLiteral("secret"));
    EXPECT_FALSE(prompt.isOpen());
    // Once a question is answered, a further submit or cancel must not call its callback again.
    prompt.submit(QStringLiteral("again"));
    prompt.cancel();
    ASSERT_EQ(answers.size(), 1u) << "one answer per question";
    EXPECT_EQ(answers[0], QStringLiteral("secret"));

    prompt.ask(question, [&](std::optional<QString> answer) { answers.push_back(answer); });
    prompt.cancel();
    EXPECT_EQ(answers.back(), std::nullopt);

    prompt.ask(question, [&](std::optional<QString> answer) { answers.push_back(answer); });
    // close ends the question without calling the callback, so the answer count stays at two.
    prompt.close();
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_EQ(answers.size(), 2u) << "a closed question is never answered";
}

TEST_F(AppServicesTest, DatesUseTheMediumStyle)
{
    // en_US in UTC: the process's ICU default.
    const Timestamp purchase = Timestamp::fromUnixSeconds(1714003200 + 12 * 3600);
    EXPECT_EQ(DateText::abbreviatedDate(purchase), QStringLiteral("Apr 25, 2024"));
    // The date-time form must begin with the date form and add more after it.
    EXPECT_TRUE(DateText::abbreviatedDateTime(purchase).startsWith(QStringLiteral("Apr 25, 2024")));
    EXPECT_GT(DateText::abbreviatedDateTime(purchase).size(), QStringLiteral("Apr 25, 2024").size());
}

} // namespace
