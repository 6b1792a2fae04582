/*
 * Keeps secrets as one sealed file per service and account in a folder. The files are encrypted
 * with XChaCha20-Poly1305 under a key derived from the machine id and a random installation key
 * kept in the same folder. Each public call holds the mutex for its whole run. Reads parse the
 * file, check the names it holds against the request, derive the key without ever creating one,
 * and decrypt the buffer in place. add refuses an existing item and may create the installation
 * key, while update requires the item to exist; both seal through write, which replaces the file
 * through AtomicFile and then removes stale temporary files.
 */
#include "FileSecretItemStore.h"

#include "AtomicFile.h"
#include "SealedSecret.h"
#include "platform/LargeBuffer.h"
#include "platform/SecretWipe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

// Every item file starts with these bytes and formatVersion; parse rejects a file that does not.
constexpr char magic[4] = {'V', 'T', 'S', 'I'};
constexpr char formatVersion = 1;
// libsodium's XChaCha20-Poly1305 sizes: a 32-byte key, a 24-byte nonce and a 16-byte tag.
constexpr qsizetype keyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The largest length a 16-bit length field holds; write refuses longer UTF-8 names with
// internalError.
constexpr qsizetype maximumNameBytes = 0xffff;
// Mixed into the key hash together with its terminating NUL, since sizeof counts it.
constexpr char keyContext[] = "vantorel secure-store key v1";
const QString itemSuffix = QStringLiteral(".item");
const QString installationKeyName = QStringLiteral("installation.key");
// A temporary file this old belongs to a write that died, never to one still running.
constexpr qint64 staleTemporarySeconds = 60;

bool sodiumReady()
{
    // sodium_init runs once, on first use from any thread; a failure is remembered and fails every
    // later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::int32_t statusForErrno(int code)
{
    // For example, ENOENT maps to itemNotFound and EROFS to accessDenied. ELOOP from a symlinked
    // item, like any unlisted code, is internalError.
    switch (code) {
    case 0:
        return SecretStatus::success;
    case ENOENT:
        return SecretStatus::itemNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return SecretStatus::accessDenied;
    default:
        return SecretStatus::internalError;
    }
}

// The status of a failed write or creation, where a missing file is no answer of its own.
std::int32_t writeFailure(int code)
{
    return code == ENOENT ? SecretStatus::internalError : statusForErrno(code);
}

// Reads a whole regular file straight into its buffer, with room after it for a parser that
// reads ahead; answers 0 or the errno of the failure.
int readFile(const QString &path, QByteArray &contents)
{
    // O_NOFOLLOW refuses a symbolic link at the final path component.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    struct stat status {};
    // A directory or a device is refused, and reported as internalError through EINVAL.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    // One byte more than the file holds, so that its end is seen without a second buffer.
    QByteArray buffer = largeBuffer(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        // The buffer doubles when it fills up; the old copy is wiped because it may hold secret
        // bytes.
        if (filled == buffer.size()) { // the file grew since it was measured
            QByteArray larger = largeBuffer(buffer.size() * 2);
            std::memcpy(larger.data(), buffer.constData(), size_t(filled));
            wipeSecret(buffer);
            buffer = std::move(larger);
        }
        const ssize_t count = ::read(fd, buffer.data() + filled, size_t(buffer.size() - filled));
        if (count < 0) {
            // An interrupted read is retried; a zero count marks the end of the file.
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            return code;
        }
        if (count == 0)
            break;
        filled += count;
    }
    ::close(fd);
    buffer.truncate(filled); // keeps the allocation
    contents = std::move(buffer);
    return 0;
}

// Flushes the folder's entries, so a new link survives a crash; failures are ignored.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes a two-byte big-endian length and then the bytes. For example, a 300-byte name starts with
// 0x01 0x2C. The length has to fit in 16 bits.
void appendName(QByteArray &out, const QByteArray &name)
{
    out.append(char((name.size() >> 8) & 0xff));
    out.append(char(name.size() & 0xff));
    out.append(name);
}

// The length prefixes keep ("ab", "c") and ("a", "bc") apart. The 16-byte BLAKE2b digest becomes
// 32 hex digits plus .item, so the names themselves never appear in file names.
QString itemFileName(const QString &service, const QString &account)
{
    QByteArray identity;
    appendName(identity, service.toUtf8());
    appendName(identity, account.toUtf8());
    unsigned char digest[16];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char *>(identity.constData()),
                       quint64(identity.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex()) + itemSuffix;
}

// The file layout: magic, version, service and account (16-bit big-endian length and
// UTF-8 each), nonce, then the sealed secret. Everything before the sealed secret is the
// associated data, so a changed name or nonce fails like a changed secret.
struct SealedItem {
    // Raw UTF-8 names as stored, compared with the request byte for byte.
    QByteArray service;
    QByteArray account;
    // Offset of the sealed secret; the nonce takes the nonceBytes just before it.
    qsizetype sealedOffset = 0;
};

// Checks bounds at each step. For example, an empty service, account and secret make a 49-byte
// file: 5 header bytes, 4 length bytes, 24 nonce bytes (so sealedOffset is 33), then a 16-byte
// tag.
std::optional<SealedItem> parse(const QByteArray &file)
{
    if (file.size() < qsizetype(sizeof magic) + 1 || std::memcmp(file.constData(), magic, sizeof magic) != 0
        || file.at(sizeof magic) != formatVersion)
        return std::nullopt;
    qsizetype at = sizeof magic + 1;
    auto readName = [&](QByteArray &name) {
        if (at + 2 > file.size())
            return false;
        const qsizetype length = (qsizetype(quint8(file.at(at))) << 8) | quint8(file.at(at + 1));
        at += 2;
        if (at + length > file.size())
            return false;
        name = file.mid(at, length);
        at += length;
        return true;
    };
    SealedItem item;
    if (!readName(item.service) || !readName(item.account))
        return std::nullopt;
    at += nonceBytes;
    // The nonce was skipped without a check of its own; this bound also covers it, since the tag
    // lies after it.
    if (at + tagBytes > file.size())
        return std::nullopt;
    item.sealedOffset = at;
    return item;
}

} // namespace

