#include "QuickVaultReader.h"

#include "JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>

namespace vantorel {

namespace {

// One pass over the text, byte by byte where it must and eight bytes at a time through
// plain text, with no index of the document made first: for a vault of tens of megabytes the
// index alone costs more than reading the records.
class QuickVaultReaderImpl {
public:
    explicit QuickVaultReaderImpl(const QByteArray &json) : m_at(json.constData()), m_end(m_at + json.size()) {}

    // Hands each record to `sink.add`, after `sink.reserve` with a bound on their count;
    // false on anything the reader leaves to the full parser.
    template <typename Sink>
    bool read(Sink &sink)
    {
        if (!simdjson::validate_utf8(m_at, std::size_t(m_end - m_at)))
            return false;
        // Every record opens with a brace; only a text holding one makes this more.
        sink.reserve(JsonText::countByte(m_at, m_end, '{'));
        skipSpace();
        Utf8Record record;
        if (!readList([&] {
                if (!readRecord(record))
                    return false;
                sink.add(record);
                return true;
            }))
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    enum Key { Id, AppName, Company, Email, PurchaseDate, RenewalDate, Website, Notes, LicenseKey, Tags,
               IsFavorite, IconFilename, CreatedAt, UpdatedAt, Details, Files, Unknown };

    // The search starts at `next`, the key the writer puts after the one before: usually the
    // first one tried.
    static Key keyOf(std::string_view name, Key next)
    {
        static constexpr std::pair<std::string_view, Key> keys[] = {
            {"id", Id}, {"appName", AppName}, {"company", Company}, {"email", Email},
            {"purchaseDate", PurchaseDate}, {"renewalDate", RenewalDate}, {"website", Website}, {"notes", Notes},
            {"licenseKey", LicenseKey}, {"tags", Tags}, {"isFavorite", IsFavorite},
            {"iconFilename", IconFilename}, {"createdAt", CreatedAt}, {"updatedAt", UpdatedAt},
            {"details", Details}, {"files", Files}};
        constexpr std::size_t count = std::size(keys);
        for (std::size_t tried = 0; tried < count; ++tried) {
            const auto &[text, key] = keys[(std::size_t(next) + tried) % count];
            if (text.size() == name.size() && text == name)
                return key;
        }
        return Unknown;
    }

    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool takeWord(std::string_view word)
    {
        if (std::size_t(m_end - m_at) < word.size() || std::memcmp(m_at, word.data(), word.size()) != 0)
            return false;
        m_at += word.size();
        return true;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // Each key read in turn; a repeated key replaces what an earlier one set, as in the
    // full parser.
    bool readRecord(Utf8Record &item)
    {
        m_scratchUsed = 0;
        item.tags.clear();
        item.purchaseDate.reset();
        item.renewalDate.reset();
        item.licenseKey = {};
        item.isFavorite = false;
        item.iconFilename.reset();
        item.details.clear();
        item.files.clear();
        bool seen[Unknown] = {};
        Key next = Id;
        const bool read = readObject([&](std::string_view name) {
            const Key key = keyOf(name, next);
            if (key != Unknown)
                next = Key(key + 1);
            bool ok = false;
            switch (key) {
            case Id: ok = readId(item.id); break;
            case AppName: ok = readString(item.appName); break;
            case Company: ok = readString(item.company); break;
            case Email: ok = readString(item.email); break;
            case Website: ok = readString(item.website); break;
            case Notes: ok = readString(item.notes); break;
            case LicenseKey:
                item.licenseKey = {};
                ok = takeWord("null") || readString(item.licenseKey);
                break;
            case IconFilename:
                if (takeWord("null")) {
                    item.iconFilename.reset();
                    ok = true;
                } else {
                    ok = readString(item.iconFilename.emplace());
                }
                break;
            case PurchaseDate: ok = readOptionalDate(item.purchaseDate); break;
            case RenewalDate: ok = readOptionalDate(item.renewalDate); break;
            case CreatedAt: ok = readDate(item.createdAt); break;
            case UpdatedAt: ok = readDate(item.updatedAt); break;
            case Tags: ok = readTags(item.tags); break;
            case Details: ok = readDetails(item.details); break;
            case Files: ok = readFiles(item.files); break;
            case IsFavorite:
                ok = true;
                if (takeWord("true"))
                    item.isFavorite = true;
                else if (takeWord("false") || takeWord("null"))
                    item.isFavorite = false;
                else
                    ok = false;
                break;
            case Unknown: ok = skip(0); break;
            }
            if (ok && key != Unknown)
                seen[key] = true;
            return ok;
        });
        if (!read)
            return false;
        for (Key required : {Id, AppName, Company, Email, Website, Notes, Tags, CreatedAt, UpdatedAt})
            if (!seen[required])
                return false;
        return true;
    }

    const char *skipPlain(const char *p) const { return JsonText::plainEnd(p, m_end); }

    // A key as written, which must hold no escape.
    bool readPlainKey(std::string_view &name)
    {
        if (!take('"'))
            return false;
        const char *close = skipPlain(m_at);
        if (close == m_end || *close != '"')
            return false;
        name = std::string_view(m_at, std::size_t(close - m_at));
        m_at = close + 1;
        return true;
    }

    // A string's text in UTF-8: where it lies in the input when it holds no escape, else
    // unescaped into scratch space kept until the next record.
    bool readString(std::string_view &text)
    {
        if (!take('"'))
            return false;
        const char *start = m_at;
        const char *p = skipPlain(start);
        if (p == m_end || (unsigned char)*p < 0x20)
            return false;
        if (*p == '"') {
            text = std::string_view(start, std::size_t(p - start));
            m_at = p + 1;
            return true;
        }
        const char *close = p;
        for (; close != m_end && *close != '"'; ++close)
            if (*close == '\\' && ++close == m_end)
                return false;
        if (close == m_end)
            return false;
        if (m_scratchUsed == m_scratch.size())
            m_scratch.emplace_back();
        std::string &space = m_scratch[m_scratchUsed++];
        space.resize(std::size_t(close - start) + 16); // the unescaping may write 15 bytes ahead
        char *out = space.data();
        if (JsonText::unescape(start, m_end, out) != close)
            return false;
        text = std::string_view(space.data(), std::size_t(out - space.data()));
        m_at = close + 1;
        return true;
    }

    bool readId(QUuid &id)
    {
        std::string_view utf8;
        // The canonical form is 36 ASCII characters; anything else is left to the full parser.
        if (!readString(utf8) || utf8.size() != 36)
            return false;
        char16_t text[36];
        for (std::size_t i = 0; i < 36; ++i)
            text[i] = char16_t((unsigned char)utf8[i]);
        const auto uuid = parseCanonicalUuid(QStringView(text, 36));
        if (!uuid)
            return false;
        id = *uuid;
        return true;
    }

    // A number as simdjson reads it: integers of up to 19 characters as 64-bit integers made
    // double, others as the nearest double. Negative zero written as an integer is left to
    // the full parser.
    bool readNumber(double &value)
    {
        const char *start = m_at;
        bool integer = true;
        for (; m_at != m_end; ++m_at) {
            const char c = *m_at;
            if (c == '.' || c == 'e' || c == 'E' || c == '+')
                integer = false;
            else if (!(c >= '0' && c <= '9') && c != '-')
                break;
        }
        const std::string_view token(start, std::size_t(m_at - start));
        if (token.empty())
            return false;
        if (!integer || token.size() > maximumIntegerLength) {
            const auto parsed = JsonText::parseNumber(token);
            if (parsed)
                value = *parsed;
            return parsed.has_value();
        }
        // -?(0|[1-9][0-9]*), and nothing else.
        const bool negative = token.front() == '-';
        const std::string_view digits = token.substr(negative);
        if (digits.empty() || (digits.front() == '0' && digits.size() > 1) || digits.find('-') != std::string_view::npos
            || (negative && digits == "0"))
            return false;
        std::int64_t signedValue = 0;
        if (std::from_chars(token.data(), token.data() + token.size(), signedValue).ec == std::errc()) {
            value = double(signedValue);
            return true;
        }
        std::uint64_t unsignedValue = 0;
        if (negative || std::from_chars(digits.data(), digits.data() + digits.size(), unsignedValue).ec != std::errc())
            return false;
        value = double(unsignedValue);
        return true;
    }

    bool readDate(Timestamp &date)
    {
        double seconds = 0;
        if (!readNumber(seconds))
            return false;
        date = Timestamp(seconds);
        return true;
    }

    bool readOptionalDate(std::optional<Timestamp> &date)
    {
        if (takeWord("null")) {
            date.reset();
            return true;
        }
        return readDate(date.emplace());
    }

    bool readTags(std::vector<std::string_view> &tags)
    {
        tags.clear();
        return readList([&] { return readString(tags.emplace_back()); });
    }

    // As the full reader: null for none, else objects with the texts "name" and "value" and
    // an optional "secret" that is true, false or null; other keys skipped, a repeated one
    // replacing an earlier one.
    bool readDetails(std::vector<Utf8Detail> &details)
    {
        details.clear();
        if (takeWord("null"))
            return true;
        return readList([&] {
            Utf8Detail &detail = details.emplace_back();
            bool seenName = false;
            bool seenValue = false;
            const bool read = readObject([&](std::string_view name) {
                if (name == "name") {
                    seenName = true;
                    return readString(detail.name);
                }
                if (name == "value") {
                    seenValue = true;
                    return readString(detail.value);
                }
                if (name == "secret") {
                    detail.secret = takeWord("true");
                    return detail.secret || takeWord("false") || takeWord("null");
                }
                return skip(1);
            });
            return read && seenName && seenValue;
        });
    }

    // As the full reader: null for none, else objects with an "id", the texts "name", "key"
    // and "hash" and a whole number "size"; other keys skipped, a repeated one replacing an
    // earlier one.
    bool readFiles(std::vector<Utf8File> &files)
    {
        files.clear();
        if (takeWord("null"))
            return true;
        return readList([&] {
            Utf8File &file = files.emplace_back();
            bool seen[5] = {};
            const bool read = readObject([&](std::string_view name) {
                if (name == "id")
                    return seen[0] = readId(file.id);
                if (name == "name")
                    return seen[1] = readString(file.name);
                if (name == "size") {
                    double bytes = 0;
                    seen[2] = readNumber(bytes) && isFileSize(bytes);
                    file.size = seen[2] ? qint64(bytes) : 0;
                    return seen[2];
                }
                if (name == "key")
                    return seen[3] = readString(file.key);
                if (name == "hash")
                    return seen[4] = readString(file.hash);
                return skip(1);
            });
            return read && std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; });
        });
    }

