/*
 * Turns other programs' exports and the vault's own into records. Headers are normalised by
 * headerKey() and looked up in knownHeaders() for a Column and a standing. RowImport maps each CSV
 * row through these ColumnUses, and fromEntries() does the same for another format's named fields.
 * Both feed RecordImport, which takes begin(), offer() for each value and finish() for each
 * record, then outcome() once at the end, which settles dates whose day and month order was
 * unclear. Known holds every record taken so far, so duplicates of the vault or of earlier rows
 * are counted and skipped.
 */
#include "LicenseImport.h"

#include "LicenseCodec.h"
#include "LicenseDraft.h"
#include "LicenseImportDates.h"
#include "LicenseImportFormats.h"
#include "LicenseJson.h"
#include "OwnCsv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <array>
#include <deque>

namespace vantorel {

namespace {

using LicenseImport::Column;
using LicenseImport::DayOrder;

// Case, spaces, underscores and hyphens are ignored: "E-mail Address" and "email_address" both
// become "emailaddress".
QString headerKey(const QString &header)
{
    QString key = header.trimmed().toLower();
    key.remove(u' ');
    key.remove(u'_');
    key.remove(u'-');
    return key;
}

// What a header stands for; among headers of one column, a lower standing wins. A detail
// the spreadsheets name in many ways is kept under one name.
struct HeaderMeaning {
    Column column = Column::detail;
    int standing = 0;
    QString detailName;
    // A column of the other program's own bookkeeping (an item's type, a re-prompt flag),
    // left out without a word.
    bool bookkeeping = false;
};

const QHash<QString, HeaderMeaning> &knownHeaders()
{
    // Built once on the first call and shared by every later one.
    static const QHash<QString, HeaderMeaning> headers = [] {
        QHash<QString, HeaderMeaning> known;
        auto add = [&known](Column column, std::initializer_list<const char *> names) {
            // standing counts from 0 in list order, so the first name of a list wins over any
            // later one offered for the same field.
            int standing = 0;
            for (const char *name : names)
                known.insert(headerKey(QString::fromLatin1(name)), {column, standing++, QString()});
        };
        auto detail = [&known](const char *detailName, std::initializer_list<const char *> names) {
            // Aliases all map to one detail name: "licensee" and "registered to" both become the
            // detail "Licensed To".
            for (const char *name : names)
                known.insert(headerKey(QString::fromLatin1(name)), {Column::detail, 0, QString::fromLatin1(detailName)});
        };
        auto bookkeeping = [&known](std::initializer_list<const char *> names) {
            // Bookkeeping columns are ignored and carry no name, so nothing about them reaches the
            // summary.
            for (const char *name : names)
                known.insert(headerKey(QString::fromLatin1(name)), {Column::ignored, 0, QString(), true});
        };
        // Each list in the order its headers win when a file has several: a field named like a
        // licence key is the key before a login's password, which is then kept as a secret detail.
        add(Column::id, {"id", "uuid"});
        add(Column::name, {"name", "title", "product", "product name", "application", "app name", "app", "software"});
        add(Column::company, {"vendor", "publisher", "company", "developer", "manufacturer"});
        add(Column::email, {"email", "e-mail", "email address", "username", "user name", "login_username", "login",
                            "account"});
        add(Column::licenseKey, {"license key", "licence key", "product key", "serial number", "serial", "serial key",
                                 "registration code", "registration key", "activation code", "activation key",
                                 "license code", "licence code", "license", "licence", "key", "password",
                                 "login_password"});
        add(Column::purchaseDate, {"purchase date", "purchased", "bought", "order date", "date of purchase"});
        add(Column::renewalDate, {"renewal date", "expiry date", "expiration date", "expiry", "expiration", "expires",
                                  "renews", "renewal", "valid until"});
        add(Column::website, {"website", "url", "login_uri", "web site", "homepage"});
        add(Column::notes, {"notes", "note", "extra", "comments", "comment"});
        add(Column::tags, {"tags", "tag", "category", "categories", "labels"});
        add(Column::group, {"group", "folder", "grouping", "vault"});
        add(Column::favorite, {"favorite", "favourite", "is favorite", "starred", "fav"});
        add(Column::createdAt, {"created", "create time", "time created", "creation date", "date created"});
        add(Column::updatedAt, {"updated", "last modified", "modify time", "time password changed", "date modified"});
        detail("Licensed To", {"licensed to", "licensee", "registered to", "registration name", "registered name"});
        detail("Version", {"version", "product version"});
        detail("Seats", {"seats", "number of licenses", "number of licences", "licenses", "licences"});
        detail("Order Number", {"order number", "order no", "order id", "order"});
        detail("Registration E-mail", {"registration email", "registered email", "registration e-mail"});
        detail("Download Link", {"download link", "download url", "download"});
        // Known and left out, and said so: one-time codes and other apps' icons.
        add(Column::fieldLines, {"fields"});
        add(Column::ignored, {"login_totp", "totp", "otpauth", "icon"});
        bookkeeping({"type", "reprompt", "httprealm", "formactionorigin", "guid", "time last used", "archived"});
        return known;
    }();
    return headers;
}

std::optional<HeaderMeaning> meaningOf(const QString &header)
{
    // A header missing from the table gives no meaning; columnsOf() then offers no column, and
    // fieldUse() treats the field as a detail.
    const auto found = knownHeaders().constFind(headerKey(header));
    if (found == knownHeaders().cend())
        return std::nullopt;
    return *found;
}

std::optional<bool> parseFavorite(const QString &text)
{
    const QString value = text.trimmed().toLower();
    // An empty cell is no mark and reads as false; any word other than these six refuses the
    // record.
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
    // Trailing slashes go first, so "Work/Licenses/" gives "Licenses".
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString last = path.section(u'/', -1).trimmed();
    // Only a bare "Root" is the root: "Root/Apps" gives "Apps", while "Clients/Root" keeps "Root"
    // as its tag.
    if (last.isEmpty() || (last.compare(u"Root", Qt::CaseInsensitive) == 0 && !path.contains(u'/')))
        return {};
    return last;
}

// The host a nameless login is named by: "https://www.example.com/login" is "example.com".
QString hostName(const QString &website)
{
    const QString text = website.trimmed();
    QUrl url = QUrl::fromUserInput(text);
    QString host = url.host();
    if (host.startsWith(QStringLiteral("www.")))
        host.remove(0, 4);
    // When no host can be read, the trimmed text itself becomes the name.
    return host.isEmpty() ? text : host;
}

QString nameAndKey(const LicenseItem &item)
{
    // The NUL separator keeps name "ab" with key "c" apart from name "a" with key "bc".
    return item.appName.trimmed() + QChar(0) + item.licenseKey.trimmed();
}

// What the vault and the rows taken so far hold: names with keys and accounts, and identities.
struct Known {
    explicit Known(const std::vector<LicenseItem> &existing)
    {
        for (const LicenseItem &item : existing)
            take(item);
    }
    void take(const LicenseItem &item)
    {
        const QString named = nameAndKey(item);
        namesAndKeys.insert(named);
        // Records without an account are also kept by name and key, so a later record with any
        // account matches them.
        if (const QString account = item.email.trimmed(); account.isEmpty())
            withoutAccount.insert(named);
        else
            accounts.insert(named + QChar(0) + account);
        ids.insert(item.id);
    }
    // The same name, key and account; where either has no account, name and key decide, while
    // two logins of one site that share a password are two records.
    bool holds(const LicenseItem &item) const
    {
        const QString named = nameAndKey(item);
        const QString account = item.email.trimmed();
        // With "Office"/"K1" held for "a@x", a new "Office"/"K1" with no account or with "a@x" is
        // a duplicate, but one with "b@x" is a record of its own.
        return account.isEmpty() ? namesAndKeys.contains(named)
                                 : withoutAccount.contains(named) || accounts.contains(named + QChar(0) + account);
    }
    QSet<QString> namesAndKeys;
    QSet<QString> withoutAccount;
    QSet<QString> accounts;
    QSet<QUuid> ids;
};

// The fields a record takes one text for; several columns may offer one.
constexpr std::array singleColumns{Column::name,         Column::company,     Column::email,     Column::licenseKey,
                                   Column::purchaseDate, Column::renewalDate, Column::website,   Column::notes,
                                   Column::createdAt,    Column::updatedAt,   Column::id,        Column::favorite};

// Sizes m_offers so that every Column up to fieldLines has its own slot, indexed by the Column's
// value.
constexpr std::size_t columnCount = std::size_t(Column::fieldLines) + 1;

// One header's meaning for a row import: the chosen column, its standing and its detail name.
struct ColumnUse {
    Column column = Column::ignored;
    int standing = 0;
    QString name;
    bool secret = false;
};

// The words of the fields a column can be mapped to by hand, in the order the help lists them.
constexpr std::pair<Column, const char *> fieldWordTable[]{
    {Column::name, "name"},
    {Column::company, "company"},
    {Column::email, "email"},
    {Column::licenseKey, "license-key"},
    {Column::purchaseDate, "purchase-date"},
    {Column::renewalDate, "renewal-date"},
    {Column::website, "website"},
    {Column::notes, "notes"},
    {Column::tags, "tags"},
    {Column::group, "group"},
    {Column::favorite, "favorite"},
    {Column::id, "id"},
    {Column::createdAt, "created"},
    {Column::updatedAt, "updated"},
    {Column::detail, "detail"},
    {Column::ignored, "skip"},
};

// Texts made records one at a time, as a table's rows, a CSV file's records or a format's
// entries come.
class RecordImport {
public:
    // One import shares its Known, outcome and date votes across all records; only the members
    // from m_place on belong to the record being made.
    RecordImport(const std::vector<LicenseItem> &existing, const Clock &clock, const QLocale &locale)
        : m_clock(clock), m_localeOrder(LicenseImport::dayOrderOf(locale)), m_locale(locale), m_known(existing)
    {
    }

