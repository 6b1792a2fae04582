#pragma once

#include <functional>

namespace vantorel {

// Runs slow work (reading and writing the vault) away from the GUI thread, one task at a
// time in the order posted, and hands each task's completion back to the posting thread.
class BackgroundRunner {
public:
    virtual ~BackgroundRunner() = default;

    // `work` runs off the posting thread after every task posted before it; `done` then runs
    // on the posting thread, in the same order.
    virtual void post(std::function<void()> work, std::function<void()> done) = 0;
    // Blocks until every task posted so far has run its work and its completion.
    virtual void waitForIdle() = 0;
    // Runs completions as their work finishes until the condition, checked on the posting
    // thread before and after each, holds or no task is left to make it hold.
    virtual void waitUntil(const std::function<bool()> &condition) = 0;
};

// Runs each task at once on the posting thread: for tools that have nothing to keep
// responsive, and for tests that do not look at the ordering.
class InlineBackgroundRunner final : public BackgroundRunner {
public:
    void post(std::function<void()> work, std::function<void()> done) override
    {
        work();
        done();
    }
    void waitForIdle() override {}
    void waitUntil(const std::function<bool()> &) override {}
};

} // namespace vantorel
