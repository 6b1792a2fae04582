#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The "Copied" state of a copy button: on for 1.5 seconds after each copy; the first of
// several overlapping waits to end turns it off.
class CopyFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isCopied READ isCopied NOTIFY isCopiedChanged)

public:
    static constexpr double feedbackSeconds = 1.5;

    explicit CopyFeedback(QObject *parent = nullptr);

    bool isCopied() const { return m_isCopied; }
    Q_INVOKABLE void copied();

    // The scheduler every feedback uses (the application's; tests give their own).
    static void setScheduler(Scheduler *scheduler);

signals:
    void isCopiedChanged();

private:
    void setCopied(bool copied);

    bool m_isCopied = false;
};

} // namespace vantorel
