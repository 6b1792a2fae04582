// The vault as stored: both readers, and what they accept survives a save unchanged.
#include "vault/LicenseCodec.h"

#include <cstdint>
#include <cstdlib>

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)LicenseCodec::decode(json);
    const auto vault = LicenseCodec::decodeVault(json);
    if (!vault)
        return 0;
    const auto again = LicenseCodec::decodeVault(LicenseCodec::encodeVault(vault.value()));
    if (!again || again.value() != vault.value())
        std::abort();
    return 0;
}
