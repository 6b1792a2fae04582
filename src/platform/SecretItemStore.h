#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vantorel {

// Status codes of secret item operations; the numbers are kept compatible with the
// keychain codes the vault's messages quote ("The keyring returned status N.").
namespace SecretStatus {
inline constexpr std::int32_t success = 0;
inline constexpr std::int32_t itemNotFound = -25300;
inline constexpr std::int32_t noService = -25291;      // no Secret Service or no bus
inline constexpr std::int32_t locked = -25308;         // collection locked and not unlocked
inline constexpr std::int32_t userCanceled = -128;     // unlock prompt dismissed
inline constexpr std::int32_t accessDenied = -25293;
inline constexpr std::int32_t internalError = -26276;
} // namespace SecretStatus

// One stored secret as listed for a service.
struct SecretItem {
    QString account;
    std::optional<QByteArray> data;
};

struct SecretLookup {
    std::int32_t status = SecretStatus::itemNotFound;
    QByteArray data;
};

struct SecretListing {
    std::int32_t status = SecretStatus::itemNotFound;
    std::vector<SecretItem> items; // in the order the store returned them
};

// Named blobs keyed by (service, account), protected by the user's session.
// Every operation may block (a keyring may prompt to unlock) and answers a status.
class SecretItemStore {
public:
    virtual ~SecretItemStore() = default;

    virtual SecretLookup find(const QString &service, const QString &account) = 0;
    virtual SecretListing findAll(const QString &service) = 0;
    // Replaces the data of an existing item; itemNotFound when there is none.
    virtual std::int32_t update(const QString &service, const QString &account, const QByteArray &data) = 0;
    // Creates the item; fails when it cannot be stored.
    virtual std::int32_t add(const QString &service, const QString &account, const QByteArray &data) = 0;
    // The system's own words for the last failed write, where the store has them
    // ("Read-only file system"); empty otherwise.
    virtual QString failureText() const { return {}; }
};

} // namespace vantorel
