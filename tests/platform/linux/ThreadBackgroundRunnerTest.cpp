/*
 * Exercises ThreadBackgroundRunner, which takes pairs of work and completion callables. The work
 * runs on another thread, and the completion comes back to the posting thread, each kind in post
 * order. The tests drain the runner through waitForIdle, through the event loop alone, and through
 * destruction.
 */
#include "platform/linux/ThreadBackgroundRunner.h"

#include "support/EventLoopWait.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(ThreadBackgroundRunner, WorkRunsOffTheThreadInOrderAndCompletionsBackOnItInOrder)
{
    const auto owner = std::this_thread::get_id();
    std::vector<int> worked; // written by the worker only, read after the wait
    std::vector<int> completed;
    // Atomic because the worker thread writes it.
    std::atomic<bool> workOnOwner = false;
    // A plain bool is enough, since completions are expected to run on the owner thread.
    bool completionElsewhere = false;
    ThreadBackgroundRunner runner;
    for (int i = 0; i < 50; ++i)
        runner.post(
            [&, i] {
                worked.push_back(i);
                workOnOwner = workOnOwner || std::this_thread::get_id() == owner;
            },
            [&, i] {
                completed.push_back(i);
                completionElsewhere = completionElsewhere || std::this_thread::get_id() != owner;
                if (i == 49) // work posted by a completion belongs to the same wait
                    runner.post([&] { worked.push_back(50); }, [&] { completed.push_back(50); });
            });
    // The wait must also cover the pair posted by the completion of item 49, so 51 entries (0 to
    // 50) are expected in both vectors.
    runner.waitForIdle();

    std::vector<int> expected(51);
    for (int i = 0; i <= 50; ++i)
        expected[std::size_t(i)] = i;
    EXPECT_EQ(worked, expected);
    EXPECT_EQ(completed, expected);
    EXPECT_FALSE(workOnOwner);
    EXPECT_FALSE(completionElsewhere);
}

TEST(ThreadBackgroundRunner, CompletionsAlsoArriveThroughTheEventLoop)
{
    ThreadBackgroundRunner runner;
    bool completed = false;
    runner.post([] {}, [&] { completed = true; });
    // The completion arrives without waitForIdle, only while waitUntil lets the event loop run.
    EXPECT_TRUE(fakes::waitUntil([&] { return completed; }));
}

TEST(ThreadBackgroundRunner, DestructionFinishesEveryPostedTaskFirst)
{
    int completed = 0;
    std::atomic<int> worked = 0;
    {
        // Leaving this scope destroys the runner with ten pairs queued; both counters reaching 10
        // show that work and completions all ran before the destructor returned.
        ThreadBackgroundRunner runner;
        for (int i = 0; i < 10; ++i)
            runner.post([&] { ++worked; }, [&] { ++completed; });
    }
    EXPECT_EQ(worked, 10);
    EXPECT_EQ(completed, 10);
}

} // namespace
