#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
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

} // namespace

Result<void, Failure> write(const QString &path, const QByteArray &data, unsigned permissions)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary = QFile::encodeName(info.absoluteFilePath()) + ".tmp-XXXXXX";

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
    if (::rename(temporary.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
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
