#include "PlatformTheme.h"

#include "platform/linux/DesktopPortal.h"

#include <chrono>

namespace vantorel {

QByteArray PlatformTheme::choose(const QByteArray &userTheme, const QStringList &arguments,
                                 const std::function<bool()> &portalOffersFileChooser)
{
    const bool named = !userTheme.isEmpty() || arguments.contains(QStringLiteral("-platformtheme"))
                       || arguments.contains(QStringLiteral("--platformtheme"));
    if (named || !portalOffersFileChooser())
        return {};
    return portalTheme;
}

void PlatformTheme::apply(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A portal that the bus starts on demand answers within a second; one that hangs must not
    // hold the window back for long.
    const QByteArray theme = choose(qgetenv("QT_QPA_PLATFORMTHEME"), arguments,
                                    [] { return DesktopPortal::offersFileChooser(std::chrono::seconds(3)); });
    if (!theme.isEmpty())
        qputenv("QT_QPA_PLATFORMTHEME", theme);
}

} // namespace vantorel
