#pragma once

#include "SettingsChoices.h"

#include "platform/DefaultsStore.h"

#include <QString>

#include <limits>
#include <optional>
#include <tuple>

namespace vantorel {

// How a setting is stored and which stored values are usable. A kind reads a stored value
// (none when it is missing, of another kind or out of range) and writes a value as it is.
namespace settingKinds {

// A number within [minimum, maximum], or above minimum when it is excluded; whole numbers
// only when asked. NaN is never usable.
struct Number {
    using Value = double;
    double minimum = 0;
    bool minimumExcluded = false;
    double maximum = std::numeric_limits<double>::infinity();
    bool wholeOnly = false;

    std::optional<double> read(const DefaultsValue &stored) const;
    void write(DefaultsStore &defaults, const QString &key, double value) const { defaults.setNumber(key, value); }
};

struct Boolean {
    using Value = bool;
    std::optional<bool> read(const DefaultsValue &stored) const;
    void write(DefaultsStore &defaults, const QString &key, bool value) const { defaults.setBoolean(key, value); }
};

// One of an enumeration's cases, stored as its raw value; `fromRawValue` says which are allowed.
template <typename Enum>
struct Choice {
    using Value = Enum;
    std::optional<Enum> (*fromRawValue)(const QString &raw);

    std::optional<Enum> read(const DefaultsValue &stored) const
    {
        if (stored.kind != DefaultsValue::Kind::String)
            return std::nullopt;
        return fromRawValue(stored.string);
    }
    void write(DefaultsStore &defaults, const QString &key, Enum value) const
    {
        defaults.setString(key, rawValue(value));
    }
};

} // namespace settingKinds

// One setting: the property the views use, its key in the defaults store, its default and kind.
template <typename Kind>
struct SettingKey {
    using Value = typename Kind::Value;
    const char *property;
    QString name;
    Value defaultValue;
    Kind kind;

    // The stored value when usable, else the default; an unusable value stays stored.
    Value read(const DefaultsStore &defaults) const { return kind.read(defaults.value(name)).value_or(defaultValue); }
    void write(DefaultsStore &defaults, Value value) const { kind.write(defaults, name, value); }
};

// Every setting, each written once.
namespace settingsKeys {

inline const SettingKey<settingKinds::Number> autoLockSeconds{
    "autoLockSeconds", QStringLiteral("settings.auto-lock-seconds"), 300, {.minimum = 0, .minimumExcluded = true}};
inline const SettingKey<settingKinds::Number> clipboardClearSeconds{
    "clipboardClearSeconds", QStringLiteral("settings.clipboard-clear-seconds"), 15,
    {.minimum = 0, .minimumExcluded = true}};
inline const SettingKey<settingKinds::Boolean> lockOnSleep{
    "lockOnSleep", QStringLiteral("settings.lock-on-sleep"), true, {}};
inline const SettingKey<settingKinds::Boolean> authenticateToReveal{
    "authenticateToReveal", QStringLiteral("settings.authenticate-to-reveal"), true, {}};
inline const SettingKey<settingKinds::Choice<LicenseSortOrder>> sortOrder{
    "sortOrder", QStringLiteral("settings.sort-order"), LicenseSortOrder::Favorites, {licenseSortOrderFromRawValue}};
inline const SettingKey<settingKinds::Choice<AppAppearance>> appearance{
    "appearance", QStringLiteral("settings.appearance"), AppAppearance::System, {appAppearanceFromRawValue}};
inline const SettingKey<settingKinds::Choice<AccentChoice>> accent{
    "accent", QStringLiteral("settings.accent"), AccentChoice::Monochrome, {accentChoiceFromRawValue}};
// Whole days from 0 (never) to a year.
inline const SettingKey<settingKinds::Number> reminderDays{
    "reminderDays", QStringLiteral("settings.renewal-reminder-days"), 7,
    {.minimum = 0, .maximum = 366, .wholeOnly = true}};

// For what goes over every setting, such as the settings' tests.
inline const auto all = std::tie(autoLockSeconds, clipboardClearSeconds, lockOnSleep, authenticateToReveal, sortOrder,
                                 appearance, accent, reminderDays);

} // namespace settingsKeys

} // namespace vantorel
