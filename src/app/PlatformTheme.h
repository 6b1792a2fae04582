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
    static inline const char *variable = "QT_QPA_PLATFORMTHEME";

    // The theme to ask Qt for, or nothing to leave Qt's choice: `userTheme` is
    // QT_QPA_PLATFORMTHEME, `arguments` the command line (where -platformtheme also names one);
    // the portal is asked only when the user named no theme.
    static QByteArray choose(const QByteArray &userTheme, const QStringList &arguments,
                             const std::function<bool()> &portalOffersFileChooser);

    // The theme of this launch, asked for before the application object exists. A launch that
    // only hands over to the running instance shows no window: it asks no portal.
    static PlatformTheme forLaunch(int argc, char **argv, const QString &runningInstanceName);

    // Asks Qt for the theme through QT_QPA_PLATFORMTHEME; nothing leaves Qt's choice.
    explicit PlatformTheme(const QByteArray &theme);

    // Once the application object has loaded the theme: takes back the variable if it set it,
    // so the programs the app starts (a browser, a file manager) get the user's environment.
    void loaded();

private:
    bool m_set = false;
};

} // namespace vantorel
