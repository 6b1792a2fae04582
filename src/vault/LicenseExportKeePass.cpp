/*
 * Writes records as KeePass 2 XML through QXmlStreamWriter. write() lays out the document with one
 * group holding an entry per record, and writeEntry() fills in each entry's times, tags and
 * strings. Every string goes through writeString(), which records its key in m_keys, so
 * uniqueKey() can rename a detail that clashes with a standard field or an earlier detail of the
 * same entry. All text passes through xmlText() first.
 */
#include "LicenseExport.h"

#include <QDateTime>
#include <QSet>
#include <QXmlStreamWriter>

namespace vantorel {

namespace {

// XML 1.0 allows tab, line feed, carriage return and the characters from U+0020 on, except
// unpaired surrogates and U+FFFE/U+FFFF; anything else is left out, so the file always parses.
QString xmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is copied whole and both units are consumed; a lone surrogate
        // falls through to the next test, which drops it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(text[++i]);
        } else if (c == u'\t' || c == u'\n' || c == u'\r'
                   || (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)) {
            clean.append(c);
        }
    }
    return clean;
}

QString keePassTime(const Timestamp &time)
{
    return time.toDateTime().toUTC().toString(Qt::ISODate);
}

class KeePassWriter {
public:
    explicit KeePassWriter(QByteArray &out) : m_xml(&out) { m_xml.setAutoFormatting(true); }

    void write(const std::vector<LicenseItem> &items)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("KeePassFile"));
        m_xml.writeStartElement(QStringLiteral("Meta"));
        m_xml.writeTextElement(QStringLiteral("Generator"), QStringLiteral("Vantorel"));
        m_xml.writeTextElement(QStringLiteral("DatabaseName"), QStringLiteral("Vantorel"));
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("Root"));
        m_xml.writeStartElement(QStringLiteral("Group"));
        // The group gets a fresh identity on each export, while entries keep the record's own, as
        // base64 of its 16 RFC 4122 bytes.
        m_xml.writeTextElement(QStringLiteral("UUID"), QString::fromLatin1(QUuid::createUuid().toRfc4122().toBase64()));
        m_xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("Vantorel"));
        for (const LicenseItem &item : items)
            writeEntry(item);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void writeEntry(const LicenseItem &item)
    {
        // String names need to be unique only within one entry, so the set starts empty for each.
        m_keys.clear();
        m_xml.writeStartElement(QStringLiteral("Entry"));
        m_xml.writeTextElement(QStringLiteral("UUID"), QString::fromLatin1(item.id.toRfc4122().toBase64()));
        // Tags are joined by semicolons here; a favourite adds "favorite" after the record's own
        // tags.
        QStringList tags = item.tags;
        if (item.isFavorite)
            tags.append(QStringLiteral("favorite"));
        if (!tags.isEmpty())
            m_xml.writeTextElement(QStringLiteral("Tags"), xmlText(tags.join(u';')));
        m_xml.writeStartElement(QStringLiteral("Times"));
        m_xml.writeTextElement(QStringLiteral("CreationTime"), keePassTime(item.createdAt));
        m_xml.writeTextElement(QStringLiteral("LastModificationTime"), keePassTime(item.updatedAt));
        // A record without a renewal date is written as never expiring and gets no ExpiryTime.
        m_xml.writeTextElement(QStringLiteral("Expires"), item.renewalDate ? QStringLiteral("True") : QStringLiteral("False"));
        if (item.renewalDate)
            m_xml.writeTextElement(QStringLiteral("ExpiryTime"), keePassTime(*item.renewalDate));
        m_xml.writeEndElement();
        writeString(QStringLiteral("Title"), item.appName);
        writeString(QStringLiteral("UserName"), item.email);
        // KeePass shows and fills the password; the named string says what it is.
        writeString(QStringLiteral("Password"), item.licenseKey, true);
        writeString(QStringLiteral("URL"), item.website);
        writeString(QStringLiteral("Notes"), item.notes);
        if (item.hasLicenseKey())
            writeString(QStringLiteral("License Key"), item.licenseKey, true);
        if (!item.company.isEmpty())
            writeString(QStringLiteral("Company"), item.company);
        if (item.purchaseDate)
            writeString(QStringLiteral("Purchase Date"), item.purchaseDate->toDateTime().toUTC().toString(Qt::ISODate));
        // Details come after the standard strings, so a detail called "Password" or "Notes" is
        // renamed, not written over them.
        for (const LicenseDetail &detail : item.details)
            writeString(uniqueKey(detail.name), detail.value, detail.secret);
        m_xml.writeEndElement();
    }

    // An entry's string names are unique in KeePass: a second "Seats" becomes "Seats (2)".
    QString uniqueKey(const QString &name)
    {
        // A name that is blank after cleaning becomes "Detail"; two blank names give "Detail" and
        // "Detail (2)".
        const QString base = xmlText(name).trimmed().isEmpty() ? QStringLiteral("Detail") : xmlText(name).trimmed();
        QString key = base;
        // Counts up from 2 until a free name is found: with "Seats" and "Seats (2)" taken, a third
        // becomes "Seats (3)".
        for (int n = 2; m_keys.contains(key); ++n)
            key = QStringLiteral("%1 (%2)").arg(base).arg(n);
        return key;
    }

    void writeString(const QString &key, const QString &value, bool secret = false)
    {
        // Registered before writing so later uniqueKey() calls see it; keys passed in directly are
        // not renamed.
        m_keys.insert(key);
        m_xml.writeStartElement(QStringLiteral("String"));
        m_xml.writeTextElement(QStringLiteral("Key"), key);
        m_xml.writeStartElement(QStringLiteral("Value"));
        // ProtectInMemory is KeePass's mark for a protected value; the text itself is still
        // written out in plain.
        if (secret)
            m_xml.writeAttribute(QStringLiteral("ProtectInMemory"), QStringLiteral("True"));
        m_xml.writeCharacters(xmlText(value));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    QSet<QString> m_keys;
};

} // namespace

QByteArray LicenseExport::toKeePassXml(const std::vector<LicenseItem> &items)
{
    QByteArray out;
    // The writer keeps a pointer to out, so the temporary writer must finish, as it does here,
    // before out is returned.
    KeePassWriter(out).write(items);
    return out;
}

} // namespace vantorel