// Holds the derived key. It cannot be copied, so there is one copy, and it is zeroed when it goes
// out of scope.
class FileSecretItemStore::Key {
public:
    Key() = default;
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;
    ~Key() { sodium_memzero(m_bytes, sizeof m_bytes); }

    unsigned char *data() { return m_bytes; }
    const unsigned char *data() const { return m_bytes; }

private:
    unsigned char m_bytes[keyBytes];
};

namespace {

// Decrypts the secret where it lies in the file's buffer, which then holds just the secret:
// a large vault costs no second buffer of its size.
std::optional<QByteArray> open(QByteArray file, const SealedItem &item, const unsigned char *key)
{
    auto *bytes = reinterpret_cast<unsigned char *>(file.data());
    const qsizetype sealedSize = file.size() - item.sealedOffset;
    // The associated data is the file's first sealedOffset bytes and the nonce is the bytes just
    // before the sealed part, the same layout write sealed.
    if (!openSealedInPlace(bytes + item.sealedOffset, size_t(sealedSize), bytes, size_t(item.sealedOffset),
                           bytes + item.sealedOffset - nonceBytes, key)) {
        // On failure the whole buffer is zeroed before it is dropped.
        sodium_memzero(file.data(), size_t(file.size()));
        return std::nullopt;
    }
    // For example, the 49-byte file above has a 16-byte sealed part and a secret of length 0.
    const qsizetype length = sealedSize - tagBytes;
    // Dropping the front moves where the buffer starts; nothing is copied.
    file.truncate(item.sealedOffset + length);
    file.remove(0, item.sealedOffset);
    return file;
}

} // namespace

FileSecretItemStore::FileSecretItemStore(QString folder, QString machineIdPath)
    : m_folder(std::move(folder)), m_machineIdPath(std::move(machineIdPath))
{
}

QString FileSecretItemStore::defaultFolder()
{
    // On Linux GenericDataLocation is normally ~/.local/share, which gives
    // ~/.local/share/vantorel/secure-store.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantorel/secure-store");
}

