/*
 * Maps each preference domain to a JSON file in one folder. fileNames lists the folder's files,
 * hidden ones included, sorted by name, or gives nothing when the folder is missing or unreadable.
 * openDomain builds a store for "<folder>/<domain>.json", which loads that file at once.
 */
#include "JsonPreferencesFolder.h"

#include "JsonDefaultsStore.h"

#include <QDir>
#include <QStandardPaths>

namespace vantorel {

JsonPreferencesFolder::JsonPreferencesFolder(QString folderPath) : m_folderPath(std::move(folderPath)) {}

QString JsonPreferencesFolder::defaultFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vantorel");
}

std::optional<QStringList> JsonPreferencesFolder::fileNames() const
{
    const QDir folder(m_folderPath);
    if (!folder.exists() || !folder.isReadable())
        return std::nullopt;
    return folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::unique_ptr<DefaultsStore> JsonPreferencesFolder::openDomain(const QString &domain) const
{
    return std::make_unique<JsonDefaultsStore>(m_folderPath + QLatin1Char('/') + domain + domainFileSuffix());
}

} // namespace vantorel
