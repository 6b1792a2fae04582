#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>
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
//
// Record by record, so that a large file is never held twice: only the record being read
// is kept as text, beside the file's bytes.
class Reader {
public:
    // Checks the whole text for UTF-8 and reads the header line. The bytes must outlive the reader.
    static Result<Reader> open(QByteArrayView bytes);

    QChar delimiter() const { return QChar(char16_t(m_delimiter)); }
    const QStringList &headers() const { return m_headers; }
    // The next record into row; false at the end of the text or when it cannot be read (failure()).
    bool next(Row &row);
    const std::optional<Error> &failure() const { return m_failure; }

private:
    explicit Reader(QByteArrayView text);
    bool fail(const QString &why, int line);

    QByteArrayView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    char m_delimiter = ',';
    QStringList m_headers;
    QByteArray m_quoted;  // a quoted field with its doubled quotes made single
    std::optional<Error> m_failure;
};

// The whole file at once, for a table that is shown before it is imported.
Result<Table> read(QByteArrayView bytes);

// Appends one record with commas, quoting fields that need it, ended by CRLF.
void appendRow(QByteArray &out, const QStringList &fields);

} // namespace vantorel::CsvText
