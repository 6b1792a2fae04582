#pragma once

#include <QObject>

namespace vantorel {

// The system events that lock the vault.
class SystemEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void willSleep();
    void screensDidSleep();
    void sessionDidResignActive();
};

} // namespace vantorel
