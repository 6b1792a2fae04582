#pragma once

#include "LicenseItem.h"

#include <QByteArray>

#include <vector>

namespace vantorel {

// The vault written out for a spreadsheet or for another vault: every field in plain text.
namespace LicenseExport {

// Our CSV: a header line, then one record per row; dates in ISO 8601, tags joined by ", ".
// A cell that starts with =, +, -, @, a tab, a carriage return or an apostrophe gets a
// leading apostrophe, so a spreadsheet shows it as text instead of running it; importing
// our CSV takes the mark off again. When a record has details, a last column "Details" holds
// each record's details as the vault stores them, a JSON array, secret values included
// as the key is.
QByteArray toCsv(const std::vector<LicenseItem> &items);
// The JSON document of docs/json-schema.md, every record with its key and secret details.
QByteArray toJson(const std::vector<LicenseItem> &items);
// KeePass 2 XML, which KeePass and KeePassXC import: one entry a record in a root group
// "Vantorel". The key is the password and a protected string "License Key"; the e-mail is the
// user name; the renewal date is the expiry; the company, purchase date and details are
// strings of their own (secret ones protected); tags are tags, a favourite adds "favorite".
// Characters XML 1.0 does not allow are left out.
QByteArray toKeePassXml(const std::vector<LicenseItem> &items);
// A sentence for the export's report when records have files, which no export carries
// (a backup does); empty when none has.
QString filesLeftOutText(const std::vector<LicenseItem> &items);

} // namespace LicenseExport

} // namespace vantorel
