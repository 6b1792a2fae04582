/*
 * Tests XdgAutostartLoginItemService, which manages one app.vantorel.Vantorel.desktop entry in an
 * autostart folder on behalf of a given executable. Each fixture test gets a temporary root
 * holding a bin/vantorel stub and uses root/config/autostart as the folder, so status,
 * registerItem and unregisterItem work on real files. Parameterised suites cover how status reads
 * an existing entry, and how execValue and stringValue escape a path for the Exec and TryExec
 * keys. Failure tests expect the file-system error text, prefixed by the offending path, in the
 * Result error description.
 */
#include "platform/linux/XdgAutostartLoginItemService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vantorel {
namespace {

class XdgAutostartLoginItemServiceTest : public ::testing::Test {
protected:
    // Only the executable is created here; config/autostart stays absent, so registering has to
    // create it.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("bin")));
        // The stub has to exist as a file, because status reports NotFound when the executable is
        // missing or is a folder.
        writeFile(executable(), "#!/bin/sh\n");
    }

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString executable() const { return path(QStringLiteral("bin/vantorel")); }
    QString autostartFolder() const { return path(QStringLiteral("config/autostart")); }
    QString entryPath() const { return autostartFolder() + QStringLiteral("/app.vantorel.Vantorel.desktop"); }

    // Builds a new service on each call, so repeated calls share nothing but what is on disk.
    XdgAutostartLoginItemService service() const { return {autostartFolder(), executable()}; }

    static void writeFile(const QString &filePath, const QByteArray &text)
    {
        // Creates the parent folders, so a test can plant an entry before anything has been
        // registered.
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Keeps only the permission, setuid, setgid and sticky bits (07777), so a folder made with
    // 0700 compares equal to 0700u; returns 0 when stat fails.
    static unsigned mode(const QString &filePath)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(filePath).constData(), &status) != 0)
            return 0;
        return status.st_mode & 07777;
    }

    QTemporaryDir m_root;
};

struct StatusCase {
    const char *name;
    const char *entry; // nullptr: no entry
    LoginItemStatus expected;
};

void PrintTo(const StatusCase &row, std::ostream *out) { *out << row.name; }

// Joins the fixture to the parameters, so every status row gets its own temporary root and
// executable.
class XdgAutostartStatusTest : public XdgAutostartLoginItemServiceTest,
                               public ::testing::WithParamInterface<StatusCase> {};

TEST_P(XdgAutostartStatusTest, ReadsTheEntry)
{
    // A null entry writes no file, which gives the Missing row.
    if (GetParam().entry)
        writeFile(entryPath(), GetParam().entry);
    EXPECT_EQ(service().status(), GetParam().expected);
}

// The smallest entry that counts as enabled; its Exec value does not have to name the fixture's
// executable.
const char *const enabledEntry = "[Desktop Entry]\nType=Application\nName=Vantorel\nExec=/x\n";

