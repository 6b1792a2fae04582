#pragma once

#include "platform/linux/FileVaultLock.h"
#include "support/ProcessRun.h"
#include "vault/Keychain.h"

namespace vantorel::fakes {

// Removes the session's stored vault as if none had ever been stored: the keyring's items
// and the vault lock's mark, which would otherwise say that a vault is stored.
inline void clearStoredVault()
{
    run(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"), Keychain::service});
    FileVaultLock().forgetRevision();
}

} // namespace vantorel::fakes
