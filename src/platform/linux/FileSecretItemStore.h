#pragma once

#include "platform/SecretItemStore.h"

#include <QString>

#include <mutex>

namespace vantorel {

// Secret items in encrypted files, for sessions where no Secret Service answers.
//
// One file (0600) per (service, account) in one folder (0700), named after a hash of both.
// A file holds the service and account in the clear as associated data and the secret
// sealed with XChaCha20-Poly1305 under a key derived from a random installation key
// ("installation.key", 32 bytes, 0600, same folder, made once) and the machine id, so a
// copied folder does not open on another machine. Every write replaces the whole file
// atomically: a crash leaves the old or the new value.
//
// This protects less than a keyring: anyone who can read the user's files on this machine
// can open the items, whether or not the user is logged in.
//
// Statuses:
// - success;
// - itemNotFound: no file for the item (find, update), no item of the service (findAll);
// - accessDenied: a file or the folder may not be read or written (also a read-only file
//   system);
// - internalError: a file that does not decrypt, is truncated or names another item (it
//   is left exactly as it is), add of an item that exists, a machine id that cannot be
//   read, a failed write, and a missing or damaged installation key while item files exist.
//   The key is never made anew over existing items: they would become unreadable for good,
//   while a key restored from a backup still opens them. Moving the folder away starts over.
//
// findAll lists the items of the service by account name; an item whose secret does not
// decrypt is listed without data. Reads never create or change a file.
class FileSecretItemStore final : public SecretItemStore {
public:
    FileSecretItemStore(QString folder, QString machineIdPath);

    // $XDG_DATA_HOME/vantorel/secure-store
    static QString defaultFolder();
    // /etc/machine-id, or the D-Bus copy on a system without it.
    static QString defaultMachineIdPath();

    SecretLookup find(const QString &service, const QString &account) override;
    SecretListing findAll(const QString &service) override;
    std::int32_t update(const QString &service, const QString &account, const QByteArray &data) override;
    std::int32_t add(const QString &service, const QString &account, const QByteArray &data) override;
    // The file system's text for the last failed write ("Read-only file system").
    QString failureText() const override;

    QString folder() const { return m_folder; }
    // Where the item's file is (whether or not it exists).
    QString itemPath(const QString &service, const QString &account) const;

private:
    class Key;
    std::int32_t loadKey(Key &key, bool createWhenNoItems);
    std::int32_t readInstallationKey(unsigned char *bytes);
    std::int32_t createInstallationKey(unsigned char *bytes);
    bool hasItemFiles() const;
    std::int32_t prepareFolder();
    std::int32_t write(const QString &service, const QString &account, const QByteArray &data, const Key &key);
    void removeStaleTemporaryFiles() const;
    // Keeps the file system's text of a failed write and answers its status.
    std::int32_t failed(int code);

    QString m_folder;
    QString m_machineIdPath;
    mutable std::mutex m_mutex;
    QString m_failureText;
};

} // namespace vantorel
