#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace vantorel::JsonText {

// Appends text as a quoted JSON string in UTF-8. Lone surrogates become U+FFFD.
void appendString(QByteArray &out, QStringView text);
// Appends UTF-8 bytes (already valid) as a quoted JSON string.
void appendString(QByteArray &out, std::string_view utf8);
// Appends the shortest decimal form that reads back as the same double; NaN and
// infinities, which JSON cannot carry, are written as null.
void appendNumber(QByteArray &out, double value);

} // namespace vantorel::JsonText
