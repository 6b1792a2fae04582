/*
 * Hands out PAM-backed authentication contexts, each owning one shared PamConversation for a
 * single attempt. evaluate starts that conversation's worker; invalidating or destroying the
 * context cancels it. The worker holds its own shared reference, so the conversation can outlive
 * the context and still reply, then with the cancellation text.
 */
#include "PamOwnerAuthenticator.h"

#include "PamConversation.h"

namespace vantorel {

namespace {

// One attempt. The conversation it starts may outlive it; destroying it cancels the attempt.
class PamAuthenticationContext final : public AuthenticationContext {
public:
    // Members initialise in declaration order, so the name copies are taken before the arguments
    // are moved into the conversation.
    PamAuthenticationContext(AuthenticationPrompt &prompt, QString serviceName,
                             std::optional<QString> userName)
        : m_serviceName(serviceName)
        , m_userName(userName)
        , m_conversation(std::make_shared<PamConversation>(prompt, std::move(serviceName), std::move(userName)))
    {
    }

    ~PamAuthenticationContext() override { m_conversation->cancel(); }

    // Read only when evaluate starts the conversation; a later title leaves the running attempt
    // unchanged.
    void setCancelTitle(const QString &title) override { m_cancelTitle = title; }

    AuthenticationAvailability canEvaluate() override
    {
        return PamConversation::availability(m_serviceName, m_userName);
    }

    void evaluate(const QString &reason, std::function<void(AuthenticationReply)> reply) override
    {
        // A second call, or one after invalidate, replies with a failure at once.
        m_conversation->start(reason, m_cancelTitle, std::move(reply));
    }

    void invalidate() override { m_conversation->cancel(); }

private:
    const QString m_serviceName;
    const std::optional<QString> m_userName;
    QString m_cancelTitle;
    std::shared_ptr<PamConversation> m_conversation;
};

} // namespace

PamOwnerAuthenticator::PamOwnerAuthenticator(AuthenticationPrompt &prompt, QString serviceName,
                                             std::optional<QString> userName)
    : m_prompt(prompt)
    , m_serviceName(std::move(serviceName))
    , m_userName(std::move(userName))
{
}

std::unique_ptr<AuthenticationContext> PamOwnerAuthenticator::createContext()
{
    return std::make_unique<PamAuthenticationContext>(m_prompt, m_serviceName, m_userName);
}

} // namespace vantorel