QString FileSecretItemStore::defaultMachineIdPath()
{
    const QString systemd = QStringLiteral("/etc/machine-id");
    // Only existence is checked: a missing /etc/machine-id falls back to the D-Bus path even if
    // that one is missing too, and loadKey then reports the failure.
    return QFileInfo::exists(systemd) ? systemd : QStringLiteral("/var/lib/dbus/machine-id");
}

std::int32_t FileSecretItemStore::failed(int code)
{
    // Callers hold m_mutex; the text is read back through failureText.
    m_failureText = QString::fromLocal8Bit(std::strerror(code));
    return writeFailure(code);
}

QString FileSecretItemStore::failureText() const
{
    const std::lock_guard guard(m_mutex);
    return m_failureText;
}

QString FileSecretItemStore::itemPath(const QString &service, const QString &account) const
{
    return m_folder + QLatin1Char('/') + itemFileName(service, account);
}

SecretLookup FileSecretItemStore::find(const QString &service, const QString &account)
{
    const std::lock_guard guard(m_mutex);
    // The item file is read and checked before the key is derived, so a missing item answers
    // itemNotFound without touching the key.
    if (!sodiumReady())
        return {SecretStatus::internalError, {}};
    QByteArray file;
    if (const int code = readFile(itemPath(service, account), file))
        return {statusForErrno(code), {}};
    const auto item = parse(file);
    // A file whose stored names differ from the request, such as one copied to another item's file
    // name, is rejected.
    if (!item || item->service != service.toUtf8() || item->account != account.toUtf8())
        return {SecretStatus::internalError, {}};
    Key key;
    // With false, a missing installation key is internalError and is never created here.
    if (const std::int32_t status = loadKey(key, false); status != SecretStatus::success)
        return {status, {}};
    auto secret = open(std::move(file), *item, key.data());
    if (!secret)
        return {SecretStatus::internalError, {}};
    return {SecretStatus::success, std::move(*secret)};
}

