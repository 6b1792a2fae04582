#pragma once

#include "platform/AuthenticationPrompt.h"

namespace vantorel {

// Asks one line on the terminal (/dev/tty, else standard error and input), without echo
// unless `echo`; none when the input ends first. No copy of the line is left behind but the
// answer, which the caller wipes once used.
std::optional<QString> askOnTerminal(const QString &prompt, bool echo = false);

// Asks the authentication's questions on the terminal, without echo for a password: on
// /dev/tty, or on standard input and error when the process has no terminal (a script
// piping the password in). Answers at once, on the thread that asks.
class TerminalPrompt final : public AuthenticationPrompt {
public:
    void ask(const AuthenticationQuestion &question, std::function<void(std::optional<QString> answer)> answer) override;
    void close() override {}
};

} // namespace vantorel
