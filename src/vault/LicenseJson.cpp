/*
 * Writes a list of licence records as JSON text and reads such a document back. document() streams
 * the text through DocumentWriter, which keeps one flag per open bracket to place commas, line
 * breaks and four-space indentation. writeRecord uses the Detail level to choose which fields go
 * out. read() checks the schema number, then reads each record through a RecordReader, which keeps
 * only the first problem it finds. The first record with a problem ends the whole read with that
 * error, and no records are returned.
 */
#include "LicenseJson.h"

#include "JsonText.h"
#include "LicenseImportDates.h"

#include "platform/LocalDates.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace vantorel::LicenseJson {

namespace {

const QString schemaKey = QStringLiteral("schema");
const QString licensesKey = QStringLiteral("licenses");

// Texts are marked with their context by hand: lupdate would give a tr() of this namespace
// the context "vantorel::LicenseJson", which the translation would never be asked for.
QString translated(const char *text)
{
    return QCoreApplication::translate("LicenseJson", text);
}

// Creation and change are moments: UTC to the millisecond, so a round trip keeps them.
// Written by hand for the years 1 to 9999, which QDateTime takes ten times as long for.
QString momentText(const Timestamp &moment)
{
    // Rounded to the nearest millisecond: 1234.5 ms becomes 1235.
    const qint64 unixMs = qint64(std::llround(moment.unixSeconds() * 1000.0));
    constexpr qint64 msPerDay = 86'400'000;
    // Floor division, so moments before 1970 land on the right day. For unixMs = -1, days is (-1 -
    // 86399999) / 86400000 = -1, and ms below becomes 86399999, which is 23:59:59.999 on 31
    // December 1969.
    const qint64 days = unixMs >= 0 ? unixMs / msPerDay : (unixMs - msPerDay + 1) / msPerDay;
    const QDate date = QDate(1970, 1, 1).addDays(days);
    // Dates outside years 1 to 9999 are left to Qt's slower formatter.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return moment.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    const qint64 ms = unixMs - days * msPerDay;
    char text[32];
    // For ms = 45296789 this writes 12:34:56.789: 45296789 / 3600000 = 12, 754 % 60 = 34, 45296 %
    // 60 = 56, and 789 remains.
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(),
                                     date.day(), int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60),
                                     int(ms % 1000));
    return QString::fromLatin1(text, length);
}

// Reads one record's members, remembering the first that is wrong.
class RecordReader {
public:
    // Holds a reference, so the object must outlive the reader. In read() it does, because both
    // live for one pass of the loop.
    RecordReader(const QJsonObject &object, int position) : m_object(object), m_position(position) {}

    // A missing or null member reads as empty text. A member of another type records a problem but
    // still yields a value, so reading goes on and only the first problem is reported.
    QString text(const char *member)
    {
        const QJsonValue value = m_object.value(QLatin1String(member));
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString())
            fail(member, QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" is not a text."));
        return value.toString();
    }
    bool flag(const char *member)
    {
        const QJsonValue value = m_object.value(QLatin1String(member));
        if (!value.isUndefined() && !value.isNull() && !value.isBool())
            fail(member, QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" is neither true nor false."));
        // A missing or null member reads as false.
        return value.toBool();
    }
    std::optional<Timestamp> date(const char *member)
    {
        // Blank text means no date. Other text is parsed with the C locale, so the user's locale
        // does not change how a file reads.
        const QString value = text(member).trimmed();
        if (value.isEmpty())
            return std::nullopt;
        auto date = LicenseImport::parseOtherDate(value, QLocale::c());
        if (!date)
            fail(member, QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" is not an ISO 8601 date."));
        return date;
    }
    QStringList texts(const char *member)
    {
        const char *notTexts = QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" is not a list of texts.");
        const QJsonValue value = m_object.value(QLatin1String(member));
        QStringList list;
        if (value.isUndefined() || value.isNull())
            return list;
        // toArray() gives an empty list for a non-array, so the loop then does nothing and the
        // check after it reports the member.
        for (const QJsonValue &entry : value.toArray()) {
            if (!entry.isString())
                fail(member, notTexts);
            list.append(entry.toString());
        }
        if (!value.isArray())
            fail(member, notTexts);
        return list;
    }
    // sentence names the record's position as %1 and the member as %2.
    void fail(const char *member, const char *sentence)
    {
        // Later problems are ignored, so the message names the first wrong member of the record.
        if (!m_problem)
            m_problem = Error{translated(sentence).arg(m_position).arg(QLatin1String(member))};
    }
    // why is a whole sentence of its own.
    void failBecause(const QString &why)
    {
        if (!m_problem)
            m_problem = Error{translated(QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: %2")).arg(m_position).arg(why)};
    }
    const QJsonObject &object() const { return m_object; }
    const std::optional<Error> &problem() const { return m_problem; }

private:
    const QJsonObject &m_object;
    int m_position;
    std::optional<Error> m_problem;
};

} // namespace

