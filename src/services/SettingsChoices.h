#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace vantorel {
Q_NAMESPACE

// How the vault store orders the record list. Stored by raw value.
enum class LicenseSortOrder { Favorites, RecentlyUpdated, Name, RenewalDate };
Q_ENUM_NS(LicenseSortOrder)

// The colour scheme of every window.
enum class AppAppearance { System, Light, Dark };
Q_ENUM_NS(AppAppearance)

// The tint of every window.
enum class AccentChoice { Monochrome, Teal, Blue, Purple, Pink, Orange };
Q_ENUM_NS(AccentChoice)

enum class ColorScheme { Light, Dark };

inline constexpr std::array allLicenseSortOrders{LicenseSortOrder::Favorites, LicenseSortOrder::RecentlyUpdated,
                                                 LicenseSortOrder::Name, LicenseSortOrder::RenewalDate};
inline constexpr std::array allAppAppearances{AppAppearance::System, AppAppearance::Light, AppAppearance::Dark};
inline constexpr std::array allAccentChoices{AccentChoice::Monochrome, AccentChoice::Teal, AccentChoice::Blue,
                                             AccentChoice::Purple, AccentChoice::Pink, AccentChoice::Orange};

// The stored raw values ("favorites", "recentlyUpdated", "name", "renewalDate", "system", "teal", ...).
QString rawValue(LicenseSortOrder order);
QString rawValue(AppAppearance appearance);
QString rawValue(AccentChoice accent);

// Exact, case-sensitive match of the whole raw value; nothing for any other text.
std::optional<LicenseSortOrder> licenseSortOrderFromRawValue(const QString &raw);
std::optional<AppAppearance> appAppearanceFromRawValue(const QString &raw);
std::optional<AccentChoice> accentChoiceFromRawValue(const QString &raw);

// The titles the settings window shows.
QString title(LicenseSortOrder order);
QString title(AppAppearance appearance);
QString title(AccentChoice accent);

// None for System: the window follows the desktop.
std::optional<ColorScheme> colorScheme(AppAppearance appearance);

} // namespace vantorel