    void begin(QString place)
    {
        // Clears all per-record state; begin() must come before the first offer() of each record.
        m_place = std::move(place);
        for (Offer &offer : m_offers)
            offer = Offer();
        m_losers.clear();
        m_rowPending.clear();
        m_details.clear();
        m_ownDetails.clear();
        m_tags.clear();
        m_problem.clear();
    }

    // A text for a column; for one that takes a single text, the first non-empty by standing wins.
    void offer(const ColumnUse &use, const QString &value, bool secret = false)
    {
        switch (use.column) {
        case Column::ignored:
            // A named ignored column that holds data is reported once; bookkeeping uses have no
            // name and stay silent.
            if (!use.name.isEmpty() && !value.trimmed().isEmpty())
                note(m_outcome.leftOut, m_leftOutNames, use.name);
            return;
        // Tags from several tags columns add up rather than compete.
        case Column::tags: m_tags += splitTags(value); return;
        case Column::group:
            if (const QString tag = groupTag(value); !tag.isEmpty())
                m_tags.append(tag);
            return;
        case Column::detail:
        case Column::fieldLines: // read line by line only as a CSV column; another program's field is one text
            // Detail values are kept untrimmed, and only blank ones are dropped; the name is
            // trimmed.
            if (!value.trimmed().isEmpty())
                m_details.append({use.name.trimmed(), value, secret});
            return;
        case Column::details: return takeDetails(value);
        default: break;
        }
        if (value.trimmed().isEmpty())
            return;
        // Offer keeps a pointer to use, so that ColumnUse must outlive this record's finish().
        Offer &current = m_offers[std::size_t(use.column)];
        Offer challenger{&use, value, secret};
        // The lower standing wins and a tie keeps the earlier text: with both "license key" (0)
        // and "password" (15) filled, the password text becomes a loser.
        if (current.use && current.use->standing <= use.standing)
            return m_losers.push_back(std::move(challenger));
        if (current.use)
            m_losers.push_back(std::move(current));
        current = std::move(challenger);
    }

