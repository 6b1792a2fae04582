#pragma once

#include "platform/Scheduler.h"

#include <cstdint>
#include <vector>

namespace vantorel::fakes {

// A scheduler whose clock only moves when a test advances it, in exact nanoseconds.
class ManualScheduler final : public Scheduler {
public:
    std::shared_ptr<ScheduledTask> schedule(double seconds, std::function<void()> callback) override;

    // Moves the clock forward, running every task that falls due, in due order.
    void advance(double seconds);
    // Moves the clock to that many seconds from the start (never backwards).
    void advanceTo(double seconds);
    std::uint64_t nowNanoseconds() const { return m_now; }
    double nowSeconds() const { return double(m_now) / 1e9; }
    // Tasks scheduled and neither run nor cancelled.
    int pendingCount() const;
    // Due times (seconds from the start) of the pending tasks, soonest first.
    std::vector<double> pendingDueSeconds() const;

private:
    void runUntil(std::uint64_t target);

    struct Entry;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::uint64_t m_now = 0;
    std::uint64_t m_sequence = 0;
};

} // namespace vantorel::fakes
