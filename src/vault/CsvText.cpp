/*
 * Reads CSV bytes into a header and rows, and writes rows back out. Reader::open strips a byte
 * order mark, rejects invalid UTF-8, picks the delimiter from the first line and consumes the
 * header. After that, next yields one row per call until the text ends or a syntax error is
 * recorded. read drives that loop, and appendRow writes comma-separated lines ending in CRLF.
 */
#include "CsvText.h"

#include <QCoreApplication>

#include <simdjson.h>

#include <array>

namespace vantorel::CsvText {

namespace {

// Only ASCII bytes end fields and records, and no byte of a multi-byte UTF-8 character is
// ASCII: the text is read as bytes and each field decoded once.
char detectDelimiter(QByteArrayView text)
{
    // Counts candidates only on the first line and outside quotes; a doubled quote toggles twice
    // and so changes nothing. Ties, and a line with no candidate at all, go to the earliest
    // candidate: "a;b;c" gives semicolon, while "a,b;c" and "abc" give comma.
    std::array<int, 3> counts{};
    constexpr std::array<char, 3> candidates{',', ';', '\t'};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

Error readError(const QString &why, int line)
{
    return Error{QCoreApplication::translate("CsvText", "The file could not be read as CSV: %1 (line %2).").arg(why).arg(line)};
}

Error noHeader()
{
    return Error{QCoreApplication::translate("CsvText", "The file is empty: it has no header line.")};
}

} // namespace

Reader::Reader(QByteArrayView text) : m_text(text), m_delimiter(detectDelimiter(text)) {}

Result<Reader> Reader::open(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (!simdjson::validate_utf8(bytes.data(), size_t(bytes.size())))
        return Error{QCoreApplication::translate("CsvText", "The file is not UTF-8 text.")};
    Reader reader(bytes);
    Row header;
    // An error found while reading the header wins over the generic empty-file message.
    if (!reader.next(header))
        return reader.m_failure.value_or(noHeader());
    reader.m_headers = std::move(header.fields);
    return reader;
}

bool Reader::fail(const QString &why, int line)
{
    m_failure = readError(why, line);
    // Jumping to the end makes every later next call return false at once, so read stops looping.
    m_at = m_text.size();
    return false;
}

bool Reader::next(Row &row)
{
    const qsizetype size = m_text.size();
    const char *text = m_text.data();
    // Blank lines are no record; a lone CR ends a line as LF does.
    for (; m_at < size && (text[m_at] == '\n' || text[m_at] == '\r'); ++m_at)
        if (text[m_at] == '\n' || (m_at + 1 < size && text[m_at + 1] != '\n'))
            ++m_line;
    if (m_at >= size)
        return false;
    row.line = m_line;
    row.fields.clear();
    for (;;) {
        if (m_at < size && text[m_at] == '"') {
            m_quoted.clear();
            qsizetype start = ++m_at;
            for (;; ++m_at) {
                if (m_at >= size)
                    return fail(QCoreApplication::translate("CsvText", "a quoted field is never closed"), row.line);
                if (text[m_at] == '\n')
                    ++m_line;
                else if (text[m_at] == '"') {
                    // A doubled quote keeps one quote. For "a""b" the piece a" is appended, start
                    // moves past the second quote, and b follows, giving a"b.
                    const bool doubled = m_at + 1 < size && text[m_at + 1] == '"';
                    m_quoted.append(text + start, m_at - start + (doubled ? 1 : 0));
                    if (!doubled)
                        break;
                    start = ++m_at + 1;
                }
            }
            ++m_at;
            row.fields.append(QString::fromUtf8(m_quoted));
            // After the closing quote only a delimiter, a line end or the end of text may follow;
            // even a space is an error.
            if (m_at < size && text[m_at] != m_delimiter && text[m_at] != '\n' && text[m_at] != '\r')
                return fail(QCoreApplication::translate("CsvText", "text after a closing quote"), m_line);
        } else {
            const qsizetype start = m_at;
            for (; m_at < size && text[m_at] != m_delimiter && text[m_at] != '\n' && text[m_at] != '\r'; ++m_at)
                if (text[m_at] == '"')
                    return fail(QCoreApplication::translate("CsvText", "a quote inside a field that does not start with one"), m_line);
            row.fields.append(QString::fromUtf8(text + start, m_at - start));
        }
        // A last line without a line break still ends its row here; a trailing delimiter loops
        // once more and adds an empty field.
        if (m_at >= size)
            return true;
        const char end = text[m_at++];
        if (end == m_delimiter)
            continue;
        if (end == '\r' && m_at < size && text[m_at] == '\n')
            ++m_at;
        ++m_line;
        return true;
    }
}

Result<Table> read(QByteArrayView bytes)
{
    auto reader = Reader::open(bytes);
    if (!reader)
        return reader.error();
    Table table;
    table.delimiter = reader.value().delimiter();
    table.headers = reader.value().headers();
    for (Row row; reader.value().next(row);)
        table.rows.push_back(std::move(row));
    // Rows read before an error are dropped, and the caller gets only the error.
    if (const auto &failure = reader.value().failure())
        return *failure;
    return table;
}

void appendRow(QByteArray &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            out.append(',');
        const QString &field = fields[i];
        // Semicolons and tabs are quoted too, although the writer always uses commas. Since
        // detectDelimiter ignores quoted text, the output's first line still resolves to comma
        // when it is read back.
        const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
                           || field.contains(u'\r') || field.contains(u';') || field.contains(u'\t')
                           || field.startsWith(u' ') || field.endsWith(u' ');
        if (!quote) {
            out.append(field.toUtf8());
            continue;
        }
        out.append('"');
        out.append(QString(field).replace(u'"', QStringLiteral("\"\"")).toUtf8());
        out.append('"');
    }
    // An empty field list yields only a line break, which next skips as a blank line.
    out.append("\r\n");
}

} // namespace vantorel::CsvText
