/*
 * Forwards copy and clear requests to SecureClipboard. The clear delay is read from the settings
 * at each call, so a changed setting applies from the next copy.
 */
#include "ClipboardActions.h"

#include "services/AppSettings.h"
#include "services/SecureClipboard.h"

namespace vantorel {

ClipboardActions::ClipboardActions(SecureClipboard &clipboard, AppSettings &settings, Scheduler &scheduler,
                                   QObject *parent)
    : QObject(parent), m_clipboard(clipboard), m_settings(settings), m_scheduler(scheduler)
{
}

void ClipboardActions::copy(const QString &text)
{
    m_clipboard.copy(text, m_settings.clipboardClearSeconds());
}

void ClipboardActions::clear()
{
    m_clipboard.clear();
}

void ClipboardActions::clearSelection()
{
    m_clipboard.clearSelection();
}

void ClipboardActions::selectionTaken()
{
    m_clipboard.selectionTaken(m_settings.clipboardClearSeconds());
}

} // namespace vantorel