// The rows show that status reads only plain keys of the [Desktop Entry] group. It skips comments,
// localised keys and other groups, trims spaces around '=', and accepts CRLF line ends.
// Hidden=true, or X-GNOME-Autostart-enabled set to false or 0, turns the entry off, and a file
// without the main group, including an empty one, is not registered.
INSTANTIATE_TEST_SUITE_P(
    Entries, XdgAutostartStatusTest,
    ::testing::Values(
        StatusCase{"Missing", nullptr, LoginItemStatus::NotRegistered},
        StatusCase{"Plain", enabledEntry, LoginItemStatus::Enabled},
        // Written before the program started in the background at login: still on, still starts it.
        StatusCase{"WithoutBackgroundArgument",
                   "[Desktop Entry]\nType=Application\nName=Vantorel\nExec=/opt/vantorel/bin/vantorel\n"
                   "Icon=app.vantorel.Vantorel\nTerminal=false\nX-GNOME-Autostart-enabled=true\n"
                   "X-GNOME-Autostart-Delay=2\nX-KDE-autostart-after=panel\nX-LXQt-Need-Tray=true\n",
                   LoginItemStatus::Enabled},
        StatusCase{"GnomeEnabled", "[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", LoginItemStatus::Enabled},
        StatusCase{"Hidden", "[Desktop Entry]\nName=Vantorel\nHidden=true\n", LoginItemStatus::NotRegistered},
        StatusCase{"HiddenFalse", "[Desktop Entry]\nHidden=false\n", LoginItemStatus::Enabled},
        StatusCase{"GnomeDisabled", "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", LoginItemStatus::NotRegistered},
        StatusCase{"GnomeDisabledLegacyZero", "[Desktop Entry]\nX-GNOME-Autostart-enabled=0\n", LoginItemStatus::NotRegistered},
        StatusCase{"SpacesAroundEquals", "[Desktop Entry]\nHidden = true\n", LoginItemStatus::NotRegistered},
        StatusCase{"CommentedOut", "[Desktop Entry]\n# Hidden=true\n", LoginItemStatus::Enabled},
        StatusCase{"OtherGroupIgnored", "[Desktop Entry]\nName=Vantorel\n[Desktop Action quit]\nHidden=true\n", LoginItemStatus::Enabled},
        StatusCase{"LocalizedKeyIgnored", "[Desktop Entry]\nHidden[de]=true\n", LoginItemStatus::Enabled},
        StatusCase{"NoMainGroup", "Name=Vantorel\nExec=/x\n", LoginItemStatus::NotRegistered},
        StatusCase{"Empty", "", LoginItemStatus::NotRegistered},
        StatusCase{"CarriageReturns", "[Desktop Entry]\r\nHidden=true\r\n", LoginItemStatus::NotRegistered}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

// NotFound wins over an enabled entry when the executable path is missing, names a folder, or is
// empty.
TEST_F(XdgAutostartLoginItemServiceTest, MissingExecutableIsNotFoundWhateverTheEntry)
{
    writeFile(entryPath(), enabledEntry);
    EXPECT_EQ(XdgAutostartLoginItemService(autostartFolder(), path(QStringLiteral("bin/gone"))).status(),
              LoginItemStatus::NotFound);
    EXPECT_EQ(XdgAutostartLoginItemService(autostartFolder(), path(QStringLiteral("bin"))).status(),
              LoginItemStatus::NotFound);
    EXPECT_EQ(XdgAutostartLoginItemService(autostartFolder(), QString()).status(), LoginItemStatus::NotFound);
}

// A folder standing at the entry path reads as no entry rather than as an error.
TEST_F(XdgAutostartLoginItemServiceTest, EntryThatIsAFolderIsNotRegistered)
{
    ASSERT_TRUE(QDir().mkpath(entryPath()));
    EXPECT_EQ(service().status(), LoginItemStatus::NotRegistered);
}

// Registering makes the folder 0700 and the entry 0600. The listing, hidden files included, must
// hold only the entry, so nothing else is left in the folder after writing.
TEST_F(XdgAutostartLoginItemServiceTest, RegisterAndUnregisterRoundTrip)
{
    auto loginItem = service();
    ASSERT_TRUE(loginItem.registerItem().ok());
    EXPECT_EQ(loginItem.status(), LoginItemStatus::Enabled);
    EXPECT_EQ(mode(autostartFolder()), 0700u);
    EXPECT_EQ(mode(entryPath()), 0600u);
    EXPECT_EQ(QDir(autostartFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("app.vantorel.Vantorel.desktop")});

    ASSERT_TRUE(loginItem.unregisterItem().ok());
    EXPECT_EQ(loginItem.status(), LoginItemStatus::NotRegistered);
    EXPECT_FALSE(QFileInfo::exists(entryPath()));
    EXPECT_TRUE(loginItem.unregisterItem().ok()) << "an absent entry is already unregistered";
}

TEST_F(XdgAutostartLoginItemServiceTest, WrittenEntryHasTheKeysDesktopsRead)
{
    ASSERT_TRUE(service().registerItem().ok());
    QFile entry(entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // Splits on '\n' so each key is matched as a whole line; only the first line's position is
    // checked, the others may come in any order.
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    for (const QString &line : {
             QStringLiteral("Type=Application"),
             QStringLiteral("Name=Vantorel"),
             // Started at login, the program goes to the tray without a window.
             QStringLiteral("Exec=") + executable() + QStringLiteral(" --background"),
             // Desktops skip the entry once the program is gone, rather than fail at each login.
             QStringLiteral("TryExec=") + executable(),
             QStringLiteral("Icon=app.vantorel.Vantorel"),
             QStringLiteral("Terminal=false"),
             QStringLiteral("X-GNOME-Autostart-enabled=true"),
             QStringLiteral("X-GNOME-Autostart-Delay=2"),
             QStringLiteral("X-KDE-autostart-after=panel"),
             QStringLiteral("X-LXQt-Need-Tray=true"),
         })
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

// Registering overwrites a disabled entry rather than only writing when none exists.
TEST_F(XdgAutostartLoginItemServiceTest, RegisterReplacesADisabledEntry)
{
    writeFile(entryPath(), "[Desktop Entry]\nExec=/old/place\nHidden=true\n");
    ASSERT_EQ(service().status(), LoginItemStatus::NotRegistered);
    ASSERT_TRUE(service().registerItem().ok());
    EXPECT_EQ(service().status(), LoginItemStatus::Enabled);
}

// The whole missing chain, fresh/config/autostart, is created in one registration.
TEST_F(XdgAutostartLoginItemServiceTest, RegisterCreatesMissingParents)
{
    const QString deep = path(QStringLiteral("fresh/config/autostart"));
    ASSERT_TRUE(XdgAutostartLoginItemService(deep, executable()).registerItem().ok());
    EXPECT_EQ(XdgAutostartLoginItemService(deep, executable()).status(), LoginItemStatus::Enabled);
}

// The executable is checked before anything is written: the error is the path followed by the
// system error text, and the autostart folder is never created.
TEST_F(XdgAutostartLoginItemServiceTest, RegisterWithoutTheExecutableFailsAndWritesNothing)
{
    const QString gone = path(QStringLiteral("bin/gone"));
    const Result<void> result = XdgAutostartLoginItemService(autostartFolder(), gone).registerItem();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().description, gone + QStringLiteral(": No such file or directory"));
    EXPECT_FALSE(QFileInfo::exists(autostartFolder()));
}

// Permissions do not stop root, so the failures come from a file standing where a folder must be.
TEST_F(XdgAutostartLoginItemServiceTest, AutostartFolderThatIsAFileFailsWithTheFileSystemText)
{
    // With a file where the folder should be, registering fails naming that path, status reads
    // NotRegistered, and unregistering succeeds because no entry can sit under a file.
    writeFile(autostartFolder(), "not a folder");
    const Result<void> result = service().registerItem();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().description, autostartFolder() + QStringLiteral(": Not a directory"));
    EXPECT_EQ(service().status(), LoginItemStatus::NotRegistered);
    EXPECT_TRUE(service().unregisterItem().ok()) << "no entry can exist there";
}

TEST_F(XdgAutostartLoginItemServiceTest, ConfigFolderThatIsAFileFailsWithTheFileSystemText)
{
    // One level higher: the error names config, the first path part that is not a folder.
    writeFile(path(QStringLiteral("config")), "not a folder");
    const Result<void> result = service().registerItem();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().description, path(QStringLiteral("config")) + QStringLiteral(": Not a directory"));
}

TEST_F(XdgAutostartLoginItemServiceTest, EntryPathThatIsAFolderFailsBothWays)
{
    // Planting a file inside makes the entry path a non-empty folder, so neither operation can
    // remove or replace it.
    writeFile(entryPath() + QStringLiteral("/inside"), "x");
    const Result<void> registered = service().registerItem();
    ASSERT_FALSE(registered.ok());
    EXPECT_EQ(registered.error().description, entryPath() + QStringLiteral(": Is a directory"));
    const Result<void> unregistered = service().unregisterItem();
    ASSERT_FALSE(unregistered.ok());
    EXPECT_EQ(unregistered.error().description, entryPath() + QStringLiteral(": Is a directory"));
    // Both failures leave the folder's content in place.
    EXPECT_TRUE(QFileInfo::exists(entryPath() + QStringLiteral("/inside")));
    // Lists folders and hidden names too, so any extra temporary entry would show up next to the
    // entry folder.
    EXPECT_EQ(QDir(autostartFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("app.vantorel.Vantorel.desktop")})
        << "no temporary file left behind";
}

// Depends on the environment running the tests: the exact folder is compared only when
// XDG_CONFIG_HOME is set, otherwise only the "/autostart" ending is checked.
TEST(XdgAutostartDefaults, FollowTheConfigHomeAndTheRunningProgram)
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty()) {
        EXPECT_EQ(XdgAutostartLoginItemService::defaultAutostartFolder(), configHome + QStringLiteral("/autostart"));
    }
    EXPECT_TRUE(XdgAutostartLoginItemService::defaultAutostartFolder().endsWith(QStringLiteral("/autostart")));
    const QFileInfo program(XdgAutostartLoginItemService::defaultExecutablePath());
    EXPECT_TRUE(program.isAbsolute());
    // The default executable path must be absolute and name an existing file.
    EXPECT_TRUE(program.isFile());
}

