// fill_vault N: stores N generated records as the vault of the application's own secret
// store (the Secret Service when one answers, else the encrypted file store), replacing
// what is there. Only inside scripts/test-session, so never over a real vault.

#include "RecordGenerator.h"

#include "platform/linux/SelectingSecretItemStore.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace vantorel;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    bool ok = false;
    const qulonglong count = argc == 2 ? QByteArray(argv[1]).toULongLong(&ok) : 0;
    if (!ok) {
        std::fputs("usage: fill_vault RECORDS\n", stderr);
        return 2;
    }
    if (qEnvironmentVariable("VANTOREL_TEST_SESSION") != QLatin1String("inner")) {
        std::fputs("fill_vault runs only under scripts/test-session\n", stderr);
        return 2;
    }
    SelectingSecretItemStore secrets;
    KeychainCache cache;
    const auto saved = Keychain(secrets, cache).save(LicenseCodec::encodeVault(RecordGenerator().records(count)),
                                                     LicenseStore::vaultAccount);
    if (!saved) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.error().description()));
        return 1;
    }
    return 0;
}
