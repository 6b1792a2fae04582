#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantorel::fakes {

// Something at a path where a regular file is expected, and what it was before anything was tried.
struct HostileTarget {
    const char *name;
    QString path;
    struct stat before {};

    // Still the very same thing: not replaced, not turned into a file.
    bool unchanged() const
    {
        struct stat now {};
        return ::lstat(QFile::encodeName(path).constData(), &now) == 0 && now.st_ino == before.st_ino
               && now.st_mode == before.st_mode && now.st_rdev == before.st_rdev && now.st_size == before.st_size;
    }
};

// Makes, in folder, each kind of file that must never be written through or read as a file:
// a device node (the null device, made with mknod: needs root), a named pipe nobody writes
// to, a Unix socket, a folder, and links to each of these and to nothing.
inline std::vector<HostileTarget> makeHostileTargets(const QString &folder)
{
    const auto at = [&folder](const char *name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    const auto encoded = [](const QString &path) { return QFile::encodeName(path); };
    std::vector<HostileTarget> targets = {
        {"a device node", at("null"), {}},
        {"a named pipe", at("pipe"), {}},
        {"a Unix socket", at("socket"), {}},
        {"a folder", at("folder"), {}},
        {"a link to a device", at("link-to-null"), {}},
        {"a link to a pipe", at("link-to-pipe"), {}},
        {"a link to a folder", at("link-to-folder"), {}},
        {"a link to nothing", at("link-to-nothing"), {}},
    };
    bool made = ::mknod(encoded(targets[0].path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    made = made && ::mkfifo(encoded(targets[1].path).constData(), 0600) == 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, encoded(targets[2].path).constData(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    made = made && fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    made = made && ::mkdir(encoded(targets[3].path).constData(), 0700) == 0;
    made = made && ::symlink("null", encoded(targets[4].path).constData()) == 0;
    made = made && ::symlink("pipe", encoded(targets[5].path).constData()) == 0;
    made = made && ::symlink("folder", encoded(targets[6].path).constData()) == 0;
    made = made && ::symlink("missing", encoded(targets[7].path).constData()) == 0;
    for (HostileTarget &target : targets)
        made = made && ::lstat(encoded(target.path).constData(), &target.before) == 0;
    return made ? targets : std::vector<HostileTarget>();
}

// Whether a write's message says that what is at the path is no regular file to replace.
inline bool saysNotRegular(const QString &message)
{
    return message.contains(QLatin1String("not a regular file")) || message.contains(QLatin1String("Is a directory"))
           || message.contains(QLatin1String("does not exist"));
}

// The names in folder, to see that nothing (no temporary file) was left behind.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace vantorel::fakes
