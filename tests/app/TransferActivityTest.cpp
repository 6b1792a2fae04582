/*
 * Checks TransferActivity over an unlocked vault whose work runs only when the test drains a
 * ManualBackgroundRunner. Each test posts steps through run or authorize and then either drains
 * the runner, locks the shared AuthenticationManager or answers the fake authenticator, reading
 * busy state, canBegin, generation and the signals the activity emits. Locking is the central
 * case: it must end the busy state, stop new steps and change the generation so a completion
 * posted earlier never runs.
 */
#include "AppFixture.h"

#include "app/TransferActivity.h"

#include <QSignalSpy>

using namespace vantorel;

namespace {

// The activity alone over an unlocked vault, its work on a runner the test drives.
class TransferActivityTest : public fakes::AppFixture {
protected:
    void SetUp() override
    {
        // The vault is opened and unlocked before the activity exists, so the first test can
        // assert canBegin straight away.
        AppFixture::SetUp();
        openVault({record(QStringLiteral("Alpha"))});
        unlock();
        activity = std::make_unique<TransferActivity>(*authentication, runner);
    }

    // Posts a step that records when its work and its completion ran.
    void runStep(const QString &busyText)
    {
        activity->run(busyText, [this] { workRan = true; }, [this] { doneRan = true; });
    }

    // Declared before activity, so the runner is built first and destroyed after it.
    fakes::ManualBackgroundRunner runner;
    std::unique_ptr<TransferActivity> activity;
    bool workRan = false;
    bool doneRan = false;
};

TEST_F(TransferActivityTest, AStepIsBusyUntilItsCompletionRunsAndOnlyOneBeginsAtATime)
{
    ASSERT_TRUE(activity->canBegin());
    QSignalSpy busy(activity.get(), &TransferActivity::busyChanged);
    runStep(QStringLiteral("Reading the file…"));
    EXPECT_TRUE(activity->isBusy());
    EXPECT_EQ(activity->busyText(), "Reading the file…");
    EXPECT_FALSE(activity->canBegin()) << "one step at a time";
    EXPECT_FALSE(workRan) << "the work waits for the runner";

    runner.waitForIdle();
    EXPECT_TRUE(workRan);
    EXPECT_TRUE(doneRan);
    EXPECT_FALSE(activity->isBusy());
    EXPECT_TRUE(activity->canBegin());
    // Two changes: one when run makes the activity busy, one when the completion ends it.
    EXPECT_EQ(busy.count(), 2);
}

TEST_F(TransferActivityTest, LockingDropsAStepBeforeItsCompletionAndEveryWaitingStep)
{
    QSignalSpy cancelled(activity.get(), &TransferActivity::cancelled);
    QSignalSpy dropped(activity.get(), &TransferActivity::dropped);
    // Kept so the test can see that locking moves the generation on.
    const std::uint64_t before = activity->generation();
    runStep(QStringLiteral("Opening the backup…"));

    // The lock comes while the step's work still waits on the runner, so only the lock decides
    // what happens to it.
    authentication->lock();
    EXPECT_FALSE(activity->isBusy());
    EXPECT_FALSE(activity->canBegin()) << "nothing begins while locked";
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_NE(activity->generation(), before);

    runner.waitForIdle();
    EXPECT_TRUE(workRan) << "work under way runs out";
    EXPECT_FALSE(doneRan) << "but its completion is too late";
}

TEST_F(TransferActivityTest, AnAuthorizationGrantsOnlyWhatTheOwnerAllowedWhileUnlocked)
{
    struct Case {
        const char *name;
        bool allowed;
        bool lockFirst;
        bool granted;
    };
    // The third case locks after the prompt is open but before it is answered, so even a yes
    // arrives too late.
    const Case cases[] = {
        {"allowed", true, false, true},
        {"refused", false, false, false},
        {"allowed after the vault locked", true, true, false},
    };
    QSignalSpy finished(activity.get(), &TransferActivity::finished);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy cancelled(activity.get(), &TransferActivity::cancelled);
        bool granted = false;
        activity->authorize(AuthenticationManager::exportReason(), [&granted] { granted = true; });
        EXPECT_EQ(cancelled.count(), 1) << "asking forgets what other steps waited with";
        ASSERT_TRUE(authenticator.lastPrompt());
        if (c.lockFirst)
            authentication->lock();
        authenticator.answer(c.allowed);
        // Lets any queued reaction to the answer run before granted is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(granted, c.granted);
        // Unlocks again so the next case starts from an unlocked vault.
        if (c.lockFirst)
            unlock();
    }
    EXPECT_EQ(finished.count(), 0) << "a refused or late prompt says nothing";

    // This step is never drained before the second authorize, so the activity is still busy when
    // the prompt is asked for.
    runStep(QStringLiteral("Exporting…"));
    bool granted = false;
    activity->authorize(AuthenticationManager::exportReason(), [&granted] { granted = true; });
    runner.waitForIdle();
    EXPECT_FALSE(granted) << "no prompt while another step runs";
}

} // namespace
