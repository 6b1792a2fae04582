#include "IconStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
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

// Icons show which programs the user holds licences for: owner only, whatever the umask.
constexpr mode_t privateFolderMode = 0700;
constexpr QFileDevice::Permissions privateFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

Error systemError(const QString &path, int code)
{
    return Error{QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)))};
}

// Makes each missing folder from `below` down to `folder` and makes them all private.
Result<void> makePrivateFolders(const QString &below, const QString &folder)
{
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(below).toStdString()), code);
    if (code)
        return Error{QStringLiteral("%1: %2").arg(below, QString::fromLocal8Bit(code.message().c_str()))};
    QString path = below;
    for (const QString &part : QDir(below).relativeFilePath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(part);
        const QByteArray encoded = QFile::encodeName(path);
        if (::mkdir(encoded.constData(), privateFolderMode) != 0 && errno != EEXIST)
            return systemError(path, errno);
        // mkdir's mode passes through the umask, and an older folder may be looser.
        if (::chmod(encoded.constData(), privateFolderMode) != 0)
            return systemError(path, errno);
    }
    return {};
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
    if (auto made = makePrivateFolders(m_applicationDataPath, folder); !made)
        return made.error();

    const QString name = iconFileName(from, id);
    const QString target = QDir(folder).filePath(name);
    const QString sourcePath = from.toLocalFile();
    QFile source(sourcePath);

    // The record's own stored file chosen again: it is already in place, and replacing it
    // would remove the very file to be copied.
    const QFileInfo targetInfo(target);
    if (!targetInfo.isSymLink() && targetInfo.exists()
        && QFileInfo(sourcePath).canonicalFilePath() == targetInfo.canonicalFilePath()) {
        if (!source.setPermissions(privateFilePermissions))
            return Error{source.errorString()};
        return name;
    }

    if (!source.open(QIODevice::ReadOnly))
        return Error{source.errorString()};
    // Written beside the old file and renamed over it: a failed copy leaves the old icon.
    QSaveFile copy(target);
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly) || !copy.setPermissions(privateFilePermissions))
        return Error{copy.errorString()};
    char buffer[65536];
    for (;;) {
        const qint64 count = source.read(buffer, sizeof buffer);
        if (count < 0)
            return Error{source.errorString()};
        if (count == 0)
            break;
        if (copy.write(buffer, count) != count)
            return Error{copy.errorString()};
    }
    if (!copy.commit())
        return Error{copy.errorString()};
    return name;
}

std::optional<QByteArray> IconStorage::iconData(const QString &named) const
{
    if (!isPlainFileName(named) || folderPath().isEmpty())
        return std::nullopt;
    QFile file(QDir(folderPath()).filePath(named));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Result<void> IconStorage::writeIconData(const QString &named, const QByteArray &data) const
{
    const QString folder = folderPath();
    if (folder.isEmpty())
        return Error{noFolderText()};
    if (!isPlainFileName(named))
        return Error{QStringLiteral("\"%1\" is no icon file name.").arg(named)};
    if (auto made = makePrivateFolders(m_applicationDataPath, folder); !made)
        return made.error();
    QSaveFile copy(QDir(folder).filePath(named));
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly) || !copy.setPermissions(privateFilePermissions)
        || copy.write(data) != data.size() || !copy.commit())
        return Error{copy.errorString()};
    return {};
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
