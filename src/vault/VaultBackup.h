#pragma once

#include "LicenseItem.h"

#include "platform/Result.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <map>
#include <vector>

// A backup file: every record, every custom icon and every record's file, encrypted with a
// passphrase alone, so that it opens on any machine. The layout, all integers little-endian:
//
//   offset  size
//        0     4  "VTBK"
//        4     1  format version, 1
//        5     8  Argon2id operations limit
//       13     8  Argon2id memory limit in bytes
//       21    16  salt
//       37    24  XChaCha20-Poly1305 secret stream header
//       61        the stream: 64 KiB of plaintext per chunk (the last shorter), each 17 bytes
//                 longer sealed; the last chunk, and only it, carries the final tag.
//
// The first 37 bytes are the additional data of the first chunk, so a changed limit or salt
// is refused as surely as a changed byte of the stream. The plaintext is one UTF-8 JSON
// document: {"format":1,"createdAt":<seconds since 2001>,"records":<the vault array>,
// "icons":{"<file name>":"<base64>",...},"files":{"<file identity>":"<base64>",...}}, where
// "files" is left out when no record has a file.
namespace vantorel::VaultBackup {

// The largest backup file opened, far above any real vault's (records, icons and all):
// a larger one is refused before it is read.
constexpr qint64 maximumFileBytes = qint64(512) << 20;

// Whether the bytes begin as a backup file does (its first four bytes).
bool startsLikeBackup(const QByteArray &bytes);

// How hard the passphrase is to guess: the cost of deriving the key from it, stored in the
// file so that opening needs the passphrase alone.
struct KeyCost {
    unsigned long long opsLimit = 0;
    std::size_t memLimit = 0;

    // What backups are made with: about a second and 256 MiB.
    static KeyCost moderate();
    // The cheapest the library allows: for tests.
    static KeyCost minimum();
};

struct Contents {
    std::vector<LicenseItem> items;
    // Icon file bytes by plain file name, as in the icon folder.
    std::map<QString, QByteArray> icons;
    // The records' files as the file store keeps them (still encrypted, each under the key
    // its record holds), by stored name.
    std::map<QString, QByteArray> files;
    Timestamp createdAt;
};

// The backup file's bytes. Deriving the key takes the cost's time and memory: call it off
// the GUI thread. The passphrase is used as its bytes are: normalise it before.
Result<QByteArray> seal(const Contents &contents, const QByteArray &passphrase,
                        const KeyCost &cost = KeyCost::moderate());

// Why a backup did not open, with the text the user reads.
struct OpenError {
    QString description;
    // The passphrase did not open the file (which a change to its first part looks like too),
    // as opposed to a file that is no backup, damaged, cut short or too new.
    bool wrongPassphrase = false;
};

// Reads a backup file back. Every failure is one of a few texts the user can act on; a file
// that claims a key cost beyond what any backup uses is refused before any key is derived.
Result<Contents, OpenError> open(const QByteArray &file, const QByteArray &passphrase);

// The sealing step of seal() on a document given as it is, valid or not: lets a test make
// a backup this code would never write.
Result<QByteArray> sealDocument(const QByteArray &document, const QByteArray &passphrase, const KeyCost &cost);

// A typed passphrase as seal() and open() take it: NFC in UTF-8, so that it opens the same
// whichever way the keyboard composed its letters. The caller wipes the bytes after use.
QByteArray passphraseBytes(const QString &passphrase);

// A name that stays inside the icon folder: not empty, not "." or "..", no '/' and no NUL.
bool isPlainFileName(const QString &name);

} // namespace vantorel::VaultBackup
