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
// `detail` keeps the column as a licence detail named by its header; `details` is our own
// export's last column, each record's details as a JSON array; `fieldLines` is Bitwarden's
// "fields" column, one "name: value" a line, each mapped by its name as a header would be.
enum class Column { ignored, id, name, company, email, licenseKey, purchaseDate, renewalDate, website, notes, tags,
                    group, favorite, createdAt, updatedAt, detail, details, fieldLines };

// The column each header stands for, by name (letter case, spaces, '_' and '-' aside): our
// export's headers, those of the common password managers' exports and a spreadsheet's
// usual ones ("Seats", "Licensed To" as details); in our own export, its "Details" column.
// None for a header nobody wrote, which
// the user maps by hand or keeps as a detail.
std::vector<std::optional<Column>> columnsOf(const QStringList &headers);

// A column's meaning chosen by hand: a field, or a detail under a name of its own, secret or not.
struct ColumnChoice {
    Column column = Column::ignored;
    QString detailName; // the header when empty
    bool secret = false;
};

// A choice as the command line's --map names it: a field ("name", "license-key",
// "renewal-date", ...), "detail", "detail:NAME", "secret-detail:NAME" or "skip".
std::optional<ColumnChoice> choiceNamed(const QString &word);
// The field words choiceNamed() takes, in the order the help lists them.
QStringList fieldWords();

// A row or entry that was not imported, and why: {"line 3", "date 31/02/2024 is not a date"}.
struct SkippedRow {
    QString place;
    QString why;
};

// What a file gave: the records to add, and what was left out.
struct Outcome {
    std::vector<LicenseItem> items;
    int duplicates = 0;              // same name, licence key and account (if any) as a record kept before
    std::vector<SkippedRow> skipped; // rows that could not be read
    QStringList keptAsDetails;       // the names of fields kept as licence details
    QStringList leftOut;             // the names of fields that no record keeps
    // "Imported 42 licenses. Kept as details: Seats. Left out: TOTP. Skipped 3 duplicates and ..."
    QString message() const;
};

// One named text of an entry in another program's export. Its name maps it as a CSV header
// would (columnsOf); a name nobody wrote keeps it as a detail.
struct EntryField {
    QString name;
    QString value;
    bool secret = false;
};

// An entry of another program's export, read by the format's reader.
struct Entry {
    QString place;                  // "item 3", for what is skipped
    std::vector<EntryField> fields; // in the order the program shows them
    QStringList tags;               // tags, folders and groups
};

// The rows of a CSV table as records, with every column mapped (an unknown one as
// ignored). `existing` are the vault's records, for duplicates. Where several columns fill
// one field, the first non-empty by the header's standing wins (a "License Key" before a
// "Serial", an "Email" before a "Username") and the others are kept as details, a losing
// key or password as a secret one. A row without a name is named from its website's host.
// Dates of numbers only are read day-first or month-first as the file's dates that prove
// an order decide by majority (15/03/2024 proves day-first), else as the locale writes them.
// A row is skipped with its line and why when a date, a favourite mark or an identity
// cannot be read, or it has more fields than there are headers; rows with nothing but
// blanks are passed over.
Outcome fromTable(const CsvText::Table &table, const std::vector<Column> &columns,
                  const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale = QLocale());

// The same, record by record as the reader reads them, so a large file is never held as a
// table; a record the reader cannot read fails the file.
Result<Outcome> fromCsv(CsvText::Reader &reader, const std::vector<Column> &columns,
                        const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale = QLocale());
// The same with columns chosen by hand, details named and marked secret as chosen.
Result<Outcome> fromCsv(CsvText::Reader &reader, const std::vector<ColumnChoice> &choices,
                        const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale = QLocale());

// Entries of another program's export as records, by the same rules as the rows of a CSV.
Outcome fromEntries(const std::vector<Entry> &entries, const std::vector<LicenseItem> &existing, const Clock &clock,
                    const QLocale &locale = QLocale());

// Our JSON: the document every JSON export and `--json` listing writes (LicenseJson), or the
// vault's own record array that earlier exports wrote. A record that cannot be read fails the
// file; a record without creation or change dates takes the clock's time.
Result<Outcome> fromJson(const QByteArray &json, const std::vector<LicenseItem> &existing, const Clock &clock);
// The file is our JSON by its content: a JSON array, or an object with a "schema" member.
bool isOwnJson(QByteArrayView bytes);

// A date alone, as ISO 8601 (a date, or a date and time), numbers in the locale's order where
// they do not prove one, seconds or milliseconds since 1970, or in the locale's short form.
std::optional<Timestamp> parseDate(const QString &text, const QLocale &locale = QLocale());

} // namespace LicenseImport

} // namespace vantorel
