#include "LicenseIndex.h"

#include "SubstringSearch.h"

#include "platform/LargeBuffer.h"
#include "platform/LocalDates.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace vantorel {

namespace {

// Sorts positions by a key made once per record, kept beside the position so that the
// comparisons read one small array rather than the records. The position breaks ties,
// which keeps stored order.
template <typename KeyOf, typename Before>
void sortByKey(std::vector<int> &positions, KeyOf keyOf, Before before)
{
    using Key = decltype(keyOf(std::size_t(0)));
    struct Entry {
        Key key;
        int position;
    };
    std::vector<Entry, HugePageAllocator<Entry>> entries(positions.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {keyOf(i), int(i)};
    std::sort(entries.begin(), entries.end(), [&before](const Entry &x, const Entry &y) {
        if (before(x.key, y.key))
            return true;
        if (before(y.key, x.key))
            return false;
        return x.position < y.position;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        positions[i] = entries[i].position;
}

// The local calendar day a record renews, as a Julian day; after every date when it has none.
qint64 renewalDay(const std::optional<Timestamp> &renewalDate, const LocalDates &dates)
{
    return renewalDate ? dates.of(*renewalDate).toJulianDay() : std::numeric_limits<qint64>::max();
}

// The name a record shows, by LicenseItem's rule, from its stored UTF-8.
QString displayName(std::string_view appName)
{
    LicenseItem named;
    named.appName = QString::fromUtf8(appName.data(), qsizetype(appName.size()));
    return named.displayName();
}

} // namespace

LicenseIndex::LicenseIndex() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

// An array not made yet is empty; one made is kept at a value per record by every change, so
// any other size means it is to be made afresh.
template <typename T>
LicenseIndex::PerRecord<T> &LicenseIndex::made(PerRecord<T> &values) const
{
    if (values.size() != m_count) {
        PerRecord<T> fresh(m_count);
        values = std::move(fresh);
    }
    return values;
}

void LicenseIndex::reset(std::size_t count)
{
    m_count = count;
    m_nameKeys = decltype(m_nameKeys)(); // lets the memory go, as clear() would not
    m_renewalDays = decltype(m_renewalDays)();
    m_nameRanksValid = false;
    m_buffer.clear();
    m_spans = decltype(m_spans)();
    invalidateSearch();
}

void LicenseIndex::replaced(std::size_t index)
{
    if (!m_nameKeys.empty())
        m_nameKeys[index].reset();
    if (!m_renewalDays.empty())
        m_renewalDays[index].reset();
    m_nameRanksValid = false;
    if (!m_spans.empty())
        m_spans[index] = Span{};
    invalidateSearch();
}

void LicenseIndex::appended()
{
    inserted(m_count);
}

void LicenseIndex::inserted(std::size_t index)
{
    if (!m_nameKeys.empty())
        m_nameKeys.insert(m_nameKeys.begin() + std::ptrdiff_t(index), std::nullopt);
    if (!m_renewalDays.empty())
        m_renewalDays.insert(m_renewalDays.begin() + std::ptrdiff_t(index), std::nullopt);
    m_nameRanksValid = false;
    if (!m_spans.empty())
        m_spans.insert(m_spans.begin() + std::ptrdiff_t(index), Span{});
    ++m_count;
    invalidateSearch();
}

void LicenseIndex::prepare(const LicenseRecords &items)
{
    if (!m_bufferValid)
        buildBuffer(items);
    if (!m_nameRanksValid)
        sorted(items, LicenseSortOrder::Name);
}

void LicenseIndex::erased(std::size_t index)
{
    if (!m_nameKeys.empty())
        m_nameKeys.erase(m_nameKeys.begin() + std::ptrdiff_t(index));
    if (!m_renewalDays.empty())
        m_renewalDays.erase(m_renewalDays.begin() + std::ptrdiff_t(index));
    m_nameRanksValid = false;
    if (!m_spans.empty())
        m_spans.erase(m_spans.begin() + std::ptrdiff_t(index));
    --m_count;
    invalidateSearch();
}

void LicenseIndex::invalidateSearch()
{
    m_bufferValid = false;
    m_lastValid = false;
}

std::vector<int> LicenseIndex::sorted(const LicenseRecords &items, LicenseSortOrder order)
{
    std::vector<int> positions(items.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);

    switch (order) {
    case LicenseSortOrder::Favorites: {
        struct Key {
            bool isFavorite;
            Timestamp updatedAt;
        };
        sortByKey(positions, [&items](std::size_t i) { return Key{items.isFavorite(i), items.updatedAt(i)}; },
                  [](const Key &x, const Key &y) {
            if (x.isFavorite != y.isFavorite)
                return x.isFavorite;
            return x.updatedAt > y.updatedAt;
        });
        break;
    }
    case LicenseSortOrder::RecentlyUpdated: {
        sortByKey(positions, [&items](std::size_t i) { return items.updatedAt(i); },
                  [](Timestamp x, Timestamp y) { return x > y; });
        break;
    }
    case LicenseSortOrder::Name: {
        if (!m_nameRanksValid) {
            rankNames(items, positions);
            break;
        }
        // The ranks are dense, so counting them places every record in one pass.
        std::vector<int> starts(items.size() + 1, 0);
        for (int rank : m_nameRanks)
            ++starts[std::size_t(rank) + 1];
        for (std::size_t rank = 1; rank < starts.size(); ++rank)
            starts[rank] += starts[rank - 1];
        for (std::size_t i = 0; i < items.size(); ++i)
            positions[std::size_t(starts[std::size_t(m_nameRanks[i])]++)] = int(i);
        break;
    }
    case LicenseSortOrder::RenewalDate: {
        if (!m_nameRanksValid)
            rankNames(items, positions);
        struct Key {
            qint64 day;
            int nameRank;
        };
        const LocalDates dates;
        auto &days = made(m_renewalDays);
        // Each record's day is kept until it changes.
        sortByKey(positions, [&](std::size_t i) {
            if (!days[i])
                days[i] = renewalDay(items.renewalDate(i), dates);
            return Key{*days[i], m_nameRanks[i]};
        }, [](const Key &x, const Key &y) {
            if (x.day != y.day)
                return x.day < y.day;
            return x.nameRank < y.nameRank;
        });
        break;
    }
    }
    return positions;
}

bool LicenseIndex::reposition(const LicenseRecords &items, std::vector<int> &order, int position,
                              LicenseSortOrder sortOrder) const
{
    const bool byName = sortOrder == LicenseSortOrder::Name || sortOrder == LicenseSortOrder::RenewalDate;
    if (byName && !m_nameRanksValid)
        return false;
    // The order sorted() makes, with the stored position breaking ties.
    const std::optional<LocalDates> dates =
        sortOrder == LicenseSortOrder::RenewalDate ? std::make_optional<LocalDates>() : std::nullopt;
    auto before = [&](int a, int b) {
        const auto x = std::size_t(a);
        const auto y = std::size_t(b);
        switch (sortOrder) {
        case LicenseSortOrder::Favorites:
            if (items.isFavorite(x) != items.isFavorite(y))
                return items.isFavorite(x);
            [[fallthrough]];
        case LicenseSortOrder::RecentlyUpdated:
            if (items.updatedAt(x) != items.updatedAt(y))
                return items.updatedAt(x) > items.updatedAt(y);
            break;
        case LicenseSortOrder::RenewalDate:
            if (const qint64 dayX = renewalDay(items.renewalDate(x), *dates), dayY = renewalDay(items.renewalDate(y), *dates);
                dayX != dayY)
                return dayX < dayY;
            [[fallthrough]];
        case LicenseSortOrder::Name:
            if (m_nameRanks[std::size_t(a)] != m_nameRanks[std::size_t(b)])
                return m_nameRanks[std::size_t(a)] < m_nameRanks[std::size_t(b)];
            break;
        }
        return a < b;
    };
    const auto from = std::find(order.begin(), order.end(), position);
    if (from == order.end())
        return false;
    order.erase(from);
    order.insert(std::lower_bound(order.begin(), order.end(), position, before), position);
    return true;
}

// Sorts by collation key and numbers the names in that order, so that later sorts by name
// compare integers until a name changes.
void LicenseIndex::rankNames(const LicenseRecords &items, std::vector<int> &positions)
{
    made(m_nameKeys);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!m_nameKeys[i])
            // Lower-cased first: some locales (C among them) collate case-sensitively.
            m_nameKeys[i] = m_collator.sortKey(displayName(items.appName(i)).toLower());
    std::stable_sort(positions.begin(), positions.end(), [this](int a, int b) {
        return m_nameKeys[std::size_t(a)]->compare(*m_nameKeys[std::size_t(b)]) < 0;
    });
    m_nameRanks.assign(items.size(), 0);
    int rank = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0
            && m_nameKeys[std::size_t(positions[i - 1])]->compare(*m_nameKeys[std::size_t(positions[i])]) != 0)
            ++rank;
        m_nameRanks[std::size_t(positions[i])] = rank;
    }
    m_nameRanksValid = true;
}

