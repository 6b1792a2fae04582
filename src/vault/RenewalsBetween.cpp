/*
 * Picks, in input order, the records whose renewal date falls in a half-open window and turns each
 * into a reminder entry.
 */
#include "RenewalsBetween.h"

namespace vantorel {

std::vector<RenewalReminders::Renewal> renewalsBetween(const std::vector<LicenseItem> &items, Timestamp from,
                                                       Timestamp until)
{
    std::vector<RenewalReminders::Renewal> renewals;
    // A date equal to `until` is excluded, and records without a renewal date are skipped.
    for (const LicenseItem &item : items)
        if (item.renewalDate && *item.renewalDate >= from && *item.renewalDate < until)
            renewals.push_back({item.idText(), item.displayName(), *item.renewalDate});
    return renewals;
}

} // namespace vantorel
