/*
 * Opens a file the user chose so that it can be read whole within a bound. open checks the path
 * with stat, opens it non-blocking, then checks again on the descriptor, so only a regular file
 * ever yields a RegularFile. Each refusal is a Failure with an errno code and a translated
 * sentence naming only the file's last path component. readAll then reads through the descriptor
 * by offset, up to the caller's bound, and read does both steps in one call.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

// "\"vault.csv\" could not be read: ...": the file was just chosen, so its name says which.
RegularFile::Failure unread(int code, const QString &path, const char *sentence)
{
    // The sentence was marked with QT_TRANSLATE_NOOP in notRegular, so the same source text is
    // looked up here at run time.
    return {code, QCoreApplication::translate("RegularFile", sentence).arg(QFileInfo(path).fileName())};
}

RegularFile::Failure systemError(int code, const QString &path)
{
    return {code, QCoreApplication::translate("RegularFile", "\"%1\" could not be read: %2.")
                      .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(std::strerror(code)))};
}

RegularFile::Failure notRegular(const QString &path, unsigned mode)
{
    // Only a folder gets EISDIR; every other kind gets EINVAL with its own sentence, and the
    // regular, link and special kinds fall to the special-file sentence.
    const int code = S_ISDIR(mode) ? EISDIR : EINVAL;
    switch (AtomicFile::kindOf(mode)) {
    case AtomicFile::FileKind::Folder:
        return unread(code, path, QT_TRANSLATE_NOOP("RegularFile", "\"%1\" could not be read: it is a folder, not a regular file."));
    case AtomicFile::FileKind::Device:
        return unread(code, path, QT_TRANSLATE_NOOP("RegularFile", "\"%1\" could not be read: it is a device, not a regular file."));
    case AtomicFile::FileKind::NamedPipe:
        return unread(code, path,
                      QT_TRANSLATE_NOOP("RegularFile", "\"%1\" could not be read: it is a named pipe, not a regular file."));
    case AtomicFile::FileKind::Socket:
        return unread(code, path, QT_TRANSLATE_NOOP("RegularFile", "\"%1\" could not be read: it is a socket, not a regular file."));
    case AtomicFile::FileKind::Regular:
    case AtomicFile::FileKind::SymbolicLink:
    case AtomicFile::FileKind::Special: break;
    }
    return unread(code, path, QT_TRANSLATE_NOOP("RegularFile", "\"%1\" could not be read: it is a special file, not a regular file."));
}

QString mebibytes(qint64 bytes)
{
    // One decimal only when the size is not a whole number of MiB: 2097152 bytes shows as 2,
    // 1572864 as 1.5.
    return QLocale().toString(double(bytes) / (1024 * 1024), 'f', bytes % (1024 * 1024) == 0 ? 0 : 1);
}

} // namespace

Result<RegularFile, RegularFile::Failure> RegularFile::open(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Looked at before opening: opening a socket fails with an unhelpful text, a device may act.
    struct stat status {};
    if (::stat(encoded.constData(), &status) != 0)
        return systemError(errno, path);
    if (!S_ISREG(status.st_mode))
        return notRegular(path, status.st_mode);
    // Non-blocking, so a pipe put there meanwhile opens at once; the descriptor is then what counts.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno, path);
    // If fstat fails, status still holds stat's regular mode, so the errno text is reported;
    // otherwise the kind found on the descriptor is named.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int code = errno;
        ::close(fd);
        return S_ISREG(status.st_mode) ? systemError(code, path) : notRegular(path, status.st_mode);
    }
    return RegularFile(fd, path, qint64(status.st_size));
}

Result<QByteArray, RegularFile::Failure> RegularFile::read(const QString &path, qint64 maximumBytes)
{
    auto file = open(path);
    if (!file)
        return file.error();
    return file.value().readAll(maximumBytes);
}

// Private, so only open builds one: every instance not moved from holds a regular file's
// descriptor and its size at open.
RegularFile::RegularFile(int fd, QString path, qint64 size) : m_fd(fd), m_path(std::move(path)), m_size(size) {}

// The moved-from object is left with -1, so its destructor closes nothing.
RegularFile::RegularFile(RegularFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_size(other.m_size)
{
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray RegularFile::head(qsizetype count) const
{
    QByteArray bytes(count, Qt::Uninitialized);
    const ssize_t got = ::pread(m_fd, bytes.data(), size_t(count), 0);
    // A failed or empty read yields an empty array, not an error.
    bytes.truncate(got > 0 ? qsizetype(got) : 0);
    return bytes;
}

Result<QByteArray, RegularFile::Failure> RegularFile::readAll(qint64 maximumBytes) const
{
    const auto tooLarge = [&](qint64 size) {
        return Failure{EFBIG, QCoreApplication::translate("RegularFile", "\"%1\" could not be read: it is %2 MiB, more than "
                                                                         "the %3 MiB read at most.")
                                  .arg(QFileInfo(m_path).fileName(), mebibytes(size), mebibytes(maximumBytes))};
    };
    // Refused on the size from fstat, before a byte is read.
    if (m_size > maximumBytes)
        return tooLarge(m_size);
    // One byte of room more than the size, to see a file that grew meanwhile.
    QByteArray bytes(qsizetype(m_size) + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maximumBytes)
                return tooLarge(used);
            // Example with size 10 and bound 100: the buffer holds 11; if the file grew, used
            // reaches 11 and the buffer grows to min(101, 22) = 22, then keeps doubling up to 101,
            // and a full buffer of 101 is refused on the next pass.
            bytes.resize(qsizetype(std::min<qint64>(maximumBytes + 1, used * 2)));
        }
        const ssize_t got = ::pread(m_fd, bytes.data() + used, size_t(bytes.size() - used), used);
        // An interrupted read is tried again at the same offset.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError(errno, m_path);
        // End of file; reading by offset never moves the descriptor's own position.
        if (got == 0)
            break;
        used += got;
    }
    if (used > maximumBytes)
        return tooLarge(used);
    bytes.truncate(qsizetype(used));
    return bytes;
}

} // namespace vantorel
