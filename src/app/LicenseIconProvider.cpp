/*
 * Turns icon addresses into images for the QML engine. The two static builders encode a stored
 * icon's file name or a picked file's path into an address, and requestImage decodes that address
 * and reads the picture through IconStorage.
 */
#include "LicenseIconProvider.h"

#include "vault/IconStorage.h"

#include <QUrl>

namespace vantorel {

LicenseIconProvider::LicenseIconProvider(const IconStorage &storage)
    : QQuickImageProvider(QQuickImageProvider::Image), m_storage(storage)
{
}

QString LicenseIconProvider::storedIconSource(const QString &fileName, Timestamp version)
{
    // The save time, to six decimals, becomes a query, so each save gives a different address;
    // requestImage drops the query again.
    return QStringLiteral("image://%1/stored/%2?v=%3")
        .arg(providerId, QString::fromLatin1(QUrl::toPercentEncoding(fileName)))
        .arg(version.secondsSinceReferenceDate(), 0, 'f', 6);
}

QString LicenseIconProvider::fileSource(const QString &path)
{
    return QStringLiteral("image://%1/file/%2").arg(providerId, QString::fromLatin1(QUrl::toPercentEncoding(path)));
}

QImage LicenseIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString withoutVersion = id.section(QLatin1Char('?'), 0, 0);
    const QString kind = withoutVersion.section(QLatin1Char('/'), 0, 0);
    // E.g. "file/%2Ftmp%2Fa.png" gives kind "file" and name "/tmp/a.png"; any other kind leaves
    // the image null.
    const QString name = QUrl::fromPercentEncoding(withoutVersion.section(QLatin1Char('/'), 1).toLatin1());
    QImage image;
    if (kind == QLatin1String("stored"))
        image = m_storage.image(std::optional<QString>(name));
    else if (kind == QLatin1String("file"))
        image = m_storage.image(std::optional<QUrl>(QUrl::fromLocalFile(name)));
    // KeepAspectRatioByExpanding fills the requested size, so one side may come out larger than
    // asked.
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vantorel
