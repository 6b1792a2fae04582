#pragma once

#include "platform/OwnerAuthenticator.h"

#include <memory>
#include <vector>

namespace vantorel::fakes {

// Owner authentication whose availability and answers a test scripts. Each evaluate()
// opens a prompt the test answers later; invalidate() answers it as cancelled.
class ScriptedAuthenticator final : public OwnerAuthenticator {
public:
    struct Prompt {
        QString reason;
        QString cancelTitle;
        bool invalidated = false;
        bool answered = false;
        std::function<void(AuthenticationReply)> reply;
    };

    static inline const QString canceledText = QStringLiteral("Authentication was canceled.");

    std::unique_ptr<AuthenticationContext> createContext() override;

    // Answers the newest prompt that is still open.
    void answer(bool success, std::optional<QString> error = std::nullopt);
    std::shared_ptr<Prompt> lastPrompt() const { return prompts.empty() ? nullptr : prompts.back(); }
    int openPrompts() const;

    AuthenticationAvailability availability{true, std::nullopt};
    std::vector<std::shared_ptr<Prompt>> prompts;
    int contextCount = 0;
    int checkCount = 0;
};

} // namespace vantorel::fakes
