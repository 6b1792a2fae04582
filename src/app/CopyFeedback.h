#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

class ClipboardActions;

// The "Copied" state of a copy button: on for 1.5 seconds after each copy; the first of
// several overlapping waits to end turns it off. The waits run on the scheduler of the
// clipboard actions the view copies with.
class CopyFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isCopied READ isCopied NOTIFY isCopiedChanged)
    Q_PROPERTY(vantorel::ClipboardActions *clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged REQUIRED)

public:
    static constexpr double feedbackSeconds = 1.5;

    explicit CopyFeedback(QObject *parent = nullptr);

    bool isCopied() const { return m_isCopied; }
    Q_INVOKABLE void copied();

    ClipboardActions *clipboard() const { return m_clipboard; }
    void setClipboard(ClipboardActions *clipboard);

signals:
    void isCopiedChanged();
    void clipboardChanged();

private:
    void setCopied(bool copied);

    QPointer<ClipboardActions> m_clipboard;
    bool m_isCopied = false;
};

} // namespace vantorel
