#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

namespace vantorel {

// Overwrites a typed secret we alone hold, then empties it. A buffer shared with another
// holder is left to that holder: detaching first would only zero a fresh copy.
inline void wipeSecret(QString &text)
{
    if (!text.isEmpty() && !text.data_ptr().needsDetach())
        explicit_bzero(text.data_ptr().data(), std::size_t(text.size()) * sizeof(char16_t));
    text.clear();
}

inline void wipeSecret(QByteArray &bytes)
{
    if (!bytes.isEmpty() && !bytes.data_ptr().needsDetach())
        explicit_bzero(bytes.data_ptr().data(), std::size_t(bytes.size()));
    bytes.clear();
}

} // namespace vantorel
