/*
 * Runs posted work on one worker thread and hands each completion back. post() counts a task as
 * unfinished; the worker queues its completion, and draining that queue lowers the count. The
 * event loop and the waits drain the same queue, each completion popped once.
 */
#include "ThreadBackgroundRunner.h"

#include <QMetaObject>

namespace vantorel {

ThreadBackgroundRunner::ThreadBackgroundRunner(QObject *parent)
    : QObject(parent), m_worker([this] { runWorker(); })
{
}

ThreadBackgroundRunner::~ThreadBackgroundRunner()
{
    // Waiting first runs every pending completion here; the worker then exits once stopping is set
    // and its queue is empty.
    waitForIdle();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void ThreadBackgroundRunner::post(std::function<void()> work, std::function<void()> done)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back({std::move(work), std::move(done)});
        ++m_unfinished;
    }
    m_changed.notify_all();
}

void ThreadBackgroundRunner::runWorker()
{
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            task = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        task.work();
        {
            const std::lock_guard lock(m_mutex);
            m_finished.push_back(std::move(task.done));
        }
        m_changed.notify_all();
        // One queued call per task; a call that finds the queue already drained returns at once.
        QMetaObject::invokeMethod(this, &ThreadBackgroundRunner::runCompletions, Qt::QueuedConnection);
    }
}

void ThreadBackgroundRunner::runCompletions()
{
    for (;;) {
        std::function<void()> done;
        {
            const std::lock_guard lock(m_mutex);
            if (m_finished.empty())
                return;
            done = std::move(m_finished.front());
            m_finished.pop_front();
        }
        // A completion may post more work; the lock is not held while it runs.
        done();
        {
            const std::lock_guard lock(m_mutex);
            --m_unfinished;
        }
        m_changed.notify_all();
    }
}

void ThreadBackgroundRunner::waitForIdle()
{
    waitUntil([] { return false; });
}

void ThreadBackgroundRunner::waitUntil(const std::function<bool()> &condition)
{
    while (!condition()) {
        {
            std::unique_lock lock(m_mutex);
            // Wakes when a completion can run here or nothing is left. waitForIdle's condition is
            // never true, so it returns only at zero.
            m_changed.wait(lock, [this] { return m_unfinished == 0 || !m_finished.empty(); });
            if (m_unfinished == 0)
                return;
        }
        runCompletions();
    }
}

} // namespace vantorel
