/*
 * Serializes vault writers across processes with an exclusive flock on a file in a private
 * per-user folder, and keeps a random revision mark beside it. acquire checks the folder, opens or
 * creates "vault.lock" and blocks until it holds the lock, then hands the descriptor to a guard
 * that unlocks and closes it when destroyed. markWritten atomically replaces the mark with 32 hex
 * characters, revision reads it back, and forgetRevision deletes it.
 */
#include "FileVaultLock.h"

#include "AtomicFile.h"

#include <QFile>

#include <sodium.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

class FlockGuard final : public VaultLock::Guard {
public:
    explicit FlockGuard(int fd) : m_fd(fd) {}
    ~FlockGuard() override
    {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }

private:
    int m_fd;
};

// The folder exists, is ours and no one else may write in it.
bool privateFolder(const QString &folder)
{
    if (!AtomicFile::makeFolder(folder, 0700))
        return false;
    // lstat does not follow links, so a symlink at the folder's path fails S_ISDIR. The 0022 mask
    // rejects a folder that the group or others may write.
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::getuid() && (status.st_mode & 0022) == 0;
}

} // namespace

FileVaultLock::FileVaultLock(QString folder) : m_folder(std::move(folder)) {}

QString FileVaultLock::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/vantorel");
    return QStringLiteral("/tmp/vantorel-%1").arg(::getuid());
}

std::unique_ptr<VaultLock::Guard> FileVaultLock::acquire()
{
    if (!privateFolder(m_folder))
        return nullptr;
    const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/vault.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    // flock can be interrupted by a signal while it waits, and only that case is retried. Any
    // other failure closes the descriptor and returns no guard.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return nullptr;
        }
    }
    return std::make_unique<FlockGuard>(fd);
}

QByteArray FileVaultLock::revision()
{
    QFile file(m_folder + QStringLiteral("/vault.revision"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64);
}

QByteArray FileVaultLock::markWritten()
{
    if (sodium_init() < 0)
        return {};
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    const QByteArray mark = QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex();
    if (!AtomicFile::write(m_folder + QStringLiteral("/vault.revision"), mark, 0600))
        return {};
    return mark;
}

void FileVaultLock::forgetRevision()
{
    QFile::remove(m_folder + QStringLiteral("/vault.revision"));
}

} // namespace vantorel
