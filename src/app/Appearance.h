#pragma once

#include "services/AppSettings.h"
#include "services/SettingsChoices.h"

#include <QColor>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The look of the windows: the desktop's colour scheme (followed live through the XDG
// settings portal, light when none answers) and the accent colours of each scheme.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the appearance.")
    Q_PROPERTY(bool systemIsDark READ systemIsDark NOTIFY changed)
    // For the main and settings windows: the chosen appearance and accent.
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    // For the panel, which takes neither: the desktop's scheme and the system accent.
    Q_PROPERTY(QColor systemAccentColor READ systemAccentColor NOTIFY changed)

public:
    explicit Appearance(AppSettings &settings, QObject *parent = nullptr);

    bool systemIsDark() const { return m_systemIsDark; }
    bool isDark() const;
    QColor accentColor() const { return color(m_settings.accent(), isDark()); }
    QColor systemAccentColor() const { return color(AccentChoice::Blue, m_systemIsDark); }

    // The colour of an accent choice in a scheme (the system's named colours).
    static QColor color(AccentChoice accent, bool dark);
    Q_INVOKABLE QColor colorOf(int accent, bool dark) const { return color(AccentChoice(accent), dark); }
    // Whether a window with this appearance preference is dark now.
    static bool isDark(AppAppearance appearance, bool systemIsDark);

    void setSystemIsDark(bool dark);

signals:
    void changed();

private:
    void watchPortal();
    // Takes the whole message: QtDBus 6.4 refuses to connect a slot that takes a QDBusVariant.
    Q_SLOT void onPortalSettingChanged(const QDBusMessage &change);

    AppSettings &m_settings;
    bool m_systemIsDark = false;
};

} // namespace vantorel
