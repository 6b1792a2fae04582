/*
 * A preferences folder whose domain stores share only the folder path held here, with one JSON
 * file per domain.
 */
#pragma once

#include "platform/PreferencesFolder.h"

namespace vantorel {

// The preferences folder ($XDG_CONFIG_HOME/vantorel): one "<domain>.json" file per domain.
class JsonPreferencesFolder final : public PreferencesFolder {
public:
    explicit JsonPreferencesFolder(QString folderPath);

    // $XDG_CONFIG_HOME/vantorel, or ~/.config/vantorel.
    static QString defaultFolderPath();
    static inline const QString standardDomain = QStringLiteral("app.vantorel");

    std::optional<QStringList> fileNames() const override;
    std::unique_ptr<DefaultsStore> openDomain(const QString &domain) const override;
    // openDomain appends this suffix to the domain name, so standardDomain opens
    // "app.vantorel.json".
    QString domainFileSuffix() const override { return QStringLiteral(".json"); }

    QString folderPath() const { return m_folderPath; }

private:
    QString m_folderPath;
};

} // namespace vantorel
