/*
 * Finds, checks and launches the separate clipboard holder program. program() resolves it from the
 * running executable's folder. problem() explains in one translated sentence why that path cannot
 * be run. start() forks and execs the holder, feeds it the text on standard input and waits for
 * one readiness byte on readyDescriptor. main calls problem() before start(), which by itself
 * reports only true or false.
 */
#include "ClipboardHolder.h"
#include "WriteAll.h"

#include "platform/linux/SigpipeIgnored.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel::ClipboardHolder {

QString programFrom(const QString &cliFolder)
{
    return QDir::cleanPath(cliFolder + QLatin1Char('/') + QLatin1String(VANTOREL_CLIPBOARD_HOLDER_FROM_CLI));
}

QString program()
{
    return programFrom(QCoreApplication::applicationDirPath());
}

std::optional<QString> problem(const QString &program)
{
    const QByteArray path = QFile::encodeName(program);
    struct stat status {};
    // A whole sentence a reason, as a translation needs it.
    if (::stat(path.constData(), &status) != 0) {
        // errno is saved at once, because the translation and string calls below may overwrite it.
        const int code = errno;
        if (code == ENOENT)
            return QCoreApplication::translate("ClipboardHolder", "the clipboard holder %1 cannot be started: it is missing.")
                .arg(program);
        return QCoreApplication::translate("ClipboardHolder", "the clipboard holder %1 cannot be started: %2.")
            .arg(program, QString::fromLocal8Bit(std::strerror(code)));
    }
    // stat follows symbolic links, so a link to a regular file passes, while a directory or device
    // stops here before the access check.
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("ClipboardHolder",
                                           "the clipboard holder %1 cannot be started: it is not a regular file.")
            .arg(program);
    if (::access(path.constData(), X_OK) != 0)
        return QCoreApplication::translate("ClipboardHolder", "the clipboard holder %1 cannot be started: it is not executable.")
            .arg(program);
    return std::nullopt;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool start(const QString &program, const QString &text, double clearAfterSeconds)
{
    int input[2];
    int ready[2];
    // O_CLOEXEC keeps these ends out of the exec'd holder; only the copies dup2 makes in the
    // child, which lose the flag, survive the exec.
    if (::pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    const QByteArray path = QFile::encodeName(program);
    const QByteArray seconds = QByteArray::number(clearAfterSeconds);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only what is safe between fork and exec: the holder starts afresh.
        ::setsid();
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(ready[1], readyDescriptor);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        // If execv fails, the child exits with 127 without writing, and the parent then sees end
        // of file on ready.
        const char *arguments[] = {path.constData(), seconds.constData(), nullptr};
        ::execv(path.constData(), const_cast<char *const *>(arguments));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(ready[1]);
    // Closing ready[1] before anything else lets the read below see end of file once the holder
    // exits; otherwise it would block on the parent's own write end.
    if (child < 0) {
        ::close(input[1]);
        ::close(ready[0]);
        return false;
    }
    QByteArray bytes = text.toUtf8();
    {
        // A holder that failed to start has closed its end already.
        const SigpipeIgnored sigpipeIgnored;
        writeAll(input[1], bytes.constData(), std::size_t(bytes.size()));
    }
    ::explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    ::close(input[1]);
    char answer = 0;
    // This read blocks until the holder writes or every write end is closed, and anything but
    // exactly "1" counts as not owned.
    const bool owned = ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    // A holder that failed is gone; one that holds goes on by itself.
    if (!owned)
        ::waitpid(child, nullptr, 0);
    return owned;
}

} // namespace vantorel::ClipboardHolder
