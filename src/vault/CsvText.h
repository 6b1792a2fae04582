#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace vantorel::CsvText {

// One record of a CSV file and the line it starts on (1 is the first line).
struct Row {
    int line = 0;
    QStringList fields;
};

// A CSV file: its first record as the headers, then the rest.
struct Table {
    QChar delimiter;
    QStringList headers;
    std::vector<Row> rows;
};

// Reads CSV as RFC 4180 has it, in UTF-8 with or without a byte order mark, records ending
// in CRLF or LF, fields quoted with '"' where they hold the delimiter, a quote or a line
// break. The delimiter is whichever of comma, semicolon and tab the header line holds most
// of outside quotes (a comma when it holds none). Blank lines are skipped. Refused: text
// that is not UTF-8, a quote left open at the end, a quote inside an unquoted field, and a
// file without a header line.
Result<Table> read(const QByteArray &bytes);

// Appends one record with commas, quoting fields that need it, ended by CRLF.
void appendRow(QByteArray &out, const QStringList &fields);

} // namespace vantorel::CsvText
