#pragma once

#include "LicenseImport.h"

#include <QByteArrayView>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace vantorel::LicenseImport {

// Other password managers' exports, recognised by their content, not by the file's name:
// KeePass 2 XML, Bitwarden, Proton Pass and Enpass JSON, and 1Password's 1PUX archive.
// Each reader gives the entries with their fields named as the CSV headers name them
// ("Title", "Password", "License Key"), so one set of rules makes them records.

// The file as records when it is one of those formats; none when it is CSV or our own JSON,
// which their own paths read. A file of a known format that cannot be read, an encrypted
// export and a file of none of these forms are refused with a message that says why.
std::optional<Result<Outcome>> fromOtherExport(QByteArrayView bytes, const std::vector<LicenseItem> &existing,
                                               const Clock &clock, const QLocale &locale = QLocale());

// The file starts as one of those formats (or as a JSON object or XML that is none of them).
bool isOtherExport(QByteArrayView bytes);

Result<std::vector<Entry>> keePassEntries(QByteArrayView xml);
Result<std::vector<Entry>> bitwardenEntries(const QJsonObject &document);
Result<std::vector<Entry>> protonPassEntries(const QJsonObject &document);
Result<std::vector<Entry>> enpassEntries(const QJsonObject &document);
// The archive's export.data read as JSON; the archive's other files (attachments) are left out.
Result<std::vector<Entry>> onePasswordEntries(QByteArrayView pux);
Result<std::vector<Entry>> onePasswordDataEntries(const QJsonObject &document);

// A LastPass secure note's text ("NoteType:Software License\nLicense Key:..."), which its CSV
// export writes in the notes column, as the fields it holds; none for a plain note.
std::optional<std::vector<EntryField>> lastPassNoteFields(const QString &extra);

// The "fields" column of Bitwarden's CSV export, one "name: value" a line, as the fields it holds.
std::vector<EntryField> bitwardenCsvFields(const QString &fields);

// A JSON number or text as the text a date column takes: seconds since 1970 as digits.
QString jsonDateText(const QJsonValue &value);

} // namespace vantorel::LicenseImport