QString dateText(const std::optional<Timestamp> &date)
{
    // The zone read once for the whole run: a list of many records asks for thousands of dates.
    static const LocalDates dates;
    // Only the local calendar day is written, as yyyy-MM-dd. An absent date gives empty text.
    return date ? dates.of(*date).toString(Qt::ISODate) : QString();
}

namespace {

// The document is written as text as it goes, as the vault's own writer does: building a
// QJsonDocument first took forty times as long for an export of ten thousand records.
class DocumentWriter {
public:
    explicit DocumentWriter(QByteArray &out) : m_out(out) {}

    // Opens an object or a list; `close` ends the innermost.
    void open(char bracket)
    {
        m_out += bracket;
        // Each flag stays true until the first entry inside that bracket is written.
        m_first.push_back(true);
    }
    void close(char bracket)
    {
        // An empty object or list closes on the same line, as "[]". Otherwise the bracket goes on
        // a new line, indented to the enclosing depth because the flag is popped first.
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            newline();
        m_out += bracket;
    }
    // The separator and the line before a list's next entry.
    void entry()
    {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
        newline();
    }
    // The same, then the member's name.
    QByteArray &member(std::string_view name)
    {
        entry();
        m_out += '"';
        m_out.append(name.data(), qsizetype(name.size()));
        m_out += "\": ";
        return m_out;
    }
    void text(std::string_view name, const QString &value) { JsonText::appendString(member(name), value); }
    void flag(std::string_view name, bool value) { member(name) += value ? "true" : "false"; }
    void textOrNull(std::string_view name, const QString &value, bool shown)
    {
        if (shown)
            text(name, value);
        else
            member(name) += "null";
    }

private:
    void newline()
    {
        m_out += '\n';
        m_out.append(qsizetype(4 * m_first.size()), ' ');
    }

    QByteArray &m_out;
    std::vector<bool> m_first;
};

void writeRecord(DocumentWriter &writer, const LicenseItem &item, Detail detail)
{
    writer.open('{');
    writer.text("id", item.idText());
    writer.text("name", item.appName);
    writer.text("company", item.company);
    writer.text("email", item.email);
    writer.text("website", item.website);
    // Tags go on one line, separated by ", ". They are written straight into the output without
    // open(), so no flag is pushed.
    QByteArray &tags = writer.member("tags");
    tags += '[';
    for (qsizetype i = 0; i < item.tags.size(); ++i) {
        if (i > 0)
            tags += ", ";
        JsonText::appendString(tags, item.tags[i]);
    }
    tags += ']';
    writer.flag("favorite", item.isFavorite);
    // An absent date is written as null rather than as empty text.
    writer.textOrNull("purchaseDate", dateText(item.purchaseDate), item.purchaseDate.has_value());
    writer.textOrNull("renewalDate", dateText(item.renewalDate), item.renewalDate.has_value());
    writer.text("createdAt", momentText(item.createdAt));
    writer.text("updatedAt", momentText(item.updatedAt));
    // Every level says whether a key exists, but only the revealed level writes the key itself.
    writer.flag("hasLicenseKey", item.hasLicenseKey());
    // Notes, details and files are written only above the summary level.
    if (detail != Detail::summary) {
        writer.text("notes", item.notes);
        writer.member("details");
        writer.open('[');
        for (const LicenseDetail &field : item.details) {
            writer.entry();
            writer.open('{');
            writer.text("name", field.name);
            // A secret value is written as null unless the level is revealed.
            writer.textOrNull("value", field.value, !field.secret || detail == Detail::revealed);
            writer.flag("secret", field.secret);
            writer.close('}');
        }
        writer.close(']');
        // Only a file's name and size: the file itself and what opens it stay with the vault.
        if (!item.files.empty()) {
            writer.member("files");
            writer.open('[');
            for (const LicenseFile &file : item.files) {
                writer.entry();
                writer.open('{');
                writer.text("name", file.name);
                writer.member("size") += QByteArray::number(file.size);
                writer.close('}');
            }
            writer.close(']');
        }
        if (detail == Detail::revealed)
            writer.text("licenseKey", item.licenseKey);
    }
    writer.close('}');
}

} // namespace

