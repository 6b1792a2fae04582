#pragma once

#include "platform/SecretItemStore.h"

#include <optional>
#include <utility>
#include <vector>

namespace vantorel::fakes {

// Secret items in memory, in insertion order, with statuses a test can force.
class MemorySecretItemStore final : public SecretItemStore {
public:
    SecretLookup find(const QString &service, const QString &account) override;
    SecretListing findAll(const QString &service) override;
    std::int32_t update(const QString &service, const QString &account, const QByteArray &data) override;
    std::int32_t add(const QString &service, const QString &account, const QByteArray &data) override;

    // A status forced on every later call of that operation until reset to nullopt.
    std::optional<std::int32_t> findStatus;
    std::optional<std::int32_t> findAllStatus;
    std::optional<std::int32_t> updateStatus;
    std::optional<std::int32_t> addStatus;
    // A status update and add answer after they stored the data, as a keyring that dies
    // between storing and replying does.
    std::optional<std::int32_t> statusAfterWriting;
    // What failureText() answers.
    QString writeFailureText;
    QString failureText() const override { return writeFailureText; }

    // Direct access for arranging and inspecting, bypassing the counters.
    void put(const QString &service, const QString &account, std::optional<QByteArray> data);
    // A second item for an account that already has one, as older stores could hold.
    void putDuplicate(const QString &service, const QString &account, std::optional<QByteArray> data)
    {
        m_items.push_back({service, {account, std::move(data)}});
    }
    std::optional<QByteArray> data(const QString &service, const QString &account) const;
    bool contains(const QString &service, const QString &account) const;

    int findCount = 0;
    int findAllCount = 0;
    int updateCount = 0;
    int addCount = 0;
    int writeCount() const { return updateCount + addCount; }

private:
    struct Item {
        QString service;
        SecretItem item;
    };
    Item *lookup(const QString &service, const QString &account);
    std::vector<Item> m_items;
};

} // namespace vantorel::fakes
