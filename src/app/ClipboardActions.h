#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

class AppSettings;
class Scheduler;
class SecureClipboard;

// The views' way to the secure clipboard: every copy clears after the chosen delay. It also
// lends the application's scheduler to the "Copied" feedback of the views that copy.
class ClipboardActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the clipboard actions.")

public:
    ClipboardActions(SecureClipboard &clipboard, AppSettings &settings, Scheduler &scheduler, QObject *parent = nullptr);

    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE void clear();
    // The primary selection: dropped now (a key hidden), or after the delay once taken.
    Q_INVOKABLE void clearSelection();
    void selectionTaken();

    Scheduler &scheduler() const { return m_scheduler; }

private:
    SecureClipboard &m_clipboard;
    AppSettings &m_settings;
    Scheduler &m_scheduler;
};

} // namespace vantorel
