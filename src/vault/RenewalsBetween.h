#pragma once

#include "LicenseItem.h"
#include "RenewalReminders.h"

#include <vector>

namespace vantorel {

// The records whose renewal date lies from `from` up to, not including, `until`, as the
// reminders see them.
std::vector<RenewalReminders::Renewal> renewalsBetween(const std::vector<LicenseItem> &items, Timestamp from,
                                                       Timestamp until);

} // namespace vantorel
