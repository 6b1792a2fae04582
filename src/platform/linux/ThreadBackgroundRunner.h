#pragma once

#include "platform/BackgroundRunner.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vantorel {

// One worker thread running the posted work in order. Completions are queued and run on
// the thread that owns this object, from its event loop or from waitForIdle, whichever
// comes first, always in posting order.
class ThreadBackgroundRunner final : public QObject, public BackgroundRunner {
    Q_OBJECT

public:
    explicit ThreadBackgroundRunner(QObject *parent = nullptr);
    // Finishes every posted task first: a write in progress is never cut off.
    ~ThreadBackgroundRunner() override;

    void post(std::function<void()> work, std::function<void()> done) override;
    void waitForIdle() override;
    void waitUntil(const std::function<bool()> &condition) override;

private:
    struct Task {
        std::function<void()> work;
        std::function<void()> done;
    };

    // Worker thread.
    void runWorker();
    // Owner's thread: runs the completions of finished work.
    void runCompletions();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_waiting;               // work not yet started
    std::deque<std::function<void()>> m_finished; // completions not yet run
    int m_unfinished = 0;                     // posted tasks whose completion has not run
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace vantorel
