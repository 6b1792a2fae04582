#include "CopyFeedback.h"

#include "ClipboardActions.h"
#include "platform/Scheduler.h"

namespace vantorel {

CopyFeedback::CopyFeedback(QObject *parent) : QObject(parent) {}

void CopyFeedback::setClipboard(ClipboardActions *clipboard)
{
    if (m_clipboard == clipboard)
        return;
    m_clipboard = clipboard;
    emit clipboardChanged();
}

void CopyFeedback::copied()
{
    // Without a scheduler nothing would ever end the state; views always set the clipboard.
    if (!m_clipboard)
        return;
    setCopied(true);
    // Never cancelled: each copy's wait ends on its own, and a discarded view is skipped.
    QPointer<CopyFeedback> self(this);
    (void)m_clipboard->scheduler().schedule(feedbackSeconds, [self] {
        if (self)
            self->setCopied(false);
    });
}

void CopyFeedback::setCopied(bool copied)
{
    if (m_isCopied == copied)
        return;
    m_isCopied = copied;
    emit isCopiedChanged();
}

} // namespace vantorel
