#pragma once

#include <QByteArray>

#include <cstddef>
#include <string_view>

namespace vantorel {

// A fixed-size buffer that texts are appended to and never changed in: the texts of the
// vault's records. A large one is mapped in transparent huge pages, so a vault of tens of
// megabytes costs tens of page faults rather than tens of thousands. Its bytes are wiped
// before it is let go, as they hold the vault.
class TextArena {
public:
    // Room for `capacity` bytes, which no append may exceed.
    explicit TextArena(std::size_t capacity);
    // The texts where they already lie, in a buffer kept whole (the vault's text as read):
    // full from the start, so nothing can be appended.
    explicit TextArena(QByteArray texts);
    ~TextArena();
    TextArena(const TextArena &) = delete;
    TextArena &operator=(const TextArena &) = delete;

    // Where the text now lies in the arena; its offset is that view's data() minus data().
    std::string_view append(std::string_view text);
    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }

private:
    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_mapped = 0; // bytes mapped, 0 when allocated from the heap
    QByteArray m_adopted; // the buffer of an arena made of texts already in place
    bool m_isAdopted = false;
};

} // namespace vantorel
