#pragma once

#include "platform/BackgroundRunner.h"

#include <deque>
#include <utility>

namespace vantorel::fakes {

// Background work that runs only when a test says so, one task at a time, so a test can
// make changes while a write "runs" and decide how it ends.
class ManualBackgroundRunner final : public BackgroundRunner {
public:
    void post(std::function<void()> work, std::function<void()> done) override
    {
        m_tasks.push_back({std::move(work), std::move(done)});
    }
    // What a real runner's wait does: everything posted, including what completions post.
    void waitForIdle() override
    {
        while (runNext()) {
        }
    }
    void waitUntil(const std::function<bool()> &condition) override
    {
        while (!condition() && runNext()) {
        }
    }

    // Runs the oldest task's work and completion; false when there is none.
    bool runNext()
    {
        if (m_tasks.empty())
            return false;
        auto [work, done] = std::move(m_tasks.front());
        m_tasks.pop_front();
        work();
        done();
        return true;
    }
    int pendingCount() const { return int(m_tasks.size()); }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_tasks;
};

} // namespace vantorel::fakes
