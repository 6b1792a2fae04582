#pragma once

#include <QByteArray>

#include <cstddef>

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

} // namespace vantorel
