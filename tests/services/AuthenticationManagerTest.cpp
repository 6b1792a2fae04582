/*
 * Tests AuthenticationManager wired to fakes. A scripted authenticator records prompts and answers
 * on demand, a manual scheduler's clock moves only on advance, and a memory pasteboard sits behind
 * SecureClipboard, with settings over a memory store. Answers reach the manager as queued calls,
 * so tests call deliverReplies after answer before checking state. The auto-lock countdown is
 * observed through the scheduler's pending count and due times in seconds.
 */
#include "services/AppSettings.h"
#include "services/AuthenticationManager.h"
#include "services/SecureClipboard.h"

#include "support/ManualScheduler.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemoryPasteboard.h"
#include "support/ScriptedAuthenticator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

class AuthenticationManagerTest : public ::testing::Test {
protected:
    // Every manager shares the fixture's fakes, so several managers in one test see the same
    // scheduler, settings and authenticator counters.
    std::unique_ptr<AuthenticationManager> makeManager(bool demo = false)
    {
        return std::make_unique<AuthenticationManager>(settings, authenticator, scheduler, clipboard, demo);
    }
    // Replies travel to the GUI thread as queued calls.
    static void deliverReplies() { QCoreApplication::processEvents(); }

    // Drives one full successful unlock; the ASSERT here only ends the helper, not the calling
    // test.
    void unlock(AuthenticationManager &manager)
    {
        manager.authenticate();
        authenticator.answer(true);
        deliverReplies();
        ASSERT_TRUE(manager.isUnlocked());
    }

    // Declaration order matters, since settings is built from defaults and clipboard from
    // pasteboard and scheduler, so those must be constructed first.
    fakes::MemoryDefaultsStore defaults;
    AppSettings settings{defaults};
    fakes::ScriptedAuthenticator authenticator;
    fakes::ManualScheduler scheduler;
    fakes::MemoryPasteboard pasteboard;
    SecureClipboard clipboard{pasteboard, scheduler};
};

TEST_F(AuthenticationManagerTest, UnlockPromptsWithTheReasonAndCancelTitle)
{
    auto manager = makeManager();
    // A new manager starts locked, idle and with no attempt recorded.
    EXPECT_FALSE(manager->isUnlocked() || manager->isAuthenticating() || manager->hasAttemptedAuthentication());
    manager->authenticate();
    EXPECT_TRUE(manager->isAuthenticating());
    EXPECT_TRUE(manager->hasAttemptedAuthentication());
    EXPECT_FALSE(manager->isUnlocked());
    ASSERT_EQ(authenticator.prompts.size(), 1u);
    EXPECT_EQ(authenticator.lastPrompt()->reason, QStringLiteral("Unlock your saved license keys"));
    EXPECT_EQ(authenticator.lastPrompt()->cancelTitle, QStringLiteral("Keep Locked"));

    manager->authenticate();
    EXPECT_EQ(authenticator.contextCount, 1) << "no second prompt while one is open";

    authenticator.answer(true);
    EXPECT_FALSE(manager->isUnlocked()) << "the reply is handled on the GUI thread's next turn";
    deliverReplies();
    EXPECT_TRUE(manager->isUnlocked());
    EXPECT_FALSE(manager->isAuthenticating());
    // With the clock still at 0, a successful unlock schedules a single lock at 0 + 300, the
    // default delay.
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{300});

    manager->authenticate();
    EXPECT_EQ(authenticator.contextCount, 1) << "nothing to do while unlocked";
}

TEST_F(AuthenticationManagerTest, FailedPromptsStayLockedWithThePlatformsText)
{
    const struct {
        const char *name;
        std::optional<QString> error;
    } cases[] = {
        {"cancelled", QStringLiteral("Authentication was canceled.")},
        {"wrong password", QStringLiteral("Authentication failure")},
        {"no error given", std::nullopt},
    };
    // errorMessage equals the platform's text exactly, or stays empty when none is given; a failed
    // prompt schedules no countdown.
    for (const auto &c : cases) {
        auto manager = makeManager();
        manager->authenticate();
        authenticator.answer(false, c.error);
        deliverReplies();
        EXPECT_FALSE(manager->isUnlocked()) << c.name;
        EXPECT_FALSE(manager->isAuthenticating()) << c.name;
        EXPECT_EQ(manager->errorMessage(), c.error) << c.name;
        EXPECT_EQ(scheduler.pendingCount(), 0) << c.name;
    }
}

