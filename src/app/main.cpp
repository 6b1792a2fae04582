#include "AppCommandLine.h"
#include "PlatformTheme.h"
#include "SingleInstance.h"
#include "VantorelApp.h"

#include "platform/DesktopTranslation.h"
#include "platform/LoginItemService.h"
#include "platform/linux/RenderingHardware.h"
#include "platform/linux/SessionBus.h"

#include <QApplication>
#include <QFontDatabase>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>

#include <sys/prctl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(VantorelPlugin)
Q_IMPORT_QML_PLUGIN(Vantorel_StylePlugin)

namespace {

// The exit status of an answer: 1, said on standard error, when standard output refuses it
// (a full disk); a closed pipe ends the process by SIGPIPE, as it does any filter's.
int print(const char *text)
{
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "vantorel: the standard output could not be written: %s\n", std::strerror(errno));
    return 1;
}

// Said when another Vantorel holds the name on the bus but does not answer.
QString notAnsweringText()
{
    const int seconds = vantorel::SingleInstance::answerTimeoutSeconds;
    return QCoreApplication::translate("main",
                                       "Vantorel is already running but did not answer within %Ln seconds; end "
                                       "that process or try again.",
                                       nullptr, seconds);
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before anything starts, so they need no display, bus, keyring or data folder.
    switch (vantorel::AppCommandLine::requestFrom(argc, argv)) {
    case vantorel::AppCommandLine::Request::PrintVersion:
        return print(vantorel::AppCommandLine::versionText());
    case vantorel::AppCommandLine::Request::PrintHelp: {
        // A core application is enough for the translation: no display is needed.
        QCoreApplication core(argc, argv);
        vantorel::installDesktopTranslation();
        return print(vantorel::AppCommandLine::helpText().toLocal8Bit().constData());
    }
    case vantorel::AppCommandLine::Request::Run: break;
    }
    // No core dumps and no ptrace attachment: the process holds the unlocked vault.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // Before Qt's platform code, which looks for the session bus on its own, can start one.
    vantorel::SessionBus::preventAutolaunch();
    // The desktop's own file chooser, where its portal offers one.
    vantorel::PlatformTheme theme = vantorel::PlatformTheme::forLaunch(argc, argv, vantorel::SingleInstance::serviceName);

    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setOrganizationDomain(QStringLiteral("vantorel.app"));
    QApplication::setDesktopFileName(QStringLiteral("app.vantorel.Vantorel"));
    QApplication application(argc, argv);
    // Before any window or text: the views and the notifications take the desktop's language.
    vantorel::installDesktopTranslation();
    theme.loaded();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));

    vantorel::SingleInstance instance;
    switch (instance.claim()) {
    case vantorel::SingleInstance::Claim::Owned: break;
    case vantorel::SingleInstance::Claim::HandedOver: return 0;
    case vantorel::SingleInstance::Claim::NotAnswering:
        std::fprintf(stderr, "%s\n", qPrintable(notAnsweringText()));
        return 1;
    }

    // Set before the first window exists; it holds for the whole process.
    if (vantorel::RenderingHardware::prefersSoftwareRenderer(vantorel::RenderingHardware::read()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QStringList arguments = QCoreApplication::arguments();
    const auto start = arguments.contains(vantorel::LoginItemService::backgroundArgument)
                           ? vantorel::VantorelApp::Start::InBackground
                           : vantorel::VantorelApp::Start::WithWindow;
    vantorel::VantorelApp app(vantorel::ScreenshotDemo::flagsFrom(arguments), start);
    QObject::connect(&instance, &vantorel::SingleInstance::activationRequested, &app,
                     &vantorel::VantorelApp::showMainWindow);
    if (!app.start())
        return 1;
    return QApplication::exec();
}
