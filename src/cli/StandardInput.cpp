/*
 * Reads all of standard input into one byte array within a size limit. It zeroes its chunk buffer
 * on the way out and wipes the partial result whenever it gives up with an error.
 */
#include "StandardInput.h"

#include "platform/SecretWipe.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vantorel {

Result<QByteArray> readStandardInput(qint64 maximumBytes)
{
    // It may be a key or a vault in plain text: no copy is left behind but the answer.
    QByteArray bytes;
    char buffer[65536];
    // Its destructor zeroes the stack buffer on every return, the error paths included.
    struct Wiped {
        char *bytes;
        std::size_t size;
        ~Wiped() { explicit_bzero(bytes, size); }
    } wiped{buffer, sizeof buffer};
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            wipeSecret(bytes);
            return Error{QCoreApplication::translate("StandardInput", "Standard input could not be read: %1.").arg(reason)};
        }
        // End of input returns what was gathered, so an empty input gives an empty array, not an
        // error.
        if (got == 0)
            return bytes;
        // The limit is checked before appending, so the result never exceeds maximumBytes; the
        // message states it in MiB, for example 16777216 bytes shows as 16.
        if (bytes.size() + got > maximumBytes) {
            wipeSecret(bytes);
            return Error{QCoreApplication::translate("StandardInput", "Standard input holds more than the %1 MiB read at most.").arg(maximumBytes >> 20)};
        }
        appendSecret(bytes, QByteArrayView(buffer, qsizetype(got)));
    }
}

} // namespace vantorel