    void addTags(const QStringList &tags) { m_tags += tags; }

    void finish()
    {
        // item starts from what LicenseItem's Clock constructor sets, so a field no column offers
        // keeps that value.
        LicenseItem item(m_clock);
        item.tags = std::move(m_tags);
        for (Column column : singleColumns)
            if (const Offer &offer = m_offers[std::size_t(column)]; offer.use)
                take(item, column, offer);
        // Each text that lost to a better column of its field becomes a detail named by its
        // header, and a losing key is made secret.
        for (const Offer &loser : m_losers)
            // A second copy of what the record holds (a key that is also the password) is no detail.
            if (const Offer &winner = m_offers[std::size_t(loser.use->column)]; winner.value.trimmed() != loser.value.trimmed())
                m_details.append({loser.use->name.trimmed(), loser.value, loser.secret || loser.use->column == Column::licenseKey});
        for (const LicenseDetail &detail : std::as_const(m_details))
            note(m_outcome.keptAsDetails, m_detailNames, detail.name);
        // Details that were details already are no news in the summary.
        item.details = std::move(m_ownDetails) + std::move(m_details);
        // A refused record is listed with its place and its first problem, and it is not added.
        if (!m_problem.isEmpty()) {
            m_outcome.skipped.push_back({m_place, m_problem});
            return;
        }
        // A record without a name but with a website is named by its host; this happens before the
        // duplicate check, so the derived name counts there.
        if (item.appName.isEmpty() && !item.website.isEmpty())
            item.appName = hostName(item.website);
        if (m_known.holds(item)) {
            ++m_outcome.duplicates;
            return;
        }
        m_known.take(item);
        // This row's unclear dates are tied to the index the record is about to take.
        for (Pending &pending : m_rowPending)
            pending.record = m_outcome.items.size();
        m_pending.insert(m_pending.end(), m_rowPending.cbegin(), m_rowPending.cend());
        m_outcome.items.push_back(std::move(item));
    }

