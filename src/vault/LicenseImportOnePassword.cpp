/*
 * Reads 1Password exports. onePasswordEntries takes export.data out of a 1PUX archive and parses
 * it, then onePasswordDataEntries walks accounts, vaults and items, skipping trashed ones.
 * itemEntry builds each entry's fields in a fixed order: title, login fields, password, URLs,
 * section fields named by sectionField, notes, favourite and dates, then the item's tags and the
 * vault's name. Section fields of a Software License item get the names the CSV headers use, from
 * one shared table.
 */
#include "LicenseImportFormats.h"

#include "ZipArchive.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace vantorel::LicenseImport {

namespace {

// The fields of a Software License item by their ids, named as the import's headers know them.
const QHash<QString, QString> &licenseFieldNames()
{
    // Built once, on the first call, and shared after that.
    static const QHash<QString, QString> names{
        {QStringLiteral("reg_code"), QStringLiteral("License Key")},
        {QStringLiteral("reg_name"), QStringLiteral("Licensed To")},
        {QStringLiteral("reg_email"), QStringLiteral("Registration E-mail")},
        {QStringLiteral("product_version"), QStringLiteral("Version")},
        {QStringLiteral("publisher_name"), QStringLiteral("Publisher")},
        {QStringLiteral("publisher_website"), QStringLiteral("Website")},
        {QStringLiteral("download_link"), QStringLiteral("Download Link")},
        {QStringLiteral("order_number"), QStringLiteral("Order Number")},
        {QStringLiteral("order_date"), QStringLiteral("Purchase Date")},
        {QStringLiteral("expiry_date"), QStringLiteral("Expiry Date")},
        {QStringLiteral("company"), QStringLiteral("Licensed Company")},
        {QStringLiteral("retail_price"), QStringLiteral("Retail Price")},
        {QStringLiteral("order_total"), QStringLiteral("Order Total")},
        {QStringLiteral("support_email"), QStringLiteral("Support E-mail")},
    };
    return names;
}

// A field's value object holds one member named by its kind.
EntryField sectionField(const QJsonObject &field)
{
    const QString id = field.value(QStringLiteral("id")).toString();
    // The table's name comes first, then the field's title, then its id when both are empty.
    QString name = licenseFieldNames().value(id, field.value(QStringLiteral("title")).toString());
    if (name.isEmpty())
        name = id;
    const QJsonObject value = field.value(QStringLiteral("value")).toObject();
    if (value.isEmpty())
        return {name, QString()};
    // Only the first member is read.
    const QString kind = value.constBegin().key();
    const QJsonValue content = value.constBegin().value();
    if (kind == u"concealed")
        return {name, content.toString(), true};
    if (kind == u"totp")
        return {QStringLiteral("TOTP"), content.toString()};
    if (kind == u"date")
        return {name, jsonDateText(content)};
    if (kind == u"email")
        return {name, content[QStringLiteral("email_address")].toString()};
    if (kind == u"monthYear") // YYYYMM
        return {name, QString::number(content.toInt() / 100) + u'-' + QString::number(content.toInt() % 100).rightJustified(2, u'0')};
    if (content.isString())
        return {name, content.toString()};
    // Other numbers become text, so 19.99 becomes "19.99".
    if (content.isDouble())
        return {name, QString::number(content.toDouble())};
    return {name, QString()};
}

Entry itemEntry(const QJsonObject &item, const QString &vaultName, std::size_t index)
{
    const QJsonObject overview = item.value(QStringLiteral("overview")).toObject();
    const QJsonObject details = item.value(QStringLiteral("details")).toObject();
    Entry entry;
    // The caller supplies index, counting across every account and vault.
    entry.place = QStringLiteral("item %1").arg(index);
    entry.fields.push_back({QStringLiteral("Title"), overview.value(QStringLiteral("title")).toString()});
    for (const QJsonValue &login : details.value(QStringLiteral("loginFields")).toArray()) {
        const QString designation = login[QStringLiteral("designation")].toString();
        // Only username and password login fields are taken, and a password is marked secret.
        if (designation == u"username" || designation == u"password")
            entry.fields.push_back({designation == u"password" ? QStringLiteral("Password") : QStringLiteral("Username"), login[QStringLiteral("value")].toString(), designation == u"password"});
    }
    entry.fields.push_back({QStringLiteral("Password"), details.value(QStringLiteral("password")).toString(), true});
    entry.fields.push_back({QStringLiteral("URL"), overview.value(QStringLiteral("url")).toString()});
    // The main url and each member of the urls list are all added as URL fields.
    for (const QJsonValue &url : overview.value(QStringLiteral("urls")).toArray())
        entry.fields.push_back({QStringLiteral("URL"), url[QStringLiteral("url")].toString()});
    for (const QJsonValue &section : details.value(QStringLiteral("sections")).toArray())
        for (const QJsonValue &field : section[QStringLiteral("fields")].toArray())
            entry.fields.push_back(sectionField(field.toObject()));
    entry.fields.push_back({QStringLiteral("Notes"), details.value(QStringLiteral("notesPlain")).toString()});
    // A favIndex above zero marks a favourite.
    entry.fields.push_back({QStringLiteral("Favorite"), item.value(QStringLiteral("favIndex")).toInt() > 0 ? QStringLiteral("1") : QString()});
    entry.fields.push_back({QStringLiteral("Created"), jsonDateText(item.value(QStringLiteral("createdAt")))});
    entry.fields.push_back({QStringLiteral("Updated"), jsonDateText(item.value(QStringLiteral("updatedAt")))});
    for (const QJsonValue &tag : overview.value(QStringLiteral("tags")).toArray())
        entry.tags.append(tag.toString());
    // The vault's name goes after the item's own tags.
    if (!vaultName.isEmpty())
        entry.tags.append(vaultName);
    return entry;
}

} // namespace

Result<std::vector<Entry>> onePasswordDataEntries(const QJsonObject &document)
{
    std::vector<Entry> entries;
    for (const QJsonValue &account : document.value(QStringLiteral("accounts")).toArray())
        for (const QJsonValue &vault : account[QStringLiteral("vaults")].toArray()) {
            const QString vaultName = vault[QStringLiteral("attrs")][QStringLiteral("name")].toString();
            for (const QJsonValue &item : vault[QStringLiteral("items")].toArray()) {
                if (item[QStringLiteral("state")].toString() == u"trashed")
                    continue;
                entries.push_back(itemEntry(item.toObject(), vaultName, entries.size() + 1));
            }
        }
    return entries;
}

Result<std::vector<Entry>> onePasswordEntries(QByteArrayView pux)
{
    // export.data is read up to maximumFileBytes. A missing file or an unreadable archive returns
    // the zip reader's error as it is.
    auto data = ZipArchive::read(pux, QStringLiteral("export.data"), maximumFileBytes);
    if (!data)
        return data.error();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.value(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Error{QCoreApplication::translate("LicenseImport", "The 1Password export's data could not be read as JSON: %1.").arg(error.errorString())};
    return onePasswordDataEntries(document.object());
}

} // namespace vantorel::LicenseImport
