/*
 * Stores licence records compactly. Each record's texts are UTF-8 bytes in shared arenas, and an
 * Entry holds spans into them; tags, the icon name and the lists of details and files are spans in
 * side vectors. New records are first encoded through EncodedItem so that one arena can be sized
 * to their total bytes, and are then placed into it. The Builder instead points spans straight
 * into a source arena when every text of a record lies inside it, and copies the other records
 * into one extra arena. view() reads an entry back as a Utf8Record, in the order placeWith wrote
 * it.
 */
#include "LicenseRecords.h"

#include "JsonText.h"

#include "platform/LargeBuffer.h"
#include "platform/SecretWipe.h"

#include <algorithm>

namespace vantorel {

namespace {

// A record's texts as UTF-8, as the encoder writes them, and a
// record viewing them; wiped when done, as they may hold a licence key.
class EncodedItem {
public:
    explicit EncodedItem(const LicenseItem &item)
    {
        // Reserved for every text that encode can store: six fixed texts plus the icon name, two
        // per detail and three per file, so m_texts never grows while the views point into its
        // elements.
        m_texts.reserve(std::size_t(7 + item.tags.size() + 2 * item.details.size() + 3 * item.files.size()));
        m_record.id = item.id;
        m_record.appName = encode(item.appName);
        m_record.company = encode(item.company);
        m_record.email = encode(item.email);
        m_record.purchaseDate = item.purchaseDate;
        m_record.renewalDate = item.renewalDate;
        m_record.website = encode(item.website);
        m_record.notes = encode(item.notes);
        m_record.licenseKey = encode(item.licenseKey);
        for (const QString &tag : item.tags)
            m_record.tags.push_back(encode(tag));
        m_record.isFavorite = item.isFavorite;
        if (item.iconFilename)
            m_record.iconFilename = encode(*item.iconFilename);
        for (const LicenseDetail &detail : item.details)
            m_record.details.push_back({encode(detail.name), encode(detail.value), detail.secret});
        for (const LicenseFile &file : item.files)
            m_record.files.push_back({file.id, encode(file.name), file.size, encode(file.key), encode(file.hash)});
        m_record.createdAt = item.createdAt;
        m_record.updatedAt = item.updatedAt;
    }
    ~EncodedItem()
    {
        for (QByteArray &text : m_texts)
            wipeSecret(text);
    }
    // Not copyable, because the views in m_record point into m_texts.
    EncodedItem(const EncodedItem &) = delete;
    EncodedItem &operator=(const EncodedItem &) = delete;

    const Utf8Record &record() const { return m_record; }
    std::size_t bytes() const { return m_bytes; }

private:
    std::string_view encode(const QString &text)
    {
        QByteArray &utf8 = m_texts.emplace_back();
        JsonText::appendUtf8(utf8, text);
        // The running total sizes the arena these texts are placed into.
        m_bytes += std::size_t(utf8.size());
        return {utf8.constData(), std::size_t(utf8.size())};
    }

