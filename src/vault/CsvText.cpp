#include "CsvText.h"

#include <simdjson.h>

#include <array>

namespace vantorel::CsvText {

namespace {

QChar detectDelimiter(QStringView text)
{
    std::array<int, 3> counts{};
    constexpr std::array<char16_t, 3> candidates{u',', u';', u'\t'};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return QChar(candidates[best]);
}

Error readError(const QString &why, int line)
{
    return Error{QStringLiteral("The file could not be read as CSV: %1 (line %2).").arg(why).arg(line)};
}

} // namespace

Result<Table> read(const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    if (!simdjson::validate_utf8(data.constData(), size_t(data.size())))
        return Error{QStringLiteral("The file is not UTF-8 text.")};
    const QString text = QString::fromUtf8(data);

    Table table;
    table.delimiter = detectDelimiter(text);
    std::vector<Row> records;
    Row row;
    QString field;
    int line = 1;
    bool inQuotes = false;
    bool wasQuoted = false;   // the current field was quoted
    bool rowStarted = false;  // anything of the current record read, so a blank line is no record
    auto endField = [&] {
        row.fields.append(field);
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endField();
        records.push_back(std::move(row));
        row = Row{};
        rowStarted = false;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (!rowStarted) {
            if (c == u'\n' || c == u'\r') {
                if (c == u'\n' || (i + 1 < size && text[i + 1] != u'\n'))
                    ++line;
                continue;
            }
            rowStarted = true;
            row.line = line;
        }
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < size && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return readError(QStringLiteral("a quote inside a field that does not start with one"), line);
            inQuotes = true;
            wasQuoted = true;
        } else if (c == table.delimiter) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRow();
        } else {
            if (wasQuoted)
                return readError(QStringLiteral("text after a closing quote"), line);
            field.append(c);
        }
    }
    if (inQuotes)
        return readError(QStringLiteral("a quoted field is never closed"), row.line);
    if (rowStarted)
        endRow();
    if (records.empty())
        return Error{QStringLiteral("The file is empty: it has no header line.")};
    table.headers = std::move(records.front().fields);
    table.rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    return table;
}

void appendRow(QByteArray &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            out.append(',');
        const QString &field = fields[i];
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
    out.append("\r\n");
}

} // namespace vantorel::CsvText
