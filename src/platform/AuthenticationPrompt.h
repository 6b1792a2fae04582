#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantorel {

// What an authentication conversation asks the user on screen.
struct AuthenticationQuestion {
    QString reason;        // why we ask, for example "Unlock your saved license keys"
    QString cancelTitle;   // the cancel button's title
    QString prompt;        // the authentication stack's own prompt, for example "Password: "
    bool echoOff = true;   // hide what is typed
    QStringList messages;  // info and error texts shown above the field
};

// Draws the authentication dialog on the GUI thread. ask() is called on the GUI thread and
// returns at once; answer is called once on the GUI thread with the typed text, or with
// nothing when the user cancelled. close() takes away a dialog that is still open, and its
// answer is then never called.
class AuthenticationPrompt {
public:
    virtual ~AuthenticationPrompt() = default;
    virtual void ask(const AuthenticationQuestion &question,
                     std::function<void(std::optional<QString> answer)> answer) = 0;
    virtual void close() = 0;
};

} // namespace vantorel
