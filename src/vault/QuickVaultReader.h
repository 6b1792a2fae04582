#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace vantorel {

// Reads a vault as encodeVault writes it, in one pass of simdjson's on-demand parser:
// strings without escapes go straight from the input into their QString, and no document
// tree is built. The full parser's tree and copies of every string are about three times
// the vault in fresh memory, which costs more than the parse. This reads only what the
// full parser would accept and gives up, answering nothing, on anything else (any
// problem, an escaped key, a deeply nested unknown value); decodeVault then reads the
// vault with the full parser, which also words the error.
class QuickVaultReader {
public:
    std::optional<std::vector<LicenseItem>> read(const QByteArray &json) const;
    // The same records in one arena, their texts copied once from the input.
    std::optional<LicenseRecords> readRecords(const QByteArray &json) const;
};

} // namespace vantorel
