#pragma once

#include "platform/Scheduler.h"

namespace vantorel {

// Schedules callbacks with precise single-shot QTimers on the calling (main) thread.
class QtScheduler final : public Scheduler {
public:
    std::shared_ptr<ScheduledTask> schedule(double seconds, std::function<void()> callback) override;

    // The timer's interval for a delay: milliseconds rounded up, clamped to what QTimer takes.
    static int intervalMilliseconds(double seconds);
};

} // namespace vantorel
