#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vantorel {

// Desktop notifications. Without a notification service nothing fails: notify() shows nothing
// and says so.
class Notifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a notification service took the notification; told once, perhaps later.
    using Delivered = std::function<void(bool delivered)>;

    // Shows a notification with a "Show" action that reports `showKey` when chosen.
    virtual void notify(const QString &summary, const QString &body, const QString &showKey,
                        Delivered delivered = {}) = 0;

signals:
    void showChosen(const QString &showKey);
};

} // namespace vantorel
