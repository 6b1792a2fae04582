#include "Utf8Record.h"

namespace vantorel {

namespace {

QString decoded(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

LicenseItem Utf8Record::toItem() const
{
    LicenseItem item;
    item.id = id;
    item.appName = decoded(appName);
    item.company = decoded(company);
    item.email = decoded(email);
    item.purchaseDate = purchaseDate;
    item.renewalDate = renewalDate;
    item.website = decoded(website);
    item.notes = decoded(notes);
    item.licenseKey = decoded(licenseKey);
    item.tags.reserve(qsizetype(tags.size()));
    for (std::string_view tag : tags)
        item.tags.append(decoded(tag));
    item.isFavorite = isFavorite;
    if (iconFilename)
        item.iconFilename = decoded(*iconFilename);
    item.createdAt = createdAt;
    item.updatedAt = updatedAt;
    return item;
}

} // namespace vantorel
