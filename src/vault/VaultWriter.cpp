#include "VaultWriter.h"

#include <memory>

namespace vantorel {

VaultWriter::VaultWriter(BackgroundRunner &runner, Snapshot snapshot, Write write, Finished finished)
    : m_runner(runner), m_snapshot(std::move(snapshot)), m_write(std::move(write)), m_finished(std::move(finished))
{
}

VaultWriter::~VaultWriter()
{
    waitUntilWritten();
}

void VaultWriter::changed(std::uint64_t sequence)
{
    m_latest = sequence;
    if (!m_writing)
        start();
}

void VaultWriter::start()
{
    m_writing = true;
    m_started = m_latest;
    const std::uint64_t through = m_started;
    // Shared between the worker, which fills it, and the completion, which reads it.
    auto job = std::make_shared<std::pair<Job, Result<void>>>(m_snapshot(), Result<void>());
    m_runner.post(
        [this, job] {
            job->second = m_write(job->first);
            // Let go here: when the owner copied the records meanwhile, these are the last
            // reference, and freeing a large vault would hold up the GUI thread.
            job->first.items.reset();
        },
        [this, job, through] {
            m_writing = false;
            m_finished(through, job->second, job->first);
            // Changes made meanwhile, or put back by a failure, go in the next write.
            if (!m_writing && m_latest > m_started)
                start();
        });
}

void VaultWriter::waitUntilWritten()
{
    while (m_writing)
        m_runner.waitForIdle();
}

} // namespace vantorel
