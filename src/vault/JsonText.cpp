#include "JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantorel::JsonText {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// The longest form of one escaped character: \u001f.
constexpr qsizetype longestEscape = 6;

// Writes one character below 0x20, or the quote or the backslash, escaped; answers the end.
inline char *writeEscaped(char *out, unsigned char c)
{
    out[0] = '\\';
    switch (c) {
    case '"': out[1] = '"'; return out + 2;
    case '\\': out[1] = '\\'; return out + 2;
    case '\n': out[1] = 'n'; return out + 2;
    case '\r': out[1] = 'r'; return out + 2;
    case '\t': out[1] = 't'; return out + 2;
    case '\b': out[1] = 'b'; return out + 2;
    case '\f': out[1] = 'f'; return out + 2;
    default:
        out[1] = 'u';
        out[2] = '0';
        out[3] = '0';
        out[4] = hexDigits[c >> 4];
        out[5] = hexDigits[c & 0xF];
        return out + 6;
    }
}

inline bool needsEscape(char16_t c) { return c < 0x20 || c == '"' || c == '\\'; }

// Whether four UTF-16 units, read as one word, are all ASCII that needs no escape.
inline bool plainAscii(std::uint64_t units)
{
    constexpr std::uint64_t ones = 0x0001000100010001ULL;
    constexpr std::uint64_t highs = 0x8000800080008000ULL;
    if (units & 0xFF80FF80FF80FF80ULL)
        return false;
    auto hasZeroUnit = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t below20 = (units - ones * 0x20) & ~units & highs;
    return (below20 | hasZeroUnit(units ^ (ones * '"')) | hasZeroUnit(units ^ (ones * '\\'))) == 0;
}

// Appending through a raw pointer into a buffer grown ahead, so that plain text costs a
// store per byte rather than a call per character. finish() trims the buffer to what
// was written; its capacity stays for later appends.
class Writer {
public:
    Writer(QByteArray &out, qsizetype expected) : m_out(out)
    {
        const qsizetype used = out.size();
        out.resize(used + expected);
        m_at = out.data() + used;
        m_end = out.data() + out.size();
    }

    // Makes room for `count` more bytes.
    void ensure(qsizetype count)
    {
        if (m_end - m_at >= count)
            return;
        const qsizetype used = m_at - m_out.data();
        m_out.resize(std::max(used + count, m_out.size() + m_out.size() / 2));
        m_at = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    char *&at() { return m_at; }

    void finish() { m_out.resize(m_at - m_out.data()); }

private:
    QByteArray &m_out;
    char *m_at;
    char *m_end;
};

} // namespace

// Writes the escape of one character as the inside of a second JSON string, where its
// backslash and any quote are escaped again (\n becomes \\n); answers the end.
inline char *writeEscapedInString(char *out, unsigned char c)
{
    char escape[longestEscape];
    const char *end = writeEscaped(escape, c);
    for (const char *p = escape; p != end; ++p) {
        if (*p == '\\' || *p == '"')
            *out++ = '\\';
        *out++ = *p;
    }
    return out;
}

// The quoted string, or with `inString` that string escaped once more, as the inside of
// another JSON string: one pass either way. Without `quoted`, the bare UTF-8 of the text.
template <bool quoted, bool inString>
void appendText(QByteArray &out, QStringView text)
{
    // Three bytes cover any unit but an escaped control character, so only those check
    // for room; a surrogate pair is two units for four bytes.
    Writer writer(out, 3 * text.size() + 4);
    char *&at = writer.at();
    auto quote = [&at] {
        if constexpr (!quoted)
            return;
        if constexpr (inString)
            *at++ = '\\';
        *at++ = '"';
    };
    quote();
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    while (p < end) {
        // Four plain ASCII units at a time, the bulk of most texts.
        while (end - p >= 4) {
            std::uint64_t units;
            std::memcpy(&units, p, sizeof units);
            if (quoted ? !plainAscii(units) : (units & 0xFF80FF80FF80FF80ULL) != 0)
                break;
            at[0] = char(units);
            at[1] = char(units >> 16);
            at[2] = char(units >> 32);
            at[3] = char(units >> 48);
            at += 4;
            p += 4;
        }
        if (p == end)
            break;
        const char16_t c = *p++;
        if (c < 0x80) {
            if (quoted && needsEscape(c)) {
                writer.ensure(2 * longestEscape + 3 * (end - p) + 2);
                if constexpr (inString)
                    at = writeEscapedInString(at, (unsigned char)c);
                else
                    at = writeEscaped(at, (unsigned char)c);
            } else {
                *at++ = char(c);
            }
        } else if (c < 0x800) {
            *at++ = char(0xC0 | (c >> 6));
            *at++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            char32_t codePoint = 0xFFFD;
            if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                codePoint = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
            if (codePoint >= 0x10000) {
                *at++ = char(0xF0 | (codePoint >> 18));
                *at++ = char(0x80 | ((codePoint >> 12) & 0x3F));
                *at++ = char(0x80 | ((codePoint >> 6) & 0x3F));
                *at++ = char(0x80 | (codePoint & 0x3F));
            } else {
                *at++ = char(0xEF);
                *at++ = char(0xBF);
                *at++ = char(0xBD);
            }
        } else {
            *at++ = char(0xE0 | (c >> 12));
            *at++ = char(0x80 | ((c >> 6) & 0x3F));
            *at++ = char(0x80 | (c & 0x3F));
        }
    }
    quote();
    writer.finish();
}

