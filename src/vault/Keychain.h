#pragma once

#include "KeychainCache.h"
#include "KeychainError.h"

#include "platform/Result.h"
#include "platform/SecretItemStore.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace vantorel {

// Named text values kept together in one protected store item: a JSON object of
// account -> text. Values are UTF-8 text. The first load gathers items of the older
// one-item-per-account layout; the cache it is given then answers reads without a query,
// except of large values (the vault), which are read once and not kept twice.
class Keychain {
public:
    using Dictionary = KeychainCache::Dictionary;

    static inline const QString service = QStringLiteral("app.vantorel.mac.vault");
    static inline const QString secureStoreAccount = QStringLiteral("vantorel-secure-store-v1");

    // The cache is shared by every Keychain of one process over the same store.
    Keychain(SecretItemStore &store, KeychainCache &cache);

    // What a missing store item means to a read: nothing stored yet (the older items are
    // gathered and the store item is made), or a failure, for a store known to hold one.
    enum class Missing { meansNew, meansFailure };

    // The text under the account; empty when nothing is stored there.
    Result<QByteArray, KeychainError> read(const QString &account, Missing missing = Missing::meansNew);
    Result<void, KeychainError> save(const QByteArray &value, const QString &account);
    // Appends a value's text escaped as the inside of a JSON string, straight into the item.
    using ValueWriter = std::function<void(QByteArray &out)>;
    // Saves a value written by `writeInString` into the item's text in one pass, without a
    // text of the value of its own.
    Result<void, KeychainError> saveWritten(const ValueWriter &writeInString, const QString &account);
    Result<void, KeychainError> remove(const QString &account);

private:
    using Need = KeychainCache::Need;
    // The dictionary; from the cache unless the cache lacks a value the caller needs.
    Result<Dictionary, KeychainError> loadStore(Need need, const QString &account,
                                                Missing missing = Missing::meansNew);
    // Writes the dictionary, the value of `written` (if given) written by its writer.
    Result<void, KeychainError> writeStore(const Dictionary &dictionary, const QString &written = QString(),
                                           const ValueWriter &writeInString = {});
    Result<Dictionary, KeychainError> gatherLegacyItems();

    SecretItemStore &m_store;
    KeychainCache &m_cache;
};

} // namespace vantorel