QString LicenseIndex::normalizedQuery(const QString &searchText)
{
    return searchText.trimmed().toLower();
}

void LicenseIndex::buildBuffer(const LicenseRecords &items)
{
    made(m_spans);
    // Room for every text, so that the buffer is never copied while it grows: a kept text's
    // size is known, and a made one takes about a byte per UTF-16 unit of its fields.
    qsizetype size = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Span &span = m_spans[i];
        if (span.start >= 0) {
            size += span.length + 1;
            continue;
        }
        const Utf8Record item = items.view(i);
        size += qsizetype(item.appName.size() + item.company.size() + item.email.size() + item.website.size()
                          + item.notes.size() + 8);
        for (std::string_view tag : item.tags)
            size += qsizetype(tag.size()) + 1;
    }
    QByteArray buffer;
    buffer.reserve(size + size / 8);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Span &span = m_spans[i];
        const qsizetype start = buffer.size();
        const QByteArray made = span.start >= 0 ? QByteArray() : items.view(i).searchableUtf8();
        const qsizetype length = span.start >= 0 ? span.length : made.size();
        // A reserve grows the buffer in place where an append would copy it.
        if (start + length + 1 > buffer.capacity())
            buffer.reserve(std::max(start + length + 1, buffer.capacity() + buffer.capacity() / 2));
        if (span.start >= 0)
            buffer.append(m_buffer.constData() + span.start, span.length);
        else
            buffer.append(made);
        span = {start, length};
        buffer.append('\0');
    }
    m_buffer = std::move(buffer);
    m_bufferValid = true;
}

