#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel::JsonText {

// Appends text as a quoted JSON string in UTF-8. Lone surrogates become U+FFFD.
void appendString(QByteArray &out, QStringView text);
// The same quoted string escaped once more as part of the inside of another JSON string
// (its quotes as \", its escapes doubled): for JSON text that is itself kept as a string.
void appendStringInString(QByteArray &out, QStringView text);
// Appends the text's UTF-8 as appendString writes it inside the quotes before escaping:
// lone surrogates as U+FFFD (where QString::toUtf8 writes '?').
void appendUtf8(QByteArray &out, QStringView text);
// Appends UTF-8 bytes (already valid) as a quoted JSON string.
void appendString(QByteArray &out, std::string_view utf8);
// The same escaped once more, as appendStringInString does with a QString.
void appendStringInString(QByteArray &out, std::string_view utf8);
// Appends the shortest decimal form that reads back as the same double, also -0.0: fixed
// notation (737000000.5) where that stays short, an exponent (1e+20) beyond, so that every
// number written is one simdjson reads. NaN and infinities, which JSON cannot carry, are
// written as null.
void appendNumber(QByteArray &out, double value);

// The double nearest a JSON number token (exactly the token, no spaces), however many digits
// it has; none when it is not a JSON number or lies beyond the doubles. One too small for a
// double reads as zero, as simdjson reads it.
std::optional<double> parseNumber(std::string_view token);
// The JSON text with ".0" after each integer of 19 digits or more, which simdjson's full
// parser refuses as beyond 64 bits but reads as a double once it has a fraction; none when
// the text holds no such integer.
std::optional<QByteArray> widenLongIntegers(std::string_view json);

// The first byte from `p` on that a JSON string cannot hold as it is (a quote, a backslash or
// a control character), or `end`.
const char *plainEnd(const char *p, const char *end);
// How often the byte `c` occurs in [p, end).
std::size_t countByte(const char *p, const char *end, char c);
// Unescapes the text of a JSON string, from `p` just after its opening quote, into `out`
// and answers where its closing quote is; null when the text runs to `end` unclosed, holds a
// control character or a \u escape of a surrogate (left to a full parser). `out` may be `p`
// itself, to unescape in place; a separate destination needs 15 bytes of room beyond.
const char *unescape(const char *p, const char *end, char *&out);

// Whether any of eight bytes, read as one word, is a quote, a backslash or below 0x20: a
// byte a JSON string cannot hold as it is. Lets plain text be scanned a word at a time.
inline bool anyNeedsEscape(std::uint64_t eightBytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    auto hasZeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t below20 = (eightBytes - ones * 0x20) & ~eightBytes & highs;
    return (below20 | hasZeroByte(eightBytes ^ (ones * '"')) | hasZeroByte(eightBytes ^ (ones * '\\'))) != 0;
}

} // namespace vantorel::JsonText
