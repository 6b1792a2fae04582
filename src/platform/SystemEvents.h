#pragma once

#include <QObject>

namespace vantorel {

// The system events that lock the vault, and the wake that follows a sleep.
class SystemEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void willSleep();
    void screensDidSleep();
    void sessionDidResignActive();
    // The computer woke from sleep.
    void didWake();
};

} // namespace vantorel
