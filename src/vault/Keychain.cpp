#include "Keychain.h"

#include "JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantorel {

namespace {

// Shared by every Keychain of the process. The mutex guards only the cache and is never
// held across a call into the secret store.
std::mutex &cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<Keychain::Dictionary> &cache()
{
    static std::optional<Keychain::Dictionary> dictionary;
    return dictionary;
}

void setCache(const Keychain::Dictionary &dictionary)
{
    std::lock_guard lock(cacheMutex());
    cache() = dictionary;
}

// A copy of the bytes followed by SIMDJSON_PADDING zero bytes inside its allocation, so
// that a vault kept here is parsed where it lies rather than copied into a padded buffer.
QByteArray paddedCopy(const char *data, qsizetype size)
{
    QByteArray bytes(size + simdjson::SIMDJSON_PADDING, Qt::Uninitialized);
    std::memcpy(bytes.data(), data, size_t(size));
    std::memset(bytes.data() + size, 0, simdjson::SIMDJSON_PADDING);
    bytes.resize(size); // keeps the allocation
    return bytes;
}

// What each one-character escape stands for, by the character after the backslash; zero
// for every other character.
constexpr auto simpleEscapes = [] {
    std::array<char, 256> table{};
    table['"'] = '"';
    table['\\'] = '\\';
    table['/'] = '/';
    table['b'] = '\b';
    table['f'] = '\f';
    table['n'] = '\n';
    table['r'] = '\r';
    table['t'] = '\t';
    return table;
}();

// Reads the object of texts that encodeDictionary writes in one pass, unescaping each
// value straight into its own buffer: a vault's text is most of the item, and the general
// parser would copy it twice more. Anything else (another kind of value, a \u escape of a
// surrogate, a syntax error) is answered with nothing, for the general parser to judge.
// The data must already be known to be UTF-8.
class DictionaryReader {
public:
    explicit DictionaryReader(const QByteArray &data) : m_at(data.constData()), m_end(m_at + data.size()) {}

    std::optional<Keychain::Dictionary> read()
    {
        Keychain::Dictionary dictionary;
        skipSpace();
        if (!take('{'))
            return std::nullopt;
        skipSpace();
        if (!take('}')) {
            for (;;) {
                QByteArray key;
                QByteArray value;
                if (!readString(key))
                    return std::nullopt;
                skipSpace();
                if (!take(':'))
                    return std::nullopt;
                skipSpace();
                if (!readString(value))
                    return std::nullopt;
                dictionary.insert(QString::fromUtf8(key), value);
                skipSpace();
                if (take('}'))
                    break;
                if (!take(','))
                    return std::nullopt;
                skipSpace();
            }
        }
        skipSpace();
        if (m_at != m_end)
            return std::nullopt;
        return dictionary;
    }

private:
    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // The first byte from `p` that a string cannot hold as it is, or the end.
    const char *skipPlain(const char *p) const
    {
        while (m_end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (JsonText::anyNeedsEscape(word))
                break;
            p += 8;
        }
        while (p != m_end && *p != '"' && *p != '\\' && (unsigned char)*p >= 0x20)
            ++p;
        return p;
    }

    // The closing quote of a string whose text goes on at `p`, or the end.
    const char *closingQuote(const char *p) const
    {
        const char *escaped = p; // bytes before it were escaped by a backslash
#if defined(__SSE2__)
        for (; m_end - p >= 16; p += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            unsigned found = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
            for (; found; found &= found - 1) {
                const char *at = p + __builtin_ctz(found);
                if (at < escaped)
                    continue;
                if (*at == '"')
                    return at;
                escaped = m_end - at > 1 ? at + 2 : m_end;
            }
        }
#endif
        for (p = std::max(p, escaped); p < m_end; ++p) {
            if (*p == '"')
                return p;
            if (*p == '\\' && ++p == m_end)
                break;
        }
        return m_end;
    }

    // Copies the text from `p` to its closing quote into `out`, unescaped; false when it
    // holds a control character or an escape this reader leaves to the general parser.
    // May write up to 15 bytes past what it copies, which the buffer's padding holds.
    bool copyUnescaped(const char *p, const char *close, char *&out) const
    {
        while (p != close) {
#if defined(__SSE2__)
            // Sixteen bytes copied at a time up to the next escape or control character.
            while (close - p >= 16) {
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), block);
                const __m128i controls = _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
                const unsigned stops = unsigned(
                    _mm_movemask_epi8(_mm_or_si128(controls, _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
                if (stops) {
                    const int plain = __builtin_ctz(stops);
                    p += plain;
                    out += plain;
                    break;
                }
                p += 16;
                out += 16;
            }
            if (p == close)
                break;
#endif
            if (*p == '\\') {
                if (const char simple = simpleEscapes[(unsigned char)p[1]]) {
                    *out++ = simple;
                    p += 2;
                    continue;
                }
                p = unescapeUnicode(p, close, out);
                if (!p)
                    return false;
            } else if ((unsigned char)*p < 0x20) {
                return false;
            } else {
                *out++ = *p++;
            }
        }
        return true;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Writes the character of the \u escape at `p` (its backslash); answers the escape's end,
    // or null for a surrogate or any other escape.
    const char *unescapeUnicode(const char *p, const char *close, char *&out) const
    {
        if (close - p < 6 || p[1] != 'u')
            return nullptr;
        char32_t unit = 0;
        for (int i = 2; i < 6; ++i) {
            const int digit = hexValue(p[i]);
            if (digit < 0)
                return nullptr;
            unit = (unit << 4) | char32_t(digit);
        }
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return nullptr;
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xC0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3F));
        } else {
            *out++ = char(0xE0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        }
        return p + 6;
    }

