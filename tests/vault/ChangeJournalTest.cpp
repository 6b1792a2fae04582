/*
 * Tests ChangeJournal through Shown, a small list that applies each edit, add or removal at once
 * and submits a Change holding the record's prior state. written() passes the end of a write to
 * finish(), applies the undo records it returns to the list, restores the selection when told to,
 * and then runs the afterStored or afterFailed callback of each finished change. The table-driven
 * test checks the list text, the pending ids, the selection and the callback counts after each
 * sequence. Two smaller tests cover replacesAll and where undo puts a record back.
 */
#include "vault/ChangeJournal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vantorel;

namespace {

// The id is the identity; text is one character, so text() prints a record as "1a".
struct Record {
    int id = 0;
    char text = ' ';
};
using Journal = ChangeJournal<int, Record>;

// A list shown with its selection, changed as the vault store changes its records, and the
// journal of those changes. Records read "1a 2b": identity, then text.
struct Shown {
    std::vector<Record> records{{1, 'a'}, {2, 'b'}};
    std::optional<int> selected = 1;
    Journal journal;
    // Counts of afterStored and afterFailed runs, set by the callbacks that submit attaches.
    int stored = 0;
    int failed = 0;

    // Linear scan by id. A missing id marks the test failed and returns 0, so the caller indexes a
    // real element instead of going out of range.
    std::size_t positionOf(int id) const
    {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].id == id)
                return i;
        ADD_FAILURE() << "no record " << id;
        return 0;
    }

    // Every change goes through here so its callbacks count into stored and failed. The returned
    // id is what a case later passes to written() as `through`.
    std::uint64_t submit(Journal::Change change)
    {
        change.afterStored = [this] { ++stored; };
        change.afterFailed = [this] { ++failed; };
        return journal.add(std::move(change));
    }
    std::uint64_t edit(int id, char text)
    {
        // The position and the old record are taken before the list changes, so an undo can put
        // this exact state back at this place.
        const std::size_t at = positionOf(id);
        Journal::Change change;
        change.records.push_back({id, records[at], at});
        records[at].text = text;
        return submit(std::move(change));
    }
    // Adds and selects the record.
    std::uint64_t add(int id, char text)
    {
        Journal::Change change;
        // No old state marks an add; its position is the end, where the record is appended next.
        change.records.push_back({id, std::nullopt, records.size()});
        records.push_back({id, text});
        // The selection before the add is kept so that a failed add can put it back.
        change.selectionOnFailure = selected;
        change.selectionChanges = true;
        selected = id;
        return submit(std::move(change));
    }
    std::uint64_t remove(int id)
    {
        // The removed record and its index are kept so a failed removal reinserts it where it was.
        const std::size_t at = positionOf(id);
        Journal::Change change;
        change.records.push_back({id, records[at], at});
        records.erase(records.begin() + std::ptrdiff_t(at));
        return submit(std::move(change));
    }
    // The write of every change through `through` ended.
    void written(std::uint64_t through, bool ok)
    {
        // finish() ends every pending change up to and including `through` and says what to undo,
        // whether the selection changes and which changes ended.
        Journal::Finished finished = journal.finish(through, ok);
        // Undo records are applied in the order the journal gives them. Two removals from "1a 2b"
        // both sit at position 0, so undoing the newer first inserts 2b at 0 and then 1a at 0,
        // giving "1a 2b" again.
        for (const Journal::RecordChange &record : finished.undo)
            Journal::undo(records, record);
        if (finished.selectionChanges)
            selected = finished.selection;
        // Callbacks run after the list and the selection are restored, one per finished change.
        for (Journal::Change &change : finished.changes)
            (ok ? change.afterStored : change.afterFailed)();
    }

    std::string text() const
    {
        std::string result;
        for (const Record &record : records)
            result += (result.empty() ? "" : " ") + std::to_string(record.id) + record.text;
        return result;
    }
};

