// The vault as stored: both readers, into values and into an arena, agree, and what they
// accept survives a save unchanged.
#include "vault/LicenseCodec.h"

#include <cstdint>
#include <cstdlib>

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)LicenseCodec::decode(json);
    const auto vault = LicenseCodec::decodeVault(json);
    const auto records = LicenseCodec::decodeVaultRecords(json);
    if (records.ok() != vault.ok() || (records.ok() && records.value().values() != vault.value()))
        std::abort();
    if (!vault)
        return 0;
    const auto again = LicenseCodec::decodeVault(LicenseCodec::encodeVault(vault.value()));
    if (!again || again.value() != vault.value())
        std::abort();
    return 0;
}
