#pragma once

#include "AtomicFile.h"

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace vantorel {

// A file the user hands over to be read whole (an import, a backup), opened so that it
// cannot block or run without end: anything but a regular file (a device such as /dev/zero,
// a named pipe with or without a writer, a socket, a folder) is refused at once, and a file
// larger than the caller's bound is refused before any of it is read. A link is followed:
// reading through one changes nothing.
class RegularFile {
public:
    using Failure = AtomicFile::Failure;

    static Result<RegularFile, Failure> open(const QString &path);
    // open() and readAll() at once.
    static Result<QByteArray, Failure> read(const QString &path, qint64 maximumBytes);

    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;
    ~RegularFile();

    qint64 size() const { return m_size; }
    // Up to count bytes from the start, to tell a kind of file by.
    QByteArray head(qsizetype count) const;
    // The whole file; one that is, or grows while read, larger than maximumBytes is refused.
    Result<QByteArray, Failure> readAll(qint64 maximumBytes) const;

private:
    RegularFile(int fd, QString path, qint64 size);

    int m_fd = -1;
    QString m_path;
    qint64 m_size = 0;
};

} // namespace vantorel
