#include "CopyFeedback.h"

#include "platform/linux/QtScheduler.h"

#include <QPointer>

namespace vantorel {

namespace {

Scheduler *&scheduler()
{
    static QtScheduler timers;
    static Scheduler *current = &timers;
    return current;
}

} // namespace

CopyFeedback::CopyFeedback(QObject *parent) : QObject(parent) {}

void CopyFeedback::setScheduler(Scheduler *replacement)
{
    static QtScheduler timers;
    scheduler() = replacement ? replacement : &timers;
}

void CopyFeedback::copied()
{
    setCopied(true);
    // Never cancelled: each copy's wait ends on its own, and a discarded view is skipped.
    QPointer<CopyFeedback> self(this);
    (void)scheduler()->schedule(feedbackSeconds, [self] {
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
