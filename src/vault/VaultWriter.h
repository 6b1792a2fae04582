#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"

#include "platform/BackgroundRunner.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantorel {

// Writes the vault off the GUI thread, in order: one write at a time, each of the whole
// vault as it stood when that write began. Changes made while a write runs are merged into
// the next one, so a newer vault always follows an older one and a burst of changes costs
// one more write, not one each.
//
// Changes are numbered by the owner; a finished write reports the last change it holds.
class VaultWriter {
public:
    // One write: the vault as it stood when the write began and the records its changes
    // touched. When another process changed the stored vault meanwhile, the write stores
    // that vault with these records on top instead, and says so in `merged`; unless one of
    // its changes replaced every record, which leaves nothing of the stored vault to keep.
    struct Job {
        // Shared with the owner, which copies them before it changes them while this runs.
        std::shared_ptr<const LicenseRecords> items;
        std::vector<QUuid> changed;
        bool replacesAll = false;
        std::optional<std::vector<LicenseItem>> merged;
    };
    // Taken on the GUI thread when a write begins.
    using Snapshot = std::function<Job()>;
    // Stores the job; runs on the worker.
    using Write = std::function<Result<void>(Job &)>;
    // On the GUI thread: every change up to `through` is stored, or the write failed.
    using Finished = std::function<void(std::uint64_t through, const Result<void> &outcome, Job &job)>;

    VaultWriter(BackgroundRunner &runner, Snapshot snapshot, Write write, Finished finished);
    // Waits for the writes still to come.
    ~VaultWriter();

    // Change `sequence` (greater than every one before) was made to the vault.
    void changed(std::uint64_t sequence);
    // A write runs or waits.
    bool isBusy() const { return m_writing; }
    // Blocks until every change made so far is written or has failed, its outcome reported.
    void waitUntilWritten();

private:
    void start();

    BackgroundRunner &m_runner;
    Snapshot m_snapshot;
    Write m_write;
    Finished m_finished;
    std::uint64_t m_latest = 0;  // the newest change
    std::uint64_t m_started = 0; // the newest change a started write holds
    bool m_writing = false;
};

} // namespace vantorel
