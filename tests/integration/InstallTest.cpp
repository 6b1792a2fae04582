// A staged installation (cmake --install with DESTDIR) as desktops and software centres
// read it: the launcher entry and the AppStream metadata pass their validators, the entry
// names the icon and binary that were installed, and the PAM service lands in /etc/pam.d.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "support/ProcessRun.h"

#include <gtest/gtest.h>

namespace {

// The id shared by the desktop entry, the metainfo file and the icon files; every staged path
// below is built from it, so it must match the names the install rules use.
const QString appId = QStringLiteral("app.vantorel.Vantorel");

using vantorel::fakes::ProcessResult;
using vantorel::fakes::run;

// Each test gets its own empty staging folder, filled by SetUp with a real install of the build,
// so nothing is written to the live /usr/local.
class InstallTest : public ::testing::Test {
protected:
    // A missing build skips the test rather than failing it; a failed install stops it before any
    // file is checked, with cmake's output as the message.
    void SetUp() override
    {
        // VANTOREL_TEST_BINARY_DIR comes from the build as a compile definition; it names the
        // configured build folder that is installed from.
        const QString buildDir = QStringLiteral(VANTOREL_TEST_BINARY_DIR);
        if (!QFileInfo::exists(buildDir + QStringLiteral("/src/app/vantorel")))
            GTEST_SKIP() << "the application is not built in " << buildDir.toStdString();
        ASSERT_TRUE(m_stage.isValid());
        // The copied system environment keeps PATH, so cmake is found; DESTDIR is then put in
        // front of every destination, e.g. the binary lands at <stage>/usr/local/bin/vantorel.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), m_stage.path());
        const ProcessResult install =
            run(QStringLiteral("cmake"), {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix},
                environment);
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }

    // Paths passed in are absolute within the target system (e.g. "/etc/pam.d/vantorel"), so plain
    // concatenation works; one without a leading slash would run into the stage folder's name.
    QString staged(const QString &path) const { return m_stage.path() + path; }
    QString desktopEntry() const { return staged(prefix + QStringLiteral("/share/applications/") + appId + ".desktop"); }
    QString metainfo() const { return staged(prefix + QStringLiteral("/share/metainfo/") + appId + ".metainfo.xml"); }

