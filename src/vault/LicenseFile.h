#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace vantorel {

// A file kept with a licence record (a ".lic" file, a licence bundle, an invoice). Its bytes
// never enter the vault: they lie encrypted in the file store under `id`, and the record
// holds what opens and checks them.
struct LicenseFile {
    QUuid id;
    // The name of the file the user added, shown and proposed when it is saved out.
    QString name;
    // Bytes of the file as added.
    qint64 size = 0;
    // Base64 of the file's own XChaCha20-Poly1305 key.
    QString key;
    // Base64 of the 32-byte BLAKE2b hash of the file as added.
    QString hash;

    bool operator==(const LicenseFile &) const = default;
};

using LicenseFiles = QList<LicenseFile>;

// What both vault readers take as a file's "size": a whole number of bytes a double holds exactly.
constexpr bool isFileSize(double bytes)
{
    return bytes >= 0 && bytes <= double(qint64(1) << 53) && bytes == double(qint64(bytes));
}

} // namespace vantorel
