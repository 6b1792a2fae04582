/*
 * Encrypts each file kept with a licence record on its own with libsodium's XChaCha20-Poly1305 and
 * stores it in a folder opened through IconFolder. addData() makes a fresh key and nonce per file,
 * writes the nonce, ciphertext and tag under the file's identity, and returns the LicenseFile the
 * record must keep. contents() reverses this and also checks size and BLAKE2b hash. The same
 * recordId must reach addData() and contents(), because associatedData() binds both identities.
 */
#include "LicenseFileStore.h"

#include "IconFolder.h"

#include "platform/SecretWipe.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace vantorel {

namespace {

// Sizes from libsodium: a 32-byte key, a 24-byte nonce, a 16-byte tag and a 32-byte hash.
constexpr qsizetype keyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr qsizetype hashBytes = crypto_generichash_BYTES;
const QString leaf = QStringLiteral("Files");

bool sodiumReady()
{
    // sodium_init() runs once, on first use; a negative result means the library cannot be used,
    // and every later call gets the same answer.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Binds the ciphertext to its record and its own identity.
QByteArray associatedData(const QUuid &recordId, const QUuid &fileId)
{
    // The canonical texts are joined by "/", so decryption fails if either identity differs from
    // the one used to encrypt.
    return (canonicalUuidText(recordId) + QLatin1Char('/') + canonicalUuidText(fileId)).toLatin1();
}

QByteArray plaintextHash(const QByteArray &data)
{
    QByteArray hash(hashBytes, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), nullptr, 0);
    return hash;
}

} // namespace

LicenseFileStore::LicenseFileStore(QString applicationDataPath) : m_applicationDataPath(std::move(applicationDataPath)) {}

QString LicenseFileStore::folderPath() const
{
    if (m_applicationDataPath.isEmpty())
        return {};
    return QDir(m_applicationDataPath).filePath(folderName);
}

QString LicenseFileStore::tooLargeText(const QString &name)
{
    return tr("%1 is larger than %2 MiB, the most a license file can be.").arg(name).arg(largestFile >> 20);
}

QString LicenseFileStore::storedName(const LicenseFile &file)
{
    return canonicalUuidText(file.id);
}

Result<LicenseFile> LicenseFileStore::add(const QString &path, const QUuid &recordId, qint64 storedBytes) const
{
    // A link is refused rather than followed: what it names can change between the choice and the read.
    struct stat status {};
    // lstat examines the path itself rather than its target; when lstat fails, the path is passed
    // on to readChosenFile().
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return Error{tr("%1 is a symbolic link; choose the file it points to.").arg(path)};
    auto bytes = IconFolder::readChosenFile(path, largestFile, tooLargeText(path));
    if (!bytes)
        return bytes.error();
    auto added = addData(QFileInfo(path).fileName(), bytes.value(), recordId, storedBytes);
    wipeSecret(bytes.value());
    return added;
}