// Each case runs its steps on a fresh Shown. A failed write must undo exactly the changes it
// covers, and later changes stay pending with their own state.
TEST(ChangeJournalTest, AFailedWriteUndoesExactlyItsChangesAndLaterOnesStayToBeWrittenAgain)
{
    const struct {
        const char *name;
        std::function<void(Shown &)> steps;
        std::string records;
        std::vector<int> pendingIds;
        std::optional<int> selected;
        int stored;
        int failed;
    } cases[] = {
        {"a stored change stays", [](Shown &s) { s.written(s.edit(1, 'x'), true); }, "1x 2b", {}, 1, 1, 0},
        {"a failed edit is undone", [](Shown &s) { s.written(s.edit(1, 'x'), false); }, "1a 2b", {}, 1, 0, 1},
        {"a failed add is taken out and the selection goes back",
         [](Shown &s) { s.written(s.add(3, 'c'), false); }, "1a 2b", {}, 1, 0, 1},
        {"a failed deletion comes back in its place",
         [](Shown &s) { s.written(s.remove(1), false); }, "1a 2b", {}, 1, 0, 1},
        {"two failed deletions come back newest first, each in its place",
         [](Shown &s) {
             s.remove(1);
             s.written(s.remove(2), false);
         },
         "1a 2b", {}, 1, 0, 2},
        {"a failed first write leaves the later change of another record pending",
         [](Shown &s) {
             const auto first = s.edit(1, 'x');
             s.edit(2, 'y');
             s.written(first, false);
         },
         "1a 2y", {2}, 1, 0, 1},
        {"the later change is then written and stays",
         [](Shown &s) {
             const auto first = s.edit(1, 'x');
             const auto second = s.edit(2, 'y');
             s.written(first, false);
             s.written(second, true);
         },
         "1a 2y", {}, 1, 1, 1},
        {"a later change of the same record keeps its text",
         [](Shown &s) {
             // The failed first edit must not bring back 'a' over the later 'y'; record 1 stays
             // pending through the second edit.
             const auto first = s.edit(1, 'x');
             s.edit(1, 'y');
             s.written(first, false);
         },
         "1y 2b", {1}, 1, 0, 1},
        {"and when it fails too, the record goes back to before both",
         [](Shown &s) {
             // Once both fail, the record returns to its state before the first edit, 'a'.
             const auto first = s.edit(1, 'x');
             const auto second = s.edit(1, 'y');
             s.written(first, false);
             s.written(second, false);
         },
         "1a 2b", {}, 1, 0, 2},
        {"a deletion during a failing add stays deleted",
         [](Shown &s) {
             // The failed add would erase record 3, which the later removal already took out, so
             // the list is unchanged and the stored removal keeps it gone.
             const auto add = s.add(3, 'c');
             const auto removal = s.remove(3);
             s.written(add, false);
             s.written(removal, true);
         },
         "1a 2b", {}, 3, 1, 1},
        {"a failed add then its failed deletion leave no trace",
         [](Shown &s) {
             const auto add = s.add(3, 'c');
             const auto removal = s.remove(3);
             s.written(add, false);
             s.written(removal, false);
         },
         "1a 2b", {}, 3, 0, 2},
        {"one write through several changes undoes them all",
         [](Shown &s) {
             // Writing through the third change's id finishes all three, so one failure undoes
             // them all and afterFailed runs three times.
             s.add(3, 'c');
             s.edit(3, 'd');
             s.written(s.edit(1, 'x'), false);
         },
         "1a 2b", {}, 1, 0, 3},
        {"the selection stays with a later change still pending",
         [](Shown &s) {
             // The failed add of 3 does not put the selection back to 1, because the later add of
             // 4 is still pending and left it on 4.
             const auto first = s.add(3, 'c');
             s.add(4, 'd');
             s.written(first, false);
         },
         "1a 2b 4d", {4}, 4, 0, 1},
        {"a stored write after a failed one keeps both later changes",
         [](Shown &s) {
             const auto first = s.edit(1, 'x');
             s.edit(2, 'y');
             s.written(first, false);
             s.written(s.edit(1, 'z'), true);
         },
         "1z 2y", {}, 1, 2, 1},
    };
    for (const auto &c : cases) {
        Shown shown;
        c.steps(shown);
        EXPECT_EQ(shown.text(), c.records) << c.name;
        // changedIds lists the ids of records with a change still pending, and isEmpty must agree
        // with it.
        EXPECT_EQ(shown.journal.changedIds(), c.pendingIds) << c.name;
        EXPECT_EQ(shown.journal.isEmpty(), c.pendingIds.empty()) << c.name;
        EXPECT_EQ(shown.selected, c.selected) << c.name;
        EXPECT_EQ(shown.stored, c.stored) << c.name << ": afterStored runs once a stored change";
        EXPECT_EQ(shown.failed, c.failed) << c.name << ": afterFailed runs once a failed change";
    }
}

