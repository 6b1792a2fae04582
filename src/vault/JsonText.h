#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

namespace vantorel::JsonText {

// Appends text as a quoted JSON string in UTF-8. Lone surrogates become U+FFFD.
void appendString(QByteArray &out, QStringView text);
// Appends UTF-8 bytes (already valid) as a quoted JSON string.
void appendString(QByteArray &out, std::string_view utf8);
// Appends the shortest decimal form that reads back as the same double; NaN and
// infinities, which JSON cannot carry, are written as null.
void appendNumber(QByteArray &out, double value);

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
