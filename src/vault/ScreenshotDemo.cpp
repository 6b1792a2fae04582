/*
 * Supplies screenshot mode. flagsFrom reads two switches from the argument list, and build makes
 * three invented records that share one contact address; demoItems keeps them after the first
 * call. Only the first record is filled out fully, with a purchase date, notes, details including
 * a secret one, a listed file entry and the favorite mark. The other two carry just a name,
 * company, website, key and one tag.
 */
#include "ScreenshotDemo.h"

namespace vantorel {

ScreenshotDemo::Flags ScreenshotDemo::flagsFrom(const QStringList &arguments)
{
    // The braced values follow the order of the Flags members: demo mode first, then menu.
    return {arguments.contains(demoFlag), arguments.contains(menuFlag)};
}

const std::vector<LicenseItem> &ScreenshotDemo::demoItems(const Clock &clock)
{
    // Initialized once on first call, with thread-safe static initialization, so a clock passed on
    // any later call has no effect.
    static const std::vector<LicenseItem> items = build(clock);
    return items;
}

std::vector<LicenseItem> ScreenshotDemo::build(const Clock &clock)
{
    // Used as the contact address of all three records.
    const QString email = QStringLiteral("demo@example.com");
    std::vector<LicenseItem> items;

    LicenseItem photo(clock);
    photo.appName = QStringLiteral("Lumen Darkroom");
    photo.company = QStringLiteral("Demo Software Studio");
    photo.email = email;
    photo.purchaseDate = Timestamp::fromUnixSeconds(1714003200.0); // 2024-04-25 00:00:00 UTC
    photo.website = QStringLiteral("https://example.com/darkroom");
    photo.notes = QStringLiteral("Demo license used only for product screenshots.");
    photo.licenseKey = QStringLiteral("FAKE-KEY-FOR-SHOTS-001");
    photo.tags = {QStringLiteral("design"), QStringLiteral("demo")};
    photo.isFavorite = true;
    // The third value of each detail marks it secret; only the activation code is, so it is the
    // only detail left out of searchable text.
    photo.details = {{QStringLiteral("Licensed To"), QStringLiteral("Demo Software Studio"), false},
                     {QStringLiteral("Version"), QStringLiteral("4.2"), false},
                     {QStringLiteral("Seats"), QStringLiteral("3"), false},
                     {QStringLiteral("Activation Code"), QStringLiteral("FAKE-ACTIVATION-FOR-SHOTS"), true}};
    // Listed only: no file of it is stored, so opening it says the file is missing.
    photo.files = {{QUuid(QStringLiteral("{6f0c2a1e-3b7d-4c59-9a41-5d2e8f7b1c30}")), QStringLiteral("Lumen Darkroom.lic"),
                    2417, QString(), QString()}};
    items.push_back(photo);

    LicenseItem timer(clock);
    timer.appName = QStringLiteral("Focus Timer");
    timer.company = QStringLiteral("Example Apps Inc.");
    timer.email = email;
    timer.website = QStringLiteral("https://example.com/focus");
    timer.licenseKey = QStringLiteral("FAKE-KEY-FOR-SHOTS-002");
    timer.tags = {QStringLiteral("productivity")};
    items.push_back(timer);

    LicenseItem writing(clock);
    writing.appName = QStringLiteral("Writing Desk");
    writing.company = QStringLiteral("Sample Software Co.");
    writing.email = email;
    writing.website = QStringLiteral("https://example.com/writing");
    writing.licenseKey = QStringLiteral("FAKE-KEY-FOR-SHOTS-003");
    writing.tags = {QStringLiteral("writing")};
    items.push_back(writing);

    return items;
}

} // namespace vantorel
