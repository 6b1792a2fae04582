#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"

#include "platform/LargeBuffer.h"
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
    void inserted(std::size_t index);
    void erased(std::size_t index);

    // Makes every search text and name collation key now, so that neither the first search
    // nor the first sort by name makes them (for a vault read in the background).
    void prepare(const LicenseRecords &items);

    // Positions of the records in the given order; stable, so ties keep stored order.
    std::vector<int> sorted(const LicenseRecords &items, LicenseSortOrder order);
    // Moves the record at `position` within `order` (as sorted() gave it, every other record
    // unchanged since) to where sorted() would put it now, in one linear pass; false, with
    // `order` untouched, when that needs a full sort (a changed name in an order by name).
    bool reposition(const LicenseRecords &items, std::vector<int> &order, int position,
                    LicenseSortOrder sortOrder) const;
    // The positions of `order` whose record's search text contains the query, kept in that
    // order. The query is trimmed and lower-cased here; an empty one keeps everything.
    std::vector<int> filter(const LicenseRecords &items, const std::vector<int> &order,
                            const QString &searchText);

    // The query a search text stands for: trimmed and lower-cased.
    static QString normalizedQuery(const QString &searchText);

private:
    // Where a record's search text lies in m_buffer; a negative start when it must be made.
    struct Span {
        qsizetype start = -1;
        qsizetype length = 0;
    };

    // One value per record, each array made when first needed: a vault shown in an order by
    // date makes no name keys, and the search texts come later.
    template <typename T>
    using PerRecord = std::vector<T, HugePageAllocator<T>>;
    // The array with an empty value per record, unless it already has them.
    template <typename T>
    PerRecord<T> &made(PerRecord<T> &values) const;

    void invalidateSearch();
    void buildBuffer(const LicenseRecords &items);
    std::vector<char> matchAll(const QByteArray &query) const;
    bool recordContains(std::size_t index, const QByteArray &query) const;
    void rankNames(const LicenseRecords &items, std::vector<int> &positions);

    QCollator m_collator;
    std::size_t m_count = 0;
    PerRecord<std::optional<QCollatorSortKey>> m_nameKeys;
    // Each record's renewal day, made by the first sort by renewal date.
    PerRecord<std::optional<qint64>> m_renewalDays;
    // Each record's place among all names, equal names sharing one, while no name changed.
    std::vector<int> m_nameRanks;
    bool m_nameRanksValid = false;

    // All search texts back to back, each followed by a NUL. A rebuild copies the texts of
    // unchanged records from the old buffer and makes only the others.
    QByteArray m_buffer;
    PerRecord<Span> m_spans;
    bool m_bufferValid = false;

    // The last query and which records matched it, to narrow the next keystroke.
    QByteArray m_lastQuery;
    std::vector<char> m_lastMatches;
    std::size_t m_lastMatchCount = 0;
    bool m_lastValid = false;
};

} // namespace vantorel
