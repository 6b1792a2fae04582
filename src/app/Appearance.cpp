/*
 * Decides whether windows are dark and maps accent choices to colours. The constructor forwards
 * the settings' appearance and accent signals as changed() and starts watching the XDG settings
 * portal: one asynchronous Read gives the starting scheme, and SettingChanged signals keep it
 * current. Both paths end in setSystemIsDark, which emits changed() only when the value flips, so
 * every property that depends on the scheme refreshes through that one signal.
 */
#include "Appearance.h"

#include "platform/linux/SessionBus.h"
#include "services/AppSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace vantorel {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal answers 1 for "prefer dark", 2 for "prefer light", 0 for no preference.
bool prefersDark(const QVariant &value)
{
    QVariant inner = value;
    // Portal values can arrive wrapped in QDBusVariant, and this loop unwraps however many layers
    // there are. A value that is not a number converts to 0, so it counts as light.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    return inner.toUInt() == 1;
}

} // namespace

Appearance::Appearance(AppSettings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    connect(&m_settings, &AppSettings::appearanceChanged, this, &Appearance::changed);
    connect(&m_settings, &AppSettings::accentChanged, this, &Appearance::changed);
    watchPortal();
}

bool Appearance::isDark() const
{
    return isDark(m_settings.appearance(), m_systemIsDark);
}

bool Appearance::isDark(AppAppearance appearance, bool systemIsDark)
{
    // An explicit choice of scheme wins; the desktop's answer is used only when colorScheme gives
    // none.
    if (const auto scheme = colorScheme(appearance))
        return *scheme == ColorScheme::Dark;
    return systemIsDark;
}

QColor Appearance::color(AccentChoice accent, bool dark)
{
    switch (accent) {
    case AccentChoice::Monochrome: return dark ? QColor(0xf5, 0xf5, 0xf7) : QColor(0x1d, 0x1d, 0x1f);
    case AccentChoice::Teal: return dark ? QColor(64, 200, 224) : QColor(48, 176, 199);
    case AccentChoice::Blue: return dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
    case AccentChoice::Purple: return dark ? QColor(191, 90, 242) : QColor(175, 82, 222);
    case AccentChoice::Pink: return dark ? QColor(255, 55, 95) : QColor(255, 45, 85);
    case AccentChoice::Orange: return dark ? QColor(255, 159, 10) : QColor(255, 149, 0);
    }
    // Reached for an int outside the enum, such as colorOf(99, …), which then gets an invalid
    // QColor.
    return {};
}

void Appearance::setSystemIsDark(bool dark)
{
    // Equal values are skipped so that a repeated portal signal does not refresh every bound
    // window.
    if (m_systemIsDark == dark)
        return;
    m_systemIsDark = dark;
    emit changed();
}

void Appearance::watchPortal()
{
    QDBusConnection bus = SessionBus::connection();
    // Without a session bus there is no portal to ask, and m_systemIsDark stays false, meaning
    // light.
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onPortalSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
    read << appearanceGroup << colorSchemeKey;
    // No portal is fine: the desktop is taken as light, quietly.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QVariant> reply = *call;
        if (!reply.isError())
            setSystemIsDark(prefersDark(reply.value()));
        // Although the watcher is parented to this object, it is deleted once it has answered, so
        // it does not stay alive as long as the object.
        call->deleteLater();
    });
}

void Appearance::onPortalSettingChanged(const QDBusMessage &change)
{
    const QVariantList arguments = change.arguments();
    // SettingChanged carries namespace, key and value; any other setting, or a message with a
    // different number of arguments, is ignored.
    if (arguments.size() == 3 && arguments.at(0).toString() == appearanceGroup && arguments.at(1).toString() == colorSchemeKey)
        setSystemIsDark(prefersDark(arguments.at(2)));
}

} // namespace vantorel
