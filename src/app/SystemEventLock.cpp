/*
 * Locks the vault on system events: sleep and screen sleep go through onSleep, which reads
 * lockOnSleep when the event arrives, while a session switch locks with no setting consulted.
 */
#include "SystemEventLock.h"

#include "platform/SystemEvents.h"
#include "services/AppSettings.h"
#include "services/AuthenticationManager.h"

namespace vantorel {

SystemEventLock::SystemEventLock(SystemEvents &events, AppSettings &settings, AuthenticationManager &authentication,
                                 QObject *parent)
    : QObject(parent), m_settings(settings), m_authentication(authentication)
{
    connect(&events, &SystemEvents::willSleep, this, &SystemEventLock::onSleep);
    connect(&events, &SystemEvents::screensDidSleep, this, &SystemEventLock::onSleep);
    connect(&events, &SystemEvents::sessionDidResignActive, &authentication, &AuthenticationManager::lock);
}

void SystemEventLock::onSleep()
{
    if (m_settings.lockOnSleep())
        m_authentication.lock();
}

} // namespace vantorel
