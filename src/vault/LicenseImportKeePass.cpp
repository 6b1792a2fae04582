/*
 * Reads a KeePass 2 XML export with a pull parser. read() checks for the KeePassFile root, takes
 * the recycle bin's UUID from Meta and walks Root's groups recursively. The bin is recognised only
 * when Meta comes before Root, since each group's UUID is compared as it is read. Each entry
 * becomes an Entry with its String pairs as fields, its tags, its creation and change times and,
 * when set, its expiry, tagged with its group's name. Unknown elements are skipped whole, so the
 * reader stays in step.
 */
#include "LicenseImportFormats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vantorel::LicenseImport {

namespace {

// KeePass writes times as ISO 8601 text, or in its newer files as base64 of the seconds since
// 0001-01-01 (8 bytes, little-endian).
QString keePassTime(const QString &text)
{
    // ISO text passes unchanged. Only other text is read as base64.
    if (QDateTime::fromString(text, Qt::ISODate).isValid())
        return text;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    // Text that does not decode to exactly 8 bytes is kept as it stands.
    if (bytes.size() != 8)
        return text;
    qint64 seconds = 0;
    // The bytes are little-endian, so byte 7 is shifted in first and ends highest, while byte 0
    // ends lowest.
    for (int i = 7; i >= 0; --i)
        seconds = (seconds << 8) | quint8(bytes[i]);
    // The seconds from 0001-01-01 to 1970-01-01, so the difference is seconds since 1970, as the
    // date columns take them.
    constexpr qint64 yearOneToUnix = 62135596800;
    return QString::number(seconds - yearOneToUnix);
}

class KeePassReader {
public:
    explicit KeePassReader(QByteArrayView xml) : m_xml(xml.toByteArray()) {}

    Result<std::vector<Entry>> read()
    {
        // The first element must be KeePassFile. Any other XML is refused before anything is read.
        if (!m_xml.readNextStartElement() || m_xml.name() != u"KeePassFile")
            return Error{QCoreApplication::translate("LicenseImport",
                                                     "The file could not be read as a KeePass XML export: it is XML, but no "
                                                     "KeePass export.")};
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"Meta")
                readMeta();
            else if (m_xml.name() == u"Root")
                readRoot();
            else
                m_xml.skipCurrentElement();
        }
        // A parse error anywhere drops all entries read so far and reports the reader's message
        // with its line.
        if (m_xml.hasError())
            return failure(m_xml.errorString() + QStringLiteral(" (line %1)").arg(m_xml.lineNumber()));
        return std::move(m_entries);
    }

private:
    Error failure(const QString &why) const
    {
        return Error{QCoreApplication::translate("LicenseImport", "The file could not be read as a KeePass XML export: %1.").arg(why)};
    }

    // Reads an element's text and leaves the reader past its end tag, ignoring any child elements.
    QString text() { return m_xml.readElementText(QXmlStreamReader::SkipChildElements); }

    void readMeta()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"RecycleBinUUID")
                m_recycleBin = text();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readRoot()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"Group")
                readGroup(0, {});
            else
                m_xml.skipCurrentElement();
        }
    }

    // Entries take the name of the group they are in as a tag; the top group is the root.
    void readGroup(int depth, const QString &parentTag)
    {
        // Starts from the parent's tag, so an unnamed group keeps it. A nested group's name
        // replaces it, while the root, at depth 0, never sets one.
        QString tag = parentTag;
        bool recycled = false;
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            // recycled is set only when the UUID is read, so entries and groups before it are
            // kept. The bin's subgroups are skipped along with it.
            if (name == u"UUID")
                recycled = !m_recycleBin.isEmpty() && text() == m_recycleBin;
            else if (name == u"Name") {
                const QString groupName = text().trimmed();
                if (depth > 0 && !groupName.isEmpty())
                    tag = groupName;
            } else if (name == u"Entry" && !recycled)
                readEntry(tag);
            else if (name == u"Group" && !recycled)
                readGroup(depth + 1, tag);
            else
                m_xml.skipCurrentElement();
        }
    }

    void readEntry(const QString &groupTag)
    {
        Entry entry;
        // Numbered from 1 by the entries read so far, with recycled ones not counted.
        entry.place = QStringLiteral("entry %1").arg(m_entries.size() + 1);
        if (!groupTag.isEmpty())
            entry.tags.append(groupTag);
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == u"String")
                readString(entry);
            else if (name == u"Tags") {
                // Tags are split on ';' or ',' and empty parts are dropped. For example, "work;
                // favorite" gives the tag "work" and a Favorite field.
                for (const QString &tag : text().split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
                    // KeePass has no favourites: the tag our export writes for one marks it again.
                    if (tag.trimmed().compare(u"favorite", Qt::CaseInsensitive) == 0)
                        entry.fields.push_back({QStringLiteral("Favorite"), QStringLiteral("1")});
                    else
                        entry.tags.append(tag.trimmed());
                }
            } else if (name == u"Times")
                readTimes(entry);
            else
                m_xml.skipCurrentElement(); // History, binaries, icons, auto-type
        }
        m_entries.push_back(std::move(entry));
    }

    void readString(Entry &entry)
    {
        QString key;
        QString value;
        bool secret = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"Key")
                key = text();
            else if (m_xml.name() == u"Value") {
                // Either attribute set to True marks the value secret.
                secret = m_xml.attributes().value(QStringLiteral("ProtectInMemory")) == u"True"
                         || m_xml.attributes().value(QStringLiteral("Protected")) == u"True";
                value = text();
            } else
                m_xml.skipCurrentElement();
        }
        // The standard strings keep their names, which the import's headers know.
        entry.fields.push_back({key == u"UserName" ? QStringLiteral("Username") : key, value, secret});
    }

    void readTimes(Entry &entry)
    {
        bool expires = false;
        QString expiry;
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == u"CreationTime")
                entry.fields.push_back({QStringLiteral("Created"), keePassTime(text())});
            else if (name == u"LastModificationTime")
                entry.fields.push_back({QStringLiteral("Updated"), keePassTime(text())});
            else if (name == u"ExpiryTime")
                expiry = keePassTime(text());
            else if (name == u"Expires")
                expires = text().compare(u"True", Qt::CaseInsensitive) == 0;
            else
                m_xml.skipCurrentElement();
        }
        // The expiry is recorded only when Expires is True, so the time written for an entry that
        // never expires is dropped. Expires may come before or after ExpiryTime.
        if (expires)
            entry.fields.push_back({QStringLiteral("Expires"), expiry});
    }

    // Reads the copy of the bytes taken in the constructor, so it does not depend on the caller's
    // view afterwards.
    QXmlStreamReader m_xml;
    QString m_recycleBin;
    std::vector<Entry> m_entries;
};

} // namespace

Result<std::vector<Entry>> keePassEntries(QByteArrayView xml)
{
    // A DTD is refused before the stream reader would take its entities in.
    if (xml.indexOf("<!DOCTYPE") >= 0 || xml.indexOf("<!ENTITY") >= 0)
        return Error{QCoreApplication::translate("LicenseImport", "The file could not be read as a KeePass XML export: it declares a DTD, which an export never does.")};
    return KeePassReader(xml).read();
}

} // namespace vantorel::LicenseImport
