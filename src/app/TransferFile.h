#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace vantorel {

// A file chosen to import or restore, read on the transfers' runner.
namespace TransferFile {

// The file's bytes, read up to the bound of what it holds: a backup's, or an import's.
Result<QByteArray> readBounded(const QString &path);

} // namespace TransferFile

} // namespace vantorel
