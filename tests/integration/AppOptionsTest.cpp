// The built application asked for its version or help where nothing else could start: no
// display, a session bus that only listens, and a home folder that does not exist. It answers
// on standard output (help in the desktop's language) and exits 0, and has touched neither the
// bus (so no keyring) nor a folder.
#include "support/VantorelProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vantorel::fakes::VantorelProcess;

// One row of the parameterised test: its printed name, the arguments, the text standard output
// must begin with and, optionally, a LANG value.
struct OptionCase {
    const char *name;
    QStringList arguments;
    QString startOfOutput;
    // LANG, when the answer is in a language of its own.
    QString language = {};
};

// Lets gtest print a row by its name in failure messages, instead of dumping the struct's bytes.
void PrintTo(const OptionCase &row, std::ostream *out)
{
    *out << row.name;
}

// VANTOREL_VERSION is pasted into the literal by string concatenation, so the expected line always
// follows the version the binary was built with.
const QString versionLine = QStringLiteral("vantorel " VANTOREL_VERSION "\n");
const QString helpStart = QStringLiteral("Usage: vantorel [OPTION]...\n");

// Gives each test a fresh temporary folder whose "home" subfolder is never created, and a local
// socket listening where the session bus address will point. The socket never accepts, so any
// attempt at D-Bus contact stays queued and can be seen afterwards.
class AppOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A missing binary skips the tests rather than failing them.
        if (!QFile::exists(VantorelProcess::binary()))
            GTEST_SKIP() << "the application is not built";
        ASSERT_TRUE(m_folder.isValid());
        // UserAccessOption limits the socket to the current user.
        m_bus.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(m_bus.listen(m_folder.filePath(QStringLiteral("bus")))) << m_bus.errorString().toStdString();
    }

    QString home() const { return m_folder.filePath(QStringLiteral("home")); }

    // Built from an empty environment rather than the system's, so DISPLAY and WAYLAND_DISPLAY are
    // absent and no display can be opened. Every XDG folder lies under the home folder that does
    // not exist, so any folder the program creates makes the final check fail.
    QProcessEnvironment bareEnvironment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/run"));
        // The session bus address names the fixture's listening socket, so a bus connection
        // attempt reaches m_bus and nothing else.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_bus.fullServerName());
        return environment;
    }

    QTemporaryDir m_folder;
    QLocalServer m_bus;
};

class AppOptionsAnswerTest : public AppOptionsTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(AppOptionsAnswerTest, AnswersAndExitsWithoutStartingAnything)
{
    QProcess app;
    QProcessEnvironment environment = bareEnvironment();
    // LANG is added only for rows that name a language; the other rows run with no locale variable
    // at all.
    if (!GetParam().language.isEmpty())
        environment.insert(QStringLiteral("LANG"), GetParam().language);
    app.setProcessEnvironment(environment);
    app.start(VantorelProcess::binary(), GetParam().arguments);
    // The 30-second wait cannot end in success if the program went on to start its window, so a
    // timeout means it did not answer and exit.
    ASSERT_TRUE(app.waitForFinished(30000)) << "still running: the application started";
    const QString output = QString::fromUtf8(app.readAllStandardOutput());
    const QString errors = QString::fromUtf8(app.readAllStandardError());

    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(app.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(output.startsWith(GetParam().startOfOutput)) << output.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    // A connection made to the bus waits to be accepted even after the process is gone.
    EXPECT_FALSE(m_bus.waitForNewConnection(0)) << "the session bus was contacted";
    // SetUp never creates the home folder, so finding it means the program made it or something
    // inside it.
    EXPECT_FALSE(QFileInfo::exists(home())) << "a folder was made under the home folder";
}

// /dev/full opens fine but fails every write with ENOSPC. Help therefore cannot be printed, and
// the program must exit normally with code 1 and name the failure on standard error.
TEST_F(AppOptionsTest, AFullOutputIsAnErrorThatSaysSo)
{
    QProcess app;
    app.setProcessEnvironment(bareEnvironment());
    app.setStandardOutputFile(QStringLiteral("/dev/full"));
    app.start(VantorelProcess::binary(), {QStringLiteral("--help")});
    ASSERT_TRUE(app.waitForFinished(30000)) << "still running: the application started";
    const QString errors = QString::fromUtf8(app.readAllStandardError());
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(app.exitCode(), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("standard output could not be written"))) << errors.toStdString();
}

// The lambda turns each row's name into the test's name. The last row shows that --version still
// answers when --background comes before it.
INSTANTIATE_TEST_SUITE_P(
    Options, AppOptionsAnswerTest,
    ::testing::Values(OptionCase{"Version", {QStringLiteral("--version")}, versionLine},
                      OptionCase{"ShortVersion", {QStringLiteral("-V")}, versionLine},
                      OptionCase{"Help", {QStringLiteral("--help")}, helpStart},
                      OptionCase{"ShortHelp", {QStringLiteral("-h")}, helpStart},
                      OptionCase{"HelpInGerman", {QStringLiteral("--help")},
                                 QStringLiteral("Aufruf: vantorel [OPTION]...\n"
                                                "Bewahrt Software-Lizenzschlüssel in einem verschlossenen Tresor im "
                                                "Schlüsselbund auf.\n"),
                                 QStringLiteral("de_DE.UTF-8")},
                      OptionCase{"AfterTheLoginItemsArgument", {QStringLiteral("--background"), QStringLiteral("--version")},
                                 versionLine}),
    [](const ::testing::TestParamInfo<OptionCase> &info) { return std::string(info.param.name); });

} // namespace
