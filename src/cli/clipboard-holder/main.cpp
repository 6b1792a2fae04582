// vantorel-clipboard-holder SECONDS: the process a copy of vantorel-cli leaves behind to own
// the clipboard, as an owner must on X11 and Wayland, until the delay runs out (then it clears
// the clipboard if the text is still there) or another program takes the clipboard. It reads
// the text from standard input and answers "1" on file descriptor 3 once it owns the
// clipboard. A program of its own, so that the command line does not load the GUI libraries.

#include "ClipboardHolder.h"
#include "WriteAll.h"

#include "platform/linux/QClipboardPasteboard.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/WaylandSelection.h"
#include "platform/SecretWipe.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/prctl.h>
#include <unistd.h>

using namespace vantorel;

namespace {

using ClipboardHolder::readyDescriptor;

// Far more than any licence key; a longer text is refused rather than held.
constexpr qsizetype maxKeyBytes = qsizetype(1) << 20;

// The key from the pipe; none when it cannot be read or is too long. The key's only copy in
// this process is the one returned.
std::optional<QByteArray> readKey(int fd)
{
    QByteArray key;
    char chunk[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || key.size() + count > maxKeyBytes)
            break;
        appendSecret(key, QByteArrayView(chunk, count));
    }
    ::explicit_bzero(chunk, sizeof chunk);
    if (count != 0) {
        wipeSecret(key);
        return std::nullopt;
    }
    return key;
}

// Overwrites the key where it lies, although the clipboard's data may still share the buffer:
// every sharer is this process's own and done with it.
void wipeShared(QByteArray &key)
{
    if (!key.isEmpty())
        ::explicit_bzero(const_cast<char *>(key.constData()), std::size_t(key.size()));
    key = QByteArray();
}

// On Wayland the holder takes and wipes the clipboard through a connection of its own: a
// process without a window has no input serial for the compositor to accept, and an unset
// clipboard would get the key back from the compositor's keeper (see WaylandSelection).
int holdOnWayland(QByteArray &key, double seconds, int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    WaylandSelection selection;
    QtScheduler scheduler;
    if (!selection.offer(key)) {
        wipeShared(key);
        return 1;
    }
    writeAll(readyDescriptor, "1", 1);
    ::close(readyDescriptor);

    // Nothing left to hold once another program owns the clipboard.
    QObject::connect(&selection, &WaylandSelection::taken, &application, &QCoreApplication::quit);
    if (seconds > 0) {
        (void)scheduler.schedule(seconds, [&] {
            // The key goes first: once the clipboard is empty, no copy of it is left here.
            const bool offered = selection.isOffered();
            wipeShared(key);
            if (offered)
                selection.wipe();
            QCoreApplication::quit();
        });
    }
    const int code = application.exec();
    wipeShared(key);
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // No core dumps and no ptrace attachment: the process holds a key.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const double seconds = argc >= 2 ? QByteArray(argv[1]).toDouble() : 0;
    std::optional<QByteArray> key = readKey(STDIN_FILENO);
    if (!key)
        return 1;
    if (WaylandSelection::isSessionWayland())
        return holdOnWayland(*key, seconds, argc, argv);

    QGuiApplication application(argc, argv);
    QClipboardPasteboard pasteboard;
    QtScheduler scheduler;
    pasteboard.clear();
    pasteboard.setSecret(*key);
    const std::int64_t written = pasteboard.changeCount();
    writeAll(readyDescriptor, "1", 1);
    ::close(readyDescriptor);

    // Nothing left to hold once another program owns the clipboard or the text was cleared.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &application, [&] {
        if (pasteboard.changeCount() != written)
            QCoreApplication::quit();
    });
    if (seconds > 0) {
        (void)scheduler.schedule(seconds, [&] {
            // The key goes first (no paste is served before the clearing): once the clipboard
            // is empty, no copy of it is left here.
            const bool stillOurs = pasteboard.changeCount() == written;
            wipeShared(*key);
            if (stillOurs)
                pasteboard.clear();
            // A moment for the display server to take in the clearing before the process goes.
            (void)scheduler.schedule(0.5, [] { QCoreApplication::quit(); });
        });
    }
    const int code = application.exec();
    wipeShared(*key);
    return code;
}

