/*
 * Loads each preference once from the defaults store into a member at construction. Each setter
 * hands the new value to the shared set() helper in the header, which updates the member, writes
 * the value to the store and emits the matching change signal.
 */
#include "AppSettings.h"

namespace vantorel {

// Every member is initialised from its entry in settingsKeys, so the key names and read rules live
// in the settings table rather than here.
AppSettings::AppSettings(DefaultsStore &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_autoLockSeconds(settingsKeys::autoLockSeconds.read(defaults))
    , m_clipboardClearSeconds(settingsKeys::clipboardClearSeconds.read(defaults))
    , m_lockOnSleep(settingsKeys::lockOnSleep.read(defaults))
    , m_authenticateToReveal(settingsKeys::authenticateToReveal.read(defaults))
    , m_sortOrder(settingsKeys::sortOrder.read(defaults))
    , m_appearance(settingsKeys::appearance.read(defaults))
    , m_accent(settingsKeys::accent.read(defaults))
    , m_reminderDays(settingsKeys::reminderDays.read(defaults))
{
}

// The signal is emitted even when the value is unchanged, so a connected listener, such as the
// auto-lock countdown, restarts on every set.
void AppSettings::setAutoLockSeconds(double seconds)
{
    set(settingsKeys::autoLockSeconds, m_autoLockSeconds, seconds, &AppSettings::autoLockSecondsChanged);
}

void AppSettings::setClipboardClearSeconds(double seconds)
{
    set(settingsKeys::clipboardClearSeconds, m_clipboardClearSeconds, seconds,
        &AppSettings::clipboardClearSecondsChanged);
}

void AppSettings::setLockOnSleep(bool lock)
{
    set(settingsKeys::lockOnSleep, m_lockOnSleep, lock, &AppSettings::lockOnSleepChanged);
}

void AppSettings::setAuthenticateToReveal(bool authenticate)
{
    set(settingsKeys::authenticateToReveal, m_authenticateToReveal, authenticate,
        &AppSettings::authenticateToRevealChanged);
}

void AppSettings::setSortOrder(LicenseSortOrder order)
{
    set(settingsKeys::sortOrder, m_sortOrder, order, &AppSettings::sortOrderChanged);
}

void AppSettings::setAppearance(AppAppearance appearance)
{
    set(settingsKeys::appearance, m_appearance, appearance, &AppSettings::appearanceChanged);
}

void AppSettings::setAccent(AccentChoice accent)
{
    set(settingsKeys::accent, m_accent, accent, &AppSettings::accentChanged);
}

// Stored as a double; the reminder check truncates it to whole days, so 0.5 behaves like 0.
void AppSettings::setReminderDays(double days)
{
    set(settingsKeys::reminderDays, m_reminderDays, days, &AppSettings::reminderDaysChanged);
}

} // namespace vantorel
