/*
 * Turns an Enpass JSON export into entries. Folder ids are first mapped to their titles. Each item
 * not in the trash then becomes one entry: a Title field, its own fields, then Notes, Favorite,
 * Created and Updated, with the titles of its folders as tags. Section and deleted fields are
 * skipped.
 */
#include "LicenseImportFormats.h"

#include <QHash>
#include <QJsonArray>

namespace vantorel::LicenseImport {

Result<std::vector<Entry>> enpassEntries(const QJsonObject &document)
{
    // Filled before the items so each item's folder ids can be looked up. An id with no folder, or
    // a folder with an empty title, adds no tag.
    QHash<QString, QString> folders;
    for (const QJsonValue &folder : document.value(QStringLiteral("folders")).toArray())
        folders.insert(folder[QStringLiteral("uuid")].toString(), folder[QStringLiteral("title")].toString());
    std::vector<Entry> entries;
    for (const QJsonValue &value : document.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = value.toObject();
        if (item.value(QStringLiteral("trashed")).toInt() != 0)
            continue;
        Entry entry;
        // Counts only the entries kept, so trashed items leave no gap in the numbering.
        entry.place = QStringLiteral("item %1").arg(entries.size() + 1);
        entry.fields.push_back({QStringLiteral("Title"), item.value(QStringLiteral("title")).toString()});
        // The standard kinds by their type; the rest by their label, a licence's too.
        for (const QJsonValue &fieldValue : item.value(QStringLiteral("fields")).toArray()) {
            const QJsonObject field = fieldValue.toObject();
            const QString type = field.value(QStringLiteral("type")).toString();
            if (field.value(QStringLiteral("deleted")).toInt() != 0 || type == u"section")
                continue;
            QString name = field.value(QStringLiteral("label")).toString();
            // For example, type "email" becomes "Email", as the headers name it. Other kinds keep
            // their label, which is empty when none is given.
            if (type == u"username" || type == u"email" || type == u"password" || type == u"url")
                name = type.front().toUpper() + type.mid(1);
            else if (type == u"totp")
                name = QStringLiteral("TOTP");
            // A field is secret when it is marked sensitive, and a password always is, whatever
            // its flag.
            entry.fields.push_back({name, field.value(QStringLiteral("value")).toString(),
                                    field.value(QStringLiteral("sensitive")).toInt() != 0 || type == u"password"});
        }
        entry.fields.push_back({QStringLiteral("Notes"), item.value(QStringLiteral("note")).toString()});
        // Any nonzero favorite becomes "1", otherwise empty text.
        entry.fields.push_back({QStringLiteral("Favorite"), item.value(QStringLiteral("favorite")).toInt() ? QStringLiteral("1") : QString()});
        entry.fields.push_back({QStringLiteral("Created"), jsonDateText(item.value(QStringLiteral("createdAt")))});
        entry.fields.push_back({QStringLiteral("Updated"), jsonDateText(item.value(QStringLiteral("updated_at")))});
        for (const QJsonValue &folder : item.value(QStringLiteral("folders")).toArray())
            if (const QString name = folders.value(folder.toString()); !name.isEmpty())
                entry.tags.append(name);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace vantorel::LicenseImport