    void refuse(const QString &why)
    {
        if (m_problem.isEmpty())
            m_problem = why;
    }

    LicenseImport::Outcome outcome() &&
    {
        // Dates that read either way follow the file's proven order, else the locale's.
        const DayOrder order = m_dayFirstVotes == m_monthFirstVotes ? m_localeOrder
                               : m_dayFirstVotes > m_monthFirstVotes ? DayOrder::dayFirst
                                                                     : DayOrder::monthFirst;
        for (const Pending &pending : m_pending) {
            // Each unclear date is read again in the settled order, replacing the locale-order
            // reading that takeDate() stored.
            const std::optional<Timestamp> date = pending.date.in(order);
            LicenseItem &item = m_outcome.items[pending.record];
            if (pending.column == Column::purchaseDate)
                item.purchaseDate = date;
            else if (pending.column == Column::renewalDate)
                item.renewalDate = date;
            else if (pending.column == Column::createdAt)
                item.createdAt = *date;
            else
                item.updatedAt = *date;
        }
        return std::move(m_outcome);
    }

private:
    struct Offer {
        const ColumnUse *use = nullptr;
        QString value;
        bool secret = false;
    };
    struct Pending {
        std::size_t record;
        Column column;
        LicenseImport::NumericDate date;
    };

    // Keeps names in first-seen order and lists each only once.
    static void note(QStringList &names, QSet<QString> &seen, const QString &name)
    {
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }

    void take(LicenseItem &item, Column column, const Offer &offer)
    {
        const QString &value = offer.value;
        switch (column) {
        case Column::name: item.appName = value.trimmed(); break;
        case Column::company: item.company = value.trimmed(); break;
        case Column::email: item.email = value.trimmed(); break;
        case Column::licenseKey: item.licenseKey = value.trimmed(); break;
        case Column::website: item.website = value.trimmed(); break;
        // Notes keep their spacing and line breaks; the other texts are trimmed.
        case Column::notes: item.notes = value; break;
        case Column::id:
            // A malformed id refuses the record; an id the vault or an earlier row already uses is
            // ignored, and the record keeps the id it was made with.
            if (const auto id = parseCanonicalUuid(value.trimmed()); !id)
                refuse(QCoreApplication::translate("LicenseImport", "record ID %1 is not an identifier").arg(value.trimmed()));
            else if (!m_known.ids.contains(*id))
                item.id = *id;
            break;
        case Column::favorite:
            if (const auto favorite = parseFavorite(value); !favorite)
                refuse(QCoreApplication::translate("LicenseImport", "favorite mark \"%1\" is neither yes nor no").arg(value.trimmed()));
            else
                item.isFavorite = *favorite;
            break;
        case Column::purchaseDate:
        case Column::renewalDate:
        case Column::createdAt:
        case Column::updatedAt: takeDate(item, column, value.trimmed()); break;
        default: break;
        }
    }

