/*
 * Builds the single starter record, which sampleItems keeps for the rest of the process.
 */
#include "SampleData.h"

namespace vantorel {

const std::vector<LicenseItem> &SampleData::sampleItems(const Clock &clock)
{
    // A function-local static, so the clock passed on any later call is ignored and every call
    // returns the same record.
    static const std::vector<LicenseItem> items = build(clock);
    return items;
}

std::vector<LicenseItem> SampleData::build(const Clock &clock)
{
    LicenseItem item(clock);
    item.appName = QStringLiteral("Example App");
    item.company = QStringLiteral("Acme Software");
    item.email = QStringLiteral("you@example.com");
    item.website = QStringLiteral("https://example.com");
    item.notes = QStringLiteral("Replace this sample with your real licenses.");
    item.tags = {QStringLiteral("sample")};
    return {item};
}

} // namespace vantorel
