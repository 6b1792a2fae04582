#pragma once

#include "platform/DefaultsStore.h"
#include "platform/PreferencesFolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantorel {

// The vault an older version kept in the preferences rather than the secure item store:
// under one key of the standard defaults, or of the first preferences domain named with the
// old suffix. Found once when nothing is stored yet, and removed from both places once the
// vault is stored securely.
class LegacyVault {
public:
    static inline const QString defaultsKey = QStringLiteral("license-items-v1");
    static inline const QString domainSuffix = QStringLiteral(".Orrisgate");

    LegacyVault(DefaultsStore &standardDefaults, const PreferencesFolder &preferences);

    // The vault's stored text: the standard defaults' when they have one, else the first
    // legacy domain's. None when neither holds data under the key.
    std::optional<QByteArray> find() const;
    // Removes the key from the standard defaults and from the first legacy domain.
    void remove();

private:
    // The first legacy domain's name, in listing order; none when there is none or the
    // folder cannot be listed.
    std::optional<QString> firstLegacyDomain() const;

    DefaultsStore &m_standardDefaults;
    const PreferencesFolder &m_preferences;
};

} // namespace vantorel
