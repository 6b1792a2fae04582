// The autostart entry as desktops read it: desktop-file-validate accepts it, and GLib's
// desktop entry loader (which GNOME's session uses for autostart) starts the right program.
#include "platform/linux/XdgAutostartLoginItemService.h"

#include "support/EventLoopWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/ProcessRun.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using fakes::ProcessResult;
using fakes::run;

// One row: a test name and a folder, relative to the temporary root, where the script playing the
// program is placed. The folders hold spaces, shell characters, quotes, a backslash and non-ASCII
// letters, all of which the entry's Exec line must carry through unchanged.
struct FolderCase {
    const char *name;
    const char *folder;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const FolderCase &row, std::ostream *out) { *out << row.name; }

// A fresh temporary root for each row, holding the program folder, the autostart folder and the
// marker file.
class AutostartEntryTest : public ::testing::TestWithParam<FolderCase> {
protected:
    QTemporaryDir m_root;
};

TEST_P(AutostartEntryTest, ValidatesAndStartsTheExecutable)
{
    ASSERT_TRUE(m_root.isValid());
    // The row's folder is taken as UTF-8, so the non-ASCII row reaches the file system with its
    // letters intact.
    const QString folder = m_root.filePath(QString::fromUtf8(GetParam().folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString executable = folder + QStringLiteral("/vantorel");
    const QString marker = m_root.filePath(QStringLiteral("started-as"));
    {
        QFile script(executable);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its own $0 and its arguments, joined by "|", into the file named by
        // VANTOREL_STARTED_AS. This shows which path was started and with what arguments.
        script.write("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$*\" > \"$VANTOREL_STARTED_AS\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The entry goes into an autostart folder under the temporary root, so the user's own
    // autostart folder is not touched.
    XdgAutostartLoginItemService loginItem(m_root.filePath(QStringLiteral("autostart")), executable);
    ASSERT_TRUE(loginItem.registerItem().ok());
    // registerItem must leave the item Enabled straight away; the rest of the test relies on the
    // entry file existing.
    ASSERT_EQ(loginItem.status(), LoginItemStatus::Enabled);

    const ProcessResult validation = run(QStringLiteral("desktop-file-validate"), {loginItem.entryPath()});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    // An empty output means the validator gave no error, no warning and not even a hint.
    EXPECT_EQ(validation.output, QString()) << "no errors, warnings or hints";

    // gio launch gets the system environment plus the marker path, which the started script reads
    // to know where to write.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTOREL_STARTED_AS"), marker);
    const ProcessResult launch = run(QStringLiteral("gio"), {QStringLiteral("launch"), loginItem.entryPath()}, environment);
    ASSERT_EQ(launch.exitCode, 0) << launch.output.toStdString();
    // The started program runs on after gio returns.
    ASSERT_TRUE(fakes::waitUntil([&] {
        QFile file(marker);
        // The file is checked to be non-empty rather than merely existing, because the shell's
        // redirection creates it before printf writes to it.
        return file.open(QIODevice::ReadOnly) && file.size() > 0;
    }));
    QFile startedAs(marker);
    ASSERT_TRUE(startedAs.open(QIODevice::ReadOnly));
    // Expected "path|--background": the Exec line's quoting must give back the exact executable
    // path as $0 and a single argument, --background.
    EXPECT_EQ(QString::fromUtf8(startedAs.readAll()), executable + QStringLiteral("|--background"));

    // Unregistering removes the entry again.
    ASSERT_TRUE(loginItem.unregisterItem().ok());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AutostartEntryTest,
    ::testing::Values(FolderCase{"Plain", "opt/vantorel/bin"},
                      FolderCase{"Space", "My Programs/Vantorel"},
                      FolderCase{"ShellCharacters", "a $HOME & b; c|d <e> (f) * ? # ~"},
                      FolderCase{"Quotes", "it's \"quoted\" `here`"},
                      FolderCase{"Backslash", "back\\slash"},
                      FolderCase{"NonAscii", "Größe ✓"}),
    [](const ::testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

// Runs against the real autostart folder and the real program path, so it only proceeds inside the
// throw-away session named by VANTOREL_TEST_SESSION.
TEST(AutostartDefaults, RegistersThisProgramInTheUsersAutostartFolder)
{
    // The real folder is only touched inside the throw-away test session.
    if (qEnvironmentVariable("VANTOREL_TEST_SESSION") != QLatin1String("inner"))
        GTEST_SKIP() << "needs scripts/test-session";
    // The default folder and default executable are the real locations, the latter being the
    // running test binary.
    XdgAutostartLoginItemService loginItem(XdgAutostartLoginItemService::defaultAutostartFolder(),
                                           XdgAutostartLoginItemService::defaultExecutablePath());
    // The entry file name is fixed and sits in the autostart folder under XDG_CONFIG_HOME.
    EXPECT_EQ(loginItem.entryPath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/app.vantorel.Vantorel.desktop"));
    ASSERT_TRUE(loginItem.registerItem().ok());
    EXPECT_EQ(loginItem.status(), LoginItemStatus::Enabled);

    QFile entry(loginItem.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The expected Exec line is built with execValue from this test binary's absolute path, so the
    // quoting rules are shared with the service, followed by the --background argument.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=") + XdgAutostartLoginItemService::execValue(
                                  QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath())
                              + QStringLiteral(" --background\n")));
    // The entry made with default paths must pass the validator too; only the exit code is checked
    // here.
    const ProcessResult validation = run(QStringLiteral("desktop-file-validate"), {loginItem.entryPath()});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();

    ASSERT_TRUE(loginItem.unregisterItem().ok());
    // Once the entry is gone, status reports NotRegistered.
    EXPECT_EQ(loginItem.status(), LoginItemStatus::NotRegistered);
}

} // namespace
} // namespace vantorel
