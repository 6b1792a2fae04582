#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel::AtomicFile {

namespace {

Failure systemError(int code, const QString &path)
{
    return Failure{code, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)))};
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The refusal of a write to anything but a regular file at path, one whole sentence a kind of file.
Failure notRegular(const QString &path, unsigned mode, bool throughLink = false)
{
    // A folder in the system's own words, as the rename onto it would have said.
    if (S_ISDIR(mode) && !throughLink)
        return systemError(EISDIR, path);
    const char *text = nullptr;
    switch (kindOf(mode)) {
    case FileKind::Folder: // only through a link, after the return above
        text = QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a symbolic link to a folder, not a regular file");
        break;
    case FileKind::Device:
        text = throughLink ? QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a symbolic link to a device, not a regular file")
                           : QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a device, not a regular file");
        break;
    case FileKind::NamedPipe:
        text = throughLink ? QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a symbolic link to a named pipe, not a regular file")
                           : QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a named pipe, not a regular file");
        break;
    case FileKind::Socket:
        text = throughLink ? QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a symbolic link to a socket, not a regular file")
                           : QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a socket, not a regular file");
        break;
    case FileKind::Regular:
    case FileKind::SymbolicLink:
    case FileKind::Special:
        text = throughLink ? QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a symbolic link to a special file, not a regular file")
                           : QT_TRANSLATE_NOOP("AtomicFile", "%1: Is a special file, not a regular file");
        break;
    }
    return Failure{S_ISDIR(mode) ? EISDIR : EINVAL, QCoreApplication::translate("AtomicFile", text).arg(path)};
}

// What write() replaces: the path itself when a regular file or nothing is there, the
// regular file a link at the path leads to, or the refusal of anything else.
Result<QString, Failure> replacedPath(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(absolute);
    struct stat status {};
    if (::lstat(encoded.constData(), &status) != 0)
        return errno == ENOENT ? Result<QString, Failure>(absolute) : systemError(errno, path);
    if (S_ISREG(status.st_mode))
        return absolute;
    if (!S_ISLNK(status.st_mode))
        return notRegular(path, status.st_mode);
    // Someone else's link in a shared folder such as /tmp could send the write onto any file
    // this user may replace: refused as the kernel's protected_symlinks does, set or not.
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(absolute).absolutePath()).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && status.st_uid != ::geteuid()
        && status.st_uid != folder.st_uid)
        return Failure{EACCES, QCoreApplication::translate("AtomicFile", "%1: Is a symbolic link of another user in a shared folder").arg(path)};
    // The kernel follows the link (O_PATH opens even a pipe without blocking); the opened
    // file names the real target.
    const int fd = ::open(encoded.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Failure{ENOENT, QCoreApplication::translate("AtomicFile", "%1: Is a symbolic link to a file that does not exist")
                                       .arg(path)};
        return systemError(errno, path);
    }
    struct stat target {};
    QByteArray resolved(PATH_MAX + 1, Qt::Uninitialized);
    const bool regular = ::fstat(fd, &target) == 0 && S_ISREG(target.st_mode);
    const ssize_t length = regular ? ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                                resolved.data(), size_t(resolved.size()))
                                   : -1;
    const int code = errno;
    ::close(fd);
    if (!regular)
        return notRegular(path, target.st_mode, true);
    if (length <= 0 || length >= resolved.size())
        return systemError(code, path);
    resolved.truncate(qsizetype(length));
    return QFile::decodeName(resolved);
}

} // namespace

FileKind kindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISFIFO(mode))
        return FileKind::NamedPipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISLNK(mode))
        return FileKind::SymbolicLink;
    return FileKind::Special;
}

Result<void, Failure> write(const QString &path, const QByteArray &data, unsigned permissions)
{
    const auto replaced = replacedPath(path);
    if (!replaced)
        return replaced.error();
    const QString &target = replaced.value();
    const bool throughLink = target != QFileInfo(path).absoluteFilePath();
    const QByteArray encodedTarget = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    QByteArray temporary = encodedTarget + ".tmp-XXXXXX";

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError(errno, path);
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return systemError(code, path);
    };
    if (::fchmod(fd, permissions) != 0)
        return fail(errno);
    if (!writeAll(fd, data.constData(), data.size()))
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return systemError(code, path);
    }
    // Looked at again, as late as can be: something else may have been put there meanwhile.
    struct stat status {};
    const bool absent = ::lstat(encodedTarget.constData(), &status) != 0 && errno == ENOENT;
    if (!absent && !S_ISREG(status.st_mode)) {
        ::unlink(temporary.constData());
        return notRegular(path, status.st_mode, throughLink);
    }
    int renamed = absent ? ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, encodedTarget.constData(),
                                       RENAME_NOREPLACE)
                         : ::rename(temporary.constData(), encodedTarget.constData());
    // A file system that cannot refuse to replace gets the plain rename; the look just before stands.
    if (renamed != 0 && absent && errno == EINVAL)
        renamed = ::rename(temporary.constData(), encodedTarget.constData());
    if (renamed != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return systemError(code, path);
    }
    // The rename is durable only once the folder entry is.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

Result<void, Failure> makeFolder(const QString &path, unsigned permissions)
{
    const QString absolute = QDir(path).absolutePath();
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray encoded = QFile::encodeName(current);
        if (::mkdir(encoded.constData(), permissions) == 0)
            continue;
        const int code = errno;
        struct stat status {};
        if (code == EEXIST && ::stat(encoded.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            continue;
        return systemError(code == EEXIST ? ENOTDIR : code, current);
    }
    return {};
}

} // namespace vantorel::AtomicFile
