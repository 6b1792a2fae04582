#include "LicenseJson.h"

#include "LicenseImportDates.h"

#include "platform/LocalDates.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace vantorel::LicenseJson {

namespace {

const QString schemaKey = QStringLiteral("schema");
const QString licensesKey = QStringLiteral("licenses");

QString tr(const char *text)
{
    return QCoreApplication::translate("LicenseJson", text);
}

// Creation and change are moments: UTC to the millisecond, so a round trip keeps them.
QString momentText(const Timestamp &moment)
{
    return moment.toDateTime().toUTC().toString(Qt::ISODateWithMs);
}

// Reads one record's members, remembering the first that is wrong.
class RecordReader {
public:
    RecordReader(const QJsonObject &object, int position) : m_object(object), m_position(position) {}

    QString text(const char *member)
    {
        const QJsonValue value = m_object.value(QLatin1String(member));
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString())
            fail(member, tr("is not a text"));
        return value.toString();
    }
    bool flag(const char *member)
    {
        const QJsonValue value = m_object.value(QLatin1String(member));
        if (!value.isUndefined() && !value.isNull() && !value.isBool())
            fail(member, tr("is neither true nor false"));
        return value.toBool();
    }
    std::optional<Timestamp> date(const char *member)
    {
        const QString value = text(member).trimmed();
        if (value.isEmpty())
            return std::nullopt;
        auto date = LicenseImport::parseOtherDate(value, QLocale::c());
        if (!date)
            fail(member, tr("is not an ISO 8601 date"));
        return date;
    }
    QStringList texts(const char *member)
    {
        const QJsonValue value = m_object.value(QLatin1String(member));
        QStringList list;
        if (value.isUndefined() || value.isNull())
            return list;
        for (const QJsonValue &entry : value.toArray()) {
            if (!entry.isString())
                fail(member, tr("is not a list of texts"));
            list.append(entry.toString());
        }
        if (!value.isArray())
            fail(member, tr("is not a list of texts"));
        return list;
    }
    void fail(const char *member, const QString &why)
    {
        if (!m_problem)
            m_problem = Error{tr("License %1 of the file: \"%2\" %3.").arg(m_position).arg(QLatin1String(member), why)};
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
    return date ? dates.of(*date).toString(Qt::ISODate) : QString();
}

QJsonArray detailsArray(const LicenseDetails &details, Detail detail)
{
    QJsonArray array;
    for (const LicenseDetail &field : details) {
        const bool shown = !field.secret || detail == Detail::revealed;
        array.append(QJsonObject{{QStringLiteral("name"), field.name},
                                 {QStringLiteral("value"), shown ? QJsonValue(field.value) : QJsonValue()},
                                 {QStringLiteral("secret"), field.secret}});
    }
    return array;
}

QJsonObject record(const LicenseItem &item, Detail detail)
{
    auto date = [](const std::optional<Timestamp> &value) { return value ? QJsonValue(dateText(value)) : QJsonValue(); };
    QJsonObject object{
        {QStringLiteral("id"), item.idText()},
        {QStringLiteral("name"), item.appName},
        {QStringLiteral("company"), item.company},
        {QStringLiteral("email"), item.email},
        {QStringLiteral("website"), item.website},
        {QStringLiteral("tags"), QJsonArray::fromStringList(item.tags)},
        {QStringLiteral("favorite"), item.isFavorite},
        {QStringLiteral("purchaseDate"), date(item.purchaseDate)},
        {QStringLiteral("renewalDate"), date(item.renewalDate)},
        {QStringLiteral("hasLicenseKey"), item.hasLicenseKey()},
        {QStringLiteral("createdAt"), momentText(item.createdAt)},
        {QStringLiteral("updatedAt"), momentText(item.updatedAt)},
    };
    if (detail == Detail::summary)
        return object;
    object.insert(QStringLiteral("notes"), item.notes);
    object.insert(QStringLiteral("details"), detailsArray(item.details, detail));
    // Only a file's name and size: the file itself and what opens it stay with the vault.
    if (!item.files.empty()) {
        QJsonArray files;
        for (const LicenseFile &file : item.files)
            files.append(QJsonObject{{QStringLiteral("name"), file.name}, {QStringLiteral("size"), file.size}});
        object.insert(QStringLiteral("files"), files);
    }
    if (detail == Detail::revealed)
        object.insert(QStringLiteral("licenseKey"), item.licenseKey);
    return object;
}

QByteArray document(const std::vector<LicenseItem> &items, Detail detail)
{
    QJsonArray licenses;
    for (const LicenseItem &item : items)
        licenses.append(record(item, detail));
    return QJsonDocument(QJsonObject{{schemaKey, schemaVersion}, {licensesKey, licenses}}).toJson(QJsonDocument::Indented);
}

bool isDocument(const QJsonObject &root)
{
    return root.contains(schemaKey);
}

Result<LicenseDetails> readDetails(const QJsonValue &details)
{
    LicenseDetails read;
    if (details.isUndefined() || details.isNull())
        return read;
    if (!details.isArray())
        return Error{tr("\"details\" is not a list of details.")};
    int position = 0;
    for (const QJsonValue &entry : details.toArray()) {
        ++position;
        const QJsonValue name = entry[QStringLiteral("name")];
        const QJsonValue value = entry[QStringLiteral("value")];
        const QJsonValue secret = entry[QStringLiteral("secret")];
        if (!entry.isObject() || !name.isString() || !(value.isString() || value.isNull() || value.isUndefined())
            || !(secret.isBool() || secret.isUndefined()))
            return Error{tr("Detail %1 of \"details\" is not an object of a name, a value and a secret flag.").arg(position)};
        read.append({name.toString(), value.toString(), secret.toBool()});
    }
    return read;
}

Result<std::vector<LicenseItem>> read(const QJsonObject &root, Timestamp now)
{
    const QJsonValue schema = root.value(schemaKey);
    if (!schema.isDouble() || schema.toDouble() != schemaVersion)
        return Error{tr("The file's JSON schema %1 is not one this version reads (it reads schema %2); a newer "
                        "version of the app wrote it.")
                         .arg(schema.isDouble() ? QString::number(schema.toDouble()) : schema.toVariant().toString())
                         .arg(schemaVersion)};
    const QJsonValue licenses = root.value(licensesKey);
    if (!licenses.isArray())
        return Error{tr("The file's \"licenses\" member is not a list of licenses.")};
    std::vector<LicenseItem> items;
    int position = 0;
    for (const QJsonValue &value : licenses.toArray()) {
        ++position;
        const QJsonObject object = value.toObject();
        RecordReader reader(object, position);
        if (!value.isObject())
            reader.fail("licenses", tr("holds something other than a license"));
        LicenseItem item;
        const QString id = reader.text("id").trimmed();
        if (const auto parsed = parseCanonicalUuid(id))
            item.id = *parsed;
        else if (id.isEmpty())
            item.id = QUuid::createUuid();
        else
            reader.fail("id", tr("is not an identifier"));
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
        item.createdAt = created.value_or(now);
        item.updatedAt = updated.value_or(item.createdAt);
        auto details = readDetails(object.value(QStringLiteral("details")));
        if (!details)
            reader.fail("details", details.error().description);
        else
            item.details = std::move(details).value();
        if (const auto &problem = reader.problem())
            return *problem;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace vantorel::LicenseJson
