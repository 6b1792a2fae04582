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

} // namespace vantorel
