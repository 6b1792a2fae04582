#pragma once

#include "LicenseItem.h"
#include "TextArena.h"
#include "Utf8Record.h"

#include "platform/LargeBuffer.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vantorel {

// The vault's records, compact: per record a small fixed-size entry (identity, dates, flags,
// where each text lies), the texts themselves as UTF-8 in immutable arenas. The vault as
// read fills one arena; a record added or changed later brings a small arena of its own.
// A copy shares the arenas and copies only the entries, so a write's snapshot stays cheap.
// Records are handed out as LicenseItem values, made on access; hot paths read view().
class LicenseRecords {
public:
    LicenseRecords() = default;
    explicit LicenseRecords(const std::vector<LicenseItem> &items);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The record as a value of its own.
    LicenseItem operator[](std::size_t position) const { return view(position).toItem(); }
    // The record's texts where they lie, valid while this container or a copy holds them.
    Utf8Record view(std::size_t position) const;
    LicenseItem front() const { return (*this)[0]; }
    LicenseItem back() const { return (*this)[size() - 1]; }
    // Single fields, for sorting and searching without making the record.
    const QUuid &id(std::size_t position) const { return m_entries[position].id; }
    std::string_view appName(std::size_t position) const { return text(m_entries[position], AppName); }
    bool isFavorite(std::size_t position) const { return m_entries[position].flags & IsFavorite; }
    Timestamp updatedAt(std::size_t position) const { return Timestamp(m_entries[position].updatedAt); }
    std::optional<Timestamp> renewalDate(std::size_t position) const
    {
        const Entry &entry = m_entries[position];
        return entry.flags & HasRenewalDate ? std::optional<Timestamp>(Timestamp(entry.renewalDate)) : std::nullopt;
    }
    std::optional<std::size_t> find(const QUuid &id) const;
    // Every record as a value of its own.
    std::vector<LicenseItem> values() const;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = LicenseItem;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = LicenseItem;

        const_iterator() = default;
        const_iterator(const LicenseRecords *records, std::size_t position) : m_records(records), m_position(position) {}
        LicenseItem operator*() const { return (*m_records)[m_position]; }
        // The record made for one member access.
        struct Arrow {
            LicenseItem item;
            const LicenseItem *operator->() const { return &item; }
        };
        Arrow operator->() const { return {**this}; }
        const_iterator &operator++() { ++m_position; return *this; }
        const_iterator operator++(int) { auto before = *this; ++m_position; return before; }
        const_iterator &operator+=(difference_type n) { m_position += std::size_t(n); return *this; }
        const_iterator operator+(difference_type n) const { return {m_records, m_position + std::size_t(n)}; }
        difference_type operator-(const_iterator other) const { return difference_type(m_position - other.m_position); }
        bool operator==(const const_iterator &other) const { return m_position == other.m_position; }

    private:
        const LicenseRecords *m_records = nullptr;
        std::size_t m_position = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void reserve(std::size_t count) { m_entries.reserve(count); }
    void push_back(const LicenseItem &item) { insert(size(), item); }
    // Several records with their texts in one arena (an import).
    void append(const std::vector<LicenseItem> &items);
    void insert(std::size_t position, const LicenseItem &item);
    void replace(std::size_t position, const LicenseItem &item);
    // Changes no text, so needs no arena.
    void setFavorite(std::size_t position, bool favorite);
    void erase(std::size_t position);
    void clear();

    // Fills one arena in a single pass as records are read.
    class Builder;

private:
    // The texts every record has; an icon's name, which most lack, is kept with the tags.
    enum Text : std::uint8_t { AppName, Company, Email, Website, Notes, LicenseKey, TextCount };
    // A text of an arena: its offset and length in bytes.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    enum Flag : std::uint8_t { HasPurchaseDate = 1, HasRenewalDate = 2, IsFavorite = 4, HasIcon = 8, HasDetails = 16, HasFiles = 32 };
    // A record with an icon has, after its tags in m_tags, the span of the icon's name.
    // One detail's texts. A record with details has, after its tags and icon in m_tags, one
    // more span {first detail in m_details, count}: a record without any pays nothing for them.
    struct DetailSpans {
        Span name;
        Span value;
        bool secret = false;
    };
    // One file's entry. A record with files has one more span {first file in m_files, count}
    // after its tags, icon and the span of its details.
    struct FileSpans {
        QUuid id;
        Span name;
        qint64 size = 0;
        Span key;
        Span hash;
    };
    // 112 bytes: a vault's entries are most of what it takes beyond its text.
    struct Entry {
        QUuid id;
        double purchaseDate = 0;
        double renewalDate = 0;
        double createdAt = 0;
        double updatedAt = 0;
        Span texts[TextCount];
        std::uint32_t arena = 0;
        std::uint32_t firstTag = 0; // in m_tags
        std::uint32_t tagCount = 0;
        std::uint8_t flags = 0;
    };
    static_assert(sizeof(Entry) <= 112);

    std::string_view text(const Entry &entry, Text which) const { return spanText(entry, entry.texts[which]); }
    std::string_view spanText(const Entry &entry, Span span) const
    {
        return {m_arenas[entry.arena]->data() + span.offset, span.length};
    }
    // The entry of a record whose texts are placed in `arena`, the last of m_arenas.
    Entry place(TextArena &arena, const Utf8Record &record);
    // The entry of a record whose texts `span` gives places for in the arena numbered `arena`.
    template <typename SpanOf>
    Entry placeWith(std::uint32_t arena, const Utf8Record &record, SpanOf span);
    void adopt(std::shared_ptr<TextArena> arena) { m_arenas.push_back(std::move(arena)); }

    // On huge pages when large: a vault's entries are filled at once, as it is read.
    template <typename T>
    using PerRecord = std::vector<T, HugePageAllocator<T>>;
    PerRecord<Entry> m_entries;
    PerRecord<Span> m_tags;
    PerRecord<DetailSpans> m_details;
    PerRecord<FileSpans> m_files;
    std::vector<std::shared_ptr<const TextArena>> m_arenas;
};

// Makes the records of a vault in a single pass as they are read. The vault's text becomes
// their arena: a text without escapes stays where it lies in it, and only the records with
// an escaped text have their texts copied, into a second arena.
class LicenseRecords::Builder {
public:
    // `source` holds the texts of every record added, but escaped ones.
    Builder(const QByteArray &source, std::size_t recordCount);
    void add(const Utf8Record &record);
    LicenseRecords finish() &&;

private:
    LicenseRecords m_records;
    std::shared_ptr<TextArena> m_source;
    std::shared_ptr<TextArena> m_copies;
};

} // namespace vantorel
