#include "ClipboardHolder.h"
#include "WriteAll.h"

#include "platform/linux/QClipboardPasteboard.h"
#include "platform/linux/QtScheduler.h"
#include "services/SecureClipboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel::ClipboardHolder {

namespace {

constexpr int readyDescriptor = 3;

} // namespace

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool start(const QString &program, const QString &text, double clearAfterSeconds)
{
    int input[2];
    int ready[2];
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
        const char *arguments[] = {path.constData(), holdArgument, seconds.constData(), nullptr};
        ::execv(path.constData(), const_cast<char *const *>(arguments));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(ready[1]);
    if (child < 0) {
        ::close(input[1]);
        ::close(ready[0]);
        return false;
    }
    QByteArray bytes = text.toUtf8();
    writeAll(input[1], bytes.constData(), std::size_t(bytes.size()));
    ::explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    ::close(input[1]);
    char answer = 0;
    const bool owned = ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    // A holder that failed is gone; one that holds goes on by itself.
    if (!owned)
        ::waitpid(child, nullptr, 0);
    return owned;
}

int run(int argc, char **argv)
{
    const double seconds = argc >= 3 ? QByteArray(argv[2]).toDouble() : 0;
    std::string text;
    char chunk[4096];
    for (ssize_t count; (count = ::read(STDIN_FILENO, chunk, sizeof chunk)) > 0;)
        text.append(chunk, std::size_t(count));
    QString key = QString::fromStdString(text);
    ::explicit_bzero(text.data(), text.size());

    QGuiApplication application(argc, argv);
    QClipboardPasteboard pasteboard;
    QtScheduler scheduler;
    SecureClipboard clipboard(pasteboard, scheduler);
    clipboard.copy(key, seconds);
    key.fill(QChar(0));
    const std::int64_t written = pasteboard.changeCount();
    writeAll(readyDescriptor, "1", 1);
    ::close(readyDescriptor);

    // Nothing left to hold once another program owns the clipboard or the text was cleared.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &application, [&] {
        if (pasteboard.changeCount() != written)
            QCoreApplication::quit();
    });
    if (seconds > 0)
        (void)scheduler.schedule(seconds + 0.5, [] { QCoreApplication::quit(); });
    return application.exec();
}

} // namespace vantorel::ClipboardHolder
