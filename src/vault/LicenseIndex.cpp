#include "LicenseIndex.h"

#include <QLocale>

#include <algorithm>
#include <cstring>

namespace vantorel {

LicenseIndex::LicenseIndex() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void LicenseIndex::reset(std::size_t count)
{
    m_searchTexts.assign(count, std::nullopt);
    m_nameKeys.assign(count, std::nullopt);
    invalidateSearch();
}

void LicenseIndex::replaced(std::size_t index)
{
    m_searchTexts[index].reset();
    m_nameKeys[index].reset();
    invalidateSearch();
}

void LicenseIndex::appended()
{
    m_searchTexts.emplace_back();
    m_nameKeys.emplace_back();
    invalidateSearch();
}

void LicenseIndex::erased(std::size_t index)
{
    m_searchTexts.erase(m_searchTexts.begin() + std::ptrdiff_t(index));
    m_nameKeys.erase(m_nameKeys.begin() + std::ptrdiff_t(index));
    invalidateSearch();
}

void LicenseIndex::invalidateSearch()
{
    m_bufferValid = false;
    m_lastValid = false;
}

std::vector<int> LicenseIndex::sorted(const std::vector<LicenseItem> &items, LicenseSortOrder order)
{
    std::vector<int> positions(items.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);

    switch (order) {
    case LicenseSortOrder::Favorites:
        std::stable_sort(positions.begin(), positions.end(), [&items](int a, int b) {
            const LicenseItem &x = items[std::size_t(a)];
            const LicenseItem &y = items[std::size_t(b)];
            if (x.isFavorite != y.isFavorite)
                return x.isFavorite;
            return x.updatedAt > y.updatedAt;
        });
        break;
    case LicenseSortOrder::RecentlyUpdated:
        std::stable_sort(positions.begin(), positions.end(), [&items](int a, int b) {
            return items[std::size_t(a)].updatedAt > items[std::size_t(b)].updatedAt;
        });
        break;
    case LicenseSortOrder::Name:
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!m_nameKeys[i])
                // Lower-cased first: some locales (C among them) collate case-sensitively.
                m_nameKeys[i] = m_collator.sortKey(items[i].displayName().toLower());
        std::stable_sort(positions.begin(), positions.end(), [this](int a, int b) {
            return m_nameKeys[std::size_t(a)]->compare(*m_nameKeys[std::size_t(b)]) < 0;
        });
        break;
    }
    return positions;
}

QString LicenseIndex::normalizedQuery(const QString &searchText)
{
    return searchText.trimmed().toLower();
}

const QByteArray &LicenseIndex::searchText(const std::vector<LicenseItem> &items, std::size_t index)
{
    auto &text = m_searchTexts[index];
    if (!text)
        text = items[index].searchableText().toUtf8();
    return *text;
}

void LicenseIndex::buildBuffer(const std::vector<LicenseItem> &items)
{
    qsizetype size = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        size += searchText(items, i).size() + 1;
    m_buffer.clear();
    m_buffer.reserve(size);
    m_offsets.resize(items.size() + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_offsets[i] = m_buffer.size();
        m_buffer.append(*m_searchTexts[i]);
        m_buffer.append('\0');
    }
    m_offsets[items.size()] = m_buffer.size();
    m_bufferValid = true;
}

bool LicenseIndex::recordContains(std::size_t index, const QByteArray &query) const
{
    const char *start = m_buffer.constData() + m_offsets[index];
    const qsizetype length = m_offsets[index + 1] - m_offsets[index] - 1;
    return ::memmem(start, size_t(length), query.constData(), size_t(query.size())) != nullptr;
}

// One pass of memmem over the whole buffer; after a hit the scan skips to the next record.
// UTF-8 is self-synchronising, so a byte match is a match of whole characters.
std::vector<char> LicenseIndex::matchAll(const QByteArray &query)
{
    const std::size_t count = m_offsets.size() - 1;
    std::vector<char> matches(count, 0);
    const char *base = m_buffer.constData();
    const size_t total = size_t(m_buffer.size());
    size_t position = 0;
    std::size_t record = 0;
    while (position < total) {
        const void *hit = ::memmem(base + position, total - position, query.constData(), size_t(query.size()));
        if (!hit)
            break;
        const auto offset = qsizetype(static_cast<const char *>(hit) - base);
        while (m_offsets[record + 1] <= offset)
            ++record;
        const qsizetype recordEnd = m_offsets[record + 1] - 1; // its NUL
        if (offset + query.size() <= recordEnd) {
            matches[record] = 1;
            position = size_t(m_offsets[record + 1]);
        } else {
            position = size_t(offset) + 1; // the hit ran into the next record
        }
    }
    return matches;
}

std::vector<int> LicenseIndex::filter(const std::vector<LicenseItem> &items, const std::vector<int> &order,
                                      const QString &searchText)
{
    const QByteArray query = normalizedQuery(searchText).toUtf8();
    if (query.isEmpty())
        return order;
    if (!m_bufferValid)
        buildBuffer(items);

    std::vector<char> matches;
    if (m_lastValid && query.contains(m_lastQuery)) {
        // A longer query matches a subset of what the shorter one matched.
        matches.assign(m_lastMatches.size(), 0);
        for (std::size_t i = 0; i < m_lastMatches.size(); ++i)
            if (m_lastMatches[i] && recordContains(i, query))
                matches[i] = 1;
    } else {
        matches = matchAll(query);
    }

    std::vector<int> result;
    for (int position : order)
        if (matches[std::size_t(position)])
            result.push_back(position);
    m_lastQuery = query;
    m_lastMatches = std::move(matches);
    m_lastValid = true;
    return result;
}

} // namespace vantorel
