/*
 * Maps icon names to files in the icon folder below the application data folder, handing all file
 * access to IconFolder. Each stored name is checked as a plain file name before any use. Reads and
 * removals open the folder without creating it, so they never make folders; writes create it and
 * make it private.
 */
#include "IconStorage.h"

#include "IconFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantorel {

namespace {

QString noFolderText()
{
    return QCoreApplication::translate("IconStorage", "The folder for application data could not be found.");
}

// A stored name is only ever a plain file name inside the icon folder; anything that
// would reach outside it (a tampered vault) names no file at all.
bool isPlainFileName(const QString &name)
{
    // Rejects the empty name, "." and "..", and any name with a slash or a NUL character.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

IconStorage::IconStorage(QString applicationDataPath) : m_applicationDataPath(std::move(applicationDataPath)) {}

QString IconStorage::defaultApplicationDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString IconStorage::folderPath() const
{
    if (m_applicationDataPath.isEmpty())
        return {};
    // Serves the other methods as a test for a missing data folder.
    return QDir(m_applicationDataPath).filePath(folderName);
}

QString IconStorage::iconFileName(const QUrl &from, const QUuid &id)
{
    // QFileInfo::suffix takes what follows the last dot, so "Logo.PNG" gives "png" and "a.tar.gz"
    // gives "gz".
    QString extension = QFileInfo(from.fileName()).suffix().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("png");
    return canonicalUuidText(id) + QLatin1Char('.') + extension;
}

Result<QString> IconStorage::importIcon(const QUrl &from, const QUuid &id) const
{
    if (folderPath().isEmpty())
        return Error{noFolderText()};
    // Read whole before anything is written: the chosen file may be the record's own icon.
    auto bytes = IconFolder::readChosenFile(from.toLocalFile());
    if (!bytes)
        return bytes.error();
    const QString name = iconFileName(from, id);
    if (auto written = writeIconData(name, bytes.value()); !written)
        return written.error();
    return name;
}

std::optional<QByteArray> IconStorage::iconData(const QString &named) const
{
    if (!isPlainFileName(named) || folderPath().isEmpty())
        return std::nullopt;
    // Without create, so looking for an icon never makes the folder; a missing folder answers
    // none.
    auto folder = IconFolder::open(m_applicationDataPath, false);
    if (!folder || !folder.value())
        return std::nullopt;
    return folder.value()->read(named);
}

Result<void> IconStorage::writeIconData(const QString &named, const QByteArray &data) const
{
    if (folderPath().isEmpty())
        return Error{noFolderText()};
    if (!isPlainFileName(named))
        return Error{QCoreApplication::translate("IconStorage", "\"%1\" is no icon file name.").arg(named)};
    auto folder = IconFolder::open(m_applicationDataPath, true);
    if (!folder)
        return folder.error();
    return folder.value()->write(named, data);
}

Result<void> IconStorage::removeIcon(const std::optional<QString> &named) const
{
    // An absent or unacceptable name has no file in the folder, so there is nothing to remove and
    // no error.
    if (!named || !isPlainFileName(*named))
        return {};
    if (folderPath().isEmpty())
        return Error{noFolderText()};
    auto folder = IconFolder::open(m_applicationDataPath, false);
    if (!folder)
        return folder.error();
    // No folder means no icon file to remove.
    if (!folder.value())
        return {};
    return folder.value()->remove(*named);
}

} // namespace vantorel
