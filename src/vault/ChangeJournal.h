#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace vantorel {

// The changes shown but not yet known to be stored, oldest first, and how a failed write
// takes them back. A write stores every change up to a sequence number; when it fails,
// exactly those changes are undone, newest first. A record that a later, still pending
// change touched again is not put back: that later change takes over the failed one's
// undo, so its own undo returns to before both, and its write carries both.
// `Record` is any record with an `id` member of type `Id`. Runs on one thread.
template <typename Id, typename Record>
class ChangeJournal {
public:
    // One record before a change, to undo the change by identity.
    struct RecordChange {
        Id id;
        std::optional<Record> before; // none: the change added the record
        std::size_t positionBefore = 0;
    };

    struct Change {
        std::vector<RecordChange> records;
        // The selection a failed change leaves, when it changes the selection.
        std::optional<Id> selectionOnFailure;
        bool selectionChanges = false;
        // Every record stored before it goes, those of other processes too (a restore in place).
        bool replacesAll = false;
        std::function<void()> afterStored;
        std::function<void()> afterFailed;
    };

    // What a finished write leaves to do, in this order.
    struct Finished {
        // Records to put back, in order (empty once stored).
        std::vector<RecordChange> undo;
        // The selection to show again, when a failed change restores it.
        bool selectionChanges = false;
        std::optional<Id> selection;
        // The changes the write covered, oldest first, for their afterStored or afterFailed.
        std::vector<Change> changes;
    };

    // Where an undo put its record back, for whatever keeps positions beside the list.
    struct UndoneAt {
        enum class Kind { nothing, replaced, inserted, erased } kind = Kind::nothing;
        std::size_t position = 0;
    };

    // Keeps a change that is already shown; returns the sequence number its write stores.
    std::uint64_t add(Change change)
    {
        m_pending.push_back({++m_lastSequence, std::move(change)});
        return m_lastSequence;
    }

    bool isEmpty() const { return m_pending.empty(); }

    // The identities of every pending record change, oldest change first (a record may repeat).
    std::vector<Id> changedIds() const
    {
        std::vector<Id> ids;
        for (const Pending &pending : m_pending)
            for (const RecordChange &record : pending.change.records)
                ids.push_back(record.id);
        return ids;
    }

    // Whether a pending change replaces everything stored.
    bool replacesAll() const
    {
        return std::any_of(m_pending.begin(), m_pending.end(),
                           [](const Pending &pending) { return pending.change.replacesAll; });
    }

    // The write of every change through `through` was stored, or failed and is to be undone.
    Finished finish(std::uint64_t through, bool stored)
    {
        const auto written = std::find_if(m_pending.begin(), m_pending.end(),
                                          [through](const Pending &pending) { return pending.sequence > through; });
        Finished finished;
        for (auto pending = m_pending.begin(); pending != written; ++pending)
            finished.changes.push_back(std::move(pending->change));
        m_pending.erase(m_pending.begin(), written);
        if (stored)
            return finished;

        for (auto change = finished.changes.rbegin(); change != finished.changes.rend(); ++change) {
            for (auto record = change->records.rbegin(); record != change->records.rend(); ++record) {
                if (RecordChange *later = laterChangeOf(record->id))
                    *later = *record;
                else
                    finished.undo.push_back(*record);
            }
            // Only with nothing pending: a later change chose the selection shown since.
            if (change->selectionChanges && m_pending.empty()) {
                finished.selection = change->selectionOnFailure;
                finished.selectionChanges = true;
            }
        }
        return finished;
    }

    // Puts the record of one undo back into `records`: its state before the change where the
    // list has it (or at its old place where not), and out of the list when the change added it.
    // `records` is a vector, or a container that changes records by position (LicenseRecords).
    template <typename Records>
    static UndoneAt undo(Records &records, const RecordChange &change)
    {
        constexpr bool byPosition = requires(Records &r, const Record &x) { r.replace(0, x); };
        auto idAt = [&records](std::size_t i) {
            if constexpr (byPosition)
                return records.id(i);
            else
                return records[i].id;
        };
        std::size_t position = 0;
        while (position < records.size() && !(idAt(position) == change.id))
            ++position;
        const bool found = position < records.size();
        if (change.before && found) {
            if constexpr (byPosition)
                records.replace(position, *change.before);
            else
                records[position] = *change.before;
            return {UndoneAt::Kind::replaced, position};
        }
        if (change.before) {
            const std::size_t at = std::min(change.positionBefore, records.size());
            if constexpr (byPosition)
                records.insert(at, *change.before);
            else
                records.insert(records.begin() + std::ptrdiff_t(at), *change.before);
            return {UndoneAt::Kind::inserted, at};
        }
        if (found) {
            if constexpr (byPosition)
                records.erase(position);
            else
                records.erase(records.begin() + std::ptrdiff_t(position));
            return {UndoneAt::Kind::erased, position};
        }
        return {};
    }

private:
    struct Pending {
        std::uint64_t sequence = 0;
        Change change;
    };

    // The oldest pending change of that record.
    RecordChange *laterChangeOf(const Id &id)
    {
        for (Pending &pending : m_pending)
            for (RecordChange &candidate : pending.change.records)
                if (candidate.id == id)
                    return &candidate;
        return nullptr;
    }

    std::uint64_t m_lastSequence = 0;
    std::vector<Pending> m_pending; // oldest first
};

} // namespace vantorel
