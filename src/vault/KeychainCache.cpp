/*
 * Keeps the last known dictionary under one mutex, split into small values and the accounts of
 * values not kept; values answers only when no unkept account is one the caller needs, keep
 * replaces everything at once, and forget drops it.
 */
#include "KeychainCache.h"

#include <algorithm>

namespace vantorel {

std::optional<KeychainCache::Dictionary> KeychainCache::values(Need need, const QString &account) const
{
    std::lock_guard lock(m_mutex);
    if (!m_kept)
        return std::nullopt;
    const auto lacks = [&](const QString &uncached) {
        // With uncached ["vault"], Need::value for "vault" misses, Need::othersThan for "vault"
        // hits because that value is replaced, and Need::all misses on any unkept account.
        return need == Need::all || (uncached == account) == (need == Need::value);
    };
    if (std::any_of(m_kept->uncached.cbegin(), m_kept->uncached.cend(), lacks))
        return std::nullopt;
    return m_kept->values;
}

void KeychainCache::keep(const Dictionary &dictionary, const QString &writtenApart)
{
    Kept kept;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (it.value().size() >= largestValue)
            kept.uncached.append(it.key());
        else
            kept.values.insert(it.key(), it.value());
    }
    if (!writtenApart.isEmpty())
        kept.uncached.append(writtenApart);
    std::lock_guard lock(m_mutex);
    m_kept = std::move(kept);
}

void KeychainCache::forget()
{
    std::lock_guard lock(m_mutex);
    m_kept.reset();
}

} // namespace vantorel