SecretListing FileSecretItemStore::findAll(const QString &service)
{
    const std::lock_guard guard(m_mutex);
    if (!sodiumReady())
        return {SecretStatus::internalError, {}};
    struct Candidate {
        QString account;
        QByteArray file;
        SealedItem item;
    };
    std::vector<Candidate> candidates;
    const QByteArray serviceName = service.toUtf8();
    // Every .item file, hidden ones included; a file that vanishes meanwhile is skipped.
    const QStringList names = QDir(m_folder).entryList({QLatin1Char('*') + itemSuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QByteArray file;
        if (const int code = readFile(m_folder + QLatin1Char('/') + name, file)) {
            if (code == ENOENT)
                continue; // removed meanwhile
            return {statusForErrno(code), {}};
        }
        auto item = parse(file);
        // A file that cannot be attributed to an item of this service is not one of its items.
        if (!item || item->service != serviceName)
            continue;
        const QString account = QString::fromUtf8(item->account);
        // The file name must be the hash of the file's own stored names, so a renamed or copied
        // file is not listed under a foreign account.
        if (itemFileName(service, account) != name)
            continue;
        candidates.push_back({account, std::move(file), std::move(*item)});
    }
    // When no item matches, the answer is itemNotFound and the key is not loaded.
    if (candidates.empty())
        return {SecretStatus::itemNotFound, {}};

    Key key;
    if (const std::int32_t status = loadKey(key, false); status != SecretStatus::success)
        return {status, {}};
    // Sorted by account, so the listing order does not depend on the directory order.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.account < b.account; });
    SecretListing listing{SecretStatus::success, {}};
    for (const Candidate &candidate : candidates)
        listing.items.push_back({candidate.account, open(candidate.file, candidate.item, key.data())});
    return listing;
}

std::int32_t FileSecretItemStore::update(const QString &service, const QString &account, const QByteArray &data)
{
    const std::lock_guard guard(m_mutex);
    // Cleared so that failureText describes only this call.
    m_failureText.clear();
    if (!sodiumReady())
        return SecretStatus::internalError;
    struct stat status {};
    // update only replaces an existing item: a missing one makes lstat report ENOENT, which
    // statusForErrno turns into itemNotFound.
    if (::lstat(QFile::encodeName(itemPath(service, account)).constData(), &status) != 0)
        return statusForErrno(errno);
    Key key;
    if (const std::int32_t keyStatus = loadKey(key, false); keyStatus != SecretStatus::success)
        return keyStatus;
    return write(service, account, data, key);
}

std::int32_t FileSecretItemStore::add(const QString &service, const QString &account, const QByteArray &data)
{
    const std::lock_guard guard(m_mutex);
    m_failureText.clear();
    if (!sodiumReady())
        return SecretStatus::internalError;
    struct stat status {};
    // Any entry at the item's path, even a symbolic link, counts as an existing item.
    if (::lstat(QFile::encodeName(itemPath(service, account)).constData(), &status) == 0)
        return SecretStatus::internalError; // a duplicate item
    // errno still comes from lstat; only ENOENT lets add go on.
    if (const int code = errno; code != ENOENT)
        return failed(code);
    // The folder has to exist before loadKey, which may create the key inside it.
    if (const std::int32_t folderStatus = prepareFolder(); folderStatus != SecretStatus::success)
        return folderStatus;
    Key key;
    if (const std::int32_t keyStatus = loadKey(key, true); keyStatus != SecretStatus::success)
        return keyStatus;
    return write(service, account, data, key);
}

std::int32_t FileSecretItemStore::prepareFolder()
{
    if (auto made = AtomicFile::makeFolder(m_folder, 0700); !made)
        return failed(made.error().code);
    // The folder may predate us with looser bits; it holds only our files.
    if (::chmod(QFile::encodeName(m_folder).constData(), 0700) != 0)
        return failed(errno);
    return SecretStatus::success;
}

std::int32_t FileSecretItemStore::loadKey(Key &key, bool createWhenNoItems)
{
    unsigned char installation[keyBytes];
    std::int32_t status = readInstallationKey(installation);
    if (status == SecretStatus::itemNotFound) {
        // Items without their key stay as they are, in case the key comes back.
        if (!createWhenNoItems || hasItemFiles())
            return SecretStatus::internalError;
        status = createInstallationKey(installation);
    }
    if (status != SecretStatus::success) {
        sodium_memzero(installation, sizeof installation);
        return status;
    }

    QByteArray machineId;
    const int code = readFile(m_machineIdPath, machineId);
    // Trimming drops the trailing newline, so it does not enter the key.
    machineId = machineId.trimmed();
    if (code != 0 || machineId.isEmpty()) {
        sodium_memzero(installation, sizeof installation);
        return SecretStatus::internalError;
    }
    crypto_generichash_state state;
    // Keyed BLAKE2b, keyed by the installation key, over the context and the machine id. A changed
    // machine id or installation key gives a key that opens none of the existing items.
    crypto_generichash_init(&state, installation, sizeof installation, keyBytes);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(keyContext), sizeof keyContext);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(machineId.constData()),
                              quint64(machineId.size()));
    crypto_generichash_final(&state, key.data(), keyBytes);
    sodium_memzero(&state, sizeof state);
    sodium_memzero(installation, sizeof installation);
    return SecretStatus::success;
}

std::int32_t FileSecretItemStore::readInstallationKey(unsigned char *bytes)
{
    const QString path = m_folder + QLatin1Char('/') + installationKeyName;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A missing key file gives itemNotFound, which loadKey takes as the cue to create one.
    if (fd < 0)
        return statusForErrno(errno);
    // One byte more than a key, to tell a damaged file from a good one.
    unsigned char buffer[keyBytes + 1];
    qsizetype total = 0;
    while (total < qsizetype(sizeof buffer)) {
        const ssize_t count = ::read(fd, buffer + total, sizeof buffer - size_t(total));
        if (count < 0 && errno == EINTR)
            continue;
        // End of file or a read error ends the loop; a short total then fails below.
        if (count <= 0)
            break;
        total += count;
    }
    ::close(fd);
    // Only a file of exactly keyBytes counts; a shorter or longer one is internalError.
    const bool whole = total == keyBytes;
    if (whole)
        std::memcpy(bytes, buffer, keyBytes);
    sodium_memzero(buffer, sizeof buffer);
    return whole ? SecretStatus::success : SecretStatus::internalError;
}

