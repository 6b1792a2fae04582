// The store item as a keyring hands it over: the dictionary reader, its full-parser
// fallback, and a save of what was read.
#include "vault/Keychain.h"

#include <cstdint>
#include <cstdlib>

using namespace vantorel;

namespace {

// One store item holding the fuzzer's bytes; writes land in it.
class OneItemStore final : public SecretItemStore {
public:
    explicit OneItemStore(QByteArray data) : m_data(std::move(data)) {}
    SecretLookup find(const QString &, const QString &) override { return {SecretStatus::success, m_data}; }
    SecretListing findAll(const QString &) override { return {SecretStatus::itemNotFound, {}}; }
    std::int32_t update(const QString &, const QString &, const QByteArray &data) override
    {
        m_data = data;
        return SecretStatus::success;
    }
    std::int32_t add(const QString &, const QString &, const QByteArray &) override
    {
        return SecretStatus::internalError;
    }

private:
    QByteArray m_data;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    OneItemStore store(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    KeychainCache cache;
    Keychain keychain(store, cache);
    const auto read = keychain.read(QStringLiteral("license-items"));
    if (!read)
        return 0;
    if (!keychain.save(read.value() + "!", QStringLiteral("license-items")))
        std::abort();
    cache.forget();
    const auto reread = keychain.read(QStringLiteral("license-items"));
    if (!reread || reread.value() != read.value() + "!")
        std::abort();
    return 0;
}
