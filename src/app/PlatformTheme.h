#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace vantorel {

// Which Qt platform theme the application starts with. Where a desktop portal offers a file
// chooser, Qt's portal theme, so Open and Save show the desktop's own chooser (the rest of
// the theme stays the desktop's). Without one, Qt's own choice: its portal theme would then
// cancel every chooser before it shows. A theme the user asked for always wins.
class PlatformTheme {
public:
    static inline const QByteArray portalTheme = QByteArrayLiteral("xdgdesktopportal");

    // The theme to ask Qt for, or nothing to leave Qt's choice: `userTheme` is
    // QT_QPA_PLATFORMTHEME, `arguments` the command line (where -platformtheme also names one);
    // the portal is asked only when the user named no theme.
    static QByteArray choose(const QByteArray &userTheme, const QStringList &arguments,
                             const std::function<bool()> &portalOffersFileChooser);

    // Sets QT_QPA_PLATFORMTHEME to the choice; call it before the application object exists.
    static void apply(int argc, char **argv);
};

} // namespace vantorel
