#pragma once

#include "platform/Scheduler.h"

#include <QObject>

#include <memory>

class QStyleHints;

namespace vantorel {

// Stops the text caret's blink in every window after blinkSeconds without a key, click,
// input-method event or focus change, and leaves the caret shown, as GTK's
// gtk-cursor-blink-timeout does; the next of those starts it blinking again. A caret that
// blinks on redraws its window twice a second, all night if the password prompt is left open.
// Qt's text fields follow the application's cursor flash time live: 0 stops the blink with
// the caret on.
class CaretBlinkTimeout : public QObject {
    Q_OBJECT

public:
    static constexpr double blinkSeconds = 10.0;

    // Watches the events of the application (which must exist) from now on; the first wait
    // starts at once.
    CaretBlinkTimeout(Scheduler &scheduler, QStyleHints &hints, QObject *parent = nullptr);
    ~CaretBlinkTimeout() override;

    // Whether the caret rests: shown, not blinking.
    bool isResting() const { return m_isResting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wake();
    void rest();

    Scheduler &m_scheduler;
    QStyleHints &m_hints;
    std::shared_ptr<ScheduledTask> m_wait;
    bool m_isResting = false;
    // The flash time the caret blinked at before it rested, given back when it wakes.
    int m_blinkingFlashTime = 0;
};

} // namespace vantorel
