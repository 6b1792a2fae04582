#include "SecureClipboard.h"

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
    const std::int64_t written = m_pasteboard.changeCount();
    if (!(clearAfterSeconds > 0))
        return;
    // Untracked on purpose: a later write makes this task's counter stale, so it does nothing.
    (void)m_scheduler.schedule(clearAfterSeconds, [&pasteboard = m_pasteboard, written, text] {
        if (pasteboard.changeCount() == written && pasteboard.string() == text)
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
    const std::int64_t taken = m_pasteboard.selectionChangeCount();
    m_selectionClearing = m_scheduler.schedule(clearAfterSeconds, [&pasteboard = m_pasteboard, taken] {
        if (pasteboard.selectionChangeCount() == taken)
            pasteboard.clearOwnSelection();
    });
}

void SecureClipboard::clearSelection()
{
    m_pasteboard.clearOwnSelection();
}

} // namespace vantorel
