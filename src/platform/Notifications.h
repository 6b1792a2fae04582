#pragma once

#include <QObject>
#include <QString>

namespace vantorel {

// Desktop notifications. Without a notification service nothing fails: notify() does nothing.
class Notifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows a notification with a "Show" action that reports `showKey` when chosen.
    virtual void notify(const QString &summary, const QString &body, const QString &showKey) = 0;

signals:
    void showChosen(const QString &showKey);
};

} // namespace vantorel
