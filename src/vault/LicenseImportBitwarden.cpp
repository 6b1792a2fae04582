/*
 * Reads a Bitwarden export into Entry values, and splits the "fields" column of Bitwarden's CSV
 * into EntryField values. namesById turns the folder and collection lists into lookups by id, so
 * that each item's folderId and collectionIds become tags. addMembers adds a card's string members
 * as details. Which record field each entry field fills is left to its name.
 */
#include "LicenseImportFormats.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

namespace vantorel::LicenseImport {

namespace {

// The names of a list of {id, name} objects (folders, collections) by id.
QHash<QString, QString> namesById(const QJsonArray &list)
{
    // QHash::insert replaces, so a repeated id keeps the later name. A member that is missing
    // reads as an empty string.
    QHash<QString, QString> names;
    for (const QJsonValue &value : list)
        names.insert(value[QStringLiteral("id")].toString(), value[QStringLiteral("name")].toString());
    return names;
}

// A card's or identity's members as details; numbers and codes are secret.
void addMembers(Entry &entry, const QJsonObject &object)
{
    static const QStringList secrets{QStringLiteral("number"), QStringLiteral("code"), QStringLiteral("ssn"),
                                     QStringLiteral("passportNumber"), QStringLiteral("licenseNumber")};
    // Only string members become details, each under "Card " and its key. The secret check
    // compares whole keys, case-sensitively.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (it.value().isString())
            entry.fields.push_back({QStringLiteral("Card ") + it.key(), it.value().toString(), secrets.contains(it.key())});
}

} // namespace

Result<std::vector<Entry>> bitwardenEntries(const QJsonObject &document)
{
    // This is checked before any item is read, so an encrypted export fails with advice instead of
    // giving entries that hold ciphertext.
    if (document.value(QStringLiteral("encrypted")).toBool())
        return Error{QCoreApplication::translate("LicenseImport", "This Bitwarden export is encrypted. Export the vault again as \".json\" (not "
                                    "\".json (Encrypted)\") and import that file.")};
    const QHash<QString, QString> folders = namesById(document.value(QStringLiteral("folders")).toArray());
    const QHash<QString, QString> collections = namesById(document.value(QStringLiteral("collections")).toArray());
    std::vector<Entry> entries;
    for (const QJsonValue &value : document.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = value.toObject();
        Entry entry;
        // Numbering counts every item from 1, so the third item is "item 3".
        entry.place = QStringLiteral("item %1").arg(entries.size() + 1);
        // Fields are pushed even when empty, because a missing member reads as an empty string.
        entry.fields.push_back({QStringLiteral("Name"), item.value(QStringLiteral("name")).toString()});
        const QJsonObject login = item.value(QStringLiteral("login")).toObject();
        entry.fields.push_back({QStringLiteral("Username"), login.value(QStringLiteral("username")).toString()});
        entry.fields.push_back({QStringLiteral("Password"), login.value(QStringLiteral("password")).toString(), true});
        // Each URI becomes its own "URL" field, so an item with two URIs gives two fields of that
        // name.
        for (const QJsonValue &uri : login.value(QStringLiteral("uris")).toArray())
            entry.fields.push_back({QStringLiteral("URL"), uri[QStringLiteral("uri")].toString()});
        entry.fields.push_back({QStringLiteral("TOTP"), login.value(QStringLiteral("totp")).toString()});
        entry.fields.push_back({QStringLiteral("Notes"), item.value(QStringLiteral("notes")).toString()});
        // A favourite becomes "1" and anything else becomes empty.
        entry.fields.push_back({QStringLiteral("Favorite"), item.value(QStringLiteral("favorite")).toBool() ? QStringLiteral("1") : QString()});
        entry.fields.push_back({QStringLiteral("Created"), item.value(QStringLiteral("creationDate")).toString()});
        entry.fields.push_back({QStringLiteral("Updated"), item.value(QStringLiteral("revisionDate")).toString()});
        // Custom fields: text 0, hidden 1, boolean 2; a linked one (3) only points at another field.
        for (const QJsonValue &field : item.value(QStringLiteral("fields")).toArray()) {
            // A field without a type reads as 0, which is text.
            const int type = field[QStringLiteral("type")].toInt();
            if (type != 3)
                entry.fields.push_back({field[QStringLiteral("name")].toString(), field[QStringLiteral("value")].toString(), type == 1});
        }
        addMembers(entry, item.value(QStringLiteral("card")).toObject());
        // An unknown or missing folderId looks up an empty name and adds no tag.
        if (const QString folder = folders.value(item.value(QStringLiteral("folderId")).toString()); !folder.isEmpty())
            entry.tags.append(folder);
        for (const QJsonValue &id : item.value(QStringLiteral("collectionIds")).toArray())
            if (const QString collection = collections.value(id.toString()); !collection.isEmpty())
                entry.tags.append(collection);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<EntryField> bitwardenCsvFields(const QString &fields)
{
    std::vector<EntryField> read;
    for (const QString &line : fields.split(u'\n')) {
        // A line without ": " (-1), or one that starts with it (0), is passed over, so no field is
        // nameless. "Note: a: b" splits at the first ": ", giving name "Note" and value "a: b".
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon <= 0)
            continue;
        const QString name = line.left(colon).trimmed();
        // Bitwarden's CSV does not say which fields were hidden: one named like a secret is.
        const bool secret = name.contains(QStringLiteral("password"), Qt::CaseInsensitive)
                            || name.contains(QStringLiteral("pin"), Qt::CaseInsensitive);
        // chopped drops the '\r' that a CRLF line keeps after splitting on '\n'. The value is
        // otherwise kept as written, untrimmed.
        read.push_back({name, line.mid(colon + 2).chopped(line.endsWith(u'\r') ? 1 : 0), secret});
    }
    return read;
}

} // namespace vantorel::LicenseImport
