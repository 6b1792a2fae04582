// The pictures of IconStorage, in a file apart from its files: a program that stores icons
// without showing them (vantorel-cli) then links and loads no GUI library.

#include "IconStorage.h"

#include "IconFolder.h"

#include <QBuffer>
#include <QImageReader>

namespace vantorel {

namespace {

QImage decodeImage(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

QImage IconStorage::image(const LicenseItem &item) const
{
    return image(item.iconFilename);
}

QImage IconStorage::image(const std::optional<QString> &named) const
{
    if (!named)
        return {};
    return decodeImage(iconData(*named));
}

QImage IconStorage::image(const std::optional<QUrl> &at) const
{
    if (!at)
        return {};
    auto bytes = IconFolder::readChosenFile(at->toLocalFile());
    return decodeImage(bytes ? std::optional<QByteArray>(std::move(bytes).value()) : std::nullopt);
}

} // namespace vantorel
