#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace vantorel {

// What a process knows of the keychain's dictionary since it last read or wrote the store
// item, so that reads need no query: every value but the large ones (the vault), which are
// read each time rather than kept twice. One per process, owned beside the store it serves:
// two caches in one process behave as two processes, each blind to the other's writes.
// Safe to use from any thread; the mutex is never held across a call into the secret store.
class KeychainCache {
public:
    using Dictionary = QMap<QString, QByteArray>;

    // Values from this size on are not kept.
    static constexpr qsizetype largestValue = 64 * 1024;

    // What a caller needs of the dictionary: one account's value, every value but that
    // account's (which it replaces), or every value.
    enum class Need { value, othersThan, all };
    // The kept values when they hold all the caller needs; none when the store must be read.
    std::optional<Dictionary> values(Need need, const QString &account) const;
    // Keeps the dictionary as the store item now holds it, but for the value of `writtenApart`
    // (when given), which was written from elsewhere and is not kept.
    void keep(const Dictionary &dictionary, const QString &writtenApart = QString());
    // Forgets everything, so the next read goes to the store: for when another process wrote.
    void forget();

private:
    // The dictionary without its large values, whose accounts are listed apart.
    struct Kept {
        Dictionary values;
        QStringList uncached;
    };

    mutable std::mutex m_mutex;
    std::optional<Kept> m_kept;
};

} // namespace vantorel
