/*
 * Asks one line on the controlling terminal, falling back to standard error and input, with echo
 * off while a secret is typed. askOnTerminal writes the prompt, and readLine reads the answer and
 * restores the terminal. TerminalPrompt turns an authentication question into one such prompt.
 */
#include "TerminalPrompt.h"
#include "WriteAll.h"

#include "platform/SecretWipe.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace vantorel {

namespace {

// Reads one line from the descriptor, without echo when it is a terminal; none at its end.
// A passphrase or password: the caller wipes it.
std::optional<QByteArray> readLine(int fd, bool echo)
{
    termios saved{};
    // Terminal settings are changed and restored only when both calls succeed; a pipe or file is
    // read as it is.
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
    if (terminal && !echo) {
        termios quiet = saved;
        // Only ECHO is cleared, so canonical line editing stays on, and TCSAFLUSH also drops input
        // typed before the prompt.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    char c = 0;
    bool any = false;
    // One byte per read, so nothing past the newline is taken from a shared standard input.
    while (::read(fd, &c, 1) == 1) {
        any = true;
        if (c == '\n')
            break;
        appendSecret(line, QByteArrayView(&c, 1));
    }
    c = 0;
    if (terminal && !echo) {
        ::tcsetattr(fd, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so this newline moves output off the prompt line.
        writeAll(fd, "\n", 1);
    }
    // any tells an empty line, an empty answer, from input that ends at once, which gives none; a
    // last line without a newline is still returned.
    if (!any)
        return std::nullopt;
    return line;
}

} // namespace

std::optional<QString> askOnTerminal(const QString &prompt, bool echo)
{
    // Without a controlling terminal the open fails, and the prompt goes to standard error while
    // the answer comes from standard input.
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    const int out = tty >= 0 ? tty : STDERR_FILENO;
    const int in = tty >= 0 ? tty : STDIN_FILENO;
    const QByteArray text = prompt.toUtf8();
    writeAll(out, text.constData(), std::size_t(text.size()));
    std::optional<QByteArray> line = readLine(in, echo);
    if (tty >= 0)
        ::close(tty);
    if (!line)
        return std::nullopt;
    QString typed = QString::fromUtf8(*line);
    wipeSecret(*line);
    return typed;
}

void TerminalPrompt::ask(const AuthenticationQuestion &question, std::function<void(std::optional<QString> answer)> answer)
{
    QString text;
    for (const QString &message : question.messages)
        text += message + u'\n';
    // Each message sits on its own line above the prompt, and an empty prompt falls back to
    // "Password: ".
    text += question.prompt.isEmpty() ? QStringLiteral("Password: ") : question.prompt;
    answer(askOnTerminal(text, !question.echoOff));
}

} // namespace vantorel
