#pragma once

#include "LicenseItem.h"

#include "services/SettingsChoices.h"

#include <QCollator>

#include <optional>
#include <vector>

namespace vantorel {

// Sort and search over a record list, fast on large vaults: per-record lower-case search
// text and collation keys are computed once and kept until that record changes, and a
// search scans one contiguous buffer. The owner reports every change of the list.
class LicenseIndex {
public:
    LicenseIndex();

    // The whole list changed (load, rollback).
    void reset(std::size_t count);
    void replaced(std::size_t index);
    void appended();
    void erased(std::size_t index);

    // Positions of the records in the given order; stable, so ties keep stored order.
    std::vector<int> sorted(const std::vector<LicenseItem> &items, LicenseSortOrder order);
    // The positions of `order` whose record's search text contains the query, kept in that
    // order. The query is trimmed and lower-cased here; an empty one keeps everything.
    std::vector<int> filter(const std::vector<LicenseItem> &items, const std::vector<int> &order,
                            const QString &searchText);

    // The query a search text stands for: trimmed and lower-cased.
    static QString normalizedQuery(const QString &searchText);

private:
    void invalidateSearch();
    const QByteArray &searchText(const std::vector<LicenseItem> &items, std::size_t index);
    void buildBuffer(const std::vector<LicenseItem> &items);
    std::vector<char> matchAll(const QByteArray &query);
    bool recordContains(std::size_t index, const QByteArray &query) const;

    QCollator m_collator;
    std::vector<std::optional<QByteArray>> m_searchTexts;
    std::vector<std::optional<QCollatorSortKey>> m_nameKeys;

    // All search texts back to back, each followed by a NUL; m_offsets[i] is where record i
    // starts, with one more entry for the end.
    QByteArray m_buffer;
    std::vector<qsizetype> m_offsets;
    bool m_bufferValid = false;

    // The last query and which records matched it, to narrow the next keystroke.
    QByteArray m_lastQuery;
    std::vector<char> m_lastMatches;
    bool m_lastValid = false;
};

} // namespace vantorel
