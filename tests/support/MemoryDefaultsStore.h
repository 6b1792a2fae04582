/*
 * Declares an in-memory defaults store and the preferences folder built on it. The store keeps
 * typed values in a QMap and counts writes. The folder lists file names in insertion order and
 * hands out views of the stores that addDomain created.
 */
#pragma once

#include "platform/DefaultsStore.h"
#include "platform/PreferencesFolder.h"

#include <QMap>

#include <map>
#include <memory>

namespace vantorel::fakes {

// Typed values in memory by key; each setter goes through put, which replaces any earlier value
// and bumps writeCount.
class MemoryDefaultsStore final : public DefaultsStore {
public:
    DefaultsValue value(const QString &key) const override { return m_values.value(key); }
    void setNumber(const QString &key, double value) override { put(key, DefaultsValue::fromNumber(value)); }
    void setBoolean(const QString &key, bool value) override { put(key, DefaultsValue::fromBoolean(value)); }
    void setString(const QString &key, const QString &value) override { put(key, DefaultsValue::fromString(value)); }
    void setData(const QString &key, const QByteArray &value) override { put(key, DefaultsValue::fromData(value)); }
    // Counts as a write even when the key was absent.
    void remove(const QString &key) override { m_values.remove(key); ++writeCount; }

    void put(const QString &key, const DefaultsValue &value) { m_values.insert(key, value); ++writeCount; }
    bool isEmpty() const { return m_values.isEmpty(); }
    bool contains(const QString &key) const { return m_values.contains(key); }

    int writeCount = 0;

private:
    QMap<QString, DefaultsValue> m_values;
};

// Domains held in memory; openDomain hands out views of shared stores so tests can inspect them.
class MemoryPreferencesFolder final : public PreferencesFolder {
public:
    std::optional<QStringList> fileNames() const override;
    std::unique_ptr<DefaultsStore> openDomain(const QString &domain) const override;
    QString domainFileSuffix() const override { return QStringLiteral(".json"); }

    // Adds a domain file (or any other file name) to the listing, in the given order.
    MemoryDefaultsStore &addDomain(const QString &domain);
    void addFile(const QString &fileName) { m_listing.append(fileName); }
    MemoryDefaultsStore *domain(const QString &domain) const;
    // When false, fileNames answers nullopt, as a folder that cannot be listed does.
    bool listable = true;

private:
    // May also hold names that are no domain, added with addFile, in the order they were added.
    QStringList m_listing;
    std::map<QString, std::shared_ptr<MemoryDefaultsStore>> m_domains;
};

} // namespace vantorel::fakes
