/*
 * Stops the caret's blink after a quiet period by setting the cursor flash time to 0, and restores
 * it on user input. An application-wide event filter calls wake, which cancels the scheduled rest
 * and arms a new one.
 */
#include "CaretBlinkTimeout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyleHints>

namespace vantorel {

CaretBlinkTimeout::CaretBlinkTimeout(Scheduler &scheduler, QStyleHints &hints, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_hints(hints)
{
    QCoreApplication::instance()->installEventFilter(this);
    wake();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    if (m_wait)
        m_wait->cancel();
    // If it is destroyed while resting, it puts the saved flash time back so the blink does not
    // stay off.
    if (m_isResting)
        m_hints.setCursorFlashTime(m_blinkingFlashTime);
}

bool CaretBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        break;
    default: break;
    }
    // Events are only watched here, never consumed.
    return QObject::eventFilter(watched, event);
}

void CaretBlinkTimeout::wake()
{
    if (m_isResting) {
        m_isResting = false;
        m_hints.setCursorFlashTime(m_blinkingFlashTime);
    }
    if (m_wait)
        m_wait->cancel();
    m_wait = m_scheduler.schedule(blinkSeconds, [this] { rest(); });
}

void CaretBlinkTimeout::rest()
{
    m_wait.reset();
    // The flash time is read at rest time, not at construction, so a flash time changed while the
    // caret was blinking is the one given back.
    m_blinkingFlashTime = m_hints.cursorFlashTime();
    m_isResting = true;
    m_hints.setCursorFlashTime(0);
}

} // namespace vantorel
