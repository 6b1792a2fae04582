#pragma once

#include "platform/VaultLock.h"

#include <QString>

namespace vantorel {

// The vault lock as files in a private folder of the user's runtime directory: an flock(2)
// on "vault.lock" and the revision mark in "vault.revision" (random bytes, replaced whole on
// each write). The folder is made 0700; one that another user owns or others may write is
// not used.
class FileVaultLock final : public VaultLock {
public:
    explicit FileVaultLock(QString folder = defaultFolder());

    // $XDG_RUNTIME_DIR/vantorel, or /tmp/vantorel-<uid> without a runtime directory.
    static QString defaultFolder();

    std::unique_ptr<Guard> acquire() override;
    QByteArray revision() override;
    QByteArray markWritten() override;
    // Removes the mark, as a new login does: the next reader takes a missing vault for a new one.
    void forgetRevision();

private:
    QString m_folder;
};

} // namespace vantorel
