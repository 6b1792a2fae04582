#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

class AppSettings;
class SecureClipboard;

// The views' way to the secure clipboard: every copy clears after the chosen delay.
class ClipboardActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the clipboard actions.")

public:
    ClipboardActions(SecureClipboard &clipboard, AppSettings &settings, QObject *parent = nullptr);

    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE void clear();
    // The primary selection: dropped now (a key hidden), or after the delay once taken.
    Q_INVOKABLE void clearSelection();
    void selectionTaken();

private:
    SecureClipboard &m_clipboard;
    AppSettings &m_settings;
};

} // namespace vantorel