std::int32_t FileSecretItemStore::createInstallationKey(unsigned char *bytes)
{
    const QString path = m_folder + QLatin1Char('/') + installationKeyName;
    const QByteArray target = QFile::encodeName(path);
    // mkstemp replaces the X's, which makes a unique temporary name next to the key.
    QByteArray temporary = target + ".tmp-XXXXXX";
    // The key is drawn before the file exists; bytes holds it on success.
    randombytes_buf(bytes, keyBytes);

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(errno);
    // Permissions are narrowed on the descriptor before any key byte is written.
    bool written = ::fchmod(fd, 0600) == 0;
    for (qsizetype total = 0; written && total < keyBytes;) {
        const ssize_t count = ::write(fd, bytes + total, size_t(keyBytes - total));
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        total += written ? count : 0;
    }
    written = written && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor is released in either case.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.constData());
        return SecretStatus::internalError;
    }
    // A link never replaces a key another process made first; that one wins.
    const int linked = ::link(temporary.constData(), target.constData()) == 0 ? 0 : errno;
    ::unlink(temporary.constData());
    // Another process won the race: its key is read into bytes, replacing the one drawn here.
    if (linked == EEXIST)
        return readInstallationKey(bytes);
    if (linked != 0)
        return failed(linked);
    // Flushes the new directory entry after the key's data has been synced.
    syncFolder(m_folder);
    return SecretStatus::success;
}

bool FileSecretItemStore::hasItemFiles() const
{
    // loadKey uses this to decide whether creating a fresh key is allowed.
    return !QDir(m_folder).entryList({QLatin1Char('*') + itemSuffix}, QDir::Files | QDir::Hidden).isEmpty();
}

std::int32_t FileSecretItemStore::write(const QString &service, const QString &account, const QByteArray &data,
                                        const Key &key)
{
    const QByteArray serviceName = service.toUtf8();
    const QByteArray accountName = account.toUtf8();
    if (serviceName.size() > maximumNameBytes || accountName.size() > maximumNameBytes)
        return SecretStatus::internalError;

    // Header, nonce and room for the sealed secret share one buffer. For example, service "s",
    // account "a" and a 10-byte secret make 4+1+3+3+24+10+16 = 61 bytes.
    QByteArray file(magic, sizeof magic);
    file.append(formatVersion);
    appendName(file, serviceName);
    appendName(file, accountName);
    const qsizetype nonceOffset = file.size();
    file.resize(nonceOffset + nonceBytes);
    // A fresh random nonce is drawn on every write, so resealing the same secret uses a new nonce
    // each time.
    randombytes_buf(file.data() + nonceOffset, nonceBytes);
    const qsizetype sealedOffset = file.size();
    file.resize(sealedOffset + data.size() + tagBytes);

    auto *bytes = reinterpret_cast<unsigned char *>(file.data());
    unsigned long long sealedLength = 0;
    // The associated data is everything before sealedOffset, nonce included; the ciphertext and
    // the tag fill the space reserved after it.
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes + sealedOffset, &sealedLength,
                                               reinterpret_cast<const unsigned char *>(data.constData()),
                                               quint64(data.size()), bytes, quint64(sealedOffset), nullptr,
                                               bytes + nonceOffset, key.data());
    // The whole file replaces the item's file with mode 0600; on failure, the errno is recorded
    // through failed.
    if (auto written = AtomicFile::write(itemPath(service, account), file, 0600); !written)
        return failed(written.error().code);
    // Cleanup runs only after a successful write.
    removeStaleTemporaryFiles();
    return SecretStatus::success;
}

void FileSecretItemStore::removeStaleTemporaryFiles() const
{
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-staleTemporarySeconds);
    // Matches leftovers such as installation.key.tmp-XXXXXX. Only those older than 60 seconds are
    // removed, and failed removals are ignored.
    const QFileInfoList leftovers =
        QDir(m_folder).entryInfoList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &leftover : leftovers)
        if (leftover.lastModified().toUTC() < staleBefore)
            QFile::remove(leftover.absoluteFilePath());
}

} // namespace vantorel
