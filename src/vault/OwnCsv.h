#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

// The CSV Vantorel writes and reads back: its header line, and the mark that keeps a
// spreadsheet from running a cell as a formula.
namespace OwnCsv {

// Our export's headers, in their order; a file that starts with exactly these is ours.
const QStringList &headers();
// The column after them that an export with details adds.
inline const QString detailsHeader = QStringLiteral("Details");
// The file's headers are our export's, with or without the details column.
bool isOwn(const QStringList &headers);

// A cell a spreadsheet would run as a formula (OWASP's CSV injection) is written with a
// leading apostrophe, which spreadsheets show as text; so is one that starts with an
// apostrophe, so that reading our own export takes exactly one off again.
QString markedCell(const QString &cell);
QString unmarkedCell(const QString &cell);

} // namespace OwnCsv

} // namespace vantorel
