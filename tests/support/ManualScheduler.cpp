/*
 * Runs scheduled callbacks only when a test moves a nanosecond clock forward. Each schedule call
 * stamps an entry with a due time and a sequence number. advance and advanceTo hand a target time
 * to runUntil, which runs due entries one by one in (due, sequence) order, then sets the clock to
 * the target and drops entries that ran or were cancelled.
 */
#include "ManualScheduler.h"

#include <algorithm>

namespace vantorel::fakes {

struct ManualScheduler::Entry final : ScheduledTask {
    std::uint64_t due = 0;
    std::uint64_t sequence = 0;
    std::function<void()> callback;
    bool cancelled = false;
    bool done = false;

    void cancel() override { cancelled = true; }
    bool isCancelled() const override { return cancelled; }
};

std::shared_ptr<ScheduledTask> ManualScheduler::schedule(double seconds, std::function<void()> callback)
{
    auto entry = std::make_shared<Entry>();
    const std::uint64_t delay = toNanoseconds(seconds);
    // Saturates at UINT64_MAX instead of wrapping, so a huge delay stays pending rather than
    // falling due at once.
    entry->due = delay > UINT64_MAX - m_now ? UINT64_MAX : m_now + delay;
    // Breaks ties: two tasks due at the same nanosecond run in the order they were scheduled.
    entry->sequence = m_sequence++;
    entry->callback = std::move(callback);
    m_entries.push_back(entry);
    return entry;
}

void ManualScheduler::advance(double seconds)
{
    const std::uint64_t delta = toNanoseconds(seconds);
    runUntil(delta > UINT64_MAX - m_now ? UINT64_MAX : m_now + delta);
}

void ManualScheduler::advanceTo(double seconds)
{
    runUntil(std::max(m_now, toNanoseconds(seconds)));
}

void ManualScheduler::runUntil(std::uint64_t target)
{
    // The search restarts after each callback, so a task that a callback schedules inside the
    // window also runs in this same call.
    for (;;) {
        std::shared_ptr<Entry> next;
        for (const auto &entry : m_entries) {
            if (entry->done || entry->cancelled || entry->due > target)
                continue;
            if (!next || entry->due < next->due || (entry->due == next->due && entry->sequence < next->sequence))
                next = entry;
        }
        if (!next)
            break;
        m_now = std::max(m_now, next->due);
        next->done = true;
        next->callback();
    }
    m_now = target;
    std::erase_if(m_entries, [](const auto &entry) { return entry->done || entry->cancelled; });
}

int ManualScheduler::pendingCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const auto &entry) { return !entry->done && !entry->cancelled; }));
}

std::vector<double> ManualScheduler::pendingDueSeconds() const
{
    std::vector<double> due;
    for (const auto &entry : m_entries)
        if (!entry->done && !entry->cancelled)
            due.push_back(double(entry->due) / 1e9);
    std::sort(due.begin(), due.end());
    return due;
}

} // namespace vantorel::fakes