    void takeDetails(const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        // Anything but a JSON array that LicenseJson accepts is one error; its empty text is never
        // shown, because the refusal below gives the reason.
        auto details = error.error == QJsonParseError::NoError && document.isArray()
                           ? LicenseJson::readDetails(document.array())
                           : Result<LicenseDetails>(Error{QString()});
        if (!details)
            return refuse(QCoreApplication::translate("LicenseImport", "the details are not a list of details"));
        m_ownDetails += std::move(details).value();
    }

    void takeDate(LicenseItem &item, Column column, const QString &text)
    {
        std::optional<Timestamp> date;
        if (const auto numeric = LicenseImport::numericDate(text)) {
            const auto proven = numeric->provenOrder();
            // Only a proven order votes; an ambiguous date is read in the locale's order for now
            // and queued for outcome().
            if (proven)
                ++(*proven == DayOrder::dayFirst ? m_dayFirstVotes : m_monthFirstVotes);
            date = numeric->in(proven.value_or(m_localeOrder));
            // Record index 0 is a placeholder that finish() replaces once the record is accepted.
            if (date && !proven)
                m_rowPending.push_back({0, column, *numeric});
        } else {
            date = LicenseImport::parseOtherDate(text, m_locale);
        }
        // Text that neither parser accepts refuses the whole record.
        if (!date)
            return refuse(QCoreApplication::translate("LicenseImport", "date %1 is not a date").arg(text));
        if (column == Column::purchaseDate)
            item.purchaseDate = date;
        else if (column == Column::renewalDate)
            item.renewalDate = date;
        else if (column == Column::createdAt)
            item.createdAt = *date;
        else
            item.updatedAt = *date;
    }

    const Clock &m_clock;
    const DayOrder m_localeOrder;
    const QLocale &m_locale;
    Known m_known;
    LicenseImport::Outcome m_outcome;
    QSet<QString> m_detailNames;
    QSet<QString> m_leftOutNames;
    // These votes count over the whole import, not one record.
    int m_dayFirstVotes = 0;
    int m_monthFirstVotes = 0;
    std::vector<Pending> m_pending;

    // The record being made.
    QString m_place;
    std::array<Offer, columnCount> m_offers{};
    std::vector<Offer> m_losers;
    std::vector<Pending> m_rowPending;
    LicenseDetails m_details;
    LicenseDetails m_ownDetails;
    QStringList m_tags;
    QString m_problem;
};

// The meaning of a named field of another program's entry.
ColumnUse fieldUse(const QString &name)
{
    // Bookkeeping fields are dropped silently; unknown fields become details under their own name,
    // and known aliases under the shared detail name.
    const auto meaning = meaningOf(name);
    if (meaning && meaning->bookkeeping)
        return {Column::ignored, 0, QString()};
    return {meaning ? meaning->column : Column::detail, meaning ? meaning->standing : 0,
            meaning && !meaning->detailName.isEmpty() ? meaning->detailName : name};
}

// The meaning of each column of a CSV file: the chosen column, and for a header that names
// it, the header's standing; a column chosen by hand comes after those, in file order.
std::vector<ColumnUse> columnUses(const QStringList &headers, const std::vector<Column> &columns);

std::vector<ColumnUse> columnUses(const QStringList &headers, const std::vector<LicenseImport::ColumnChoice> &choices)
{
    std::vector<Column> columns;
    for (const LicenseImport::ColumnChoice &choice : choices)
        columns.push_back(choice.column);
    // Choices line up with headers by index; the user's detail name and secret flag are laid over
    // the uses derived from the headers.
    std::vector<ColumnUse> uses = columnUses(headers, columns);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        if (!choices[i].detailName.trimmed().isEmpty())
            uses[i].name = choices[i].detailName.trimmed();
        uses[i].secret = choices[i].secret;
    }
    return uses;
}

std::vector<ColumnUse> columnUses(const QStringList &headers, const std::vector<Column> &columns)
{
    std::vector<ColumnUse> uses;
    uses.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A choice beyond the headers, or one with an empty header, is named by position: index 2
        // gives "Column 3".
        const QString header = qsizetype(i) < headers.size() ? headers[qsizetype(i)].trimmed() : QString();
        const auto meaning = meaningOf(header);
        // Standing 100 plus the index puts every column whose header does not name its chosen
        // field behind all those that do, earlier columns first.
        ColumnUse use{columns[i], 100 + int(i), header.isEmpty() ? QStringLiteral("Column %1").arg(i + 1) : header};
        // The header's own standing applies only when the column keeps the field its header means:
        // a "Password" column chosen as the key gets 15.
        if (meaning && meaning->column == columns[i])
            use.standing = meaning->standing;
        if (meaning && !meaning->detailName.isEmpty() && columns[i] == Column::detail)
            use.name = meaning->detailName;
        // A bookkeeping header set to be ignored loses its name, so it is not reported as left
        // out.
        if (meaning && meaning->bookkeeping && columns[i] == Column::ignored)
            use.name.clear();
        uses.push_back(std::move(use));
    }
    return uses;
}

