/*
 * Finds and removes vault bytes kept under defaultsKey, either in the standard defaults or in one
 * preferences domain chosen by its name suffix. find and remove both go through firstLegacyDomain,
 * so they always touch the same domain.
 */
#include "LegacyVault.h"

namespace vantorel {

namespace {

std::optional<QByteArray> storedData(const DefaultsStore &defaults)
{
    // A value of any other kind yields none, just as an absent key does.
    const DefaultsValue value = defaults.value(LegacyVault::defaultsKey);
    if (value.kind == DefaultsValue::Kind::Data)
        return value.data;
    return std::nullopt;
}

} // namespace

LegacyVault::LegacyVault(DefaultsStore &standardDefaults, const PreferencesFolder &preferences)
    : m_standardDefaults(standardDefaults), m_preferences(preferences)
{
}

std::optional<QByteArray> LegacyVault::find() const
{
    // The standard defaults win: the legacy domain is looked at only when they hold no data under
    // the key.
    if (auto data = storedData(m_standardDefaults))
        return data;
    // Only the first legacy domain counts, whatever it holds.
    if (const auto domain = firstLegacyDomain())
        return storedData(*m_preferences.openDomain(*domain));
    return std::nullopt;
}

void LegacyVault::remove()
{
    // Both places are cleared whichever one find returned the data from.
    m_standardDefaults.remove(defaultsKey);
    if (const auto domain = firstLegacyDomain())
        m_preferences.openDomain(*domain)->remove(defaultsKey);
}

std::optional<QString> LegacyVault::firstLegacyDomain() const
{
    const auto names = m_preferences.fileNames();
    if (!names)
        return std::nullopt;
    const QString fileSuffix = m_preferences.domainFileSuffix();
    for (const QString &name : *names)
        if (name.endsWith(domainSuffix + fileSuffix))
            return name.chopped(fileSuffix.size());
    return std::nullopt;
}

} // namespace vantorel
