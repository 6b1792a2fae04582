/*
 * Writes records as CSV, where each data cell gets the formula mark and a details column appears
 * only when some record has details. toJson() writes them through LicenseJson with secrets
 * revealed. filesLeftOutText() reports when attached files stay behind.
 */
#include "LicenseExport.h"

#include "CsvText.h"
#include "LicenseCodec.h"
#include "LicenseJson.h"
#include "OwnCsv.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace vantorel {

namespace {

QString isoDate(const std::optional<Timestamp> &date)
{
    if (!date)
        return {};
    // Converted to UTC with milliseconds, so a cell reads the same whatever the exporting
    // machine's time zone; a missing date gives an empty cell.
    return date->toDateTime().toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

QByteArray LicenseExport::toCsv(const std::vector<LicenseItem> &items)
{
    QByteArray out;
    // The details column only when a record has details: other exports stay as they were.
    const bool withDetails = std::any_of(items.begin(), items.end(), [](const LicenseItem &item) {
        return !item.details.isEmpty();
    });
    CsvText::appendRow(out, withDetails ? OwnCsv::headers() + QStringList{OwnCsv::detailsHeader} : OwnCsv::headers());
    for (const LicenseItem &item : items) {
        QStringList cells{item.appName, item.company, item.email, item.licenseKey, isoDate(item.purchaseDate),
                          isoDate(item.renewalDate), item.website, item.notes, item.tags.join(QStringLiteral(", ")),
                          item.isFavorite ? QStringLiteral("true") : QStringLiteral("false"), item.idText(),
                          isoDate(item.createdAt), isoDate(item.updatedAt)};
        // A record without details gets an empty cell, so every row stays as wide as the header
        // once the column exists.
        if (withDetails)
            cells.append(item.details.isEmpty() ? QString() : QString::fromUtf8(LicenseCodec::encodeDetails(item.details)));
        // Only data cells are marked; the header row above was written unmarked.
        for (QString &cell : cells)
            cell = OwnCsv::markedCell(cell);
        CsvText::appendRow(out, cells);
    }
    return out;
}

QByteArray LicenseExport::toJson(const std::vector<LicenseItem> &items)
{
    return LicenseJson::document(items, LicenseJson::Detail::revealed);
}

QString LicenseExport::filesLeftOutText(const std::vector<LicenseItem> &items)
{
    // Empty text tells the caller there is nothing to add to the report.
    if (std::none_of(items.begin(), items.end(), [](const LicenseItem &item) { return !item.files.empty(); }))
        return {};
    return QCoreApplication::translate("LicenseExport",
                                       "The files kept with the licenses are left out of the export; a backup carries them.");
}

} // namespace vantorel