    // A JSON list, each element read by `readElement`.
    template <typename ReadElement>
    bool readList(ReadElement readElement)
    {
        if (!take('['))
            return false;
        skipSpace();
        if (take(']'))
            return true;
        for (;;) {
            if (!readElement())
                return false;
            skipSpace();
            if (take(']'))
                return true;
            if (!take(','))
                return false;
            skipSpace();
        }
    }

    // A JSON object whose keys hold no escape, each member's value read by `readMember`.
    template <typename ReadMember>
    bool readObject(ReadMember readMember)
    {
        if (!take('{'))
            return false;
        skipSpace();
        if (take('}'))
            return true;
        for (;;) {
            std::string_view key;
            if (!readPlainKey(key))
                return false;
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            if (!readMember(key))
                return false;
            skipSpace();
            if (take('}'))
                return true;
            if (!take(','))
                return false;
            skipSpace();
        }
    }

    // Reads a value nothing uses, so that it is checked as the full parser checks it.
    bool skip(int depth)
    {
        if (depth > maximumSkippedDepth || m_at == m_end)
            return false;
        std::string_view text;
        double number = 0;
        switch (*m_at) {
        case '"': return readString(text);
        case 't': return takeWord("true");
        case 'f': return takeWord("false");
        case 'n': return takeWord("null");
        case '[':
        case '{': {
            const bool object = *m_at++ == '{';
            const char close = object ? '}' : ']';
            skipSpace();
            if (take(close))
                return true;
            for (;;) {
                if (object) {
                    if (!readString(text))
                        return false;
                    skipSpace();
                    if (!take(':'))
                        return false;
                    skipSpace();
                }
                if (!skip(depth + 1))
                    return false;
                skipSpace();
                if (take(close))
                    return true;
                if (!take(','))
                    return false;
                skipSpace();
            }
        }
        default: return readNumber(number);
        }
    }