TEST_F(AuthenticationManagerTest, UnavailableAuthenticationIsReportedAndRetried)
{
    auto manager = makeManager();
    // The pair holds the availability flag and an optional message. Without a message a fixed
    // fallback text is shown; in both cases the check is repeated and no prompt opens.
    authenticator.availability = {false, std::nullopt};
    manager->authenticate();
    EXPECT_EQ(manager->errorMessage(), QStringLiteral("Authentication with your login password is unavailable."));
    EXPECT_TRUE(manager->hasAttemptedAuthentication());
    EXPECT_FALSE(manager->isAuthenticating());

    authenticator.availability = {false, QStringLiteral("Authentication service cannot retrieve authentication info")};
    manager->authenticate();
    EXPECT_EQ(manager->errorMessage(), QStringLiteral("Authentication service cannot retrieve authentication info"));
    EXPECT_EQ(authenticator.checkCount, 2) << "each retry repeats the check";
    EXPECT_TRUE(authenticator.prompts.empty());
}

// authenticateIfNeeded prompts only before the first attempt; a failed answer counts as an
// attempt, and so does a check that finds authentication unavailable.
TEST_F(AuthenticationManagerTest, PromptsByItselfOnlyBeforeTheFirstAttempt)
{
    auto manager = makeManager();
    manager->authenticateIfNeeded();
    authenticator.answer(false, QStringLiteral("no"));
    deliverReplies();
    manager->authenticateIfNeeded();
    EXPECT_EQ(authenticator.contextCount, 1);

    authenticator.availability = {false, std::nullopt};
    auto other = makeManager();
    other->authenticateIfNeeded();
    other->authenticateIfNeeded();
    EXPECT_EQ(authenticator.checkCount, 2) << "an impossible attempt counts as an attempt";
}

// Unlocking at 0 makes the lock due at 300; the reset at 250 moves it to 550, so 549.999 is still
// unlocked and 550 locks.
TEST_F(AuthenticationManagerTest, CountdownMeasuresFromTheLastRecordedActivity)
{
    auto manager = makeManager();
    unlock(*manager);
    scheduler.advance(250);
    manager->resetAutoLockTimer();
    scheduler.advance(299.999);
    EXPECT_TRUE(manager->isUnlocked()) << "not at 300";
    scheduler.advance(0.001);
    EXPECT_FALSE(manager->isUnlocked()) << "at 550";
    EXPECT_DOUBLE_EQ(scheduler.nowSeconds(), 550);
}

// Changing the delay at 100 to 60 reschedules the lock for 100 + 60 = 160, which the next advance
// reaches.
TEST_F(AuthenticationManagerTest, ChangingTheDelayRestartsTheCountdownFromTheChange)
{
    auto manager = makeManager();
    unlock(*manager);
    scheduler.advance(100);
    settings.setAutoLockSeconds(60);
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{160});
    scheduler.advance(60);
    EXPECT_FALSE(manager->isUnlocked());

    settings.setAutoLockSeconds(300);
    // While locked, a changed delay schedules nothing.
    EXPECT_EQ(scheduler.pendingCount(), 0) << "a change while locked only stores the value";
}

TEST_F(AuthenticationManagerTest, DelaysOfZeroOrLessRunNoCountdown)
{
    // 0, a negative value and NaN each cancel the countdown. Each pass restores 300 and locks
    // again, so the next unlock schedules a fresh single countdown.
    for (double seconds : {0.0, -5.0, std::nan("")}) {
        auto manager = makeManager();
        unlock(*manager);
        ASSERT_EQ(scheduler.pendingCount(), 1);
        settings.setAutoLockSeconds(seconds);
        EXPECT_EQ(scheduler.pendingCount(), 0) << seconds;
        scheduler.advance(100000);
        EXPECT_TRUE(manager->isUnlocked()) << seconds;
        settings.setAutoLockSeconds(300);
        manager->lock();
    }
}

// 1e300 still schedules a lock, and advancing 1e12 seconds reaches it, so the scheduled delay is
// no longer than 1e12 seconds.
TEST_F(AuthenticationManagerTest, HugeDelaysStillLockEventually)
{
    auto manager = makeManager();
    unlock(*manager);
    settings.setAutoLockSeconds(1e300);
    ASSERT_EQ(scheduler.pendingCount(), 1);
    scheduler.advance(1e12);
    EXPECT_FALSE(manager->isUnlocked());
}

