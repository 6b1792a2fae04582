#pragma once

#include "platform/AuthenticationPrompt.h"
#include "platform/OwnerAuthenticator.h"

#include <QString>

#include <memory>
#include <optional>

namespace vantorel {

// Authenticates through Linux-PAM. PAM runs on a worker thread; its questions are drawn by the
// prompt on the GUI thread. The prompt must outlive every context created here.
class PamOwnerAuthenticator final : public OwnerAuthenticator {
public:
    // Without a user name, the user who owns the process is authenticated.
    explicit PamOwnerAuthenticator(AuthenticationPrompt &prompt,
                                   QString serviceName = defaultServiceName(),
                                   std::optional<QString> userName = std::nullopt);

    std::unique_ptr<AuthenticationContext> createContext() override;

    // The service installed as /etc/pam.d/vantorel.
    static QString defaultServiceName() { return QStringLiteral("vantorel"); }

private:
    AuthenticationPrompt &m_prompt;
    QString m_serviceName;
    std::optional<QString> m_userName;
};

} // namespace vantorel
