#pragma once

#include <QObject>

namespace vantorel {

class AppSettings;
class AuthenticationManager;
class SystemEvents;

// Locks the vault on the system's sleep and session events: on sleep and when the screens
// sleep if the user asked for it, always when the session is switched away. The setting is
// read when the event arrives. This holds whether or not a main window is open: with the
// tray panel the vault can be unlocked without one, and it must lock all the same.
class SystemEventLock : public QObject {
    Q_OBJECT

public:
    SystemEventLock(SystemEvents &events, AppSettings &settings, AuthenticationManager &authentication,
                    QObject *parent = nullptr);

private:
    void onSleep();

    AppSettings &m_settings;
    AuthenticationManager &m_authentication;
};

} // namespace vantorel
