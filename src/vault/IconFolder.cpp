/*
 * Gives icon files a home below the application data folder that is reached, written and read
 * without following symbolic links past the data folder itself. open() walks down one directory
 * descriptor at a time and hands the last one to an IconFolder, which owns it and closes it on
 * destruction or move. write(), remove() and read() work only relative to that descriptor, so a
 * renamed or swapped path above it does not change where they act. Every read, of a stored icon or
 * a chosen file, goes through readRegular, which takes only regular files and stops at a byte
 * bound.
 */
#include "IconFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

constexpr mode_t privateFolderMode = 0700;
constexpr mode_t privateFileMode = 0600;

// Turns an errno value into an Error of the path and the system's text for it; callers capture
// errno before any other call can change it.
Error systemError(const QString &path, int code)
{
    return Error{QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)))};
}

QString largeText(const QString &path)
{
    return QCoreApplication::translate("IconFolder", "%1 is larger than %2 MB, too large for an icon.").arg(path).arg(IconFolder::largestIcon >> 20);
}

// Reads an open file when it is a regular one of at most `largest` bytes; a file that
// grows while it is read stops being read at the bound.
Result<QByteArray> readRegular(int fd, const QString &path, qint64 largest, const QString &tooLarge)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return systemError(path, errno);
    if (!S_ISREG(status.st_mode))
        return Error{QCoreApplication::translate("IconFolder", "%1 is not a regular file.").arg(path)};
    if (status.st_size > largest)
        return Error{tooLarge};
    QByteArray bytes;
    // One byte more than the reported size, so a read that fills that extra byte shows the file
    // grew. For example, with a reported size of 100, a 101-byte buffer takes the 100 bytes and
    // the next read returns 0.
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        // A full buffer means the file is larger than reported: it doubles, capped at largest + 1,
        // and a full buffer already above largest is refused. A file of exactly largest bytes gets
        // a largest + 1 buffer and passes.
        if (filled == bytes.size()) {
            if (bytes.size() > largest)
                return Error{tooLarge};
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, largest + 1));
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemError(path, errno);
        if (count == 0)
            break;
        filled += count;
    }
    bytes.truncate(filled);
    return bytes;
}

// Owns one file descriptor and closes it when it goes out of scope; release() hands it on without
// closing it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

} // namespace

IconFolder::IconFolder(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

// The source is left with -1, so its destructor closes nothing.
IconFolder::IconFolder(IconFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
{
}

IconFolder &IconFolder::operator=(IconFolder &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed before the other's is taken over.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

IconFolder::~IconFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<std::optional<IconFolder>> IconFolder::open(const QString &applicationDataPath, bool create, const QString &leaf)
{
    if (create) {
        std::error_code code;
        std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(applicationDataPath).toStdString()),
                                            code);
        if (code)
            return Error{QStringLiteral("%1: %2").arg(applicationDataPath, QString::fromLocal8Bit(code.message().c_str()))};
    }
    // The data folder itself is where the user or the system put it, link or not.
    Descriptor folder(::open(QFile::encodeName(applicationDataPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Without create, a missing data folder is no icon folder rather than an error.
    if (folder.get() < 0)
        return !create && errno == ENOENT ? Result<std::optional<IconFolder>>(std::optional<IconFolder>())
                                          : Result<std::optional<IconFolder>>(systemError(applicationDataPath, errno));
    QString path = applicationDataPath;
    for (const QString &part : {QStringLiteral("Orrisgate"), leaf}) {
        path = QDir(path).filePath(part);
        const QByteArray name = QFile::encodeName(part);
        if (create && ::mkdirat(folder.get(), name.constData(), privateFolderMode) != 0 && errno != EEXIST)
            return systemError(path, errno);
        // O_NOFOLLOW makes the open fail on a symbolic link; the fstatat below only tells that
        // case apart for a clearer message.
        const int below = ::openat(folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0) {
            const int code = errno;
            struct stat status {};
            if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
                return Error{QCoreApplication::translate("IconFolder", "%1 is a symbolic link; files are kept only in a real folder.").arg(path)};
            if (!create && code == ENOENT)
                return std::optional<IconFolder>();
            return systemError(path, code);
        }
        // The parent's descriptor is closed here, and the next step opens relative to this folder.
        folder.reset(below);
        // mkdir's mode passes through the umask, and an older folder may be looser.
        if (create && ::fchmod(folder.get(), privateFolderMode) != 0)
            return systemError(path, errno);
    }
    // The descriptor passes to the IconFolder, so the Descriptor no longer closes it.
    return std::optional<IconFolder>(IconFolder(folder.release(), path));
}

Result<QByteArray> IconFolder::readChosenFile(const QString &path)
{
    // Non-blocking, so that opening a FIFO without a writer does not wait for one.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return systemError(path, errno);
    // No O_NOFOLLOW here, so a link the user chose is followed.
    return readRegular(file.get(), path, largestIcon, largeText(path));
}

Result<QByteArray> IconFolder::readChosenFile(const QString &path, qint64 largest, const QString &tooLarge)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        return systemError(path, errno);
    return readRegular(file.get(), path, largest, tooLarge);
}

Result<void> IconFolder::write(const QString &name, const QByteArray &data) const
{
    const QString path = QDir(m_path).filePath(name);
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    Descriptor file;
    // O_EXCL never opens an existing entry, a link included, so a name taken by chance is retried
    // with a new random suffix, nine tries in all.
    for (int attempt = 0; file.get() < 0; ++attempt) {
        temporary = QFile::encodeName(
            QStringLiteral(".%1.%2.tmp").arg(name).arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
        file.reset(::openat(m_fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            privateFileMode));
        if (file.get() < 0 && (errno != EEXIST || attempt == 8))
            return systemError(path, errno);
    }
    // Every failure after the temporary file exists removes it, so only the old entry or the new
    // one remains.
    const auto fail = [&](int code) {
        ::unlinkat(m_fd, temporary.constData(), 0);
        return systemError(path, code);
    };
    // The umask may have taken bits the owner needs.
    if (::fchmod(file.get(), privateFileMode) != 0)
        return fail(errno);
    // write may store fewer bytes than asked, so it repeats from where it stopped; an interrupted
    // call is retried.
    for (qsizetype written = 0; written < data.size();) {
        const ssize_t count = ::write(file.get(), data.constData() + written, size_t(data.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fail(errno);
        written += count;
    }
    // The data reaches the disk before the rename makes it the named file.
    if (::fsync(file.get()) != 0)
        return fail(errno);
    // renameat replaces the entry itself, a link too, never what a link points to.
    if (::renameat(m_fd, temporary.constData(), m_fd, target.constData()) != 0)
        return fail(errno);
    ::fsync(m_fd);
    return {};
}

Result<void> IconFolder::remove(const QString &name) const
{
    // unlinkat with no flags removes a file or a link by its name, never what a link points to.
    if (::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) != 0 && errno != ENOENT)
        return systemError(QDir(m_path).filePath(name), errno);
    return {};
}

std::optional<QByteArray> IconFolder::read(const QString &name) const
{
    // A link at the name makes the open fail, and that, like any failure, answers none.
    const Descriptor file(::openat(m_fd, QFile::encodeName(name).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    const QString path = QDir(m_path).filePath(name);
    auto bytes = readRegular(file.get(), path, largestIcon, largeText(path));
    if (!bytes)
        return std::nullopt;
    return std::move(bytes).value();
}

} // namespace vantorel