void appendString(QByteArray &out, QStringView text)
{
    appendText<true, false>(out, text);
}

void appendStringInString(QByteArray &out, QStringView text)
{
    appendText<true, true>(out, text);
}

void appendUtf8(QByteArray &out, QStringView text)
{
    appendText<false, false>(out, text);
}

namespace {

// UTF-8 bytes (already valid) quoted, or with `inString` escaped once more as well.
template <bool inString>
void appendUtf8Text(QByteArray &out, std::string_view utf8)
{
    const char *p = utf8.data();
    const char *end = p + utf8.size();
    // Room for the text as it is and one escape in eight bytes; more grows as needed.
    Writer writer(out, qsizetype(utf8.size()) + qsizetype(utf8.size()) / 8 + 4);
    char *&at = writer.at();
    if constexpr (inString)
        *at++ = '\\';
    *at++ = '"';
    while (p < end) {
        // Eight plain bytes at a time; most of a text needs no escape.
        const char *run = p;
        while (end - p >= 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, p, sizeof bytes);
            if (anyNeedsEscape(bytes))
                break;
            p += 8;
        }
        while (p < end && !needsEscape((unsigned char)*p))
            ++p;
        const qsizetype plain = p - run;
        writer.ensure(plain + 2 * longestEscape + 2);
        std::memcpy(at, run, size_t(plain));
        at += plain;
        if (p < end) {
            if constexpr (inString)
                at = writeEscapedInString(at, (unsigned char)*p++);
            else
                at = writeEscaped(at, (unsigned char)*p++);
        }
    }
    if constexpr (inString)
        *at++ = '\\';
    *at++ = '"';
    writer.finish();
}

} // namespace

void appendString(QByteArray &out, std::string_view utf8)
{
    appendUtf8Text<false>(out, utf8);
}

void appendStringInString(QByteArray &out, std::string_view utf8)
{
    appendUtf8Text<true>(out, utf8);
}

void appendNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null", 4);
        return;
    }
    if (value == 0) {
        // "-0" would read back as the integer 0.
        if (std::signbit(value))
            out.append("-0.0", 4);
        else
            out.append('0');
        return;
    }
    // Dates are written as 737000000.5, never 7.37e+08; outside this range the fixed form
    // grows to hundreds of digits, and integers of 2^64 and more are refused by simdjson.
    const double magnitude = std::fabs(value);
    const auto format = magnitude >= 1e-4 && magnitude < 1e16 ? std::chars_format::fixed
                                                               : std::chars_format::scientific;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    out.append(buffer, result.ptr - buffer);
}

