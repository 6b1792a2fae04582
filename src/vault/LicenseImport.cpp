#include "LicenseImport.h"

#include "CountedText.h"
#include "LicenseCodec.h"
#include "LicenseDraft.h"
#include "OwnCsv.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace vantorel {

namespace {

using LicenseImport::Column;

QString headerKey(const QString &header)
{
    QString key = header.trimmed().toLower();
    key.remove(u' ');
    key.remove(u'_');
    key.remove(u'-');
    return key;
}

const QHash<QString, Column> &knownHeaders()
{
    static const QHash<QString, Column> headers = [] {
        QHash<QString, Column> known;
        auto add = [&known](Column column, std::initializer_list<const char *> names) {
            for (const char *name : names)
                known.insert(headerKey(QString::fromLatin1(name)), column);
        };
        add(Column::id, {"id", "uuid"});
        add(Column::name, {"name", "title", "app name", "application", "app", "product", "software"});
        add(Column::company, {"company", "vendor", "publisher", "developer", "manufacturer"});
        add(Column::email, {"email", "e-mail", "username", "user name", "login_username", "login", "account"});
        add(Column::licenseKey, {"license key", "licence key", "key", "password", "login_password", "serial",
                                 "serial number", "product key", "license", "licence"});
        add(Column::purchaseDate, {"purchase date", "purchased", "bought"});
        add(Column::renewalDate, {"renewal date", "renews", "renewal", "expires", "expiry", "expiration date",
                                  "expiration"});
        add(Column::website, {"website", "url", "login_uri", "web site", "homepage"});
        add(Column::notes, {"notes", "note", "comments", "comment"});
        add(Column::tags, {"tags", "tag", "category", "categories", "labels"});
        add(Column::group, {"group", "folder"});
        add(Column::favorite, {"favorite", "favourite", "is favorite", "starred"});
        add(Column::createdAt, {"created"});
        add(Column::updatedAt, {"updated", "last modified"});
        // Known and left out: one-time codes, custom fields, icons of other apps.
        add(Column::ignored, {"type", "fields", "reprompt", "login_totp", "totp", "icon"});
        return known;
    }();
    return headers;
}

std::optional<bool> parseFavorite(const QString &text)
{
    const QString value = text.trimmed().toLower();
    if (value.isEmpty() || value == u"0" || value == u"false" || value == u"no")
        return false;
    if (value == u"1" || value == u"true" || value == u"yes")
        return true;
    return std::nullopt;
}

// A group path of another password manager as one tag: its last part, none for the root.
QString groupTag(const QString &group)
{
    QString path = group.trimmed();
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString last = path.section(u'/', -1).trimmed();
    if (last.isEmpty() || (last.compare(u"Root", Qt::CaseInsensitive) == 0 && !path.contains(u'/')))
        return {};
    return last;
}

// Name and key as a duplicate is found by.
QString duplicateKey(const LicenseItem &item)
{
    return item.appName.trimmed() + QChar(0) + item.licenseKey.trimmed();
}

// What the vault and the rows taken so far hold: names with keys, and identities.
struct Known {
    explicit Known(const std::vector<LicenseItem> &existing)
    {
        for (const LicenseItem &item : existing)
            take(item);
    }
    void take(const LicenseItem &item)
    {
        keys.insert(duplicateKey(item));
        ids.insert(item.id);
    }
    QSet<QString> keys;
    QSet<QUuid> ids;
};

// Rows made records one at a time, as a table holds them or as a file is read.
class RowImport {
public:
    RowImport(const QStringList &headers, const std::vector<Column> &columns, const std::vector<LicenseItem> &existing,
              const Clock &clock, const QLocale &locale)
        : m_columns(columns), m_clock(clock), m_locale(locale), m_known(existing), m_unmark(headers == OwnCsv::headers())
    {
    }

    void take(const CsvText::Row &row)
    {
        if (std::all_of(row.fields.cbegin(), row.fields.cend(), [](const QString &field) { return field.trimmed().isEmpty(); }))
            return;
        LicenseItem item(m_clock);
        bool readable = row.fields.size() <= qsizetype(m_columns.size());
        for (qsizetype i = 0; readable && i < row.fields.size(); ++i) {
            const QString field = m_unmark ? OwnCsv::unmarkedCell(row.fields[i]) : row.fields[i];
            switch (m_columns[std::size_t(i)]) {
            case Column::ignored: break;
            case Column::id:
                if (!field.trimmed().isEmpty()) {
                    const auto id = parseCanonicalUuid(field.trimmed());
                    readable = id.has_value();
                    if (id && !m_known.ids.contains(*id))
                        item.id = *id;
                }
                break;
            case Column::name: item.appName = field.trimmed(); break;
            case Column::company: item.company = field.trimmed(); break;
            case Column::email: item.email = field.trimmed(); break;
            case Column::licenseKey: item.licenseKey = field.trimmed(); break;
            case Column::website: item.website = field.trimmed(); break;
            case Column::notes: item.notes = field; break;
            case Column::tags: item.tags += splitTags(field); break;
            case Column::group:
                if (const QString tag = groupTag(field); !tag.isEmpty())
                    item.tags.append(tag);
                break;
            case Column::favorite: {
                const auto favorite = parseFavorite(field);
                readable = favorite.has_value();
                item.isFavorite = favorite.value_or(false);
                break;
            }
            case Column::purchaseDate:
            case Column::renewalDate:
            case Column::createdAt:
            case Column::updatedAt: {
                const auto date = LicenseImport::parseDate(field, m_locale);
                if (!date && !field.trimmed().isEmpty()) {
                    readable = false;
                    break;
                }
                const Column column = m_columns[std::size_t(i)];
                if (column == Column::purchaseDate)
                    item.purchaseDate = date;
                else if (column == Column::renewalDate)
                    item.renewalDate = date;
                else if (date && column == Column::createdAt)
                    item.createdAt = *date;
                else if (date)
                    item.updatedAt = *date;
                break;
            }
            }
        }
        if (!readable) {
            m_outcome.errorLines.push_back(row.line);
            return;
        }
        if (m_known.keys.contains(duplicateKey(item))) {
            ++m_outcome.duplicates;
            return;
        }
        m_known.take(item);
        m_outcome.items.push_back(std::move(item));
    }

