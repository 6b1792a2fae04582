#include "AppCommandLine.h"

#include <cstring>

namespace vantorel {

AppCommandLine::Request AppCommandLine::requestFrom(int argc, const char *const *argv)
{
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
    return "vantorel " VANTOREL_VERSION "\n";
}

const char *AppCommandLine::helpText()
{
    return "Usage: vantorel [OPTION]...\n"
           "Keeps software licence keys in a locked vault in the keyring.\n"
           "A second start shows the running instance's window.\n"
           "\n"
           "  --background       start in the tray, without the main window (the login item)\n"
           "  --demo-screenshot  show invented records in place of the vault\n"
           "  -h, --help         print this help and exit\n"
           "  -V, --version      print the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME, are accepted too.\n"
           "The vault's command line is vantorel-cli. See vantorel(1).\n";
}

} // namespace vantorel
