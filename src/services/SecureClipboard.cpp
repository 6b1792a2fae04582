/*
 * Writes text to the pasteboard and schedules its removal, using the pasteboard's change counters
 * to tell whether the content is still what was written. Copy tasks are fire-and-forget and each
 * checks its own counter. Only one selection task is kept, and each selectionTaken call cancels
 * and replaces it.
 */
#include "SecureClipboard.h"

#include "platform/LogCategories.h"

namespace vantorel {

SecureClipboard::SecureClipboard(Pasteboard &pasteboard, Scheduler &scheduler)
    : m_pasteboard(pasteboard), m_scheduler(scheduler)
{
}

void SecureClipboard::copy(const QString &text, double clearAfterSeconds)
{
    if (text.isEmpty())
        return;
    m_pasteboard.clear();
    m_pasteboard.setString(text);
    // Read after setString so the value belongs to this write; any later write, even of the same
    // text, moves it on.
    const std::int64_t written = m_pasteboard.changeCount();
    // Rejects zero, negative and NaN delays, so the text stays until something else replaces it.
    if (!(clearAfterSeconds > 0))
        return;
    // Untracked on purpose: a later write makes this task's counter stale, so it does nothing.
    (void)m_scheduler.schedule(clearAfterSeconds, [&pasteboard = m_pasteboard, written, text] {
        const bool ours = pasteboard.changeCount() == written && pasteboard.string() == text;
        qCDebug(logClipboard) << (ours ? "copied text wiped" : "wipe skipped: the clipboard holds something newer");
        if (ours)
            pasteboard.clear();
    });
}

void SecureClipboard::clear()
{
    m_pasteboard.clear();
}

void SecureClipboard::selectionTaken(double clearAfterSeconds)
{
    if (m_selectionClearing)
        m_selectionClearing->cancel();
    m_selectionClearing.reset();
    if (!(clearAfterSeconds > 0))
        return;
    // Taken before scheduling, so any selection change during the delay makes the task skip its
    // wipe.
    const std::int64_t taken = m_pasteboard.selectionChangeCount();
    m_selectionClearing = m_scheduler.schedule(clearAfterSeconds, [&pasteboard = m_pasteboard, taken] {
        const bool ours = pasteboard.selectionChangeCount() == taken;
        qCDebug(logClipboard) << (ours ? "selection wiped" : "selection wipe skipped: it changed since");
        if (ours)
            pasteboard.clearOwnSelection();
    });
}

void SecureClipboard::clearSelection()
{
    m_pasteboard.clearOwnSelection();
}

} // namespace vantorel
