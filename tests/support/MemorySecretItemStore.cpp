/*
 * Keeps secret items as (service, item) pairs in a vector searched front to back, so of duplicate
 * accounts the first one wins. Each of the four store operations bumps its counter first, then
 * returns a forced status when one is set, before touching the items. update and add then answer
 * statusAfterWriting once the data is stored. put, data and contains act on the vector without
 * counters or forced statuses.
 */
#include "MemorySecretItemStore.h"

namespace vantorel::fakes {

MemorySecretItemStore::Item *MemorySecretItemStore::lookup(const QString &service, const QString &account)
{
    for (auto &entry : m_items)
        if (entry.service == service && entry.item.account == account)
            return &entry;
    return nullptr;
}

SecretLookup MemorySecretItemStore::find(const QString &service, const QString &account)
{
    ++findCount;
    if (findStatus)
        return {*findStatus, {}};
    const Item *entry = lookup(service, account);
    if (!entry)
        return {SecretStatus::itemNotFound, {}};
    // An item held with no data reads back as an empty byte array with success.
    return {SecretStatus::success, entry->item.data.value_or(QByteArray())};
}

SecretListing MemorySecretItemStore::findAll(const QString &service)
{
    ++findAllCount;
    if (findAllStatus)
        return {*findAllStatus, {}};
    SecretListing listing;
    for (const auto &entry : m_items)
        if (entry.service == service)
            listing.items.push_back(entry.item);
    // A service with no items lists as itemNotFound rather than as an empty success.
    listing.status = listing.items.empty() ? SecretStatus::itemNotFound : SecretStatus::success;
    return listing;
}

std::int32_t MemorySecretItemStore::update(const QString &service, const QString &account, const QByteArray &data)
{
    ++updateCount;
    if (updateStatus)
        return *updateStatus;
    Item *entry = lookup(service, account);
    if (!entry)
        return SecretStatus::itemNotFound;
    entry->item.data = data;
    // The data stays stored even when statusAfterWriting reports a failure.
    return statusAfterWriting.value_or(SecretStatus::success);
}

std::int32_t MemorySecretItemStore::add(const QString &service, const QString &account, const QByteArray &data)
{
    ++addCount;
    if (addStatus)
        return *addStatus;
    // An existing (service, account) pair refuses the add and leaves that item as it was.
    if (lookup(service, account))
        return SecretStatus::internalError; // a duplicate item
    m_items.push_back({service, {account, data}});
    return statusAfterWriting.value_or(SecretStatus::success);
}

void MemorySecretItemStore::put(const QString &service, const QString &account, std::optional<QByteArray> data)
{
    if (Item *entry = lookup(service, account))
        entry->item.data = std::move(data);
    else
        m_items.push_back({service, {account, std::move(data)}});
}

std::optional<QByteArray> MemorySecretItemStore::data(const QString &service, const QString &account) const
{
    for (const auto &entry : m_items)
        if (entry.service == service && entry.item.account == account)
            return entry.item.data;
    return std::nullopt;
}

bool MemorySecretItemStore::contains(const QString &service, const QString &account) const
{
    for (const auto &entry : m_items)
        if (entry.service == service && entry.item.account == account)
            return true;
    return false;
}

} // namespace vantorel::fakes
