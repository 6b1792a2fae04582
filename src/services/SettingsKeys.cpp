/*
 * Decides whether a value in the defaults store is usable for a number or boolean setting, and
 * rejects values of the wrong kind.
 */
#include "SettingsKeys.h"

#include <cmath>

namespace vantorel::settingKinds {

std::optional<double> Number::read(const DefaultsValue &stored) const
{
    if (stored.kind != DefaultsValue::Kind::Number)
        return std::nullopt;
    const double number = stored.number;
    // Written so that NaN fails every comparison.
    const bool fromMinimum = minimumExcluded ? number > minimum : number >= minimum;
    if (!fromMinimum || !(number <= maximum))
        return std::nullopt;
    // Example: reminderDays stored as 7.5 fails here, so SettingKey::read falls back to 7.
    if (wholeOnly && number != std::trunc(number))
        return std::nullopt;
    return number;
}

std::optional<bool> Boolean::read(const DefaultsValue &stored) const
{
    if (stored.kind != DefaultsValue::Kind::Boolean)
        return std::nullopt;
    return stored.boolean;
}

} // namespace vantorel::settingKinds