std::optional<double> parseNumber(std::string_view token)
{
    // The JSON grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    const char *p = token.data();
    const char *end = p + token.size();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool negative = p != end && *p == '-';
    p += negative;
    const char *integerStart = p;
    if (p == end || !isDigit(*p))
        return std::nullopt;
    if (*p == '0')
        ++p;
    else
        while (p != end && isDigit(*p))
            ++p;
    const std::ptrdiff_t integerDigits = p - integerStart;
    if (p != end && *p == '.') {
        ++p;
        if (p == end || !isDigit(*p))
            return std::nullopt;
        while (p != end && isDigit(*p))
            ++p;
    }
    const char *mantissaEnd = p;
    std::int64_t exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        if (p == end || !isDigit(*p))
            return std::nullopt;
        for (; p != end && isDigit(*p); ++p)
            exponent = std::min<std::int64_t>(exponent * 10 + (*p - '0'), 1'000'000'000);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(token.data(), end, value);
    if (result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc())
        return value;
    if (result.ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Beyond the doubles one way or the other: the place of the first significant digit
    // tells which.
    std::int64_t firstDigitPlace = integerDigits - 1;
    for (const char *q = integerStart; q != mantissaEnd; ++q) {
        if (*q == '.')
            continue;
        if (*q != '0')
            break;
        --firstDigitPlace;
    }
    if (firstDigitPlace + exponent > 0)
        return std::nullopt;
    return negative ? -0.0 : 0.0;
}

std::optional<QByteArray> widenLongIntegers(std::string_view json)
{
    std::optional<QByteArray> widened;
    const char *p = json.data();
    const char *end = p + json.size();
    const char *copied = p; // what precedes it is in `widened` already
    auto isNumberByte = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    while (p != end) {
        if (*p == '"') {
            for (++p; p != end && *p != '"'; ++p)
                if (*p == '\\' && p + 1 != end)
                    ++p;
            if (p != end)
                ++p;
            continue;
        }
        if (!isNumberByte(*p)) {
            ++p;
            continue;
        }
        const char *start = p;
        while (p != end && isNumberByte(*p))
            ++p;
        std::string_view number(start, std::size_t(p - start));
        if (!number.empty() && number.front() == '-')
            number.remove_prefix(1);
        const bool integer = !number.empty()
            && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!integer || number.size() < 19)
            continue;
        if (!widened)
            widened.emplace().reserve(qsizetype(json.size()) + 64);
        widened->append(copied, p - copied);
        widened->append(".0", 2);
        copied = p;
    }
    if (widened)
        widened->append(copied, end - copied);
    return widened;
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

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes the character of the \u escape at `p` (its backslash); answers the escape's end, or
// null for a surrogate or any other escape.
const char *unescapeUnicode(const char *p, const char *close, char *&out)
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

} // namespace

const char *plainEnd(const char *p, const char *end)
{
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i controls = _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
        const unsigned stops = unsigned(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(controls, _mm_cmpeq_epi8(block, _mm_set1_epi8('"'))), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
        if (stops)
            return p + __builtin_ctz(stops);
    }
#endif
    while (p != end && *p != '"' && *p != '\\' && (unsigned char)*p >= 0x20)
        ++p;
    return p;
}

std::size_t countByte(const char *p, const char *end, char c)
{
    std::size_t count = 0;
#if defined(__SSE2__)
    // Byte counters, summed up before any can overflow: std::count widens every byte's match
    // to 64 bits, which costs several times as much over a vault of tens of megabytes.
    const __m128i wanted = _mm_set1_epi8(c);
    while (end - p >= 16) {
        __m128i counters = _mm_setzero_si128();
        for (int block = 0; block < 255 && end - p >= 16; ++block, p += 16)
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), wanted));
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += std::size_t(_mm_cvtsi128_si32(sums)) + std::size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; p != end; ++p)
        count += *p == c ? 1 : 0;
    return count;
}

const char *unescape(const char *p, const char *end, char *&out)
{
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time up to the next quote, escape or control character.
        while (end - p >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i controls = _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
            const __m128i quotes = _mm_cmpeq_epi8(block, _mm_set1_epi8('"'));
            const unsigned stops = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(controls, quotes), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
            // A whole block may be stored unless, in place, it would overwrite bytes not yet read.
            if (stops == 0 || out + 16 <= p || out >= p + 16) {
                if (out != p)
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), block);
            } else {
                std::memmove(out, p, std::size_t(__builtin_ctz(stops)));
            }
            if (stops) {
                const int plain = __builtin_ctz(stops);
                p += plain;
                out += plain;
                break;
            }
            p += 16;
            out += 16;
        }
#endif
        if (p == end)
            return nullptr;
        if (*p == '"')
            return p;
        if (*p == '\\') {
            if (end - p < 2)
                return nullptr;
            if (const char simple = simpleEscapes[(unsigned char)p[1]]) {
                *out++ = simple;
                p += 2;
                continue;
            }
            p = unescapeUnicode(p, end, out);
            if (!p)
                return nullptr;
        } else if ((unsigned char)*p < 0x20) {
            return nullptr;
        } else {
            *out++ = *p++;
        }
    }
}

} // namespace vantorel::JsonText
