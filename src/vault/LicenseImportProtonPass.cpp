/*
 * Reads a Proton Pass JSON export. An encrypted export is refused at once. Otherwise each vault's
 * items outside the trash become entries: the shared fields first, then a credit card's text
 * members, then the extra fields, with the vault's name as a tag.
 */
#include "LicenseImportFormats.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace vantorel::LicenseImport {

Result<std::vector<Entry>> protonPassEntries(const QJsonObject &document)
{
    // Checked before any vault is read, so no entries come back with the message.
    if (document.value(QStringLiteral("encrypted")).toBool())
        return Error{QCoreApplication::translate("LicenseImport", "This Proton Pass export is encrypted with PGP. Export again without encryption "
                                    "and import that file.")};
    std::vector<Entry> entries;
    const QJsonObject vaults = document.value(QStringLiteral("vaults")).toObject();
    // Iterates the values of the vaults object. Its keys are not used, and each vault's name comes
    // from inside it.
    for (const QJsonValue &vaultValue : vaults) {
        const QJsonObject vault = vaultValue.toObject();
        const QString vaultName = vault.value(QStringLiteral("name")).toString();
        for (const QJsonValue &value : vault.value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = value.toObject();
            // State 2 is an item in the trash.
            if (item.value(QStringLiteral("state")).toInt(1) == 2)
                continue;
            const QJsonObject data = item.value(QStringLiteral("data")).toObject();
            const QJsonObject metadata = data.value(QStringLiteral("metadata")).toObject();
            const QJsonObject content = data.value(QStringLiteral("content")).toObject();
            Entry entry;
            // Counts the items kept across all vaults, from 1.
            entry.place = QStringLiteral("item %1").arg(entries.size() + 1);
            entry.fields.push_back({QStringLiteral("Name"), metadata.value(QStringLiteral("name")).toString()});
            entry.fields.push_back({QStringLiteral("Email"), content.value(QStringLiteral("itemEmail")).toString()});
            entry.fields.push_back({QStringLiteral("Username"), content.value(QStringLiteral("itemUsername")).toString()});
            // Both members are added under the same name, so an item lacking either gets an empty
            // Username field for it.
            entry.fields.push_back({QStringLiteral("Username"), content.value(QStringLiteral("username")).toString()});
            entry.fields.push_back({QStringLiteral("Password"), content.value(QStringLiteral("password")).toString(), true});
            for (const QJsonValue &url : content.value(QStringLiteral("urls")).toArray())
                entry.fields.push_back({QStringLiteral("URL"), url.toString()});
            entry.fields.push_back({QStringLiteral("TOTP"), content.value(QStringLiteral("totpUri")).toString()});
            entry.fields.push_back({QStringLiteral("Notes"), metadata.value(QStringLiteral("note")).toString()});
            entry.fields.push_back({QStringLiteral("Favorite"), item.value(QStringLiteral("pinned")).toBool() ? QStringLiteral("1") : QString()});
            entry.fields.push_back({QStringLiteral("Created"), jsonDateText(item.value(QStringLiteral("createTime")))});
            entry.fields.push_back({QStringLiteral("Updated"), jsonDateText(item.value(QStringLiteral("modifyTime")))});
            // A card's members; its number, code and PIN are secret.
            if (data.value(QStringLiteral("type")).toString() == u"creditCard")
                for (auto it = content.constBegin(); it != content.constEnd(); ++it)
                    if (it.value().isString())
                        entry.fields.push_back({QStringLiteral("Card ") + it.key(), it.value().toString(),
                                                it.key() != u"cardholderName" && it.key() != u"expirationDate"});
            for (const QJsonValue &field : data.value(QStringLiteral("extraFields")).toArray()) {
                const QString type = field[QStringLiteral("type")].toString();
                const QString text = field[QStringLiteral("data")][QStringLiteral("content")].toString();
                // An extra field of type totp is named TOTP, others by their fieldName, and a
                // hidden one is secret.
                entry.fields.push_back({type == u"totp" ? QStringLiteral("TOTP") : field[QStringLiteral("fieldName")].toString(),
                                        text, type == u"hidden"});
            }
            if (!vaultName.isEmpty())
                entry.tags.append(vaultName);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace vantorel::LicenseImport