// The rows of a CSV file made records.
class RowImport {
public:
    // Choices is a list of either Columns or ColumnChoices, matching the two columnUses()
    // overloads.
    template <typename Choices>
    RowImport(const QStringList &headers, const Choices &columns, const std::vector<LicenseItem> &existing,
              const Clock &clock, const QLocale &locale)
        : m_uses(columnUses(headers, columns)), m_records(existing, clock, locale),
          m_unmark(OwnCsv::isOwn(headers))
    {
    }

    void take(const CsvText::Row &row)
    {
        // A row of blank cells is skipped outright: it is neither a record nor an error, and it is
        // not counted.
        if (std::all_of(row.fields.cbegin(), row.fields.cend(), [](const QString &field) { return field.trimmed().isEmpty(); }))
            return;
        m_records.begin(QStringLiteral("line %1").arg(row.line));
        // The previous row's note fields can go now that begin() has cleared the offers that
        // pointed at them.
        m_noteUses.clear();
        // Extra cells refuse the row, while a row with fewer cells than headers is fine and the
        // missing columns offer nothing.
        if (row.fields.size() > qsizetype(m_uses.size()))
            m_records.refuse(QCoreApplication::translate("LicenseImport", "%1 fields where the header has %2").arg(row.fields.size()).arg(m_uses.size()));
        else
            for (qsizetype i = 0; i < row.fields.size(); ++i)
                offer(m_uses[std::size_t(i)], m_unmark ? OwnCsv::unmarkedCell(row.fields[i]) : row.fields[i]);
        m_records.finish();
    }

    LicenseImport::Outcome outcome() && { return std::move(m_records).outcome(); }

private:
    void offer(const ColumnUse &use, const QString &value)
    {
        // LastPass exports a secure note's fields in its notes and its address as "http://sn".
        if (use.column == Column::website && value == u"http://sn")
            return;
        if (use.column == Column::fieldLines) {
            // A Bitwarden fields column holds several named fields, each offered under its own
            // meaning; emplace_back on a deque keeps earlier elements in place, so the pointers
            // held by offers stay valid.
            for (const LicenseImport::EntryField &field : LicenseImport::bitwardenCsvFields(value))
                m_records.offer(m_noteUses.emplace_back(fieldUse(field.name)), field.value, field.secret);
            return;
        }
        // Our own CSV's notes are taken as written; in another file, notes that read as LastPass
        // secure-note fields are split into those fields instead.
        if (use.column == Column::notes && !m_unmark)
            if (const auto fields = LicenseImport::lastPassNoteFields(value)) {
                for (const LicenseImport::EntryField &field : *fields)
                    m_records.offer(m_noteUses.emplace_back(fieldUse(field.name)), field.value, field.secret);
                return;
            }
        m_records.offer(use, value, use.secret);
    }

