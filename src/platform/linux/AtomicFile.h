#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace vantorel::AtomicFile {

// Why a file operation failed: the errno, for a caller that answers a status, and the
// file system's own text with the path.
struct Failure {
    int code = 0;
    QString description;
};

// Replaces the file at path with data so that a crash at any point leaves either the old
// or the new content: temporary file, fsync, rename, fsync of the folder. The file gets
// the given permission bits; the folder must exist.
Result<void, Failure> write(const QString &path, const QByteArray &data, unsigned permissions = 0600);

// Creates the folder and its missing parents with the given permission bits on the ones it creates.
Result<void, Failure> makeFolder(const QString &path, unsigned permissions = 0700);

} // namespace vantorel::AtomicFile
