#pragma once

#include "DefaultsStore.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace vantorel {

// The folder that holds every preferences domain, one file per domain.
class PreferencesFolder {
public:
    virtual ~PreferencesFolder() = default;

    // The file names in the folder in listing order; none when it cannot be listed.
    virtual std::optional<QStringList> fileNames() const = 0;
    // The domain of that name (a file name without its extension).
    virtual std::unique_ptr<DefaultsStore> openDomain(const QString &domain) const = 0;
    // The file name ending that marks a domain file of this platform, such as ".json".
    virtual QString domainFileSuffix() const = 0;
};

} // namespace vantorel
