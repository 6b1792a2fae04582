#pragma once

#include "SettingsChoices.h"
#include "SettingsKeys.h"

#include "platform/DefaultsStore.h"

#include <QObject>

namespace vantorel {

// The user's preferences, as the table in SettingsKeys.h describes them. Each is read once
// from the defaults store at creation (unusable stored values fall back to the default and
// stay stored untouched) and written back on every set, also when the value did not change.
// Sets are not validated.
class AppSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(double autoLockSeconds READ autoLockSeconds WRITE setAutoLockSeconds NOTIFY autoLockSecondsChanged)
    Q_PROPERTY(double clipboardClearSeconds READ clipboardClearSeconds WRITE setClipboardClearSeconds NOTIFY clipboardClearSecondsChanged)
    Q_PROPERTY(bool lockOnSleep READ lockOnSleep WRITE setLockOnSleep NOTIFY lockOnSleepChanged)
    Q_PROPERTY(bool authenticateToReveal READ authenticateToReveal WRITE setAuthenticateToReveal NOTIFY authenticateToRevealChanged)
    Q_PROPERTY(vantorel::LicenseSortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(vantorel::AppAppearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(vantorel::AccentChoice accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(double reminderDays READ reminderDays WRITE setReminderDays NOTIFY reminderDaysChanged)

public:
    // The keys in the defaults store, as the settings table names them.
    static inline const QString &autoLockSecondsKey = settingsKeys::autoLockSeconds.name;
    static inline const QString &clipboardClearSecondsKey = settingsKeys::clipboardClearSeconds.name;
    static inline const QString &lockOnSleepKey = settingsKeys::lockOnSleep.name;
    static inline const QString &authenticateToRevealKey = settingsKeys::authenticateToReveal.name;
    static inline const QString &sortOrderKey = settingsKeys::sortOrder.name;
    static inline const QString &appearanceKey = settingsKeys::appearance.name;
    static inline const QString &accentKey = settingsKeys::accent.name;
    static inline const QString &reminderDaysKey = settingsKeys::reminderDays.name;

    explicit AppSettings(DefaultsStore &defaults, QObject *parent = nullptr);

    double autoLockSeconds() const { return m_autoLockSeconds; }
    double clipboardClearSeconds() const { return m_clipboardClearSeconds; }
    bool lockOnSleep() const { return m_lockOnSleep; }
    bool authenticateToReveal() const { return m_authenticateToReveal; }
    LicenseSortOrder sortOrder() const { return m_sortOrder; }
    AppAppearance appearance() const { return m_appearance; }
    AccentChoice accent() const { return m_accent; }
    // How many days before a renewal it is announced; 0 is never.
    double reminderDays() const { return m_reminderDays; }

    void setAutoLockSeconds(double seconds);
    void setClipboardClearSeconds(double seconds);
    void setLockOnSleep(bool lock);
    void setAuthenticateToReveal(bool authenticate);
    void setSortOrder(LicenseSortOrder order);
    void setAppearance(AppAppearance appearance);
    void setAccent(AccentChoice accent);
    void setReminderDays(double days);

signals:
    void autoLockSecondsChanged();
    void clipboardClearSecondsChanged();
    void lockOnSleepChanged();
    void authenticateToRevealChanged();
    void sortOrderChanged();
    void appearanceChanged();
    void accentChanged();
    void reminderDaysChanged();

private:
    // The one way a setting changes: kept, stored, announced.
    template <typename Kind>
    void set(const SettingKey<Kind> &key, typename Kind::Value &kept, typename Kind::Value value,
             void (AppSettings::*changed)())
    {
        kept = value;
        key.write(m_defaults, value);
        emit (this->*changed)();
    }

    DefaultsStore &m_defaults;
    double m_autoLockSeconds;
    double m_clipboardClearSeconds;
    bool m_lockOnSleep;
    bool m_authenticateToReveal;
    LicenseSortOrder m_sortOrder;
    AppAppearance m_appearance;
    AccentChoice m_accent;
    double m_reminderDays;
};

} // namespace vantorel
