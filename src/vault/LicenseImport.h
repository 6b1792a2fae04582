#pragma once

#include "CsvText.h"
#include "LicenseItem.h"

#include "platform/Clock.h"
#include "platform/Result.h"

#include <QLocale>

#include <optional>
#include <vector>

namespace vantorel {

// Records brought in from a file: CSV from a spreadsheet, from another password manager or
// from our own export, and our own JSON export. Reading only: the store adds the records.
namespace LicenseImport {

// The largest CSV or JSON file read in, far above any real vault's export (a million
// records make about 45 MiB of CSV): a larger one is refused before it is read.
constexpr qint64 maximumFileBytes = qint64(256) << 20;

// What a CSV column holds.
enum class Column { ignored, id, name, company, email, licenseKey, purchaseDate, renewalDate, website, notes, tags,
                    group, favorite, createdAt, updatedAt };

// The column each header stands for, by name (letter case, spaces, '_' and '-' aside): our
// export's headers and those of the common password managers' exports. None for a header
// nobody wrote, which the user maps by hand.
std::vector<std::optional<Column>> columnsOf(const QStringList &headers);

// What a file gave: the records to add, and what was left out.
struct Outcome {
    std::vector<LicenseItem> items;
    int duplicates = 0;              // same name and licence key as a record kept before
    std::vector<int> errorLines;     // rows that could not be read
    QString message() const;         // "Imported 42 licenses. Skipped 3 duplicates and ..."
};

// The rows of a CSV table as records, with every column mapped (an unknown one as
// ignored). `existing` are the vault's records, for duplicates. A row is skipped with its
// line when a date, a favourite mark or an identity cannot be read, or it has more fields
// than there are headers; rows with nothing but blanks are passed over.
Outcome fromTable(const CsvText::Table &table, const std::vector<Column> &columns,
                  const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale = QLocale());

// The same, record by record as the reader reads them, so a large file is never held as a
// table; a record the reader cannot read fails the file.
Result<Outcome> fromCsv(CsvText::Reader &reader, const std::vector<Column> &columns,
                        const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale = QLocale());

// Our JSON export: the vault's own record array. A record that cannot be read fails the file.
Result<Outcome> fromJson(const QByteArray &json, const std::vector<LicenseItem> &existing);

// A date as ISO 8601 (a date, or a date and time) or in the locale's short date form.
std::optional<Timestamp> parseDate(const QString &text, const QLocale &locale = QLocale());

} // namespace LicenseImport

} // namespace vantorel
