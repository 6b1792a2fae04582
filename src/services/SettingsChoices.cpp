/*
 * Converts the settings enumerations to and from their stored strings, to translated titles and,
 * for appearance, to a fixed colour scheme. Parsing goes through the same rawValue switches that
 * writing uses, scanning the all… arrays, so reading and writing always agree on spelling. A case
 * can be parsed only if it appears both in its switch and in its array.
 */
#include "SettingsChoices.h"

#include <QCoreApplication>

namespace vantorel {

namespace {

// Linear scan that returns the first case whose raw value equals raw exactly; each enumeration has
// only a handful of cases. Example: "recentlyUpdated" matches the second sort order, and
// "RecentlyUpdated" matches none.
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
    // Reached only for a value outside the listed cases, for instance one cast from an
    // out-of-range integer.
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
    // Example: "name" gives LicenseSortOrder::Name, while "Name" gives nullopt.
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

// Titles go through translate with the "SettingsChoices" context, so translation files key them on
// that context plus the source text.
QString title(LicenseSortOrder order)
{
    switch (order) {
    //: How the list of licenses is sorted.
    case LicenseSortOrder::Favorites: return QCoreApplication::translate("SettingsChoices", "Favorites First");
    case LicenseSortOrder::RecentlyUpdated: return QCoreApplication::translate("SettingsChoices", "Recently Updated");
    // The third argument is a disambiguation for translators, separating this "Name" from the same
    // word used elsewhere in the context.
    case LicenseSortOrder::Name: return QCoreApplication::translate("SettingsChoices", "Name", "sort order");
    case LicenseSortOrder::RenewalDate: return QCoreApplication::translate("SettingsChoices", "Renewal Date", "sort order");
    }
    return {};
}

QString title(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::System: return QCoreApplication::translate("SettingsChoices", "System", "appearance");
    case AppAppearance::Light: return QCoreApplication::translate("SettingsChoices", "Light", "appearance");
    case AppAppearance::Dark: return QCoreApplication::translate("SettingsChoices", "Dark", "appearance");
    }
    return {};
}

QString title(AccentChoice accent)
{
    switch (accent) {
    case AccentChoice::Monochrome: return QCoreApplication::translate("SettingsChoices", "Monochrome", "accent color");
    case AccentChoice::Teal: return QCoreApplication::translate("SettingsChoices", "Teal", "accent color");
    case AccentChoice::Blue: return QCoreApplication::translate("SettingsChoices", "Blue", "accent color");
    case AccentChoice::Purple: return QCoreApplication::translate("SettingsChoices", "Purple", "accent color");
    case AccentChoice::Pink: return QCoreApplication::translate("SettingsChoices", "Pink", "accent color");
    case AccentChoice::Orange: return QCoreApplication::translate("SettingsChoices", "Orange", "accent color");
    }
    return {};
}

std::optional<ColorScheme> colorScheme(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::Light: return ColorScheme::Light;
    case AppAppearance::Dark: return ColorScheme::Dark;
    case AppAppearance::System: break;
    }
    // Also reached for a value outside the listed cases.
    return std::nullopt;
}

} // namespace vantorel
