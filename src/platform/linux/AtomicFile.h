#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace vantorel::AtomicFile {

// Why a file operation failed: the errno, for a caller that answers a status, and the
// file system's own text with the path, in the user's language.
struct Failure {
    int code = 0;
    QString description;
};

// Replaces the file at path with data so that a crash at any point leaves either the old
// or the new content: temporary file, fsync, rename, fsync of the folder. The file gets
// the given permission bits; the folder must exist.
//
// Only a regular file is ever replaced, or a new one created: a device, named pipe, socket
// or folder at the path is refused and left as it is. A symbolic link whose target is a
// regular file is followed and the target replaced, so the link stays a link (dotfile
// managers link settings files; an exported file may be a link the user made). Refused: a
// link to anything but a regular file or to nothing, and another user's link in a shared
// sticky folder such as /tmp (it could aim the write at any file this user may replace).
// The path is looked at again just before the rename, and a new file never replaces one
// that appeared meanwhile.
Result<void, Failure> write(const QString &path, const QByteArray &data, unsigned permissions = 0600);

// Creates the folder and its missing parents with the given permission bits on the ones it creates.
Result<void, Failure> makeFolder(const QString &path, unsigned permissions = 0700);

// What a file's mode says it is, for a refusal to say in a sentence of its own.
enum class FileKind { Regular, Folder, Device, NamedPipe, Socket, SymbolicLink, Special };
FileKind kindOf(unsigned mode);

} // namespace vantorel::AtomicFile
