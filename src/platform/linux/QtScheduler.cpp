/*
 * Runs callbacks after a delay on parentless single-shot precise QTimers; each schedule returns a
 * TimerTask whose cancel stops its timer, and the timer deletes itself once it fires or is
 * cancelled.
 */
#include "QtScheduler.h"

#include <QPointer>
#include <QTimer>

#include <climits>

namespace vantorel {

namespace {

class TimerTask final : public ScheduledTask {
public:
    explicit TimerTask(QTimer *timer) : m_timer(timer) {}
    ~TimerTask() override = default;

    // Once the timer has fired and been deleted, the QPointer is null and only the flag is set.
    void cancel() override
    {
        m_cancelled = true;
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
    }
    bool isCancelled() const override { return m_cancelled; }

private:
    QPointer<QTimer> m_timer;
    bool m_cancelled = false;
};

} // namespace

int QtScheduler::intervalMilliseconds(double seconds)
{
    const std::uint64_t nanoseconds = toNanoseconds(seconds);
    // Rounded up so that a callback never fires early: 1,500,001 ns gives 2 ms, and 2,000,000 ns
    // gives exactly 2.
    const std::uint64_t milliseconds = nanoseconds / 1'000'000 + (nanoseconds % 1'000'000 ? 1 : 0);
    return milliseconds > std::uint64_t(INT_MAX) ? INT_MAX : int(milliseconds);
}

std::shared_ptr<ScheduledTask> QtScheduler::schedule(double seconds, std::function<void()> callback)
{
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto task = std::make_shared<TimerTask>(timer);
    std::weak_ptr<TimerTask> weakTask = task;
    // The timer is also the connection's context, so the lambda and the callback it holds go when
    // the timer is deleted.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, weakTask, callback = std::move(callback)] {
        timer->deleteLater();
        // The handle may be gone (nobody kept it); the callback runs all the same.
        if (auto strong = weakTask.lock(); strong && strong->isCancelled())
            return;
        callback();
    });
    timer->start(intervalMilliseconds(seconds));
    return task;
}

} // namespace vantorel
