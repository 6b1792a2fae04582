/*
 * Picks the platform theme before the application object exists and sets it through
 * QT_QPA_PLATFORMTHEME. forLaunch gathers the command line and asks the session bus, choose
 * decides, the constructor sets the variable, and loaded() must follow once Qt has read it.
 */
#include "PlatformTheme.h"

#include "platform/linux/DesktopPortal.h"
#include "platform/linux/EarlySessionBus.h"

#include <chrono>

namespace vantorel {

QByteArray PlatformTheme::choose(const QByteArray &userTheme, const QStringList &arguments,
                                 const std::function<bool()> &portalOffersFileChooser)
{
    // A non-empty variable, or either spelling of the option, names a theme; the portal callback
    // is then never called.
    const bool named = !userTheme.isEmpty() || arguments.contains(QStringLiteral("-platformtheme"))
                       || arguments.contains(QStringLiteral("--platformtheme"));
    if (named || !portalOffersFileChooser())
        return {};
    return portalTheme;
}

PlatformTheme PlatformTheme::forLaunch(int argc, char **argv, const QString &runningInstanceName)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const EarlySessionBus bus;
    // A running portal answers within milliseconds; one that hangs must not hold the window back.
    return PlatformTheme(choose(qgetenv(variable), arguments, [&] {
        using namespace std::chrono_literals;
        // When the instance name is already owned on the bus, the portal is never queried.
        return !bus.isNameOwned(runningInstanceName.toUtf8().constData())
               && DesktopPortal::offersFileChooser(bus, 500ms);
    }));
}

PlatformTheme::PlatformTheme(const QByteArray &theme)
{
    if (theme.isEmpty())
        return;
    qputenv(variable, theme);
    m_set = true;
}

void PlatformTheme::loaded()
{
    // Only a variable this object set is removed, so one the user exported stays.
    if (m_set)
        qunsetenv(variable);
    m_set = false;
}

} // namespace vantorel