    // The prefix given to --install; the desktop, icon, man and metainfo files are looked for
    // under it, while the PAM file is looked for at its fixed /etc path.
    const QString prefix = QStringLiteral("/usr/local");
    QTemporaryDir m_stage;
};

TEST_F(InstallTest, PlacesEveryFileWhereTheDesktopLooks)
{
    const QFileInfo binary(staged(prefix + QStringLiteral("/bin/vantorel")));
    EXPECT_TRUE(binary.isFile() && binary.isExecutable());
    EXPECT_TRUE(QFileInfo(desktopEntry()).isFile());
    EXPECT_TRUE(QFileInfo(metainfo()).isFile());

    // Reading an SVG needs Qt's SVG image plugin; when it or the file is missing, canRead is false
    // and errorString says why.
    QImageReader icon(staged(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/") + appId + ".svg"));
    EXPECT_TRUE(icon.canRead()) << icon.errorString().toStdString();
    // read() actually draws the icon, so a file that opens but doesn't render still fails; the
    // symbolic icon below is only checked for canRead.
    EXPECT_FALSE(icon.read().isNull());
    QImageReader symbolic(staged(prefix + QStringLiteral("/share/icons/hicolor/symbolic/apps/") + appId + "-symbolic.svg"));
    EXPECT_TRUE(symbolic.canRead()) << symbolic.errorString().toStdString();
    // Each bitmap size of the hicolor theme, drawn at its folder's size.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        QImageReader png(staged(prefix + QStringLiteral("/share/icons/hicolor/") + folder + QStringLiteral("/apps/") + appId + ".png"));
        // format() comes from the file's header, not its extension, so an SVG or other image
        // renamed to .png fails here.
        EXPECT_EQ(png.format(), "png") << folder.toStdString() << ": " << png.errorString().toStdString();
        // The header's size must match the folder: the 48x48 folder must hold a 48 by 48 image.
        EXPECT_EQ(png.size(), QSize(size, size)) << folder.toStdString();
    }
    // Compressed, as Debian's policy asks of manual pages.
    for (const QString &page : {QStringLiteral("vantorel.1.gz"), QStringLiteral("vantorel-cli.1.gz")})
        EXPECT_TRUE(QFileInfo(staged(prefix + QStringLiteral("/share/man/man1/") + page)).isFile()) << page.toStdString();

    // Readable by the authentication stack, writable by root only.
    const QFileInfo pam(staged(QStringLiteral("/etc/pam.d/vantorel")));
    // ASSERT, because the permission checks below mean nothing for a missing file.
    ASSERT_TRUE(pam.isFile()) << "PAM reads /etc/pam.d whatever the prefix";
    // Masking with the group and other write bits must leave none; the owner's write bit is not
    // checked here.
    EXPECT_EQ(pam.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    EXPECT_TRUE(pam.permissions() & QFile::ReadOther);
}

TEST_F(InstallTest, TheLauncherEntryValidatesAndNamesWhatWasInstalled)
{
    // A nonzero exit is one failure; "error:" lines in the output are checked as well, so errors
    // printed alongside a zero exit code still fail the test.
    const ProcessResult validation = run(QStringLiteral("desktop-file-validate"), {desktopEntry()});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    EXPECT_FALSE(validation.output.contains(QStringLiteral("error:"))) << validation.output.toStdString();

    // The desktop entry's [group] key=value layout reads as INI, so QSettings can parse it.
    QSettings entry(desktopEntry(), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), appId) << "the icon file's name, without extension";
    // Exec may carry field codes, e.g. "vantorel %U"; its first space-separated word must be an
    // executable in the staged bin folder, so an absolute path in Exec would not be found.
    const QString exec = entry.value(QStringLiteral("Exec")).toString();
    EXPECT_TRUE(QFileInfo(staged(prefix + QStringLiteral("/bin/") + exec.section(QLatin1Char(' '), 0, 0))).isExecutable())
        << exec.toStdString() << " is the installed binary, found on PATH under the prefix";
}

TEST_F(InstallTest, TheAppStreamMetadataValidatesAndLaunchesTheEntry)
{
    // --no-net keeps the validator offline, so the test doesn't need a network connection.
    const ProcessResult validation =
        run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo()});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();

    QFile file(metainfo());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The checks below are exact substring matches on the raw XML, so other spacing or attribute
    // order in the metainfo would fail them.
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<id>%1</id>").arg(appId)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(appId)));
    for (const QString &binary : {QStringLiteral("vantorel"), QStringLiteral("vantorel-cli")})
        EXPECT_TRUE(xml.contains(QStringLiteral("<binary>%1</binary>").arg(binary))) << "software centres find " << binary.toStdString();
    // Counts https screenshot URLs ending in .png; one is enough.
    EXPECT_GE(xml.count(QRegularExpression(QStringLiteral("<image>https://[^<]+\\.png</image>"))), 1)
        << "software centres show screenshots";
}

