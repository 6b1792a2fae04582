#pragma once

#include "platform/LoginItemService.h"

#include <QObject>

#include <optional>

namespace vantorel {

// Starts the application at login, and shows the system's view of that registration.
class LaunchAtLoginManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)

public:
    // What the user does when the desktop waits for approval, in the user's language.
    static QString approvalMessage();

    explicit LaunchAtLoginManager(LoginItemService &service, QObject *parent = nullptr);

    bool isEnabled() const { return m_isEnabled; }
    std::optional<QString> message() const { return m_message; }
    QString messageText() const { return m_message.value_or(QString()); }
    bool hasMessage() const { return m_message.has_value(); }

    // Re-reads the system's status.
    Q_INVOKABLE void refresh();
    // Registers or unregisters; a refused request leaves the switch showing the real state
    // and the system's reason as the message.
    Q_INVOKABLE void setEnabled(bool enable);

signals:
    void isEnabledChanged();
    void messageChanged();

private:
    void setMessage(std::optional<QString> message);

    LoginItemService &m_service;
    bool m_isEnabled = false;
    std::optional<QString> m_message;
};

} // namespace vantorel
