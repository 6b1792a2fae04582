#include "LargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace vantorel {

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
constexpr std::size_t mappedArrayFrom = std::size_t(1) << 20;

// The length an array of `size` bytes is mapped with: whole 4 KiB pages, and a whole huge page
// at the end where that is at least half used. Less of a huge page stays in small pages,
// which cost a fault each but no memory beyond the array's.
std::size_t mappedLength(std::size_t size)
{
    constexpr std::size_t page = 4096;
    const std::size_t pages = (size + page - 1) & ~(page - 1);
    if (pages % hugePage >= hugePage / 2)
        return (pages + hugePage - 1) & ~(hugePage - 1);
    return pages;
}

} // namespace

void adviseHugePages(void *data, std::size_t size)
{
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (start + size) & ~(hugePage - 1);
    // Only advice: where the kernel declines, the pages are ordinary ones.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

void releaseUnusedTail(const QByteArray &buffer)
{
    constexpr std::uintptr_t page = 4096;
    constexpr std::uintptr_t worthReleasing = std::uintptr_t(1) << 20;
    if (!buffer.isDetached()) // another holder may use more of it
        return;
    const auto data = reinterpret_cast<std::uintptr_t>(buffer.constData());
    const std::uintptr_t first = (data + std::uintptr_t(buffer.size() + largeBufferSlack) + page - 1) & ~(page - 1);
    const std::uintptr_t last = (data + std::uintptr_t(buffer.capacity())) & ~(page - 1);
    if (last > first && last - first >= worthReleasing)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
}

void *allocateArray(std::size_t size)
{
    if (size < mappedArrayFrom)
        return ::operator new(size);
    // Mapped a huge page larger, then trimmed to start on a huge-page boundary.
    const std::size_t mapped = mappedLength(size);
    void *area = mmap(nullptr, mapped + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
    if (aligned > start)
        munmap(area, aligned - start);
    if (const std::uintptr_t after = start + mapped + hugePage - (aligned + mapped); after > 0)
        munmap(reinterpret_cast<void *>(aligned + mapped), after);
    madvise(reinterpret_cast<void *>(aligned), mapped, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(aligned);
}

void releaseArray(void *data, std::size_t size) noexcept
{
    if (size < mappedArrayFrom)
        ::operator delete(data);
    else
        munmap(data, mappedLength(size));
}

QByteArray largeBuffer(qsizetype size)
{
    QByteArray buffer(size + largeBufferSlack, Qt::Uninitialized);
    adviseHugePages(buffer.data(), std::size_t(buffer.size()));
    buffer.truncate(size); // keeps the allocation, slack included
    return buffer;
}

} // namespace vantorel
