#pragma once

#include "LicenseItem.h"

#include <vector>

namespace vantorel {

// The one sample record a new user sees in an otherwise empty vault.
class SampleData {
public:
    // Built once per process, on first use, with the clock given then.
    static const std::vector<LicenseItem> &sampleItems(const Clock &clock);
    // A fresh set: new identities, times read from the clock.
    static std::vector<LicenseItem> build(const Clock &clock);
};

} // namespace vantorel
