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

private:
    SecureClipboard &m_clipboard;
    AppSettings &m_settings;
};

} // namespace vantorel
