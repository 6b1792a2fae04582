/*
 * Checks how the command line becomes a request and what the help and version texts contain. Each
 * case is run through an argv whose first entry is the program name, as main receives it.
 * requestFrom therefore sees only the listed arguments after index zero. A case's name is printed
 * when its request differs.
 */
#include "app/AppCommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vantorel;

namespace {

TEST(AppCommandLineTest, OnlyAWholeInformationOptionBeforeTheEndOfOptionsIsAnswered)
{
    using Request = AppCommandLine::Request;
    struct Case {
        const char *name;
        std::vector<const char *> arguments;
        Request request;
    };
    const Case cases[] = {
        {"no arguments", {}, Request::Run},
        {"the login item's start", {"--background"}, Request::Run},
        {"--version", {"--version"}, Request::PrintVersion},
        {"-V", {"-V"}, Request::PrintVersion},
        {"--help", {"--help"}, Request::PrintHelp},
        {"-h", {"-h"}, Request::PrintHelp},
        {"after other arguments", {"--background", "-platform", "xcb", "--version"}, Request::PrintVersion},
        {"the first one wins", {"--help", "--version"}, Request::PrintHelp},
        {"after --, an argument", {"--", "--version"}, Request::Run},
        {"a longer word", {"--versions"}, Request::Run},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv{"vantorel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The argv vector owns the pointer array, so argv.data() stays valid for the call.
        EXPECT_EQ(AppCommandLine::requestFrom(static_cast<int>(argv.size()), argv.data()), c.request) << c.name;
    }
}

TEST(AppCommandLineTest, TheHelpNamesEveryOptionAndTheVersionIsOneLine)
{
    const std::string help = AppCommandLine::helpText().toStdString();
    for (const char *option : {"--background", "--demo-screenshot", "--help", "--version", "-h,", "-V,"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    const std::string version = AppCommandLine::versionText();
    // rfind starting at position 0 can only match at the start, so this checks the text begins
    // with the name and a space.
    EXPECT_EQ(version.rfind("vantorel ", 0), 0u) << version;
    // The text's first newline is also its last character, so the version is exactly one line
    // ending in a newline.
    EXPECT_EQ(version.find('\n'), version.size() - 1) << version;
}

} // namespace
