/*
 * Mirrors the login item service's status into isEnabled and an optional message, reading it again
 * at construction, after every register or unregister, and on each refresh().
 */
#include "LaunchAtLoginManager.h"

namespace vantorel {

QString LaunchAtLoginManager::approvalMessage()
{
    return tr("Allow Vantorel in your desktop's startup applications settings.");
}

LaunchAtLoginManager::LaunchAtLoginManager(LoginItemService &service, QObject *parent)
    : QObject(parent), m_service(service)
{
    refresh();
}

void LaunchAtLoginManager::refresh()
{
    const LoginItemStatus status = m_service.status();
    // RequiresApproval counts as enabled, and the approval message is shown with it.
    m_isEnabled = status == LoginItemStatus::Enabled || status == LoginItemStatus::RequiresApproval;
    emit isEnabledChanged();
    setMessage(status == LoginItemStatus::RequiresApproval ? std::optional(approvalMessage()) : std::nullopt);
}

void LaunchAtLoginManager::setEnabled(bool enable)
{
    const Result<void> result = enable ? m_service.registerItem() : m_service.unregisterItem();
    refresh();
    // The error is set after refresh(), so it replaces whatever message refresh() chose.
    if (!result)
        setMessage(result.error().description);
}

void LaunchAtLoginManager::setMessage(std::optional<QString> message)
{
    m_message = std::move(message);
    emit messageChanged();
}

} // namespace vantorel
