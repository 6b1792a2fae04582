/*
 * Reads a chosen file with a size bound picked from its first four bytes: the backup limit when
 * they look like a backup, else the import limit. Open and read errors carry their description
 * into the Error.
 */
#include "TransferFile.h"

#include "platform/linux/RegularFile.h"
#include "vault/LicenseImport.h"
#include "vault/VaultBackup.h"

namespace vantorel::TransferFile {

Result<QByteArray> readBounded(const QString &path)
{
    auto file = RegularFile::open(path);
    if (!file)
        return Error{file.error().description};
    const qint64 bound = VaultBackup::startsLikeBackup(file.value().head(4)) ? VaultBackup::maximumFileBytes : LicenseImport::maximumFileBytes;
    auto bytes = file.value().readAll(bound);
    if (!bytes)
        return Error{bytes.error().description};
    return std::move(bytes).value();
}

} // namespace vantorel::TransferFile