// replacesAll is true only while a change marked replacesAll is pending; finishing an earlier
// plain change leaves it true.
TEST(ChangeJournalTest, AReplacingChangeIsReportedOnlyWhilePending)
{
    Journal journal;
    EXPECT_FALSE(journal.replacesAll());
    Journal::Change change;
    change.records.push_back({1, Record{1, 'a'}, 0});
    const auto edit = journal.add(std::move(change));
    Journal::Change replace;
    replace.replacesAll = true;
    replace.records.push_back({2, Record{2, 'b'}, 1});
    const auto replacing = journal.add(std::move(replace));
    // Change ids grow with each add, which lets finish() take a single "through" id.
    EXPECT_LT(edit, replacing);
    EXPECT_TRUE(journal.replacesAll());
    EXPECT_EQ(journal.changedIds(), (std::vector<int>{1, 2}));

    // A stored change undoes nothing.
    EXPECT_TRUE(journal.finish(edit, true).undo.empty());
    EXPECT_TRUE(journal.replacesAll());
    journal.finish(replacing, true);
    EXPECT_FALSE(journal.replacesAll());
    EXPECT_TRUE(journal.isEmpty());
}

TEST(ChangeJournalTest, AnUndoPutsBackWhereTheRecordWasOrAtTheEnd)
{
    const struct {
        const char *name;
        Journal::RecordChange change;
        std::string records;
        Journal::UndoneAt::Kind kind;
        std::size_t position;
    } cases[] = {
        {"an edited record gets its old state", {2, Record{2, 'z'}, 0}, "1a 2z 3c", Journal::UndoneAt::Kind::replaced, 1},
        {"a deleted record returns at its place", {4, Record{4, 'd'}, 1}, "1a 4d 2b 3c", Journal::UndoneAt::Kind::inserted, 1},
        {"a place past the end means the end", {4, Record{4, 'd'}, 9}, "1a 2b 3c 4d", Journal::UndoneAt::Kind::inserted, 3},
        {"an added record is taken out", {3, std::nullopt, 2}, "1a 2b", Journal::UndoneAt::Kind::erased, 2},
        {"an added record gone already changes nothing", {5, std::nullopt, 0}, "1a 2b 3c", Journal::UndoneAt::Kind::nothing, 0},
    };
    // Each case undoes one record change on the list "1a 2b 3c". UndoneAt reports what happened
    // and where: a replaced record at index 1, an insert at position 9 clamped to the end (index
    // 3), an erase at index 2, and nothing when the added record is already gone.
    for (const auto &c : cases) {
        Shown shown;
        shown.records = {{1, 'a'}, {2, 'b'}, {3, 'c'}};
        const Journal::UndoneAt undone = Journal::undo(shown.records, c.change);
        EXPECT_EQ(shown.text(), c.records) << c.name;
        EXPECT_EQ(undone.kind, c.kind) << c.name;
        EXPECT_EQ(undone.position, c.position) << c.name;
    }
}

} // namespace