TEST_F(AuthenticationManagerTest, ResetWhileLockedDoesNothing)
{
    auto manager = makeManager();
    manager->resetAutoLockTimer();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Locking clears the clipboard even when another application wrote its content, drops the
// countdown, and keeps the attempt recorded.
TEST_F(AuthenticationManagerTest, LockClearsTheClipboardTheMessageAndTheCountdown)
{
    auto manager = makeManager();
    unlock(*manager);
    pasteboard.writeFromElsewhere(QStringLiteral("another application's text"));
    manager->lock();
    EXPECT_FALSE(manager->isUnlocked());
    EXPECT_FALSE(pasteboard.string());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_TRUE(manager->hasAttemptedAuthentication());

    manager->lock();
    // Two locks give two clears, one per lock.
    EXPECT_EQ(pasteboard.clearCount, 2) << "locking a locked vault still clears the clipboard";
}

// Locking invalidates the open prompt; its queued late reply neither unlocks nor sets a message.
TEST_F(AuthenticationManagerTest, LockEndsAnOpenPromptAndItsLateAnswerNeverUnlocks)
{
    auto manager = makeManager();
    manager->authenticate();
    const auto prompt = authenticator.lastPrompt();
    manager->lock();
    EXPECT_TRUE(prompt->invalidated);
    EXPECT_FALSE(manager->isAuthenticating());
    deliverReplies();
    EXPECT_FALSE(manager->errorMessage());
    EXPECT_FALSE(manager->isUnlocked());

    // A new prompt after the lock works as usual.
    manager->authenticate();
    authenticator.answer(true);
    deliverReplies();
    EXPECT_TRUE(manager->isUnlocked());
}

// Demo mode is unlocked and counts as attempted, so no prompt opens and no countdown runs until
// the first recorded activity.
TEST_F(AuthenticationManagerTest, DemoModeStartsUnlockedWithoutACountdown)
{
    auto manager = makeManager(true);
    EXPECT_TRUE(manager->isUnlocked());
    EXPECT_TRUE(manager->hasAttemptedAuthentication());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    manager->authenticateIfNeeded();
    EXPECT_EQ(authenticator.contextCount, 0);
    manager->resetAutoLockTimer();
    EXPECT_EQ(scheduler.pendingCount(), 1) << "the first activity starts it";
}

// With authenticateToReveal off, the callback runs at once with true, even while locked, and
// schedules nothing. Once unlocked, a reveal at 200 records activity, moving the lock to 500, and
// opens no prompt beyond the unlock's.
TEST_F(AuthenticationManagerTest, RevealWithoutAuthenticationAnswersAtOnce)
{
    settings.setAuthenticateToReveal(false);
    auto manager = makeManager();
    std::optional<bool> answer;
    manager->authorizeReveal([&](bool allowed) { answer = allowed; });
    EXPECT_EQ(answer, true) << "also while locked";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    unlock(*manager);
    scheduler.advance(200);
    manager->authorizeReveal([&](bool allowed) { answer = allowed; });
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{500});
    EXPECT_EQ(authenticator.contextCount, 1);
}

// A reveal prompt has its own reason and does not count as authenticating. Success at 100 records
// activity, so the lock is due at 400; a refusal answers false, sets no message and keeps the
// vault unlocked.
TEST_F(AuthenticationManagerTest, RevealAsksAFreshPromptAndRecordsActivityOnSuccess)
{
    auto manager = makeManager();
    unlock(*manager);
    scheduler.advance(100);
    std::vector<bool> answers;
    manager->authorizeReveal([&](bool allowed) { answers.push_back(allowed); });
    EXPECT_EQ(authenticator.lastPrompt()->reason, QStringLiteral("Reveal this license key"));
    EXPECT_FALSE(manager->isAuthenticating()) << "a reveal prompt is not the unlock prompt";
    authenticator.answer(true);
    deliverReplies();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{400});

    manager->authorizeReveal([&](bool allowed) { answers.push_back(allowed); });
    authenticator.answer(false, QStringLiteral("Authentication failure"));
    deliverReplies();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(manager->errorMessage()) << "a refused reveal shows nothing";
    EXPECT_TRUE(manager->isUnlocked());
}

// When the check fails, the callback gets false at once and the unavailable message is set, yet
// the vault stays unlocked.
TEST_F(AuthenticationManagerTest, RevealThatCannotBeCheckedSetsTheMessage)
{
    auto manager = makeManager();
    unlock(*manager);
    authenticator.availability = {false, std::nullopt};
    std::optional<bool> answer;
    manager->authorizeReveal([&](bool allowed) { answer = allowed; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(manager->errorMessage(), QStringLiteral("Authentication with your login password is unavailable."));
    EXPECT_TRUE(manager->isUnlocked());
}

// Locking during a reveal prompt answers the callback with false once replies are delivered.
TEST_F(AuthenticationManagerTest, LockEndsAnOpenRevealPromptWithARefusal)
{
    auto manager = makeManager();
    unlock(*manager);
    std::optional<bool> answer;
    manager->authorizeReveal([&](bool allowed) { answer = allowed; });
    manager->lock();
    deliverReplies();
    EXPECT_EQ(answer, false);
}

// Destroying the manager invalidates its prompt, and the queued reply must then be dropped without
// reaching the manager.
TEST_F(AuthenticationManagerTest, RepliesForADestroyedManagerAreDropped)
{
    auto manager = makeManager();
    manager->authenticate();
    auto prompt = authenticator.lastPrompt();
    manager.reset();
    EXPECT_TRUE(prompt->invalidated);
    deliverReplies(); // must not touch the destroyed manager
    SUCCEED();
}

} // namespace