// A distribution's folder for programs (GNUInstallDirs' bindir) is where the binary goes. A
// scratch configuration with another bindir installs the binary already built here.
TEST(InstallLayoutTest, TheBinaryGoesToTheConfiguredBinDir)
{
    // The same skip as the fixture, repeated because this test configures a scratch build of its
    // own instead of installing the one it checks for.
    const QString buildDir = QStringLiteral(VANTOREL_TEST_BINARY_DIR);
    if (!QFileInfo::exists(buildDir + QStringLiteral("/src/app/vantorel")))
        GTEST_SKIP() << "the application is not built in " << buildDir.toStdString();
    QTemporaryDir scratch;
    QTemporaryDir stage;
    ASSERT_TRUE(scratch.isValid() && stage.isValid());
    // A bindir other than bin, relative to the prefix, so a binary left in the default place is
    // told apart.
    const QString bindir = QStringLiteral("libexec/vantorel-programs");
    const ProcessResult configure = run(
        QStringLiteral("cmake"),
        {QStringLiteral("-S"), QStringLiteral(VANTOREL_SOURCE_DIR), QStringLiteral("-B"), scratch.path(),
         QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("-DVANTOREL_BUILD_TESTS=OFF"),
         QStringLiteral("-DVANTOREL_BUILD_BENCH=OFF"), QStringLiteral("-DCMAKE_INSTALL_BINDIR=") + bindir,
         // The copied binary's run path was laid out for the other build folder.
         QStringLiteral("-DCMAKE_SKIP_RPATH=ON")});
    ASSERT_EQ(configure.exitCode, 0) << configure.output.toStdString();
    // Only the installed_data target is built here; the programs are copied in from the existing
    // build, to the paths where the scratch build would have produced them.
    const ProcessResult data =
        run(QStringLiteral("cmake"), {QStringLiteral("--build"), scratch.path(), QStringLiteral("--target"), QStringLiteral("installed_data")});
    ASSERT_EQ(data.exitCode, 0) << data.output.toStdString();
    for (const QString &binary : {QStringLiteral("src/app/vantorel"), QStringLiteral("src/cli/vantorel-cli")})
        ASSERT_TRUE(QFile::copy(buildDir + u'/' + binary, scratch.filePath(binary))) << binary.toStdString();
    // The clipboard holder is built where it lies from the command line once installed.
    const QString holder = QStringLiteral("libexec/vantorel/vantorel-clipboard-holder");
    // The holder sits relative to the cli binary as it will once installed: from
    // /libexec/vantorel-programs to /libexec/vantorel/vantorel-clipboard-holder is
    // ../vantorel/..., so src/cli/../vantorel/vantorel-clipboard-holder cleans to
    // src/vantorel/vantorel-clipboard-holder.
    const QString scratchHolder = QDir::cleanPath(scratch.filePath(QStringLiteral("src/cli/"))
                                                  + QDir(u'/' + bindir).relativeFilePath(u'/' + holder));
    // QFile::copy does not create folders, so the target folder is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(scratchHolder).path()));
    ASSERT_TRUE(QFile::copy(buildDir + QStringLiteral("/src/") + holder, scratchHolder));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage.path());
    const ProcessResult install = run(
        QStringLiteral("cmake"), {QStringLiteral("--install"), scratch.path(), QStringLiteral("--prefix"), QStringLiteral("/usr")},
        environment);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    for (const QString &binary : {QStringLiteral("vantorel"), QStringLiteral("vantorel-cli")}) {
        EXPECT_TRUE(QFileInfo(stage.filePath(QStringLiteral("usr/") + bindir + u'/' + binary)).isExecutable())
            << install.output.toStdString();
        // Nothing may also land in the default usr/bin.
        EXPECT_FALSE(QFileInfo::exists(stage.filePath(QStringLiteral("usr/bin/") + binary)));
    }
    // The holder's install path does not follow the changed bindir.
    EXPECT_TRUE(QFileInfo(stage.filePath(QStringLiteral("usr/") + holder)).isExecutable()) << install.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(stage.filePath(QStringLiteral("usr/share/man/man1/vantorel-cli.1.gz"))));
    EXPECT_TRUE(QFileInfo::exists(stage.filePath(QStringLiteral("usr/share/bash-completion/completions/vantorel-cli"))));
    EXPECT_TRUE(QFileInfo::exists(stage.filePath(QStringLiteral("usr/share/zsh/vendor-completions/_vantorel-cli"))));
    EXPECT_TRUE(QFileInfo::exists(stage.filePath(QStringLiteral("usr/share/fish/vendor_completions.d/vantorel-cli.fish"))));
}

} // namespace
