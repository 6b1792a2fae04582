#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vantorel {

// A pending callback on the main thread. Cancelling it before it fires means it never fires.
class ScheduledTask {
public:
    virtual ~ScheduledTask() = default;
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
};

// Runs callbacks on the main thread after a delay in seconds.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // A delay of 0 or less (or NaN) fires on the next turn of the loop; a delay too
    // large for the timer is clamped to the longest it supports, never "never".
    virtual std::shared_ptr<ScheduledTask> schedule(double seconds, std::function<void()> callback) = 0;

    // The delay as a whole count of nanoseconds, saturated at the largest count.
    static std::uint64_t toNanoseconds(double seconds);
};

inline std::uint64_t Scheduler::toNanoseconds(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    const double nanoseconds = seconds * 1e9;
    // 2^64 as a double; anything at or above it does not fit.
    if (nanoseconds >= 18446744073709551616.0)
        return UINT64_MAX;
    return std::uint64_t(nanoseconds);
}

} // namespace vantorel
