#pragma once

#include "LicenseItem.h"

#include "platform/Result.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace vantorel {

// The JSON document that `vantorel-cli list --json`, `show --json` and every JSON export
// write, described member by member in docs/json-schema.md:
// {"schema": 1, "licenses": [record, ...]}. A reader refuses a schema it does not know.
namespace LicenseJson {

inline constexpr int schemaVersion = 1;

// How much of a record is written: a list's summary; the notes and details with secret
// values as null; or everything, licence key and secret values included, as an export does.
enum class Detail { summary, details, revealed };

QByteArray document(const std::vector<LicenseItem> &items, Detail detail);

// A date as the documents write it: ISO 8601, the local calendar day.
QString dateText(const std::optional<Timestamp> &date);

// A parsed JSON value is one of these documents (it has a "schema" member).
bool isDocument(const QJsonObject &root);
// The records of a document, every member mapped back; a member of the wrong type, a date
// that is no date or an unknown schema fails the whole document with a message naming it.
// A record without creation or change dates takes `now`.
Result<std::vector<LicenseItem>> read(const QJsonObject &root, Timestamp now);
// A "details" array as records hold it: objects of the texts "name" and "value" (null when it
// was hidden) and a "secret" flag.
Result<LicenseDetails> readDetails(const QJsonValue &details);

} // namespace LicenseJson

} // namespace vantorel
