#pragma once

#include "KeychainError.h"

#include "platform/Result.h"
#include "platform/SecretItemStore.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vantorel {

// Named text values kept together in one protected store item: a JSON object of
// account -> text. Values are UTF-8 text. The first load gathers items of the older
// one-item-per-account layout; a process-wide cache then answers reads without a query.
class Keychain {
public:
    using Dictionary = QMap<QString, QByteArray>;

    static inline const QString service = QStringLiteral("app.vantorel.mac.vault");
    static inline const QString secureStoreAccount = QStringLiteral("vantorel-secure-store-v1");

    explicit Keychain(SecretItemStore &store);

    // The text under the account; empty when nothing is stored there.
    Result<QByteArray, KeychainError> read(const QString &account);
    Result<void, KeychainError> save(const QByteArray &value, const QString &account);
    Result<void, KeychainError> remove(const QString &account);

    // Forgets the process-wide cache, as at process start.
    static void resetCache();

private:
    Result<Dictionary, KeychainError> loadStore();
    Result<void, KeychainError> writeStore(const Dictionary &dictionary);
    Result<Dictionary, KeychainError> gatherLegacyItems();

    SecretItemStore &m_store;
};

} // namespace vantorel