    static constexpr int maximumSkippedDepth = 32;
    static constexpr std::size_t maximumIntegerLength = 19;

    const char *m_at;
    const char *m_end;
    // Unescaped texts of the record being read, each in a place of its own that stays put.
    std::deque<std::string> m_scratch;
    std::size_t m_scratchUsed = 0;
};

} // namespace

std::optional<std::vector<LicenseItem>> QuickVaultReader::read(const QByteArray &json) const
{
    struct Items {
        std::vector<LicenseItem> items;
        void reserve(std::size_t count) { items.reserve(count); }
        void add(const Utf8Record &record) { items.push_back(record.toItem()); }
    } sink;
    if (!QuickVaultReaderImpl(json).read(sink))
        return std::nullopt;
    return std::move(sink.items);
}

std::optional<LicenseRecords> QuickVaultReader::readRecords(const QByteArray &json) const
{
    struct Records {
        const QByteArray &json;
        std::optional<LicenseRecords::Builder> builder;
        void reserve(std::size_t count) { builder.emplace(json, count); }
        void add(const Utf8Record &record) { builder->add(record); }
    } sink{json, {}};
    if (!QuickVaultReaderImpl(json).read(sink))
        return std::nullopt;
    return std::move(*sink.builder).finish();
}

} // namespace vantorel
