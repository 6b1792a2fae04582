#include "AppSettings.h"

namespace vantorel {

namespace {

// A stored positive number, else the default (missing, not a number, 0 or less, NaN).
double positiveSeconds(const DefaultsStore &defaults, const QString &key, double fallback)
{
    const DefaultsValue value = defaults.value(key);
    return value.kind == DefaultsValue::Kind::Number && value.number > 0 ? value.number : fallback;
}

bool storedBoolean(const DefaultsStore &defaults, const QString &key, bool fallback)
{
    const DefaultsValue value = defaults.value(key);
    return value.kind == DefaultsValue::Kind::Boolean ? value.boolean : fallback;
}

QString storedString(const DefaultsStore &defaults, const QString &key)
{
    const DefaultsValue value = defaults.value(key);
    return value.kind == DefaultsValue::Kind::String ? value.string : QString();
}

// A stored whole number of days from 0 (never) to a year, else the default.
double storedReminderDays(const DefaultsStore &defaults)
{
    const DefaultsValue value = defaults.value(AppSettings::reminderDaysKey);
    const bool usable = value.kind == DefaultsValue::Kind::Number && value.number >= 0 && value.number <= 366
                        && value.number == double(qint64(value.number));
    return usable ? value.number : AppSettings::defaultReminderDays;
}

} // namespace

AppSettings::AppSettings(DefaultsStore &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_autoLockSeconds(positiveSeconds(defaults, autoLockSecondsKey, defaultAutoLockSeconds))
    , m_clipboardClearSeconds(positiveSeconds(defaults, clipboardClearSecondsKey, defaultClipboardClearSeconds))
    , m_lockOnSleep(storedBoolean(defaults, lockOnSleepKey, true))
    , m_authenticateToReveal(storedBoolean(defaults, authenticateToRevealKey, true))
    , m_sortOrder(licenseSortOrderFromRawValue(storedString(defaults, sortOrderKey)).value_or(LicenseSortOrder::Favorites))
    , m_appearance(appAppearanceFromRawValue(storedString(defaults, appearanceKey)).value_or(AppAppearance::System))
    , m_accent(accentChoiceFromRawValue(storedString(defaults, accentKey)).value_or(AccentChoice::Monochrome))
    , m_reminderDays(storedReminderDays(defaults))
{
}

void AppSettings::setAutoLockSeconds(double seconds)
{
    m_autoLockSeconds = seconds;
    m_defaults.setNumber(autoLockSecondsKey, seconds);
    emit autoLockSecondsChanged();
}

void AppSettings::setClipboardClearSeconds(double seconds)
{
    m_clipboardClearSeconds = seconds;
    m_defaults.setNumber(clipboardClearSecondsKey, seconds);
    emit clipboardClearSecondsChanged();
}

void AppSettings::setLockOnSleep(bool lock)
{
    m_lockOnSleep = lock;
    m_defaults.setBoolean(lockOnSleepKey, lock);
    emit lockOnSleepChanged();
}

void AppSettings::setAuthenticateToReveal(bool authenticate)
{
    m_authenticateToReveal = authenticate;
    m_defaults.setBoolean(authenticateToRevealKey, authenticate);
    emit authenticateToRevealChanged();
}

void AppSettings::setSortOrder(LicenseSortOrder order)
{
    m_sortOrder = order;
    m_defaults.setString(sortOrderKey, rawValue(order));
    emit sortOrderChanged();
}

void AppSettings::setAppearance(AppAppearance appearance)
{
    m_appearance = appearance;
    m_defaults.setString(appearanceKey, rawValue(appearance));
    emit appearanceChanged();
}

void AppSettings::setAccent(AccentChoice accent)
{
    m_accent = accent;
    m_defaults.setString(accentKey, rawValue(accent));
    emit accentChanged();
}

void AppSettings::setReminderDays(double days)
{
    m_reminderDays = days;
    m_defaults.setNumber(reminderDaysKey, days);
    emit reminderDaysChanged();
}

} // namespace vantorel
