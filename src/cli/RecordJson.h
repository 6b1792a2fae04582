#pragma once

#include "vault/LicenseItem.h"

#include <QJsonObject>

namespace vantorel::RecordJson {

// A record as the command line prints it with --json. The shape is kept stable for scripts:
// id, name, company, email, website, tags, favorite, purchaseDate and renewalDate (ISO 8601
// dates, null when unset), hasLicenseKey; with details also notes and the record's details
// in order ({name, value, secret}, a secret value null unless revealed), and the licence
// key only when it is revealed.
enum class Detail { summary, details, revealed };
QJsonObject toJson(const LicenseItem &item, Detail detail = Detail::summary);

// A date as the command line prints it: ISO 8601, the local calendar day.
QString dateText(const std::optional<Timestamp> &date);

} // namespace vantorel::RecordJson
