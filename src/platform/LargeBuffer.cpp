#include "LargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace vantorel {

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;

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

QByteArray largeBuffer(qsizetype size)
{
    QByteArray buffer(size + largeBufferSlack, Qt::Uninitialized);
    adviseHugePages(buffer.data(), std::size_t(buffer.size()));
    buffer.truncate(size); // keeps the allocation, slack included
    return buffer;
}

} // namespace vantorel
