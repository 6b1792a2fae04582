/*
 * Drives SecureClipboard against an in-memory pasteboard and a manually advanced scheduler. The
 * timed clears of the clipboard and of the primary selection must remove only text SecureClipboard
 * put there itself, and only when nothing was written since. The first test replays a timeline of
 * our copies and other applications' writes, interleaved with expected pasteboard contents. The
 * selection tests mark who owns each selection with selectHere or selectElsewhere, and start a
 * delay with selectionTaken.
 */
#include "services/SecureClipboard.h"

#include "support/ManualScheduler.h"
#include "support/MemoryPasteboard.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// One event on the timeline; copy and other may both be set, and our copy is then performed first.
struct Step {
    double at;          // seconds from the start
    const char *copy;   // our copy, or nullptr
    // Delay passed to copy(), in seconds; 0 or a negative value means no clear is scheduled.
    double clearAfter;
    const char *other;  // another application's write, or nullptr
};

struct Expectation {
    double at;
    // nullopt means the pasteboard is expected to be empty.
    std::optional<QString> clipboard;
};

TEST(SecureClipboard, ClearsOnlyWhatItCopiedWhenNothingWasWrittenSince)
{
    // In the second row the first copy's task falls due at 30 while "xyz" is on the board, and
    // must leave it. Only the second copy's task, due at 10 + 30 = 40, clears. In the empty-copy
    // row, copying "" must neither overwrite "kept" nor schedule a clear.
    const struct {
        const char *name;
        std::vector<Step> steps;
        std::vector<Expectation> expected;
    } cases[] = {
        {"cleared after the delay", {{0, "abc", 15, nullptr}}, {{14.999, "abc"}, {15, std::nullopt}}},
        {"a second copy outlives the first one's task",
         {{0, "abc", 30, nullptr}, {10, "xyz", 30, nullptr}},
         {{30, "xyz"}, {39.9, "xyz"}, {40, std::nullopt}}},
        {"another writer of the same text is left alone", {{0, "abc", 30, nullptr}, {5, nullptr, 0, "abc"}}, {{60, "abc"}}},
        {"another writer of other text is left alone", {{0, "abc", 30, nullptr}, {5, nullptr, 0, "mine"}}, {{60, "mine"}}},
        {"a delay of 0 never clears", {{0, "abc", 0, nullptr}}, {{1e6, "abc"}}},
        {"a negative delay never clears", {{0, "abc", -1, nullptr}}, {{1e6, "abc"}}},
        {"an empty copy changes nothing", {{0, nullptr, 0, "kept"}, {1, "", 15, nullptr}}, {{100, "kept"}}},
        {"fractional delays are exact", {{0, "abc", 0.5, nullptr}}, {{0.499999, "abc"}, {0.5, std::nullopt}}},
    };
    for (const auto &c : cases) {
        fakes::ManualScheduler scheduler;
        fakes::MemoryPasteboard pasteboard;
        SecureClipboard clipboard(pasteboard, scheduler);
        std::size_t step = 0;
        for (const Expectation &e : c.expected) {
            // A step at exactly an expectation's time runs before the check, e.g. a step at 5
            // precedes an expectation at 5.
            while (step < c.steps.size() && c.steps[step].at <= e.at) {
                // Advancing to the step's time first lets any clear due earlier fire before the
                // step acts.
                scheduler.advanceTo(c.steps[step].at);
                if (c.steps[step].copy)
                    clipboard.copy(QString::fromUtf8(c.steps[step].copy), c.steps[step].clearAfter);
                if (c.steps[step].other)
                    pasteboard.writeFromElsewhere(QString::fromUtf8(c.steps[step].other));
                ++step;
            }
            // Then advance to the check time: in the first row, 14.999 still shows "abc", and 15
            // fires the clear scheduled at 0 + 15.
            scheduler.advanceTo(e.at);
            EXPECT_EQ(pasteboard.string(), e.clipboard) << c.name << " at " << e.at;
        }
    }
}

TEST(SecureClipboard, DefaultDelayIsThirtySecondsAndClearEmptiesAnything)
{
    fakes::ManualScheduler scheduler;
    fakes::MemoryPasteboard pasteboard;
    SecureClipboard clipboard(pasteboard, scheduler);
    clipboard.copy(QStringLiteral("key"));
    // A copy without a delay schedules exactly one task, 30 seconds out.
    EXPECT_EQ(scheduler.pendingDueSeconds(), std::vector<double>{30});

    pasteboard.writeFromElsewhere(QStringLiteral("someone else's"));
    // Unlike the timed clear, clear() empties the pasteboard even when another application wrote
    // last.
    clipboard.clear();
    EXPECT_FALSE(pasteboard.string());
}

} // namespace

namespace {

TEST(SecureClipboard, OurPrimarySelectionIsDroppedAfterTheDelayUnlessItChanged)
{
    // When changedAt is 10, a second selection arrives between the first one's delay starting and
    // its due time of 15. If ours, its own delay ends at 25, so "second" survives past 15. If
    // another application's, it is never touched.
    const struct {
        const char *name;
        bool selectedHere;
        double changedAt; // another selection after the first one, or 0 for none
        bool elsewhere;   // that second selection is another application's
        std::optional<QString> at15;
    } cases[] = {
        {"a selected key goes after the delay", true, 0, false, std::nullopt},
        {"a newer selection of ours starts its own delay", true, 10, false, QStringLiteral("second")},
        {"another application's selection is never touched", false, 0, false, QStringLiteral("first")},
        {"another application selected since", true, 10, true, QStringLiteral("second")},
    };
    for (const auto &c : cases) {
        fakes::ManualScheduler scheduler;
        fakes::MemoryPasteboard pasteboard;
        SecureClipboard clipboard(pasteboard, scheduler);
        if (c.selectedHere) {
            pasteboard.selectHere(QStringLiteral("first"));
            clipboard.selectionTaken(15);
        } else {
            pasteboard.selectElsewhere(QStringLiteral("first"));
        }
        // Just short of the 15-second delay, the first selection must still be there.
        scheduler.advanceTo(14.9);
        EXPECT_EQ(pasteboard.selection(), QStringLiteral("first")) << c.name;
        if (c.changedAt > 0) {
            scheduler.advanceTo(c.changedAt);
            if (c.elsewhere) {
                pasteboard.selectElsewhere(QStringLiteral("second"));
            } else {
                pasteboard.selectHere(QStringLiteral("second"));
                clipboard.selectionTaken(15);
            }
        }
        scheduler.advanceTo(15);
        EXPECT_EQ(pasteboard.selection(), c.at15) << c.name;
    }
}

TEST(SecureClipboard, SelectionClearedNowOnlyWhenOurs)
{
    fakes::ManualScheduler scheduler;
    fakes::MemoryPasteboard pasteboard;
    SecureClipboard clipboard(pasteboard, scheduler);
    pasteboard.selectHere(QStringLiteral("key"));
    // An immediate clear works only while the selection is ours; after selectElsewhere it must
    // leave "theirs".
    clipboard.clearSelection();
    EXPECT_EQ(pasteboard.selection(), std::nullopt);
    pasteboard.selectElsewhere(QStringLiteral("theirs"));
    clipboard.clearSelection();
    EXPECT_EQ(pasteboard.selection(), QStringLiteral("theirs"));
    // A zero delay schedules nothing, so even far in the future the selection stays.
    clipboard.selectionTaken(0);
    scheduler.advanceTo(1e6);
    EXPECT_EQ(pasteboard.selection(), QStringLiteral("theirs")) << "no delay, no task";
}

} // namespace
