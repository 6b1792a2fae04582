#pragma once

#include <QByteArray>

#include <cstddef>
#include <new>

namespace vantorel {

// Bytes kept allocated after the data of a large buffer, so that a parser reading ahead of
// the end (simdjson needs 64) works where the data lies instead of on a copy.
inline constexpr qsizetype largeBufferSlack = 64;

// An uninitialised buffer of `size` bytes, with `largeBufferSlack` more allocated after them,
// backed by huge pages when it spans some: filling a vault of tens of megabytes then takes a
// page fault per 2 MiB rather than per 4 KiB.
QByteArray largeBuffer(qsizetype size);

// Gives the memory after the data of a buffer made by largeBuffer (and its slack) back to the
// system, for one whose data shrank in place: the pages stay mapped and read as zero if
// touched again. A buffer shared with another holder is left as it is.
void releaseUnusedTail(const QByteArray &buffer);

// Asks for huge pages under the whole 2 MiB pages inside the range; smaller ranges are left.
void adviseHugePages(void *data, std::size_t size);

// Memory for an array of `size` bytes: one of a megabyte or more is mapped on its own, on whole
// huge pages, so that filling it takes a page fault per 2 MiB rather than per 4 KiB (on a
// virtual machine a fault costs microseconds); a smaller one comes from the heap. Given back
// by releaseArray with the same size.
void *allocateArray(std::size_t size);
void releaseArray(void *data, std::size_t size) noexcept;

// The allocator of a container with an element per record, which a large vault fills at once.
template <typename T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t count) { return static_cast<T *>(allocateArray(count * sizeof(T))); }
    void deallocate(T *data, std::size_t count) noexcept { releaseArray(data, count * sizeof(T)); }
    friend bool operator==(const HugePageAllocator &, const HugePageAllocator &) { return true; }
};

} // namespace vantorel
