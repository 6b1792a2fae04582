#pragma once

#include <cstddef>

#include <unistd.h>

namespace vantorel {

// Writes the bytes to a file descriptor, however many calls it takes; stops at an error.
inline void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

} // namespace vantorel
