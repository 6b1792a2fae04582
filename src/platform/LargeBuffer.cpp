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

QByteArray largeBuffer(qsizetype size)
{
    QByteArray buffer(size + largeBufferSlack, Qt::Uninitialized);
    adviseHugePages(buffer.data(), std::size_t(buffer.size()));
    buffer.truncate(size); // keeps the allocation, slack included
    return buffer;
}

} // namespace vantorel
