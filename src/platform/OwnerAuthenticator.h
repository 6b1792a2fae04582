#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vantorel {

// Whether the owner can be authenticated now, and why not.
struct AuthenticationAvailability {
    bool canEvaluate = false;
    std::optional<QString> error;
};

// Outcome of one prompt: success, or failure with the platform's text when it has one.
struct AuthenticationReply {
    bool success = false;
    std::optional<QString> error;
};

// One authentication attempt, like a platform authentication context.
class AuthenticationContext {
public:
    virtual ~AuthenticationContext() = default;

    virtual void setCancelTitle(const QString &title) = 0;
    virtual AuthenticationAvailability canEvaluate() = 0;
    // Starts the prompt and returns at once. The reply may arrive on any thread, exactly once.
    virtual void evaluate(const QString &reason, std::function<void(AuthenticationReply)> reply) = 0;
    // Ends a prompt still on screen; its reply is a cancellation failure.
    virtual void invalidate() = 0;
};

// Authenticates the user who owns the process.
class OwnerAuthenticator {
public:
    virtual ~OwnerAuthenticator() = default;
    virtual std::unique_ptr<AuthenticationContext> createContext() = 0;
};

} // namespace vantorel
