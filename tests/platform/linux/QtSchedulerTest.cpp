/*
 * Covers how the Qt-based scheduler turns delays in seconds into timer milliseconds, and checks
 * that its callbacks run on the event loop unless cancelled.
 */
#include "platform/linux/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <climits>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(QtScheduler, DelaysBecomeTimerIntervalsClampedNeverNever)
{
    const struct {
        double seconds;
        int milliseconds;
    } cases[] = {
        {0, 0},
        {-3, 0},
        {std::nan(""), 0},
        {0.0004, 1},
        {1.5, 1500},
        {300, 300000},
        {2147483.647, INT_MAX},
        {1e9, INT_MAX},
        {1e300, INT_MAX},
        {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    // Negative and NaN delays become 0, and a positive fraction of a millisecond rounds up to 1.
    // 2147483.647 seconds is exactly INT_MAX milliseconds, and every larger value, infinity
    // included, clamps to INT_MAX.
    for (const auto &c : cases)
        EXPECT_EQ(QtScheduler::intervalMilliseconds(c.seconds), c.milliseconds) << c.seconds;
}

TEST(QtScheduler, CallbacksRunOnTheLoopUnlessCancelled)
{
    QtScheduler scheduler;
    int ran = 0;
    int cancelledRan = 0;
    (void)scheduler.schedule(0, [&] { ++ran; }); // nobody keeps the handle: it still runs
    auto cancelled = scheduler.schedule(0, [&] { ++cancelledRan; });
    cancelled->cancel();
    EXPECT_TRUE(cancelled->isCancelled());
    QElapsedTimer deadline;
    deadline.start();
    while (ran == 0 && deadline.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // After waiting up to 5 seconds for the kept callback, one more round gives the cancelled one,
    // queued with the same zero delay, its chance to run.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cancelledRan, 0);
}

} // namespace
