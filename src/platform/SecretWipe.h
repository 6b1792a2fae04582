#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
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

// Appends to a secret as it is read in: a buffer it outgrows is wiped before it is let go,
// where a plain append would leave the earlier bytes in freed memory.
inline void appendSecret(QByteArray &secret, QByteArrayView more)
{
    const qsizetype needed = secret.size() + more.size();
    if (needed > secret.capacity() || secret.data_ptr().needsDetach()) {
        QByteArray larger;
        larger.reserve(std::max<qsizetype>(64, 2 * needed));
        larger.append(secret.constData(), secret.size());
        wipeSecret(secret);
        secret.swap(larger);
    }
    secret.append(more.data(), more.size());
}

} // namespace vantorel
