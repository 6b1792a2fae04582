#pragma once

#include <QString>

namespace vantorel {

// The options that only print and exit, read before anything starts: no display, session bus,
// keyring or data folder is needed to answer them. Every other argument is the application's
// or Qt's and passes through untouched.
class AppCommandLine {
public:
    enum class Request { Run, PrintVersion, PrintHelp };

    // The first of --version/-V or --help/-h, as a whole argument before any "--".
    static Request requestFrom(int argc, const char *const *argv);

    // "vantorel VERSION\n", the version the package carries.
    static const char *versionText();
    // In the language of the translation installed, if any; the option names stay English.
    static QString helpText();
};

} // namespace vantorel
