#include "TextArena.h"

#include "platform/SecretWipe.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace vantorel {

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

std::size_t roundUp(std::size_t value, std::size_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

} // namespace

TextArena::TextArena(std::size_t capacity) : m_capacity(capacity)
{
    if (capacity >= hugePage) {
        // Huge pages need a mapping aligned to their size: map one more, then trim both ends.
        const std::size_t wanted = roundUp(capacity, hugePage);
        void *mapped = mmap(nullptr, wanted + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t aligned = roundUp(start, hugePage);
            if (aligned > start)
                munmap(mapped, aligned - start);
            if (const std::size_t after = hugePage - (aligned - start))
                munmap(reinterpret_cast<void *>(aligned + wanted), after);
            m_data = reinterpret_cast<char *>(aligned);
            m_mapped = wanted;
            madvise(m_data, m_mapped, MADV_HUGEPAGE);
            return;
        }
    }
    m_data = static_cast<char *>(std::malloc(capacity ? capacity : 1));
    if (!m_data)
        throw std::bad_alloc();
}

// Only read from, so a buffer still shared with the reader is not copied.
TextArena::TextArena(QByteArray texts)
    : m_data(const_cast<char *>(texts.constData())), m_size(std::size_t(texts.size())), m_capacity(m_size),
      m_adopted(std::move(texts)), m_isAdopted(true)
{
}

TextArena::~TextArena()
{
    if (m_isAdopted) {
        wipeSecret(m_adopted);
        return;
    }
    explicit_bzero(m_data, m_size);
    if (m_mapped)
        munmap(m_data, m_mapped);
    else
        std::free(m_data);
}

std::string_view TextArena::append(std::string_view text)
{
    // Sized by its filler from what it will hold; running over would write past the mapping.
    if (text.size() > m_capacity - m_size)
        throw std::length_error("text arena overrun");
    char *at = m_data + m_size;
    if (!text.empty())
        std::memcpy(at, text.data(), text.size());
    m_size += text.size();
    return {at, text.size()};
}

} // namespace vantorel