    std::vector<QByteArray> m_texts;
    Utf8Record m_record;
    std::size_t m_bytes = 0;
};

} // namespace

LicenseRecords::LicenseRecords(const std::vector<LicenseItem> &items)
{
    append(items);
}

Utf8Record LicenseRecords::view(std::size_t position) const
{
    // position must be in range; it indexes m_entries directly.
    const Entry &entry = m_entries[position];
    Utf8Record record;
    record.id = entry.id;
    record.appName = text(entry, AppName);
    record.company = text(entry, Company);
    record.email = text(entry, Email);
    if (entry.flags & HasPurchaseDate)
        record.purchaseDate = Timestamp(entry.purchaseDate);
    if (entry.flags & HasRenewalDate)
        record.renewalDate = Timestamp(entry.renewalDate);
    record.website = text(entry, Website);
    record.notes = text(entry, Notes);
    record.licenseKey = text(entry, LicenseKey);
    record.tags.reserve(entry.tagCount);
    for (std::uint32_t i = 0; i < entry.tagCount; ++i)
        record.tags.push_back(spanText(entry, m_tags[entry.firstTag + i]));
    record.isFavorite = entry.flags & IsFavorite;
    // After the tags: the icon's name, the list of details, the list of files, each if any.
    std::uint32_t extra = entry.firstTag + entry.tagCount;
    // extra steps past each optional span in the order placeWith pushed them; reading them in any
    // other order would misread the spans.
    if (entry.flags & HasIcon)
        record.iconFilename = spanText(entry, m_tags[extra++]);
    if (entry.flags & HasDetails) {
        // This span is an offset and count into m_details rather than a text.
        const Span list = m_tags[extra++];
        record.details.reserve(list.length);
        for (std::uint32_t i = 0; i < list.length; ++i) {
            const DetailSpans &detail = m_details[list.offset + i];
            record.details.push_back({spanText(entry, detail.name), spanText(entry, detail.value), detail.secret});
        }
    }
    if (entry.flags & HasFiles) {
        const Span list = m_tags[extra];
        record.files.reserve(list.length);
        for (std::uint32_t i = 0; i < list.length; ++i) {
            const FileSpans &file = m_files[list.offset + i];
            record.files.push_back(
                {file.id, spanText(entry, file.name), file.size, spanText(entry, file.key), spanText(entry, file.hash)});
        }
    }
    // Times are stored as seconds since the reference date and rebuilt here.
    record.createdAt = Timestamp(entry.createdAt);
    record.updatedAt = Timestamp(entry.updatedAt);
    return record;
}

std::optional<std::size_t> LicenseRecords::find(const QUuid &id) const
{
    // Linear search; when an id is repeated, the first position is returned.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&id](const Entry &e) { return e.id == id; });
    if (found == m_entries.end())
        return std::nullopt;
    return std::size_t(found - m_entries.begin());
}

std::vector<LicenseItem> LicenseRecords::values() const
{
    std::vector<LicenseItem> result;
    result.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        result.push_back((*this)[i]);
    return result;
}

LicenseRecords::Entry LicenseRecords::place(TextArena &arena, const Utf8Record &record)
{
    // The arena's index is taken as the last one adopted, so adopt(arena) must come just before,
    // as it does in append, insert and replace.
    return placeWith(std::uint32_t(m_arenas.size() - 1), record, [&arena](std::string_view text) {
        const std::string_view placed = arena.append(text);
        // Spans are offsets from the arena's start, stored as 32-bit numbers.
        return Span{std::uint32_t(placed.data() - arena.data()), std::uint32_t(placed.size())};
    });
}

template <typename SpanOf>
LicenseRecords::Entry LicenseRecords::placeWith(std::uint32_t arena, const Utf8Record &record, SpanOf span)
{
    Entry entry;
    entry.id = record.id;
    entry.texts[AppName] = span(record.appName);
    entry.texts[Company] = span(record.company);
    entry.texts[Email] = span(record.email);
    entry.texts[Website] = span(record.website);
    entry.texts[Notes] = span(record.notes);
    entry.texts[LicenseKey] = span(record.licenseKey);
    if (record.purchaseDate) {
        entry.purchaseDate = record.purchaseDate->secondsSinceReferenceDate();
        entry.flags |= HasPurchaseDate;
    }
    if (record.renewalDate) {
        entry.renewalDate = record.renewalDate->secondsSinceReferenceDate();
        entry.flags |= HasRenewalDate;
    }
    if (record.isFavorite)
        entry.flags |= IsFavorite;
    entry.createdAt = record.createdAt.secondsSinceReferenceDate();
    entry.updatedAt = record.updatedAt.secondsSinceReferenceDate();
    // From firstTag on, m_tags holds the tags, then the icon name, then a details span, then a
    // files span, each of the last three only when present.
    entry.firstTag = std::uint32_t(m_tags.size());
    entry.tagCount = std::uint32_t(record.tags.size());
    for (std::string_view tag : record.tags)
        m_tags.push_back(span(tag));
    if (record.iconFilename) {
        entry.flags |= HasIcon;
        m_tags.push_back(span(*record.iconFilename));
    }
    if (!record.details.empty()) {
        entry.flags |= HasDetails;
        // A list span: an offset and count into m_details, not a text.
        m_tags.push_back({std::uint32_t(m_details.size()), std::uint32_t(record.details.size())});
        for (const Utf8Detail &detail : record.details)
            m_details.push_back({span(detail.name), span(detail.value), detail.secret});
    }
    if (!record.files.empty()) {
        entry.flags |= HasFiles;
        m_tags.push_back({std::uint32_t(m_files.size()), std::uint32_t(record.files.size())});
        for (const Utf8File &file : record.files)
            m_files.push_back({file.id, span(file.name), file.size, span(file.key), span(file.hash)});
    }
    entry.arena = arena;
    return entry;
}

void LicenseRecords::append(const std::vector<LicenseItem> &items)
{
    // No items means no arena is made.
    if (items.empty())
        return;
    std::vector<std::unique_ptr<EncodedItem>> encoded;
    encoded.reserve(items.size());
    std::size_t bytes = 0;
    // All records are encoded before any is placed, so the arena is sized to their total bytes;
    // the encoded copies are wiped when encoded goes out of scope.
    for (const LicenseItem &item : items) {
        encoded.push_back(std::make_unique<EncodedItem>(item));
        bytes += encoded.back()->bytes();
    }
    auto arena = std::make_shared<TextArena>(bytes);
    adopt(arena);
    m_entries.reserve(m_entries.size() + items.size());
    for (const auto &item : encoded)
        m_entries.push_back(place(*arena, item->record()));
}

void LicenseRecords::insert(std::size_t position, const LicenseItem &item)
{
    const EncodedItem encoded(item);
    // Each inserted record gets its own arena of exactly its size.
    auto arena = std::make_shared<TextArena>(encoded.bytes());
    adopt(arena);
    m_entries.insert(m_entries.begin() + std::ptrdiff_t(position), place(*arena, encoded.record()));
}

void LicenseRecords::replace(std::size_t position, const LicenseItem &item)
{
    const EncodedItem encoded(item);
    auto arena = std::make_shared<TextArena>(encoded.bytes());
    adopt(arena);
    m_entries[position] = place(*arena, encoded.record());
}

void LicenseRecords::setFavorite(std::size_t position, bool favorite)
{
    Entry &entry = m_entries[position];
    // Only the flag changes; no text is encoded again.
    entry.flags = favorite ? (entry.flags | IsFavorite) : (entry.flags & ~IsFavorite);
}

void LicenseRecords::erase(std::size_t position)
{
    // Only the entry is removed; the spans in m_tags, m_details and m_files stay, so the offsets
    // the remaining entries hold stay valid.
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(position));
}

