#include "IconStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace vantorel {

namespace {

QString noFolderText()
{
    return QStringLiteral("The folder for application data could not be found.");
}

// A stored name is only ever a plain file name inside the icon folder; anything that
// would reach outside it (a tampered vault) names no file at all.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QImage loadImage(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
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
    return QDir(m_applicationDataPath).filePath(folderName);
}

QString IconStorage::iconFileName(const QUrl &from, const QUuid &id)
{
    QString extension = QFileInfo(from.fileName()).suffix().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("png");
    return canonicalUuidText(id) + QLatin1Char('.') + extension;
}

Result<QString> IconStorage::importIcon(const QUrl &from, const QUuid &id) const
{
    const QString folder = folderPath();
    if (folder.isEmpty())
        return Error{noFolderText()};
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), code);
    if (code)
        return Error{QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(code.message().c_str()))};

    const QString name = iconFileName(from, id);
    const QString target = QDir(folder).filePath(name);
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
        QFile existing(target);
        if (!existing.remove())
            return Error{existing.errorString()};
    }
    QFile source(from.toLocalFile());
    if (!source.copy(target))
        return Error{source.errorString()};
    return name;
}

Result<void> IconStorage::removeIcon(const std::optional<QString> &named) const
{
    if (!named || !isPlainFileName(*named))
        return {};
    const QString folder = folderPath();
    if (folder.isEmpty())
        return Error{noFolderText()};
    const QString path = QDir(folder).filePath(*named);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return {};
    QFile file(path);
    if (!file.remove())
        return Error{file.errorString()};
    return {};
}

QImage IconStorage::image(const LicenseItem &item) const
{
    return image(item.iconFilename);
}

QImage IconStorage::image(const std::optional<QString> &named) const
{
    if (!named || !isPlainFileName(*named) || folderPath().isEmpty())
        return {};
    return loadImage(QDir(folderPath()).filePath(*named));
}

QImage IconStorage::image(const std::optional<QUrl> &at) const
{
    if (!at)
        return {};
    return loadImage(at->toLocalFile());
}

} // namespace vantorel
