#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vantorel::ZipArchive {

// One file of a zip archive held in memory, found through the archive's central directory
// and stored as it is or deflated (inflated with zlib's raw inflate). Refused with a message:
// an archive that is not one, a file it does not hold, an encrypted or Zip64 file, another
// compression, and a file larger than maximumBytes or than the size the archive declares
// for it, so that a small archive cannot unpack into gigabytes.
Result<QByteArray> read(QByteArrayView archive, const QString &name, qint64 maximumBytes);

} // namespace vantorel::ZipArchive
