#include "SettingsChoices.h"

namespace vantorel {

namespace {

// The first letter upper case, the rest lower case.
QString capitalized(const QString &raw)
{
    return raw.left(1).toUpper() + raw.mid(1).toLower();
}

template <typename Enum, std::size_t N>
std::optional<Enum> fromRawValue(const std::array<Enum, N> &cases, const QString &raw)
{
    for (Enum value : cases)
        if (rawValue(value) == raw)
            return value;
    return std::nullopt;
}

} // namespace

QString rawValue(LicenseSortOrder order)
{
    switch (order) {
    case LicenseSortOrder::Favorites: return QStringLiteral("favorites");
    case LicenseSortOrder::RecentlyUpdated: return QStringLiteral("recentlyUpdated");
    case LicenseSortOrder::Name: return QStringLiteral("name");
    case LicenseSortOrder::RenewalDate: return QStringLiteral("renewalDate");
    }
    return {};
}

QString rawValue(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::System: return QStringLiteral("system");
    case AppAppearance::Light: return QStringLiteral("light");
    case AppAppearance::Dark: return QStringLiteral("dark");
    }
    return {};
}

QString rawValue(AccentChoice accent)
{
    switch (accent) {
    case AccentChoice::Monochrome: return QStringLiteral("monochrome");
    case AccentChoice::Teal: return QStringLiteral("teal");
    case AccentChoice::Blue: return QStringLiteral("blue");
    case AccentChoice::Purple: return QStringLiteral("purple");
    case AccentChoice::Pink: return QStringLiteral("pink");
    case AccentChoice::Orange: return QStringLiteral("orange");
    }
    return {};
}

std::optional<LicenseSortOrder> licenseSortOrderFromRawValue(const QString &raw)
{
    return fromRawValue(allLicenseSortOrders, raw);
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString &raw)
{
    return fromRawValue(allAppAppearances, raw);
}

std::optional<AccentChoice> accentChoiceFromRawValue(const QString &raw)
{
    return fromRawValue(allAccentChoices, raw);
}

QString title(LicenseSortOrder order)
{
    switch (order) {
    case LicenseSortOrder::Favorites: return QStringLiteral("Favorites First");
    case LicenseSortOrder::RecentlyUpdated: return QStringLiteral("Recently Updated");
    case LicenseSortOrder::Name: return QStringLiteral("Name");
    case LicenseSortOrder::RenewalDate: return QStringLiteral("Renewal Date");
    }
    return {};
}

QString title(AppAppearance appearance) { return capitalized(rawValue(appearance)); }
QString title(AccentChoice accent) { return capitalized(rawValue(accent)); }

std::optional<ColorScheme> colorScheme(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::Light: return ColorScheme::Light;
    case AppAppearance::Dark: return ColorScheme::Dark;
    case AppAppearance::System: break;
    }
    return std::nullopt;
}

} // namespace vantorel
