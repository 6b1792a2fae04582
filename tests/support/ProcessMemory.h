#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel::fakes {

// Which memory a scan reads besides the heap and the other writable anonymous pages (thread
// arenas, the script engine's pages).
enum class Stacks { skipped, searched };

// Occurrences of the needle in the bytes, but for those that lie inside an occurrence of `within`.
inline std::size_t occurrences(const char *begin, std::size_t size, QByteArrayView needle, QByteArrayView within)
{
    std::size_t count = 0;
    const auto length = std::size_t(needle.size());
    const qsizetype offset = within.isEmpty() ? -1 : within.indexOf(needle);
    const char *end = begin + size;
    for (const char *at = begin; size >= length;) {
        const auto *found = static_cast<const char *>(memmem(at, size, needle.data(), length));
        if (!found)
            break;
        const char *outer = found - offset;
        const bool inside = offset >= 0 && outer >= begin && outer + within.size() <= end
            && std::memcmp(outer, within.data(), std::size_t(within.size())) == 0;
        if (!inside)
            ++count;
        size -= std::size_t(found + 1 - at);
        at = found + 1;
    }
    return count;
}

// How many times a byte sequence lies in a process's writable anonymous memory; none when
// that memory cannot be read (another process that is not dumpable is readable by root
// only). This process is read in place; its stacks, where a test keeps its own copy, are best
// skipped. Another process is read through /proc/PID/mem. A copy inside an occurrence of
// `within` is not counted.
inline std::optional<std::size_t> copiesInMemory(pid_t pid, QByteArrayView needle, Stacks stacks,
                                                 QByteArrayView within = {})
{
    const bool self = pid == ::getpid();
    const QByteArray folder = "/proc/" + QByteArray::number(pid);
    QFile maps(QString::fromLatin1(folder + "/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    const int memory = self ? -1 : ::open(folder + "/mem", O_RDONLY | O_CLOEXEC);
    if (!self && memory < 0)
        return std::nullopt;
    std::size_t copies = 0;
    std::vector<char> region;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields[1].startsWith("rw"))
            continue;
        const QByteArray name = fields.size() > 5 ? fields[5] : QByteArray();
        const bool stack = name.startsWith("[stack");
        if (!name.isEmpty() && name != "[heap]" && !(stack && stacks == Stacks::searched))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        const auto begin = static_cast<std::uintptr_t>(range[0].toULongLong(nullptr, 16));
        const auto end = static_cast<std::uintptr_t>(range[1].toULongLong(nullptr, 16));
        if (self) {
            copies += occurrences(reinterpret_cast<const char *>(begin), end - begin, needle, within);
            continue;
        }
        region.resize(end - begin);
        const ssize_t read = ::pread(memory, region.data(), region.size(), off_t(begin));
        if (read > 0)
            copies += occurrences(region.data(), std::size_t(read), needle, within);
    }
    if (memory >= 0)
        ::close(memory);
    return copies;
}

// Whether another process may be dumped or traced by its user. The kernel gives the files of a
// process that is not dumpable to root, so this tells only for a process that runs with another
// user or group than root's; none otherwise.
inline std::optional<bool> isDumpable(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    long uid = -1;
    long gid = -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Real, effective, saved, file system: the effective one owns the files when dumpable.
        if (fields.size() >= 3 && fields[0] == "Uid:")
            uid = fields[2].toLong();
        if (fields.size() >= 3 && fields[0] == "Gid:")
            gid = fields[2].toLong();
    }
    struct stat environment {};
    if (uid < 0 || gid < 0 || (uid == 0 && gid == 0)
        || ::stat(QByteArray("/proc/" + QByteArray::number(pid) + "/environ").constData(), &environment) != 0)
        return std::nullopt;
    return long(environment.st_uid) == uid && long(environment.st_gid) == gid;
}

} // namespace vantorel::fakes