    const std::vector<ColumnUse> m_uses;
    // The meanings of a secure note's fields, kept in place until its record is made.
    std::deque<ColumnUse> m_noteUses;
    RecordImport m_records;
    // Only our own export carries the formula mark; another program's apostrophe is data.
    const bool m_unmark;
};

} // namespace

std::vector<std::optional<Column>> LicenseImport::columnsOf(const QStringList &headers)
{
    std::vector<std::optional<Column>> columns;
    columns.reserve(std::size_t(headers.size()));
    // Our own CSV with more headers than the base set gets the base headers by their meaning, then
    // one details column.
    if (OwnCsv::isOwn(headers) && headers.size() > OwnCsv::headers().size()) {
        for (const QString &header : OwnCsv::headers())
            columns.push_back(meaningOf(header)->column);
        columns.push_back(Column::details);
        return columns;
    }
    for (const QString &header : headers) {
        const auto meaning = meaningOf(header);
        // An unknown header gives no column.
        columns.push_back(meaning ? std::optional<Column>(meaning->column) : std::nullopt);
    }
    return columns;
}

std::optional<Timestamp> LicenseImport::parseDate(const QString &text, const QLocale &locale)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    if (const auto numeric = numericDate(value))
        return numeric->in(numeric->provenOrder().value_or(dayOrderOf(locale)));
    return parseOtherDate(value, locale);
}

QString LicenseImport::Outcome::message() const
{
    const auto text = [](const char *source, qsizetype count = -1) {
        return QCoreApplication::translate("LicenseImport", source, nullptr, int(count));
    };
    QStringList sentences{text(QT_TRANSLATE_N_NOOP("LicenseImport", "Imported %Ln licenses."), qsizetype(items.size()))};
    //: %1 lists the columns whose values became details of each license.
    if (!keptAsDetails.isEmpty())
        sentences.append(text(QT_TRANSLATE_NOOP("LicenseImport", "Kept as details: %1.")).arg(keptAsDetails.join(QStringLiteral(", "))));
    //: %1 lists the columns that held data but were not imported.
    if (!leftOut.isEmpty())
        sentences.append(text(QT_TRANSLATE_NOOP("LicenseImport", "Left out: %1.")).arg(leftOut.join(QStringLiteral(", "))));
    QString rows;
    if (!skipped.empty()) {
        // Only the first ten reasons are listed: with 13 skipped rows, ten are shown, followed by
        // "3 more".
        constexpr std::size_t shown = 10;
        QStringList reasons;
        for (std::size_t i = 0; i < skipped.size() && i < shown; ++i)
            reasons.append(skipped[i].place + QStringLiteral(": ") + skipped[i].why);
        //: Rows with errors beyond those listed.
        if (skipped.size() > shown)
            reasons.append(text(QT_TRANSLATE_N_NOOP("LicenseImport", "%Ln more"), qsizetype(skipped.size() - shown)));
        //: Rows of the file that were skipped; %1 lists where and why.
        rows = text(QT_TRANSLATE_N_NOOP("LicenseImport", "%Ln rows with errors (%1)"), qsizetype(skipped.size()))
                   .arg(reasons.join(QStringLiteral("; ")));
    }
    // Duplicates and rows with errors share one sentence when both occur.
    if (duplicates > 0 && !rows.isEmpty())
        //: %1 is the rows with errors, as in "2 rows with errors (line 4: …)".
        sentences.append(text(QT_TRANSLATE_N_NOOP("LicenseImport", "Skipped %Ln duplicates and %1."), duplicates).arg(rows));
    else if (duplicates > 0)
        sentences.append(text(QT_TRANSLATE_N_NOOP("LicenseImport", "Skipped %Ln duplicates."), duplicates));
    else if (!rows.isEmpty())
        //: %1 is the rows with errors, as in "2 rows with errors (line 4: …)".
        sentences.append(text(QT_TRANSLATE_NOOP("LicenseImport", "Skipped %1.")).arg(rows));
    return sentences.join(u' ');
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
    std::vector<ColumnChoice> choices;
    for (Column column : columns)
        choices.push_back({column, QString(), false});
    return fromCsv(reader, choices, existing, clock, locale);
}