    LicenseImport::Outcome outcome() && { return std::move(m_outcome); }

private:
    const std::vector<Column> &m_columns;
    const Clock &m_clock;
    const QLocale &m_locale;
    Known m_known;
    // Only our own export carries the formula mark; another program's apostrophe is data.
    const bool m_unmark;
    LicenseImport::Outcome m_outcome;
};

} // namespace

std::vector<std::optional<Column>> LicenseImport::columnsOf(const QStringList &headers)
{
    std::vector<std::optional<Column>> columns;
    columns.reserve(std::size_t(headers.size()));
    for (const QString &header : headers) {
        const auto found = knownHeaders().constFind(headerKey(header));
        columns.push_back(found == knownHeaders().cend() ? std::nullopt : std::optional<Column>(*found));
    }
    return columns;
}

std::optional<Timestamp> LicenseImport::parseDate(const QString &text, const QLocale &locale)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        QDate date = QDate::fromString(value, Qt::ISODate);
        // The short form, with the year in four digits as spreadsheets often write it, or in
        // the form's two (00-49 this century, 50-99 the last).
        const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
        if (!date.isValid() && !shortFormat.contains(QStringLiteral("yyyy")))
            date = locale.toDate(value, QString(shortFormat).replace(QStringLiteral("yy"), QStringLiteral("yyyy")));
        if (!date.isValid()) {
            date = locale.toDate(value, shortFormat);
            if (date.isValid() && date.year() < 1950)
                date = date.addYears(100);
        }
        if (!date.isValid())
            return std::nullopt;
        // A date alone is that day at noon, local time, as the editor's date fields pick it.
        moment = QDateTime(date, QTime(12, 0));
    }
    return Timestamp::fromDateTime(moment);
}

QString LicenseImport::Outcome::message() const
{
    const int imported = int(items.size());
    QString text = QStringLiteral("Imported ") + countedText(imported, QStringLiteral("license")) + u'.';
    QStringList skipped;
    if (duplicates > 0)
        skipped.append(countedText(duplicates, QStringLiteral("duplicate")));
    if (!errorLines.empty()) {
        QStringList lines;
        for (int line : errorLines)
            lines.append(QString::number(line));
        const QString rows = errorLines.size() == 1 ? QStringLiteral("1 row with errors (line %1)")
                                                    : QStringLiteral("%1 rows with errors (lines %2)").arg(errorLines.size());
        skipped.append(rows.arg(lines.join(QStringLiteral(", "))));
    }
    if (!skipped.isEmpty())
        text += QStringLiteral(" Skipped ") + skipped.join(QStringLiteral(" and ")) + u'.';
    return text;
}

LicenseImport::Outcome LicenseImport::fromTable(const CsvText::Table &table, const std::vector<Column> &columns,
                                                const std::vector<LicenseItem> &existing, const Clock &clock,
                                                const QLocale &locale)
{
    RowImport rows(table.headers, columns, existing, clock, locale);
    for (const CsvText::Row &row : table.rows)
        rows.take(row);
    return std::move(rows).outcome();
}

Result<LicenseImport::Outcome> LicenseImport::fromCsv(CsvText::Reader &reader, const std::vector<Column> &columns,
                                                      const std::vector<LicenseItem> &existing, const Clock &clock,
                                                      const QLocale &locale)
{
    RowImport rows(reader.headers(), columns, existing, clock, locale);
    for (CsvText::Row row; reader.next(row);)
        rows.take(row);
    if (const auto &failure = reader.failure())
        return *failure;
    return std::move(rows).outcome();
}

Result<LicenseImport::Outcome> LicenseImport::fromJson(const QByteArray &json, const std::vector<LicenseItem> &existing)
{
    auto decoded = LicenseCodec::decodeVault(json);
    if (!decoded)
        return decoded.error();
    Outcome outcome;
    Known known(existing);
    for (LicenseItem &item : decoded.value()) {
        if (known.keys.contains(duplicateKey(item))) {
            ++outcome.duplicates;
            continue;
        }
        // Records keep their identity unless the vault has it already.
        while (known.ids.contains(item.id))
            item.id = QUuid::createUuid();
        known.take(item);
        outcome.items.push_back(std::move(item));
    }
    return outcome;
}

} // namespace vantorel