    bool readString(QByteArray &text)
    {
        if (!take('"'))
            return false;
        const char *start = m_at;
        const char *p = skipPlain(start);
        if (p == m_end || (*p != '"' && *p != '\\'))
            return false;
        if (*p == '"') {
            text = paddedCopy(start, p - start);
            m_at = p + 1;
            return true;
        }
        // An escape shortens the text, so the raw length bounds the unescaped one.
        const char *close = closingQuote(p);
        if (close == m_end)
            return false;
        text = QByteArray((close - start) + simdjson::SIMDJSON_PADDING, Qt::Uninitialized);
        char *out = text.data();
        std::memcpy(out, start, size_t(p - start));
        out += p - start;
        if (!copyUnescaped(p, close, out))
            return false;
        const qsizetype size = out - text.constData();
        std::memset(out, 0, size_t(text.size() - size));
        text.resize(size); // keeps the allocation
        m_at = close + 1;
        return true;
    }

    const char *m_at;
    const char *m_end;
};

std::optional<Keychain::Dictionary> decodeDictionary(const QByteArray &data)
{
    if (!simdjson::validate_utf8(data.constData(), size_t(data.size())))
        return std::nullopt;
    if (auto dictionary = DictionaryReader(data).read())
        return dictionary;

    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(data.constData(), size_t(data.size())).get(object))
        return std::nullopt;
    Keychain::Dictionary dictionary;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get(text))
            return std::nullopt;
        dictionary.insert(QString::fromUtf8(key.data(), qsizetype(key.size())),
                          paddedCopy(text.data(), qsizetype(text.size())));
    }
    return dictionary;
}

QByteArray encodeDictionary(const Keychain::Dictionary &dictionary)
{
    qsizetype size = 2;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        size += it.key().size() + it.value().size() + it.value().size() / 8 + 6;
    QByteArray out;
    out.reserve(size);
    out.append('{');
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (it != dictionary.cbegin())
            out.append(',');
        JsonText::appendString(out, QStringView(it.key()));
        out.append(':');
        JsonText::appendString(out, std::string_view(it.value().constData(), size_t(it.value().size())));
    }
    out.append('}');
    return out;
}

} // namespace

Keychain::Keychain(SecretItemStore &store) : m_store(store) {}

void Keychain::resetCache()
{
    std::lock_guard lock(cacheMutex());
    cache().reset();
}

Result<QByteArray, KeychainError> Keychain::read(const QString &account)
{
    auto store = loadStore();
    if (!store)
        return store.error();
    return store.value().value(account);
}

Result<void, KeychainError> Keychain::save(const QByteArray &value, const QString &account)
{
    auto store = loadStore();
    if (!store)
        return store.error();
    Dictionary dictionary = std::move(store).value();
    dictionary.insert(account, value);
    return writeStore(dictionary);
}

Result<void, KeychainError> Keychain::remove(const QString &account)
{
    auto store = loadStore();
    if (!store)
        return store.error();
    Dictionary dictionary = std::move(store).value();
    if (dictionary.remove(account) == 0)
        return {};
    return writeStore(dictionary);
}

Result<Keychain::Dictionary, KeychainError> Keychain::loadStore()
{
    {
        std::lock_guard lock(cacheMutex());
        if (cache())
            return *cache();
    }

    const SecretLookup lookup = m_store.find(service, secureStoreAccount);
    Dictionary dictionary;
    if (lookup.status == SecretStatus::success) {
        auto decoded = decodeDictionary(lookup.data);
        if (!decoded)
            return KeychainError::invalidData();
        dictionary = std::move(*decoded);
    } else if (lookup.status == SecretStatus::itemNotFound) {
        auto gathered = gatherLegacyItems();
        if (!gathered)
            return gathered.error();
        // Written even when empty, so the store item exists from now on.
        if (auto written = writeStore(gathered.value()); !written)
            return written.error();
        return std::move(gathered).value();
    } else {
        return KeychainError::unexpectedStatus(lookup.status);
    }

    setCache(dictionary);
    return dictionary;
}

Result<Keychain::Dictionary, KeychainError> Keychain::gatherLegacyItems()
{
    const SecretListing listing = m_store.findAll(service);
    Dictionary dictionary;
    if (listing.status == SecretStatus::itemNotFound)
        return dictionary;
    if (listing.status != SecretStatus::success)
        return KeychainError::unexpectedStatus(listing.status);
    for (const SecretItem &item : listing.items) {
        if (item.account == secureStoreAccount || !item.data)
            continue;
        if (!simdjson::validate_utf8(item.data->constData(), size_t(item.data->size())))
            continue;
        dictionary.insert(item.account, *item.data); // a later item of the same account wins
    }
    return dictionary;
}

Result<void, KeychainError> Keychain::writeStore(const Dictionary &dictionary)
{
    const QByteArray data = encodeDictionary(dictionary);
    std::int32_t status = m_store.update(service, secureStoreAccount, data);
    if (status == SecretStatus::itemNotFound)
        status = m_store.add(service, secureStoreAccount, data);
    // A keyring that dies mid-write may have stored the data before it failed to answer:
    // then the change stands, and undoing it would show what is no longer stored.
    if (status != SecretStatus::success) {
        const SecretLookup stored = m_store.find(service, secureStoreAccount);
        if (stored.status != SecretStatus::success || stored.data != data)
            return KeychainError::unexpectedStatus(status);
    }
    setCache(dictionary);
    return {};
}

} // namespace vantorel
