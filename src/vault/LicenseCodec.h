#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"

#include "platform/Result.h"

#include <QByteArray>

#include <vector>

namespace vantorel::LicenseCodec {

// A record as a compact JSON object: upper-case identifier, dates as seconds since
// 2001-01-01 UTC in their shortest exact form, absent optional dates and icon omitted.
QByteArray encode(const LicenseItem &item);
// A record's "details" member alone: a JSON array of {"name", "value", "secret"} objects.
QByteArray encodeDetails(const LicenseDetails &details);
// The whole vault: a compact JSON array of record objects, in order.
QByteArray encodeVault(const std::vector<LicenseItem> &items);
// The same text escaped as the inside of a JSON string (without its quotes), appended in
// the same single pass: for a store that keeps the vault as a string of a JSON object.
void appendVaultInString(QByteArray &out, const std::vector<LicenseItem> &items);
// The same from compact records, their UTF-8 texts written as they lie: the same bytes.
QByteArray encodeRecords(const LicenseRecords &records);
void appendRecordsInString(QByteArray &out, const LicenseRecords &records);

// Reads one record object. Unknown keys are ignored; "licenseKey" and "isFavorite" may be
// missing or null; everything else the record requires must be there with the right type.
Result<LicenseItem> decode(const QByteArray &utf8Json);
// Reads a vault array. One bad record fails the whole vault, and the error names it.
Result<std::vector<LicenseItem>> decodeVault(const QByteArray &utf8Json);
// The same vault, read into one arena; accepts and refuses exactly what decodeVault does.
Result<LicenseRecords> decodeVaultRecords(const QByteArray &utf8Json);

} // namespace vantorel::LicenseCodec