bool LicenseIndex::recordContains(std::size_t index, const QByteArray &query) const
{
    const Span &span = m_spans[index];
    return SubstringSearch::find(m_buffer.constData() + span.start, std::size_t(span.length), query) != nullptr;
}

// One pass over the whole buffer; after a hit the scan skips to the next record.
// UTF-8 is self-synchronising, so a byte match is a match of whole characters.
std::vector<char> LicenseIndex::matchAll(const QByteArray &query) const
{
    const std::size_t count = m_spans.size();
    std::vector<char> matches(count, 0);
    const char *base = m_buffer.constData();
    const size_t total = size_t(m_buffer.size());
    size_t position = 0;
    std::size_t record = 0;
    while (position < total) {
        const char *hit = SubstringSearch::find(base + position, total - position, query);
        if (!hit)
            break;
        const auto offset = qsizetype(hit - base);
        while (m_spans[record].start + m_spans[record].length < offset)
            ++record;
        const qsizetype recordEnd = m_spans[record].start + m_spans[record].length; // its NUL
        if (offset + query.size() <= recordEnd) {
            matches[record] = 1;
            position = size_t(recordEnd) + 1;
        } else {
            position = size_t(offset) + 1; // the hit ran into the next record
        }
    }
    return matches;
}

std::vector<int> LicenseIndex::filter(const LicenseRecords &items, const std::vector<int> &order,
                                      const QString &searchText)
{
    const QByteArray query = normalizedQuery(searchText).toUtf8();
    if (query.isEmpty())
        return order;
    if (!m_bufferValid)
        buildBuffer(items);

    std::vector<char> matches;
    // A longer query matches a subset of what the shorter one matched. When that subset is
    // most of the list, one scan of the whole buffer is quicker than a search per record.
    if (m_lastValid && query.contains(m_lastQuery) && m_lastMatchCount * 4 < m_spans.size()) {
        matches.assign(m_lastMatches.size(), 0);
        for (std::size_t i = 0; i < m_lastMatches.size(); ++i)
            if (m_lastMatches[i] && recordContains(i, query))
                matches[i] = 1;
    } else {
        matches = matchAll(query);
    }

    std::size_t matchCount = 0;
    for (char match : matches)
        matchCount += std::size_t(match);
    std::vector<int> result;
    result.reserve(matchCount);
    for (int position : order)
        if (matches[std::size_t(position)])
            result.push_back(position);
    m_lastQuery = query;
    m_lastMatches = std::move(matches);
    m_lastMatchCount = matchCount;
    m_lastValid = true;
    return result;
}

} // namespace vantorel
