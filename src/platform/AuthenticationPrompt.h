#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantorel {

// What an authentication conversation asks the user on screen.
struct AuthenticationQuestion {
    quint64 conversationId = 0; // the same for every question of one attempt
    QString account;       // the user whose password is asked for
    QString reason;        // why we ask, for example "Unlock your saved license keys"
    QString cancelTitle;   // the cancel button's title
    QString prompt;        // the authentication stack's own prompt, for example "Password: "
    bool echoOff = true;   // hide what is typed
    QStringList messages;  // info and error texts shown above the field
};

// Draws the authentication dialog on the GUI thread. ask() is called on the GUI thread and
// returns at once; answer is called once on the GUI thread with the typed text, or with
// nothing when the user cancelled. A mistyped password may be asked for again. close() takes away a dialog that is still open, and its
// answer is then never called.
class AuthenticationPrompt {
public:
    virtual ~AuthenticationPrompt() = default;
    virtual void ask(const AuthenticationQuestion &question,
                     std::function<void(std::optional<QString> answer)> answer) = 0;
    virtual void close() = 0;
    // The attempt that asked with this conversation id has ended (GUI thread): a dialog
    // still showing its last answer being checked can go.
    virtual void conversationEnded(quint64 conversationId) { Q_UNUSED(conversationId); }
};

} // namespace vantorel