Result<LicenseFile> LicenseFileStore::addData(const QString &name, const QByteArray &data, const QUuid &recordId,
                                              qint64 storedBytes) const
{
    // Every check comes before a key is made or anything is written, so a refused file leaves
    // nothing behind.
    if (folderPath().isEmpty())
        return Error{tr("The folder for application data could not be found.")};
    if (data.size() > largestFile)
        return Error{tooLargeText(name)};
    // With 15.5 MiB stored, a 1 MiB file would make 16.5 MiB, over the 16 MiB limit, and the
    // message says 15.5 MiB are taken.
    if (storedBytes + data.size() > largestTotal)
        return Error{tr("%1 does not fit: the files of a vault can take %2 MiB together, and %3 MiB are taken.")
                         .arg(name)
                         .arg(largestTotal >> 20)
                         .arg(double(storedBytes) / double(1 << 20), 0, 'f', 1)};
    if (!sodiumReady())
        return Error{tr("The encryption library could not be started.")};

    LicenseFile file;
    file.id = QUuid::createUuid();
    file.name = name;
    file.size = data.size();
    QByteArray key(keyBytes, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    // Layout: the 24-byte nonce, then the ciphertext, as long as the data, then the 16-byte tag; a
    // 1000-byte file takes 1040 bytes.
    QByteArray sealed(nonceBytes + data.size() + tagBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(out, nonceBytes);
    const QByteArray additional = associatedData(recordId, file.id);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        out + nonceBytes, &sealedLength, reinterpret_cast<const unsigned char *>(data.constData()),
        (unsigned long long)data.size(), reinterpret_cast<const unsigned char *>(additional.constData()),
        (unsigned long long)additional.size(), nullptr, out, reinterpret_cast<const unsigned char *>(key.constData()));
    // Only the base64 copy of the key survives, in the returned entry; the raw buffer is wiped at
    // once.
    file.key = QString::fromLatin1(key.toBase64());
    wipeSecret(key);
    file.hash = QString::fromLatin1(plaintextHash(data).toBase64());
    // On a failed write the entry is dropped with the error, so no record refers to bytes that
    // were never stored.
    if (auto written = writeSealedData(file, sealed); !written)
        return written.error();
    return file;
}

Result<QByteArray> LicenseFileStore::contents(const LicenseFile &file, const QUuid &recordId) const
{
    const auto sealed = sealedData(file);
    // A missing file, no data folder, or a folder that cannot be opened all give this same
    // message.
    if (!sealed)
        return Error{tr("The file \"%1\" is missing from %2.").arg(file.name, folderPath())};
    const Error damaged{tr("The file \"%1\" is damaged or was changed, and cannot be opened.").arg(file.name)};
    auto key = QByteArray::fromBase64Encoding(file.key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Bad base64, a key of the wrong length or stored data shorter than nonce plus tag all count
    // as damage; any decoded key is wiped either way.
    if (!key || key.decoded.size() != keyBytes || sealed->size() < nonceBytes + tagBytes || !sodiumReady()) {
        wipeSecret(key.decoded);
        return damaged;
    }
    const auto *in = reinterpret_cast<const unsigned char *>(sealed->constData());
    QByteArray plain(sealed->size() - nonceBytes - tagBytes, Qt::Uninitialized);
    const QByteArray additional = associatedData(recordId, file.id);
    unsigned long long length = 0;
    // Decrypts everything after the nonce, tag included; this fails if the key, the additional
    // data or any stored byte differs.
    const int opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char *>(plain.data()), &length, nullptr, in + nonceBytes,
        (unsigned long long)(sealed->size() - nonceBytes), reinterpret_cast<const unsigned char *>(additional.constData()),
        (unsigned long long)additional.size(), in, reinterpret_cast<const unsigned char *>(key.decoded.constData()));
    wipeSecret(key.decoded);
    // A successful decryption must also match the recorded size and plaintext hash before the
    // bytes are handed out; refused plaintext is wiped.
    if (opened != 0 || qint64(length) != file.size
        || QString::fromLatin1(plaintextHash(plain).toBase64()) != file.hash) {
        wipeSecret(plain);
        return damaged;
    }
    return plain;
}

Result<void> LicenseFileStore::remove(const LicenseFile &file) const
{
    if (folderPath().isEmpty())
        return {};
    auto folder = IconFolder::open(m_applicationDataPath, false, leaf);
    if (!folder)
        return folder.error();
    // A folder that does not exist holds nothing to remove, which counts as success.
    if (!folder.value())
        return {};
    return folder.value()->remove(storedName(file));
}

Result<void> LicenseFileStore::removeAll(const LicenseItem &item) const
{
    // Stops at the first failure; files removed before it stay removed.
    for (const LicenseFile &file : item.files)
        if (auto removed = remove(file); !removed)
            return removed;
    return {};
}

std::optional<QByteArray> LicenseFileStore::sealedData(const LicenseFile &file) const
{
    if (folderPath().isEmpty())
        return std::nullopt;
    auto folder = IconFolder::open(m_applicationDataPath, false, leaf);
    if (!folder || !folder.value())
        return std::nullopt;
    return folder.value()->read(storedName(file));
}

Result<void> LicenseFileStore::writeSealedData(const LicenseFile &file, const QByteArray &sealed) const
{
    if (folderPath().isEmpty())
        return Error{tr("The folder for application data could not be found.")};
    auto folder = IconFolder::open(m_applicationDataPath, true, leaf);
    if (!folder)
        return folder.error();
    return folder.value()->write(storedName(file), sealed);
}

} // namespace vantorel
