#include "KeychainDictionaryReader.h"

#include "JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantorel {

QByteArray KeychainDictionaryReader::paddedCopy(const char *data, qsizetype size)
{
    QByteArray bytes(size + simdjson::SIMDJSON_PADDING, Qt::Uninitialized);
    std::memcpy(bytes.data(), data, size_t(size));
    std::memset(bytes.data() + size, 0, simdjson::SIMDJSON_PADDING);
    bytes.resize(size); // keeps the allocation
    return bytes;
}

namespace {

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

} // namespace

class KeychainDictionaryReader::Impl {
public:
    using Dictionary = KeychainDictionaryReader::Dictionary;

    explicit Impl(const QByteArray &data) : m_at(data.constData()), m_end(m_at + data.size()) {}

    std::optional<Dictionary> read()
    {
        Dictionary dictionary;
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
            text = KeychainDictionaryReader::paddedCopy(start, p - start);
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

std::optional<KeychainDictionaryReader::Dictionary> KeychainDictionaryReader::read() const
{
    return Impl(m_data).read();
}

} // namespace vantorel
