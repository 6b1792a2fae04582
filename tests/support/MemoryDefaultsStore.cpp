/*
 * Backs MemoryPreferencesFolder with shared MemoryDefaultsStore objects keyed by domain.
 * openDomain wraps one in a SharedDomain that forwards every read and write, so the test sees what
 * the code under test stored. The listing of file names is kept apart from the map and grows only
 * through addDomain and addFile.
 */
#include "MemoryDefaultsStore.h"

namespace vantorel::fakes {

namespace {

// Forwards to a shared store so that what the code under test writes stays visible.
class SharedDomain final : public DefaultsStore {
public:
    explicit SharedDomain(std::shared_ptr<MemoryDefaultsStore> store) : m_store(std::move(store)) {}
    DefaultsValue value(const QString &key) const override { return m_store->value(key); }
    void setNumber(const QString &key, double value) override { m_store->setNumber(key, value); }
    void setBoolean(const QString &key, bool value) override { m_store->setBoolean(key, value); }
    void setString(const QString &key, const QString &value) override { m_store->setString(key, value); }
    void setData(const QString &key, const QByteArray &value) override { m_store->setData(key, value); }
    void remove(const QString &key) override { m_store->remove(key); }

private:
    std::shared_ptr<MemoryDefaultsStore> m_store;
};

} // namespace

std::optional<QStringList> MemoryPreferencesFolder::fileNames() const
{
    if (!listable)
        return std::nullopt;
    return m_listing;
}

std::unique_ptr<DefaultsStore> MemoryPreferencesFolder::openDomain(const QString &domain) const
{
    auto it = m_domains.find(domain);
    // An unknown domain gets a fresh store that is not put in the map, so its writes are not
    // reachable through domain() and the listing does not change.
    auto store = it != m_domains.end() ? it->second : std::make_shared<MemoryDefaultsStore>();
    return std::make_unique<SharedDomain>(store);
}

MemoryDefaultsStore &MemoryPreferencesFolder::addDomain(const QString &domain)
{
    auto &store = m_domains[domain];
    // Only a domain's first addDomain adds its file name, e.g. "prefs" is listed once as
    // "prefs.json" however often it is added.
    if (!store) {
        store = std::make_shared<MemoryDefaultsStore>();
        m_listing.append(domain + domainFileSuffix());
    }
    return *store;
}

MemoryDefaultsStore *MemoryPreferencesFolder::domain(const QString &domain) const
{
    auto it = m_domains.find(domain);
    return it == m_domains.end() ? nullptr : it->second.get();
}

} // namespace vantorel::fakes