void LicenseRecords::clear()
{
    m_entries.clear();
    m_tags.clear();
    m_details.clear();
    m_files.clear();
    m_arenas.clear();
}

LicenseRecords::Builder::Builder(const QByteArray &source, std::size_t recordCount)
    : m_source(std::make_shared<TextArena>(source))
{
    // Adopted first, so it is arena 0 when the records start empty: the index add passes to
    // placeWith for in-source records.
    m_records.adopt(m_source);
    m_records.m_entries.reserve(recordCount);
    // Room for a record's usual tags and a list of details or files, so that a large vault's
    // spans are not copied as they grow.
    m_records.m_tags.reserve(recordCount * 2);
}

void LicenseRecords::Builder::add(const Utf8Record &record)
{
    // A text counts as inside when it lies wholly within the source arena's bytes; an empty text
    // always counts.
    const auto begin = reinterpret_cast<std::uintptr_t>(m_source->data());
    const std::uintptr_t end = begin + m_source->size();
    const auto inSource = [begin, end](std::string_view text) {
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        return text.empty() || (at >= begin && at + text.size() <= end);
    };
    const bool allInSource = inSource(record.appName) && inSource(record.company) && inSource(record.email)
        && inSource(record.website) && inSource(record.notes) && inSource(record.licenseKey)
        && (!record.iconFilename || inSource(*record.iconFilename))
        && std::all_of(record.tags.begin(), record.tags.end(), inSource)
        && std::all_of(record.details.begin(), record.details.end(),
                       [&inSource](const Utf8Detail &detail) { return inSource(detail.name) && inSource(detail.value); })
        && std::all_of(record.files.begin(), record.files.end(), [&inSource](const Utf8File &file) {
               return inSource(file.name) && inSource(file.key) && inSource(file.hash);
           });
    // Every text is inside, so its span is an offset from the source's start and no bytes are
    // copied; an empty text gets offset 0.
    if (allInSource) {
        m_records.m_entries.push_back(m_records.placeWith(0, record, [begin](std::string_view text) {
            return Span{text.empty() ? 0 : std::uint32_t(reinterpret_cast<std::uintptr_t>(text.data()) - begin),
                        std::uint32_t(text.size())};
        }));
        return;
    }
    // A record with an escaped text has every text copied, so that its texts share an arena.
    if (!m_copies) {
        // One copy arena, made on the first record that needs it and used by every later one.
        // place() takes the last adopted arena, which stays this one because nothing else is
        // adopted afterwards.
        m_copies = std::make_shared<TextArena>(m_source->size());
        m_records.adopt(m_copies);
    }
    m_records.m_entries.push_back(m_records.place(*m_copies, record));
}

LicenseRecords LicenseRecords::Builder::finish() &&
{
    // Only the builder's own references go; the records keep the arenas they adopted.
    m_source.reset();
    m_copies.reset();
    // The count reserved was a bound; one far off is given back.
    if (m_records.m_entries.capacity() > m_records.m_entries.size() + m_records.m_entries.size() / 8 + 64)
        m_records.m_entries.shrink_to_fit();
    // finish() can only be called on an rvalue builder, which gives up its records here.
    return std::move(m_records);
}

} // namespace vantorel
