#include "JsonText.h"

#include <charconv>
#include <cmath>

namespace vantorel::JsonText {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Escapes one character below 0x20, or the quote and the backslash.
inline void appendEscaped(QByteArray &out, unsigned char c)
{
    switch (c) {
    case '"': out.append("\\\"", 2); return;
    case '\\': out.append("\\\\", 2); return;
    case '\n': out.append("\\n", 2); return;
    case '\r': out.append("\\r", 2); return;
    case '\t': out.append("\\t", 2); return;
    case '\b': out.append("\\b", 2); return;
    case '\f': out.append("\\f", 2); return;
    default: {
        const char escaped[6] = {'\\', 'u', '0', '0', hexDigits[c >> 4], hexDigits[c & 0xF]};
        out.append(escaped, 6);
    }
    }
}

inline bool needsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

} // namespace

void appendString(QByteArray &out, QStringView text)
{
    out.reserve(out.size() + text.size() + 2);
    out.append('"');
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    char buffer[256];
    int used = 0;
    auto flush = [&] {
        out.append(buffer, used);
        used = 0;
    };
    while (p < end) {
        if (used > int(sizeof buffer) - 8)
            flush();
        const char16_t c = *p++;
        if (c < 0x80) {
            if (needsEscape((unsigned char)c)) {
                flush();
                appendEscaped(out, (unsigned char)c);
            } else {
                buffer[used++] = char(c);
            }
        } else if (c < 0x800) {
            buffer[used++] = char(0xC0 | (c >> 6));
            buffer[used++] = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            char32_t codePoint = 0xFFFD;
            if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                codePoint = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
            if (codePoint >= 0x10000) {
                buffer[used++] = char(0xF0 | (codePoint >> 18));
                buffer[used++] = char(0x80 | ((codePoint >> 12) & 0x3F));
                buffer[used++] = char(0x80 | ((codePoint >> 6) & 0x3F));
                buffer[used++] = char(0x80 | (codePoint & 0x3F));
            } else {
                buffer[used++] = char(0xEF);
                buffer[used++] = char(0xBF);
                buffer[used++] = char(0xBD);
            }
        } else {
            buffer[used++] = char(0xE0 | (c >> 12));
            buffer[used++] = char(0x80 | ((c >> 6) & 0x3F));
            buffer[used++] = char(0x80 | (c & 0x3F));
        }
    }
    flush();
    out.append('"');
}

void appendString(QByteArray &out, std::string_view utf8)
{
    out.reserve(out.size() + qsizetype(utf8.size()) + utf8.size() / 8 + 2);
    out.append('"');
    const char *start = utf8.data();
    const char *p = start;
    const char *end = start + utf8.size();
    while (p < end) {
        if (needsEscape((unsigned char)*p)) {
            out.append(start, p - start);
            appendEscaped(out, (unsigned char)*p);
            start = ++p;
        } else {
            ++p;
        }
    }
    out.append(start, p - start);
    out.append('"');
}

void appendNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null", 4);
        return;
    }
    char buffer[512]; // room for any double in fixed notation
    // Fixed notation, shortest digits that round-trip: 737000000.5, never 7.37e+08.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, result.ptr - buffer);
}

} // namespace vantorel::JsonText
