/*
 * Answers the print-and-exit options straight from the raw argument list and builds the help text.
 * requestFrom only compares C strings, so it can run before any Qt object exists. helpText looks
 * each sentence up through QCoreApplication::translate, so it comes out translated only when a
 * translator has been installed before the call.
 */
#include "AppCommandLine.h"

#include <QCoreApplication>

#include <cstring>
#include <utility>

namespace vantorel {

AppCommandLine::Request AppCommandLine::requestFrom(int argc, const char *const *argv)
{
    // Starts at 1 to skip the program name, and the first match wins: "--help --version" prints
    // the help. Nothing after "--" is looked at, so "-- --help" runs the application.
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-V") == 0)
            return Request::PrintVersion;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
            return Request::PrintHelp;
    }
    return Request::Run;
}

const char *AppCommandLine::versionText()
{
    // Adjacent literals join at compile time, so VANTOREL_VERSION must expand to a string literal;
    // the result is static storage and is never freed.
    return "vantorel " VANTOREL_VERSION "\n";
}

QString AppCommandLine::helpText()
{
    // QT_TRANSLATE_NOOP only marks each text for extraction; this lambda does the actual lookup,
    // in the same "AppCommandLine" context, at run time.
    const auto text = [](const char *source) { return QCoreApplication::translate("AppCommandLine", source); };
    // The options as typed, each with what it does, the descriptions in one column.
    const std::pair<const char *, QString> options[] = {
        {"--background", text(QT_TRANSLATE_NOOP("AppCommandLine", "start in the tray, without the main window (the login item)"))},
        {"--demo-screenshot", text(QT_TRANSLATE_NOOP("AppCommandLine", "show invented records in place of the vault"))},
        {"-h, --help", text(QT_TRANSLATE_NOOP("AppCommandLine", "print this help and exit"))},
        {"-V, --version", text(QT_TRANSLATE_NOOP("AppCommandLine", "print the version and exit"))},
    };
    QString help = text(QT_TRANSLATE_NOOP("AppCommandLine", "Usage: vantorel [OPTION]...")) + u'\n'
        + text(QT_TRANSLATE_NOOP("AppCommandLine", "Keeps software licence keys in a locked vault in the keyring.")) + u'\n'
        + text(QT_TRANSLATE_NOOP("AppCommandLine", "A second start shows the running instance's window.")) + QStringLiteral("\n\n");
    for (const auto &[option, description] : options)
        help += QStringLiteral("  ") + QString::fromLatin1(option).leftJustified(19) + description + u'\n';
    help += u'\n' + text(QT_TRANSLATE_NOOP("AppCommandLine", "Qt's own options, such as -platform NAME, are accepted too.")) + u'\n'
        + text(QT_TRANSLATE_NOOP("AppCommandLine", "The vault's command line is vantorel-cli. See vantorel(1).")) + u'\n';
    return help;
}

} // namespace vantorel
