/*
 * Parses the store item's flat JSON object of strings by hand, unescaping each string where it
 * lies and recording only its span, then builds the dictionary once the whole text is accepted.
 * The largest value takes over the caller's buffer, trimmed to its bytes, while every other value
 * is copied out with padding.
 */
#include "KeychainDictionaryReader.h"

#include "JsonText.h"
#include "platform/LargeBuffer.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace vantorel {

// paddedCopy writes the padding past `size` inside largeBuffer's allocation, so that slack must
// cover it.
static_assert(largeBufferSlack >= simdjson::SIMDJSON_PADDING);

QByteArray KeychainDictionaryReader::paddedCopy(const char *data, qsizetype size)
{
    QByteArray bytes = largeBuffer(size);
    std::memcpy(bytes.data(), data, size_t(size));
    std::memset(bytes.data() + size, 0, simdjson::SIMDJSON_PADDING);
    return bytes;
}

namespace {

class InPlaceReader {
public:
    using Dictionary = KeychainDictionaryReader::Dictionary;

    explicit InPlaceReader(QByteArray &data) : m_data(data), m_at(data.data()), m_end(m_at + data.size()) {}

    std::optional<Dictionary> read()
    {
        // Spans into the unescaped buffer, so nothing is decoded or copied until the object's
        // syntax is fully accepted.
        std::vector<std::pair<Span, Span>> members;
        skipSpace();
        if (!take('{'))
            return std::nullopt;
        skipSpace();
        if (!take('}')) {
            for (;;) {
                Span key;
                Span value;
                if (!readString(key))
                    return std::nullopt;
                skipSpace();
                if (!take(':'))
                    return std::nullopt;
                skipSpace();
                if (!readString(value))
                    return std::nullopt;
                members.emplace_back(key, value);
                skipSpace();
                if (take('}'))
                    break;
                if (!take(','))
                    return std::nullopt;
                skipSpace();
            }
        }
        skipSpace();
        // Anything but whitespace after the closing brace rejects the whole text.
        if (m_at != m_end)
            return std::nullopt;

        // The largest value keeps the buffer, once everything else has been copied out of it.
        const auto largest = std::max_element(members.begin(), members.end(), [](const auto &a, const auto &b) {
            return a.second.size < b.second.size;
        });
        Dictionary dictionary;
        QString largestKey;
        bool largestStands = false; // not replaced by a later member of the same key
        for (auto it = members.begin(); it != members.end(); ++it) {
            const QString key = QString::fromUtf8(m_data.constData() + it->first.offset, it->first.size);
            if (it == largest) {
                largestKey = key;
                largestStands = true;
                continue;
            }
            // A later member with the largest's key wins, as QMap::insert lets a later duplicate
            // win elsewhere; an earlier one is overwritten when the largest is inserted last.
            if (largestStands && key == largestKey)
                largestStands = false;
            dictionary.insert(key, copy(it->second));
        }
        if (largestStands) {
            const Span span = largest->second;
            // Takes the caller's buffer, then cuts it to the largest value's unescaped bytes:
            // first the text after the span, then the text before it.
            QByteArray value = std::move(m_data);
            value.truncate(span.offset + span.size);
            value.remove(0, span.offset); // moves where the buffer starts; nothing is copied
            releaseUnusedTail(value); // what the unescaping freed
            dictionary.insert(largestKey, std::move(value));
        }
        return dictionary;
    }

private:
    struct Span {
        qsizetype offset = 0;
        qsizetype size = 0;
    };

    QByteArray copy(Span span) const { return KeychainDictionaryReader::paddedCopy(m_data.constData() + span.offset, span.size); }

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

    bool readString(Span &span)
    {
        if (!take('"'))
            return false;
        // Unescapes into the same bytes it reads, so the written text can only shrink behind the
        // read position.
        char *out = m_at;
        const char *close = JsonText::unescape(m_at, m_end, out);
        if (!close)
            return false;
        // The span starts at the first text byte and is as long as what unescaping wrote: the text
        // a\"b gives size 3 from four bytes. The cursor then moves past the closing quote.
        span = {m_at - m_data.constData(), out - m_at};
        m_at += close - m_at + 1;
        return true;
    }

    QByteArray &m_data;
    char *m_at;
    char *m_end;
};

} // namespace

std::optional<KeychainDictionaryReader::Dictionary> KeychainDictionaryReader::readInPlace(QByteArray &data)
{
    return InPlaceReader(data).read();
}

} // namespace vantorel
