/*
 * Fakes owner authentication for tests: each context from createContext reads the owner's
 * availability, and its evaluate records a shared Prompt in the owner's list. The test answers
 * that prompt through answer(), or the context cancels it through invalidate(); deliver makes sure
 * each reply runs at most once, whichever comes first.
 */
#include "ScriptedAuthenticator.h"

namespace vantorel::fakes {

namespace {

void deliver(ScriptedAuthenticator::Prompt &prompt, AuthenticationReply reply)
{
    // A prompt that invalidate or answer() already settled ignores any later answer.
    if (prompt.answered)
        return;
    prompt.answered = true;
    prompt.reply(std::move(reply));
}

class ScriptedContext final : public AuthenticationContext {
public:
    explicit ScriptedContext(ScriptedAuthenticator &owner) : m_owner(owner) {}

    void setCancelTitle(const QString &title) override { m_cancelTitle = title; }
    AuthenticationAvailability canEvaluate() override
    {
        ++m_owner.checkCount;
        return m_owner.availability;
    }
    void evaluate(const QString &reason, std::function<void(AuthenticationReply)> reply) override
    {
        // A second evaluate on the same context replaces m_prompt, so invalidate afterwards
        // cancels only the newest prompt; the older one stays open in the owner's list.
        m_prompt = std::make_shared<ScriptedAuthenticator::Prompt>();
        m_prompt->reason = reason;
        m_prompt->cancelTitle = m_cancelTitle;
        m_prompt->reply = std::move(reply);
        m_owner.prompts.push_back(m_prompt);
    }
    void invalidate() override
    {
        if (!m_prompt)
            return;
        m_prompt->invalidated = true;
        deliver(*m_prompt, {false, ScriptedAuthenticator::canceledText});
    }

private:
    ScriptedAuthenticator &m_owner;
    QString m_cancelTitle;
    std::shared_ptr<ScriptedAuthenticator::Prompt> m_prompt;
};

} // namespace

std::unique_ptr<AuthenticationContext> ScriptedAuthenticator::createContext()
{
    ++contextCount;
    return std::make_unique<ScriptedContext>(*this);
}

void ScriptedAuthenticator::answer(bool success, std::optional<QString> error)
{
    // Walks from the back so the newest unanswered prompt gets the reply; when none is open the
    // call does nothing.
    for (auto it = prompts.rbegin(); it != prompts.rend(); ++it) {
        if (!(*it)->answered) {
            deliver(**it, {success, std::move(error)});
            return;
        }
    }
}

int ScriptedAuthenticator::openPrompts() const
{
    int open = 0;
    for (const auto &prompt : prompts)
        open += !prompt->answered;
    return open;
}

} // namespace vantorel::fakes
