/*
 * Finds the first occurrence of a byte query. A one-byte query goes to memchr; longer ones go
 * through an SSE2 scan over sixteen start positions at a time, and memmem searches whatever is
 * left.
 */
#include "SubstringSearch.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantorel::SubstringSearch {

const char *find(const char *text, std::size_t length, const QByteArray &query)
{
    const std::size_t size = std::size_t(query.size());
    if (size > length)
        return nullptr;
    const char *needle = query.constData();
    if (size == 1)
        return static_cast<const char *>(std::memchr(text, needle[0], length));
    const char *end = text + length;
    const char *at = text;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[size - 1]);
    // The loop runs while the last-byte load at at + size - 1 still has sixteen bytes before end;
    // for example, a five-byte query needs 20 bytes left.
    for (; end - at >= std::ptrdiff_t(size - 1 + 16); at += 16) {
        const __m128i firsts = _mm_cmpeq_epi8(first, _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)));
        const __m128i lasts =
            _mm_cmpeq_epi8(last, _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + size - 1)));
        // Each set bit marks a start where the first and last bytes both match. Clearing the
        // lowest bit walks the candidates in text order, so the earliest match is returned.
        for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(firsts, lasts))); mask; mask &= mask - 1) {
            const char *candidate = at + __builtin_ctz(mask);
            if (size == 2 || std::memcmp(candidate + 1, needle + 1, size - 2) == 0)
                return candidate;
        }
    }
#endif
    // Searches only from at onward, since every start before it has already been ruled out.
    return static_cast<const char *>(::memmem(at, std::size_t(end - at), needle, size));
}

} // namespace vantorel::SubstringSearch
