#pragma once

#include "LicenseItem.h"

#include "platform/Result.h"

#include <QImage>
#include <QUrl>

namespace vantorel {

// Custom icon pictures, copied as they are into "Orrisgate/Icons" under the user's
// application data folder and named after the record's identity. The folder is reached and
// its files written, removed and read without following a symbolic link (see IconFolder).
class IconStorage {
public:
    static inline const QString folderName = QStringLiteral("Orrisgate/Icons");

    // applicationDataPath: the per-user data folder; empty when the platform has none.
    explicit IconStorage(QString applicationDataPath);
    // $XDG_DATA_HOME, or ~/.local/share.
    static QString defaultApplicationDataPath();

    // Empty when there is no application data folder.
    QString folderPath() const;

    // Copies the file in and answers the new file name: the identity in upper case, ".",
    // and the file's extension in lower case ("png" when it has none). Whatever has that
    // name is replaced. Only a regular file of at most IconFolder::largestIcon bytes is taken.
    Result<QString> importIcon(const QUrl &from, const QUuid &id) const;
    // The bytes of a stored icon, for a backup; none for a missing file or a name outside.
    std::optional<QByteArray> iconData(const QString &named) const;
    // Writes an icon from a backup under its stored name, replacing a file of that name.
    Result<void> writeIconData(const QString &named, const QByteArray &data) const;
    // Deletes the named file; no name, or a file that is already gone, is not an error.
    Result<void> removeIcon(const std::optional<QString> &named) const;

    // Null images when there is no regular file or it is not a picture.
    QImage image(const LicenseItem &item) const;
    QImage image(const std::optional<QString> &named) const;
    QImage image(const std::optional<QUrl> &at) const;

    // The file name an import of that file for that record would use.
    static QString iconFileName(const QUrl &from, const QUuid &id);

private:
    QString m_applicationDataPath;
};

} // namespace vantorel
