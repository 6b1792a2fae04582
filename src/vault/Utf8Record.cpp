/*
 * Turns a record of UTF-8 views into an owning LicenseItem and builds its lowercased search text
 * directly from the bytes. toItem decodes every text and copies identities, dates, sizes and flags
 * unchanged. searchableUtf8 joins the fields with single spaces and lowercases the ASCII letters
 * byte by byte, unless some byte is non-ASCII.
 */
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
    // An absent icon name leaves the item's default value; a present but empty one becomes an
    // empty string.
    if (iconFilename)
        item.iconFilename = decoded(*iconFilename);
    item.details.reserve(qsizetype(details.size()));
    for (const Utf8Detail &detail : details)
        item.details.append({decoded(detail.name), decoded(detail.value), detail.secret});
    item.files.reserve(qsizetype(files.size()));
    for (const Utf8File &file : files)
        item.files.append({file.id, decoded(file.name), file.size, decoded(file.key), decoded(file.hash)});
    item.createdAt = createdAt;
    item.updatedAt = updatedAt;
    return item;
}

QByteArray Utf8Record::searchableUtf8() const
{
    // The fields LicenseItem::searchableText() joins, in its order.
    std::size_t size = appName.size() + company.size() + email.size() + website.size() + notes.size() + 4;
    for (std::string_view tag : tags)
        size += tag.size() + 1;
    for (const Utf8Detail &detail : details)
        size += detail.value.size() + 1;
    QByteArray joined;
    joined.reserve(qsizetype(size));
    auto add = [&joined](std::string_view text, bool first) {
        if (!first)
            joined.append(' ');
        joined.append(text.data(), qsizetype(text.size()));
    };
    add(appName, true);
    add(company, false);
    add(email, false);
    add(website, false);
    add(notes, false);
    for (std::string_view tag : tags)
        add(tag, false);
    for (const Utf8Detail &detail : details)
        if (!detail.secret)
            add(detail.value, false);
    bool ascii = true;
    for (char c : joined)
        ascii = ascii && (unsigned char)c < 0x80;
    // A single byte of 0x80 or above sends the whole text through QString's Unicode lowercasing,
    // which handles capitals outside ASCII.
    if (!ascii)
        return QString::fromUtf8(joined).toLower().toUtf8();
    for (char &c : joined)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return joined;
}

} // namespace vantorel