QByteArray document(const std::vector<LicenseItem> &items, Detail detail)
{
    QByteArray out;
    // Only a capacity hint of about 512 bytes per record; longer records simply grow the array.
    out.reserve(qsizetype(items.size()) * 512 + 64);
    DocumentWriter writer(out);
    writer.open('{');
    // The temporary std::string lives until the end of the statement, so the view passed to
    // member() stays valid.
    writer.member(schemaKey.toStdString()) += QByteArray::number(schemaVersion);
    writer.member(licensesKey.toStdString());
    writer.open('[');
    for (const LicenseItem &item : items) {
        writer.entry();
        writeRecord(writer, item, detail);
    }
    writer.close(']');
    writer.close('}');
    out += '\n';
    return out;
}

bool isDocument(const QJsonObject &root)
{
    // Only the presence of the schema key is tested; the version itself is checked in read().
    return root.contains(schemaKey);
}

Result<LicenseDetails> readDetails(const QJsonValue &details)
{
    LicenseDetails read;
    if (details.isUndefined() || details.isNull())
        return read;
    if (!details.isArray())
        return Error{translated(QT_TRANSLATE_NOOP("LicenseJson", "\"details\" is not a list of details."))};
    int position = 0;
    for (const QJsonValue &entry : details.toArray()) {
        ++position;
        // On an entry that is not an object, these lookups come back undefined, and the isObject()
        // test below rejects it.
        const QJsonValue name = entry[QStringLiteral("name")];
        const QJsonValue value = entry[QStringLiteral("value")];
        const QJsonValue secret = entry[QStringLiteral("secret")];
        if (!entry.isObject() || !name.isString() || !(value.isString() || value.isNull() || value.isUndefined())
            || !(secret.isBool() || secret.isUndefined()))
            return Error{translated(QT_TRANSLATE_NOOP("LicenseJson",
                                                        "Detail %1 of \"details\" is not an object of a name, a value and a secret flag."))
                             .arg(position)};
        // A missing or null value reads as empty text, and a missing secret flag reads as false.
        read.append({name.toString(), value.toString(), secret.toBool()});
    }
    return read;
}

Result<std::vector<LicenseItem>> read(const QJsonObject &root, Timestamp now)
{
    const QJsonValue schema = root.value(schemaKey);
    // The schema must be a number equal to schemaVersion. A non-number is shown in the message
    // through its variant form.
    if (!schema.isDouble() || schema.toDouble() != schemaVersion)
        return Error{translated(QT_TRANSLATE_NOOP("LicenseJson", "The file's JSON schema %1 is not one this version reads (it "
                                                                "reads schema %2); a newer version of the app wrote it."))
                         .arg(schema.isDouble() ? QString::number(schema.toDouble()) : schema.toVariant().toString())
                         .arg(schemaVersion)};
    const QJsonValue licenses = root.value(licensesKey);
    if (!licenses.isArray())
        return Error{translated(QT_TRANSLATE_NOOP("LicenseJson", "The file's \"licenses\" member is not a list of licenses."))};
    std::vector<LicenseItem> items;
    int position = 0;
    for (const QJsonValue &value : licenses.toArray()) {
        ++position;
        // A non-object yields an empty object. The problem on "licenses" is recorded first, so it
        // wins over the member checks below.
        const QJsonObject object = value.toObject();
        RecordReader reader(object, position);
        if (!value.isObject())
            reader.fail("licenses",
                        QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" holds something other than a license."));
        LicenseItem item;
        // A canonical identifier is kept, a missing or blank one gets a new random identity, and
        // anything else is a problem.
        const QString id = reader.text("id").trimmed();
        if (const auto parsed = parseCanonicalUuid(id))
            item.id = *parsed;
        else if (id.isEmpty())
            item.id = QUuid::createUuid();
        else
            reader.fail("id", QT_TRANSLATE_NOOP("LicenseJson", "License %1 of the file: \"%2\" is not an identifier."));
        item.appName = reader.text("name");
        item.company = reader.text("company");
        item.email = reader.text("email");
        item.website = reader.text("website");
        item.notes = reader.text("notes");
        item.licenseKey = reader.text("licenseKey");
        item.tags = reader.texts("tags");
        item.isFavorite = reader.flag("favorite");
        item.purchaseDate = reader.date("purchaseDate");
        item.renewalDate = reader.date("renewalDate");
        const auto created = reader.date("createdAt");
        const auto updated = reader.date("updatedAt");
        // A missing creation time becomes now, and a missing change time copies the creation time.
        item.createdAt = created.value_or(now);
        item.updatedAt = updated.value_or(item.createdAt);
        // The error from readDetails becomes the sentence after the record's position.
        auto details = readDetails(object.value(QStringLiteral("details")));
        if (!details)
            reader.failBecause(details.error().description);
        else
            item.details = std::move(details).value();
        // No partial list is returned: the first record with a problem decides the result.
        if (const auto &problem = reader.problem())
            return *problem;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace vantorel::LicenseJson