Result<LicenseImport::Outcome> LicenseImport::fromCsv(CsvText::Reader &reader, const std::vector<ColumnChoice> &choices,
                                                      const std::vector<LicenseItem> &existing, const Clock &clock,
                                                      const QLocale &locale)
{
    RowImport rows(reader.headers(), choices, existing, clock, locale);
    for (CsvText::Row row; reader.next(row);)
        rows.take(row);
    // A reader failure discards every record read so far and is returned alone.
    if (const auto &failure = reader.failure())
        return *failure;
    return std::move(rows).outcome();
}

std::optional<LicenseImport::ColumnChoice> LicenseImport::choiceNamed(const QString &word)
{
    // Only the field word is lowercased; a detail name keeps its case.
    const QString field = word.section(u':', 0, 0).trimmed().toLower();
    const QString name = word.section(u':', 1);
    // With a colon, only "detail" and "secret-detail" are valid and need a name:
    // "secret-detail:PIN" gives a secret detail named PIN, while "detail:" gives nothing.
    if (word.contains(u':')) {
        if ((field != u"detail" && field != u"secret-detail") || name.trimmed().isEmpty())
            return std::nullopt;
        return ColumnChoice{Column::detail, name.trimmed(), field == u"secret-detail"};
    }
    // Without a colon, the word must match the table exactly, as "renewal-date" does.
    for (const auto &[column, fieldWord] : fieldWordTable)
        if (field == QLatin1String(fieldWord))
            return ColumnChoice{column, QString(), false};
    return std::nullopt;
}

QStringList LicenseImport::fieldWords()
{
    QStringList words;
    for (const auto &entry : fieldWordTable)
        words.append(QString::fromLatin1(entry.second));
    words.append({QStringLiteral("detail:NAME"), QStringLiteral("secret-detail:NAME")});
    return words;
}

LicenseImport::Outcome LicenseImport::fromEntries(const std::vector<Entry> &entries, const std::vector<LicenseItem> &existing,
                                                  const Clock &clock, const QLocale &locale)
{
    RecordImport records(existing, clock, locale);
    std::vector<ColumnUse> uses;
    for (const Entry &entry : entries) {
        records.begin(entry.place);
        uses.clear();
        uses.reserve(entry.fields.size());
        // All uses are built before any offer, so the vector does not move while offers point into
        // it, and it is cleared only after finish().
        for (const EntryField &field : entry.fields)
            uses.push_back(fieldUse(field.name));
        for (std::size_t i = 0; i < uses.size(); ++i)
            records.offer(uses[i], entry.fields[i].value, entry.fields[i].secret);
        // The entry's own tags join those gathered from its fields.
        records.addTags(entry.tags);
        records.finish();
    }
    return std::move(records).outcome();
}

bool LicenseImport::isOwnJson(QByteArrayView bytes)
{
    const QByteArrayView text = QByteArrayView(bytes).trimmed();
    // A bare array is taken as the vault's own record list without looking further.
    if (text.startsWith('['))
        return true;
    // Only an object can be ours; its members decide, wherever the writer put "schema".
    return text.startsWith('{') && LicenseJson::isDocument(QJsonDocument::fromJson(text.toByteArray()).object());
}

Result<LicenseImport::Outcome> LicenseImport::fromJson(const QByteArray &json, const std::vector<LicenseItem> &existing,
                                                      const Clock &clock)
{
    Result<std::vector<LicenseItem>> decoded = Error{QString()};
    // An array is decoded as vault records; anything else is read by LicenseJson as a document
    // object, with the current time passed to it.
    if (QByteArrayView(json).trimmed().startsWith('[')) {
        decoded = LicenseCodec::decodeVault(json);
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError)
            return Error{QCoreApplication::translate("LicenseImport", "The file could not be read as JSON: %1 (at byte %2).")
                             .arg(error.errorString())
                             .arg(error.offset)};
        decoded = LicenseJson::read(document.object(), clock.now());
    }
    if (!decoded)
        return decoded.error();
    Outcome outcome;
    // Records arrive whole, so only the duplicate check and the identities apply here.
    Known known(existing);
    for (LicenseItem &item : decoded.value()) {
        if (known.holds(item)) {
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
