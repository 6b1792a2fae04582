#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace vantorel {

// Reads a vault as encodeVault writes it, in one pass: strings without escapes are used
// where they lie in the input, and no document tree or index is built. The full parser's
// tree and copies of every string are about three times the vault in fresh memory, which
// costs more than the parse. This reads only what the
// full parser would accept and gives up, answering nothing, on anything else (any
// problem, an escaped key, a deeply nested unknown value); decodeVault then reads the
// vault with the full parser, which also words the error.
class QuickVaultReader {
public:
    std::optional<std::vector<LicenseItem>> read(const QByteArray &json) const;
    // The same records kept compact: their texts stay where they lie in `json`, whose buffer
    // they share from then on; only escaped texts are copied.
    std::optional<LicenseRecords> readRecords(const QByteArray &json) const;
};

} // namespace vantorel
