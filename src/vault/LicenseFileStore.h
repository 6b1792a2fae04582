#pragma once

#include "LicenseFile.h"
#include "LicenseItem.h"

#include "platform/Result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vantorel {

// The files kept with licence records, each encrypted on its own in "Orrisgate/Files" under
// the user's application data folder, so that saving the vault never rewrites them. A file
// is stored as its 24-byte nonce followed by its XChaCha20-Poly1305 ciphertext, under a key
// of its own that only the record holds, with the record's and the file's identities as
// additional data: a file moved to another record, changed or cut short does not open, and
// a read checks the plaintext against the record's hash too. The folder is reached, and its
// files written (0600, in one rename), read and removed, without following a symbolic link
// (see IconFolder).
class LicenseFileStore {
    Q_DECLARE_TR_FUNCTIONS(LicenseFileStore)

public:
    static inline const QString folderName = QStringLiteral("Orrisgate/Files");
    static constexpr qint64 largestFile = qint64(1) << 20;
    // All the files of a vault together.
    static constexpr qint64 largestTotal = qint64(16) << 20;

    // applicationDataPath: the per-user data folder; empty when the platform has none.
    explicit LicenseFileStore(QString applicationDataPath);

    // Empty when there is no application data folder.
    QString folderPath() const;

    // Encrypts the chosen file (links followed, as chosen) into the folder for the record and
    // answers its entry. `storedBytes` counts the files the vault holds already. A file that
    // is not a regular one, larger than largestFile or over largestTotal with the others is
    // refused with the reason, and nothing is written.
    Result<LicenseFile> add(const QString &path, const QUuid &recordId, qint64 storedBytes) const;
    // The same for bytes at hand, named `name`.
    Result<LicenseFile> addData(const QString &name, const QByteArray &data, const QUuid &recordId,
                                qint64 storedBytes) const;
    // The file as added: decrypted and checked against the record's entry. The caller wipes it.
    Result<QByteArray> contents(const LicenseFile &file, const QUuid &recordId) const;
    // Deletes the stored file; one already gone is no error.
    Result<void> remove(const LicenseFile &file) const;
    // Deletes every file of the record.
    Result<void> removeAll(const LicenseItem &item) const;

    // The encrypted bytes as stored, for a backup; none for a missing file.
    std::optional<QByteArray> sealedData(const LicenseFile &file) const;
    // Puts back encrypted bytes from a backup under the file's stored name.
    Result<void> writeSealedData(const LicenseFile &file, const QByteArray &sealed) const;

    // The stored file's name in the folder.
    static QString storedName(const LicenseFile &file);

private:
    static QString tooLargeText(const QString &name);

    QString m_applicationDataPath;
};

} // namespace vantorel
