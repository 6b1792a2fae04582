#include "VaultBackup.h"

#include <QCoreApplication>

#include "JsonText.h"
#include "LicenseCodec.h"

#include "platform/SecretWipe.h"

#include <simdjson.h>
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace vantorel::VaultBackup {

namespace {

namespace ondemand = simdjson::ondemand;

constexpr char magic[4] = {'V', 'T', 'B', 'K'};
constexpr unsigned char fileVersion = 1;
constexpr std::int64_t documentFormat = 1;

constexpr qsizetype versionOffset = sizeof magic;
constexpr qsizetype opsOffset = versionOffset + 1;
constexpr qsizetype memOffset = opsOffset + 8;
constexpr qsizetype saltOffset = memOffset + 8;
constexpr qsizetype saltBytes = crypto_pwhash_SALTBYTES;
constexpr qsizetype streamHeaderOffset = saltOffset + saltBytes;
constexpr qsizetype streamHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qsizetype headerBytes = streamHeaderOffset + streamHeaderBytes;
constexpr qsizetype keyBytes = crypto_secretstream_xchacha20poly1305_KEYBYTES;
constexpr qsizetype chunkBytes = 64 * 1024;
constexpr qsizetype chunkOverhead = crypto_secretstream_xchacha20poly1305_ABYTES;

static_assert(saltBytes == 16 && streamHeaderBytes == 24 && headerBytes == 61 && chunkOverhead == 17,
              "the file layout is fixed");

// The most a backup may ask of the machine that opens it: twice the passes and twice the
// memory Back Up uses, about four times its second. Above this a file is crafted, and
// deriving its key could exhaust memory or take minutes.
constexpr unsigned long long maximumOps = 2 * crypto_pwhash_OPSLIMIT_MODERATE;
constexpr unsigned long long maximumMem = 2ULL * crypto_pwhash_MEMLIMIT_MODERATE;

QString wrongPassphrase()
{
    return QCoreApplication::translate("VaultBackup", "The passphrase is wrong, or the backup file was changed.");
}

QString damaged()
{
    return QCoreApplication::translate("VaultBackup", "The backup file is incomplete or damaged.");
}

QString notABackup()
{
    return QCoreApplication::translate("VaultBackup", "This file is not a Vantorel backup.");
}

QString newerVersion()
{
    return QCoreApplication::translate("VaultBackup", "This backup was made by a newer version of Vantorel.");
}


bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

Error noLibrary()
{
    return Error{QCoreApplication::translate("VaultBackup", "The encryption library could not be started.")};
}

bool costInBounds(unsigned long long ops, unsigned long long mem)
{
    return ops >= crypto_pwhash_OPSLIMIT_MIN && ops <= maximumOps && mem >= crypto_pwhash_MEMLIMIT_MIN
           && mem <= maximumMem;
}

// Why a stored cost is refused: below the library's least it is damage, above the bound a demand.
Error costRefusal(unsigned long long ops, unsigned long long mem)
{
    if (ops < crypto_pwhash_OPSLIMIT_MIN || mem < crypto_pwhash_MEMLIMIT_MIN)
        return Error{damaged()};
    const auto amount = [](unsigned long long bytes) {
        return bytes % (1024 * 1024) ? QStringLiteral("%1 KiB").arg(bytes / 1024) : QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    };
    return Error{QCoreApplication::translate("VaultBackup", "This backup asks more of the computer than any Vantorel backup does (passes %1, memory "
                                "%2; at most %3 and %4 are allowed), so its key is not derived: it was not made by "
                                "Vantorel, or was changed.")
                     .arg(ops)
                     .arg(amount(mem))
                     .arg(maximumOps)
                     .arg(amount(maximumMem))};
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
}

// Wipes what it holds on every way out of a function.
template <typename T>
class Wiped {
public:
    Wiped() = default;
    Wiped(const Wiped &) = delete;
    Wiped &operator=(const Wiped &) = delete;
    ~Wiped() { sodium_memzero(&m_value, sizeof m_value); }

    T *get() { return &m_value; }

private:
    T m_value{};
};

struct Key {
    unsigned char bytes[keyBytes];
};

void putLittleEndian(unsigned char *at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t readLittleEndian(const unsigned char *at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

bool deriveKey(Key &key, const QByteArray &passphrase, const unsigned char *salt, unsigned long long ops, size_t mem)
{
    return crypto_pwhash(key.bytes, sizeof key.bytes, passphrase.constData(), quint64(passphrase.size()), salt, ops,
                         mem, crypto_pwhash_ALG_ARGON2ID13)
           == 0;
}

qsizetype chunkCount(qsizetype plaintextSize)
{
    // An empty document still gets one chunk, the one with the final tag.
    return std::max<qsizetype>(1, (plaintextSize + chunkBytes - 1) / chunkBytes);
}

qsizetype base64Size(qsizetype bytes)
{
    return (bytes + 2) / 3 * 4;
}

// A map of file names to bytes as a JSON object of base64 texts.
void appendFileMap(QByteArray &out, const std::map<QString, QByteArray> &files)
{
    out.append('{');
    bool first = true;
    for (const auto &[name, bytes] : files) {
        if (!first)
            out.append(',');
        first = false;
        JsonText::appendString(out, QStringView(name));
        out.append(":\"");
        out.append(bytes.toBase64());
        out.append('"');
    }
    out.append('}');
}

// The document, written into one buffer sized up front so no partial copy of the
// plaintext is left behind by a reallocation.
QByteArray document(const Contents &contents)
{
    QByteArray records = LicenseCodec::encodeVault(contents.items);
    qsizetype size = records.size() + 112;
    for (const auto *files : {&contents.icons, &contents.files})
        for (const auto &[name, bytes] : *files)
            size += 6 * name.size() + base64Size(bytes.size()) + 8;

    QByteArray out;
    out.reserve(size);
    out.append("{\"format\":1,\"createdAt\":");
    JsonText::appendNumber(out, contents.createdAt.secondsSinceReferenceDate());
    out.append(",\"records\":");
    out.append(records);
    wipe(records);
    out.append(",\"icons\":");
    appendFileMap(out, contents.icons);
    // Left out without files, so that such a backup reads as before.
    if (!contents.files.empty()) {
        out.append(",\"files\":");
        appendFileMap(out, contents.files);
    }
    out.append('}');
    return out;
}

// Reads an object of file names to base64 texts into `out`; false when it is not one, a
// name is not `acceptable` or is given twice.
template <typename Acceptable>
bool readFileMap(ondemand::value value, std::map<QString, QByteArray> &out, Acceptable acceptable)
{
    ondemand::object files;
    if (value.get_object().get(files))
        return false;
    for (auto file : files) {
        ondemand::field field;
        std::string_view name, base64;
        if (std::move(file).get(field) || field.unescaped_key().get(name) || field.value().get_string().get(base64))
            return false;
        const QString fileName = QString::fromUtf8(name.data(), qsizetype(name.size()));
        auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromRawData(base64.data(), qsizetype(base64.size())),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || !acceptable(fileName) || !out.emplace(fileName, std::move(decoded.decoded)).second)
            return false;
    }
    return true;
}

// What the document holds, or the text of why it cannot be read.
Result<Contents> readDocument(const char *text, size_t size, size_t capacity)
{
    ondemand::parser parser;
    ondemand::document document;
    ondemand::object root;
    if (parser.iterate(simdjson::padded_string_view(text, size, capacity)).get(document)
        || document.get_object().get(root))
        return Error{damaged()};

    Contents contents;
    std::optional<std::string_view> records;
    bool seenFormat = false, seenCreatedAt = false, seenIcons = false, seenFiles = false;
    for (auto entry : root) {
        ondemand::field field;
        std::string_view key;
        if (std::move(entry).get(field) || field.unescaped_key().get(key))
            return Error{damaged()};
        ondemand::value value = field.value();
        if (key == "format") {
            std::int64_t format = 0;
            if (seenFormat || value.get_int64().get(format))
                return Error{damaged()};
            // Written first, so a newer layout of what follows is named as such, not as damage.
            if (format > documentFormat)
                return Error{newerVersion()};
            if (format != documentFormat)
                return Error{damaged()};
            seenFormat = true;
        } else if (key == "createdAt") {
            double seconds = 0;
            if (seenCreatedAt || value.get_double().get(seconds))
                return Error{damaged()};
            contents.createdAt = Timestamp(seconds);
            seenCreatedAt = true;
        } else if (key == "records") {
            ondemand::array array;
            std::string_view raw;
            if (records || value.get_array().get(array) || array.raw_json().get(raw))
                return Error{damaged()};
            records = raw;
        } else if (key == "icons") {
            // A name outside the icon folder, or one given twice, is never written by seal().
            if (seenIcons || !readFileMap(value, contents.icons, isPlainFileName))
                return Error{damaged()};
            seenIcons = true;
        } else if (key == "files") {
            // Stored files are named by their identity alone.
            if (seenFiles || !readFileMap(value, contents.files, [](const QString &name) {
                    return parseCanonicalUuid(name) && name == name.toUpper();
                }))
                return Error{damaged()};
            seenFiles = true;
        }
        // Other keys are skipped: a later version may add some that this one can do without.
    }
    const char *trailing = nullptr;
    if (document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS)
        return Error{damaged()};
    if (!seenFormat || !seenCreatedAt || !records || !seenIcons)
        return Error{damaged()};

    // The records' own copy, with the room the codec's fast reader needs to read it in place.
    QByteArray recordsText;
    recordsText.reserve(qsizetype(records->size() + simdjson::SIMDJSON_PADDING));
    recordsText.append(records->data(), qsizetype(records->size()));
    auto items = LicenseCodec::decodeVault(recordsText);
    wipe(recordsText);
    if (!items)
        return Error{damaged()};
    contents.items = std::move(items).value();
    return contents;
}

} // namespace

KeyCost KeyCost::moderate()
{
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

KeyCost KeyCost::minimum()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

bool startsLikeBackup(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView(magic, sizeof magic));
}

Result<QByteArray> sealDocument(const QByteArray &document, const QByteArray &passphrase, const KeyCost &cost)
{
    if (passphrase.isEmpty())
        return Error{QCoreApplication::translate("VaultBackup", "Choose a passphrase.")};
    // A backup this code would refuse to open must never be written.
    if (!costInBounds(cost.opsLimit, cost.memLimit))
        return Error{QCoreApplication::translate("VaultBackup", "The backup's key cost is outside the range a backup may use.")};
    if (!sodiumReady())
        return noLibrary();

    const qsizetype chunks = chunkCount(document.size());
    QByteArray file(headerBytes + document.size() + chunks * chunkOverhead, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(file.data());
    std::memcpy(out, magic, sizeof magic);
    out[versionOffset] = fileVersion;
    putLittleEndian(out + opsOffset, cost.opsLimit);
    putLittleEndian(out + memOffset, cost.memLimit);
    randombytes_buf(out + saltOffset, saltBytes);

    Wiped<Key> key;
    if (!deriveKey(*key.get(), passphrase, out + saltOffset, cost.opsLimit, cost.memLimit))
        return Error{QCoreApplication::translate("VaultBackup", "There is not enough memory to protect the backup with its passphrase.")};
    Wiped<crypto_secretstream_xchacha20poly1305_state> state;
    crypto_secretstream_xchacha20poly1305_init_push(state.get(), out + streamHeaderOffset, key.get()->bytes);

    const auto *in = reinterpret_cast<const unsigned char *>(document.constData());
    qsizetype read = 0;
    qsizetype written = headerBytes;
    for (qsizetype chunk = 0; chunk < chunks; ++chunk) {
        const qsizetype length = std::min(chunkBytes, document.size() - read);
        const bool last = chunk + 1 == chunks;
        unsigned long long sealed = 0;
        crypto_secretstream_xchacha20poly1305_push(
            state.get(), out + written, &sealed, in + read, quint64(length), chunk == 0 ? out : nullptr,
            chunk == 0 ? quint64(streamHeaderOffset) : 0,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        read += length;
        written += qsizetype(sealed);
    }
    Q_ASSERT(written == file.size());
    return file;
}

Result<QByteArray> seal(const Contents &contents, const QByteArray &passphrase, const KeyCost &cost)
{
    for (const auto &[name, bytes] : contents.icons)
        if (!isPlainFileName(name))
            return Error{QCoreApplication::translate("VaultBackup", "An icon's file name could not be backed up: \"%1\".").arg(name)};
    QByteArray plaintext = document(contents);
    auto file = sealDocument(plaintext, passphrase, cost);
    wipe(plaintext);
    return file;
}

namespace {

// open() with its failures as texts; `wrongKey` tells a passphrase that did not fit.
Result<Contents> openWith(const QByteArray &file, const QByteArray &passphrase, bool &wrongKey)
{
    // The magic first, on as much of it as there is: a file cut short in its first bytes is
    // a damaged backup, anything else there is some other file.
    const qsizetype magicPresent = std::min<qsizetype>(file.size(), sizeof magic);
    if (std::memcmp(file.constData(), magic, size_t(magicPresent)) != 0)
        return Error{notABackup()};
    if (file.size() > versionOffset) {
        const auto version = static_cast<unsigned char>(file.at(versionOffset));
        if (version > fileVersion)
            return Error{newerVersion()};
        if (version != fileVersion)
            return Error{damaged()};
    }
    if (file.size() < headerBytes + chunkOverhead)
        return Error{damaged()};

    const auto *in = reinterpret_cast<const unsigned char *>(file.constData());
    const std::uint64_t ops = readLittleEndian(in + opsOffset);
    const std::uint64_t mem = readLittleEndian(in + memOffset);
    if (!costInBounds(ops, mem))
        return costRefusal(ops, mem);
    if (!sodiumReady())
        return noLibrary();

    Wiped<Key> key;
    if (!deriveKey(*key.get(), passphrase, in + saltOffset, ops, size_t(mem)))
        return Error{QCoreApplication::translate("VaultBackup", "There is not enough memory to open the backup.")};
    Wiped<crypto_secretstream_xchacha20poly1305_state> state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(state.get(), in + streamHeaderOffset, key.get()->bytes) != 0)
        return Error{damaged()};

    // Room for the whole plaintext and the zeroed padding the JSON parser reads past its end.
    QByteArray plaintext(file.size() - headerBytes + qsizetype(simdjson::SIMDJSON_PADDING), '\0');
    auto *out = reinterpret_cast<unsigned char *>(plaintext.data());

    // Every chunk but the last is full, so where each ends follows from the file's size.
    qsizetype at = headerBytes;
    qsizetype used = 0;
    std::optional<QString> failure;
    for (bool first = true;; first = false) {
        const qsizetype remaining = file.size() - at;
        if (remaining < chunkOverhead) {
            // Ended before the final tag.
            failure = damaged();
            break;
        }
        const qsizetype length = std::min(remaining, chunkBytes + chunkOverhead);
        unsigned long long opened = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(state.get(), out + used, &opened, &tag, in + at, quint64(length),
                                                       first ? in : nullptr, first ? quint64(streamHeaderOffset) : 0)
            != 0) {
            // Only the first chunk tells a wrong key apart; later ones were sealed with the right one.
            failure = first ? wrongPassphrase() : damaged();
            wrongKey = first;
            break;
        }
        at += length;
        used += qsizetype(opened);
        if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
            if (at != file.size())
                failure = damaged();
            break;
        }
        if (tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE) {
            failure = damaged();
            break;
        }
    }

    Result<Contents> contents = failure ? Result<Contents>(Error{*failure})
                                        : readDocument(plaintext.constData(), size_t(used), size_t(plaintext.size()));
    wipe(plaintext);
    return contents;
}

} // namespace

Result<Contents, OpenError> open(const QByteArray &file, const QByteArray &passphrase)
{
    bool wrongKey = false;
    Result<Contents> contents = openWith(file, passphrase, wrongKey);
    if (!contents)
        return OpenError{contents.error().description, wrongKey};
    return std::move(contents).value();
}

QByteArray passphraseBytes(const QString &passphrase)
{
    QString normal = passphrase.normalized(QString::NormalizationForm_C);
    QByteArray bytes = normal.toUtf8();
    wipeSecret(normal);
    return bytes;
}

} // namespace vantorel::VaultBackup
