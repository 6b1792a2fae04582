/*
 * Turns a licence record into the JSON object the command line prints, and dates into local ISO
 * 8601 text. toJson always writes the summary fields. It adds notes and details for the two fuller
 * levels and the licence key only for revealed.
 */
#include "RecordJson.h"

#include "platform/LocalDates.h"

#include <QJsonArray>

namespace vantorel::RecordJson {

QString dateText(const std::optional<Timestamp> &date)
{
    // The zone read once for the whole run: a list of many records asks for thousands of dates.
    static const LocalDates dates;
    // An unset date gives an empty string here; toJson's lambda turns it into JSON null instead.
    return date ? dates.of(*date).toString(Qt::ISODate) : QString();
}

QJsonObject toJson(const LicenseItem &item, Detail detail)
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
    };
    if (detail != Detail::summary)
        object.insert(QStringLiteral("notes"), item.notes);
    if (detail == Detail::revealed)
        object.insert(QStringLiteral("licenseKey"), item.licenseKey);
    if (detail != Detail::summary) {
        QJsonArray details;
        for (const LicenseDetail &field : item.details) {
            // Under Detail::details, a secret field keeps its name and secret flag but its value
            // is null; under revealed, every value is shown.
            const bool shown = !field.secret || detail == Detail::revealed;
            details.append(QJsonObject{{QStringLiteral("name"), field.name},
                                       {QStringLiteral("value"), shown ? QJsonValue(field.value) : QJsonValue()},
                                       {QStringLiteral("secret"), field.secret}});
        }
        // Details keep the record's order, and a record without any still gets an empty array at
        // these levels.
        object.insert(QStringLiteral("details"), details);
    }
    return object;
}

} // namespace vantorel::RecordJson
