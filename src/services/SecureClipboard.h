#pragma once

#include "platform/Pasteboard.h"
#include "platform/Scheduler.h"

namespace vantorel {

// Puts a key on the clipboard and takes it off again after a delay, unless something was
// written since. Each copy starts its own clearing task; only the newest copy's can clear.
class SecureClipboard {
public:
    static constexpr double defaultClearAfterSeconds = 30;

    SecureClipboard(Pasteboard &pasteboard, Scheduler &scheduler);

    void copy(const QString &text, double clearAfterSeconds = defaultClearAfterSeconds);
    // Empties the clipboard now, whatever is on it.
    void clear();

    // Text selected in our windows became the primary selection: it is dropped after the
    // delay, unless the selection changed since (a revealed key must not linger there).
    // A selection dragged with the mouse changes at every move: only the newest one waits.
    void selectionTaken(double clearAfterSeconds = defaultClearAfterSeconds);
    // Drops our primary selection now (a key hidden, another record shown).
    void clearSelection();

private:
    Pasteboard &m_pasteboard;
    Scheduler &m_scheduler;
    std::shared_ptr<ScheduledTask> m_selectionClearing;
};

} // namespace vantorel