struct ExecCase {
    const char *name;
    const char *path;
    const char *exec;
};

void PrintTo(const ExecCase &row, std::ostream *out) { *out << row.name; }

class XdgAutostartExecTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(XdgAutostartExecTest, QuotesAndEscapesThePath)
{
    EXPECT_EQ(XdgAutostartLoginItemService::execValue(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().exec));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, XdgAutostartExecTest,
    ::testing::Values(
        ExecCase{"Plain", "/opt/vantorel/bin/vantorel", "/opt/vantorel/bin/vantorel"},
        ExecCase{"NonAscii", "/opt/Größe/vantorel", "/opt/Größe/vantorel"},
        ExecCase{"Space", "/home/a b/vantorel", "\"/home/a b/vantorel\""},
        ExecCase{"Dollar", "/x/$HOME/v", "\"/x/\\\\$HOME/v\""},
        ExecCase{"DoubleQuote", "/x/a\"b/v", "\"/x/a\\\\\"b/v\""},
        ExecCase{"Backtick", "/x/a`b/v", "\"/x/a\\\\`b/v\""},
        ExecCase{"Backslash", "/x/a\\b/v", "\"/x/a\\\\\\\\b/v\""},
        ExecCase{"SingleQuote", "/x/it's/v", "\"/x/it's/v\""},
        ExecCase{"Percent", "/x/100%/v", "/x/100%%/v"},
        ExecCase{"PercentQuoted", "/x/100% sure/v", "\"/x/100%% sure/v\""},
        ExecCase{"Tab", "/x/a\tb/v", "\"/x/a\\tb/v\""},
        ExecCase{"Newline", "/x/a\nb/v", "\"/x/a\\nb/v\""}),
    [](const ::testing::TestParamInfo<ExecCase> &info) { return std::string(info.param.name); });

// TryExec is a path as it is, not a command line: only a string value's escapes apply.
TEST(XdgAutostartStringValueTest, EscapesOnlyBackslashesAndControls)
{
    struct Case {
        const char *name;
        const char *path;
        const char *value;
    };
    // Unlike execValue there is no quoting, and '%' and '$' stay as they are; only '\' is doubled,
    // and tab, newline and carriage return become \t, \n and \r.
    const Case cases[] = {
        {"Space and quotes stay", "/home/a b/it's \"v\"", "/home/a b/it's \"v\""},
        {"Percent and dollar stay", "/x/100%/$v", "/x/100%/$v"},
        {"Backslash", "/x/a\\b/v", "/x/a\\\\b/v"},
        {"Controls", "/x/a\tb\nc\rd", "/x/a\\tb\\nc\\rd"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XdgAutostartLoginItemService::stringValue(QString::fromUtf8(c.path)), QString::fromUtf8(c.value)) << c.name;
}

} // namespace
} // namespace vantorel
